/*
 * Fades one garment at a time from grey to full colour, and flies a picture of an item onto the
 * model. A single shared record holds the fading garment, its scheduled step and the current
 * value: setGrayToCurrent fills it, updateColor advances it, and the last step or finishGrayFade
 * empties it. Garment and step are held weakly, so the record does not keep a removed garment
 * alive. The fly-in has no record; endFlyIn finds the flying picture by its tag.
 */
#include "scenes/dressing/GarmentEffects.h"

#include "core/Log.h"
#include "core/SoundWrapper.h"
#include "core/World.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "kit/NumberedPath.h"
#include "layers/SpriteLayer.h"

namespace garment_effects {

namespace {

struct FadeRecord {
    engine::WeakRef<SpriteLayer> garment;
    engine::WeakRef<engine::Action> step;
    double value = kGrey;
    double target = 255;
    double seconds = 1;
};

FadeRecord& record() {
    static FadeRecord fade;
    return fade;
}

void tint(SpriteLayer* garment, int value) {
    if (engine::Node* picture = garment ? garment->getSprite() : nullptr)
        picture->setColor({value, value, value});
}

// The step is unscheduled before the record is emptied, because the record holds the handle to it;
// a step left scheduled would go on calling updateColor.
void clearRecord() {
    FadeRecord& fade = record();
    if (engine::Action* step = fade.step.get())
        if (SpriteLayer* garment = fade.garment.get()) garment->unschedule(step);
    fade = FadeRecord{};
}

const bool reset = G::registerWorldReset(G::WorldPart::Scenes, [] { record() = FadeRecord{}; });

}  // namespace

void setGrayToCurrent(SpriteLayer* garment, double seconds, int target) {
    if (!garment) {
        cclog("++++++[grey fade] no garment to fade ++++++");
        return;
    }
    tint(garment, kGrey);
    FadeRecord& fade = record();
    if (SpriteLayer* running = fade.garment.get()) {
        // A second request while one fades: both show full colour, no fade runs.
        clearRecord();
        tint(running, 255);
        tint(garment, 255);
        return;
    }
    fade = FadeRecord{};
    fade.garment = garment;
    fade.value = kGrey;
    fade.target = target;
    fade.seconds = seconds > 0 ? seconds : 1;
    const double interval = engine::Director::instance().getAnimationInterval();
    fade.step = garment->schedule(
        [](double) { updateColor(engine::Director::instance().getAnimationInterval()); }, interval);
}

void updateColor(double interval) {
    FadeRecord& fade = record();
    SpriteLayer* garment = fade.garment.get();
    if (!garment) {
        fade = FadeRecord{};
        return;
    }
    // Each step adds its share of the way from kGrey to the target: at 1/60 s per step and a fade
    // of 2 s, that is 1/120 of the distance.
    fade.value += (fade.target - kGrey) * interval / fade.seconds;
    // The fade ends only when the value has passed the target, and the garment then goes to 255
    // whatever the target was.
    if (fade.value > fade.target) {
        clearRecord();
        tint(garment, 255);
        return;
    }
    tint(garment, static_cast<int>(fade.value));
}

void finishGrayFade() {
    // Read the garment first, since clearing the record drops it; with no fade running, tint gets
    // null and does nothing.
    SpriteLayer* garment = record().garment.get();
    clearRecord();
    tint(garment, 255);
}

SpriteLayer* fadingGarment() {
    return record().garment.get();
}

double fadeValue() {
    return record().garment.get() ? record().value : kGrey;
}

void replaceAction(engine::Node* model, double x, double y, const std::string& pattern, int itemId,
                   engine::Node* garment) {
    if (!model || !garment) return;
    const std::string path = numberedPath(pattern, itemId);
    engine::Sprite* copy = path.empty() ? nullptr : engine::Sprite::create(path);
    // Checked before anything is added, so a missing picture leaves the model as it was.
    if (!copy || !copy->getTexture()) {
        cclog("++++++[fly-in] no picture \"%s\": no fly-in ++++++", path.c_str());
        return;
    }
    copy->setScale(kFlyInStartScale);
    copy->setPosition(x, y);
    model->addChild(copy, kFlyInZ, kFlyInTag);
    copy->runAction(engine::MoveTo::create(kFlyInSeconds, garment->getPosition()));
    copy->runAction(engine::ScaleTo::create(kFlyInSeconds, 1.0));
}

void endFlyIn(engine::Node* model, const std::string& landingSound) {
    if (!landingSound.empty()) sound::playEffect(landingSound);
    if (model) model->removeChildByTag(kFlyInTag);
}

}  // namespace garment_effects
