// What moves on the map by itself: the map animation, the carriage, the butterflies,
// the fountain, and the tap sparkle that waits for a station touch.

#include "core/DevicePickers.h"
#include "engine/Action.h"
#include "layers/Layer.h"
#include "scenes/map/MapArt.h"
#include "scenes/map/MapLayer.h"

namespace scene_map {

namespace {

// A pass takes 7 s of driving and 1 s of fading, 8 s together, which is also kCarriagePeriod.
// Lengthen either and a pass is cut short by the next one.
constexpr double kCarriageDriveSeconds = 7.0;
constexpr double kCarriageFadeSeconds = 1.0;
const engine::Vec2 kCarriageDrive{-600, 0};
constexpr int kCarriagePassTag = 8585;

// The second butterfly starts 2 s after the first and flies 5 s, so both flights fit exactly into
// the 7 s of kButterflyPeriod.
constexpr double kFlightSeconds = 5.0;

struct Flight {
    int tag;
    const char* folder;
    engine::BezierConfig curve;
};

const Flight kFlights[] = {
    {kTagButterfly1, "images/map/others/btf1", {{-200, 55}, {-60, 0}, {40, -20}}},
    {kTagButterfly2, "images/map/others/btf2", {{-200, 65}, {-30, 20}, {40, 20}}},
};

}  // namespace

void MapLayer::addAnimations() {
    if (engine::Node* map = createPlayingArmature(kMapAnimationFile, "mapanimation1")) {
        map->setPosition(G::iOSValue2(320.0, 384.0), G::iOSValue(480.0, 568.0, 512.0));
        addChild(map, 0, kTagBackground);
    }
    // The start is kept even if the carriage fails to load. Every pass returns to it, so it has to
    // be set before driveCarriage runs.
    carriageStart_ = {G::iOSValue2(700.0, 750.0), G::iOSValue(480.0, 568.0, 525.0)};
    if (engine::Node* carriage = createPlayingArmature(kCarriageFile, "machedonghua")) {
        carriage->setPosition(carriageStart_);
        addChild(carriage, kCarriageZ, kTagCarriage);
    }
}

void MapLayer::addTapParticle() {
    engine::Node* sparkle = createParticle(kTapParticleFile);
    if (!sparkle) return;
    // Stopped before it joins the map, so that nothing sparkles until onStationTouched moves it to
    // the touch and restarts it.
    stopParticle(sparkle);
    addChild(sparkle, kTapParticleZ);
    tapParticle_ = sparkle;
}

void MapLayer::addFountain() {
    Layer* holder = Layer::create();
    if (engine::Node* fountain = createParticle(kFountainFile)) {
        fountain->setScale(G::iOSValue(0.06, 0.1, 0.1));
        fountain->setPosition(
            G::iOSValue(engine::Vec2(84, 600), engine::Vec2(230, 110), engine::Vec2(294, 72)));
        holder->addChild(fountain);
    }
    addChild(holder, kFountainZ);
}

void MapLayer::driveCarriage() {
    engine::Node* carriage = getChildByTag(kTagCarriage);
    if (!carriage) return;
    // The last pass's fade ends just as this one begins: it must not dim the new pass.
    carriage->stopActionByTag(kCarriagePassTag);
    // The previous pass ended in a fade to 0, so without this the carriage would drive unseen.
    carriage->setOpacity(255);
    // The drive is relative: from x = 700 it ends at x = 100. Without the Place back to
    // carriageStart_, each pass would begin 600 further left than the last.
    engine::Action* pass = engine::Sequence::createWith(
        engine::MoveBy::create(kCarriageDriveSeconds, kCarriageDrive),
        engine::Spawn::createWith(engine::FadeOut::create(kCarriageFadeSeconds),
                                  engine::Place::create(carriageStart_)));
    pass->setTag(kCarriagePassTag);
    carriage->runAction(pass);
}

void MapLayer::flyButterflies() {
    flyButterfly(kTagButterfly1);
    scheduleOnce([this] { flyButterfly(kTagButterfly2); }, kSecondButterflyDelay);
}

// Flies the picture inside the butterfly's layer while the layer itself stays put, so the curve's
// points are in the layer's coordinates. Does nothing when the butterfly or its picture is
// missing.
void MapLayer::flyButterfly(int tag) {
    auto* butterfly = dynamic_cast<SpriteLayer*>(getChildByTag(tag));
    engine::Node* picture = butterfly ? butterfly->getSprite() : nullptr;
    if (!picture) return;
    const Flight& flight = tag == kTagButterfly1 ? kFlights[0] : kFlights[1];

    engine::Action* beat = wingBeat(flight.folder);
    if (beat) picture->runAction(beat);
    // The beat stops with the flight; the picture keeps the frame it shows.
    engine::WeakRef<engine::Action> beating(beat);
    // The callback runs 5 s later, so it holds the picture and the beat weakly. If wingBeat gave
    // no action, the flight still runs and there is nothing to stop at its end.
    engine::WeakRef<engine::Node> wings(picture);
    picture->runAction(engine::Sequence::createWith(
        engine::BezierTo::create(kFlightSeconds, flight.curve), engine::CallFunc::create([=] {
            if (wings && beating) wings->stopAction(beating.get());
        })));
}

}  // namespace scene_map
