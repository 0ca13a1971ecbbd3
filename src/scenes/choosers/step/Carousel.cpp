/*
 * Stands four pictures on an ellipse and turns them until the plate takes the one in front. A
 * shared angle places the pictures, while front_ holds the chosen one counted from 0 and changes
 * as soon as a turn starts, ahead of the pictures. Arrows, swipes and the automatic turn all end
 * in startTurn(), whose repeated steps move the angle by one degree and place every picture anew.
 * The confirm stops the automatic turn, writes the choice to its global and, after a delay,
 * changes to the loading scene, which makes the next scene.
 */
#include "scenes/choosers/step/Carousel.h"

#include <cmath>
#include <numbers>

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/TaggedActions.h"

namespace carousel {

namespace {

using navigation::after;

constexpr int kChoices = 4;
constexpr int kArrowZ = 1500;
constexpr int kPlateZ = 1000;
constexpr int64_t kArrowPriority = 20;
constexpr int64_t kPlatePriority = 100;
// The layout's depths hold until the first step: front, sides, back.
constexpr int kLayoutZ[kChoices] = {50, 40, 30, 40};
constexpr double kAutomaticTurnEvery = 1.5;
constexpr double kPulseStepSeconds = 0.5;
constexpr double kPlateFadeSeconds = 0.5;
constexpr double kPictureGrowSeconds = 1.0;
constexpr double kPlateBounce = 1.2;
constexpr double kPlateBounceSeconds = 0.5;

}  // namespace

// Finds where a ray from the centre at the given angle meets the ellipse with half axes a and b,
// neither of which may be 0. Putting y = x * tan into the ellipse equation gives x: for a = 200, b
// = 100 and 45 degrees, x = sqrt(1 / 0.000125), about 89.4, and y is the same.
engine::Vec2 caculate(double a, double b, int degrees) {
    // The remainder of a negative number is negative in C++, so 360 is added and the remainder
    // taken again: -90 becomes 270.
    int alpha = ((degrees % 360) + 360) % 360;
    // The tangent has no value straight up or down; a degree beside it stands in.
    if (alpha == 90) alpha = 91;
    if (alpha == 270) alpha = 271;
    const double tangent = std::tan(alpha * std::numbers::pi / 180);
    double x = std::sqrt(1 / (1 / (a * a) + tangent * tangent / (b * b)));
    // The root is positive, so the left half needs its sign turned. 91, standing in for 90, gets a
    // negative x and a point at the top; 271 keeps a positive x, and its negative tangent puts the
    // point at the bottom.
    if (!(alpha < 90 || alpha > 270)) x = -x;
    return {x, x * tangent};
}

// --- building --------------------------------------------------------------------------

CarouselLayer* CarouselLayer::create(const CarouselLook& look) {
    auto* layer = new CarouselLayer(look);
    layer->build();
    return layer;
}

std::string CarouselLayer::filled(const std::string& pattern, int n) const {
    std::string text = pattern;
    for (size_t at; (at = text.find("%d")) != std::string::npos;)
        text.replace(at, 2, std::to_string(n));
    return text;
}

// n counts from 1, so callers holding front_ must add 1.
std::string CarouselLayer::plateOf(int n) const {
    return G::selection[look_.plateGroup][n].text("image");
}

void CarouselLayer::build() {
    const double scale = look_.scaleModel.pick();
    const double down = look_.down.pick();

    LayoutList list;
    list.push_back(pictureEntry(
        SpriteLayer::kClass, kBackgroundTag, 0, -1,
        G::iOSValue(look_.background[0], look_.background[1], look_.background[2]), {0, 0}, 1));
    // The side only gives the arrow its tag; which way it turns comes from its own entry in the
    // look.
    for (const auto& [arrow, tag] :
         {std::pair{&look_.right, kRightArrowTag}, std::pair{&look_.left, kLeftArrowTag}}) {
        LayoutEntry entry = pictureEntry(ButtonLayer::kClass, tag, kArrowZ, kArrowPriority,
                                         G::selection["brand"][arrow->record].text("image"),
                                         {arrow->x.pick(), arrow->y + down}, scale);
        // With no pause asked for between clicks, quick presses each start a turn, and startTurn()
        // lets them add up.
        entry.attributes.minClickInterval = 0;
        const Turn turn = arrow->turn;
        entry.attributes.clickHandler = [this, turn](ButtonLayer*) { clickArrow(turn); };
        list.push_back(std::move(entry));
    }
    LayoutEntry plate = pictureEntry(SpriteLayer::kClass, kPlateTag, kPlateZ, kPlatePriority,
                                     plateOf(1), {look_.plateX.pick(), look_.plateY + down}, scale);
    plate.attributes.touchBeganHandler = [this](Layer*, double, double) { confirm(); };
    list.push_back(std::move(plate));
    // Each picture's tag is its choice number, which is how changePostion() and confirm() find it.
    for (int n = 1; n <= kChoices; ++n)
        list.push_back(pictureEntry(SpriteLayer::kClass, n, kLayoutZ[n - 1], look_.pictureTouch,
                                    filled(look_.pictureFormat, n), cornerOf(n), scale));
    layout(list);

    // The arrows are built with whatever press sound is the default then; none after.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
}

// --- the carousel -------------------------------------------------------------------------

engine::Vec2 CarouselLayer::cornerOf(int n) const {
    // The choices stand 90 degrees apart from 270, the lowest point. With theta_ at 0, choice 2
    // gets 360, which is 0 degrees and the right end; choice 3 is at the top and choice 4 at the
    // left end.
    const engine::Vec2 p = caculate(look_.a, look_.b, 270 + 90 * (n - 1) + theta_);
    return {p.x + look_.rx + look_.shift.pick(), p.y + look_.ry.pick()};
}

void CarouselLayer::changePostion() {
    for (int n = 1; n <= kChoices; ++n) {
        engine::Node* picture = getChildByTag(n);
        if (!picture) continue;
        const engine::Vec2 corner = cornerOf(n);
        const engine::Size& size = picture->getContentSize();
        // The position is the picture's middle, so half its unscaled size is added to the corner.
        picture->setPosition(corner.x + size.width / 2, corner.y + size.height / 2);
        // The lower a picture stands, the nearer the front it is drawn.
        picture->setLocalZOrder(static_cast<int>(std::floor(500 - corner.y)));
    }
}

void CarouselLayer::xunzhuan10(Turn turn) {
    // Adding 360 before the remainder keeps the angle within 0 to 359: one step back from 0 gives
    // 359.
    theta_ = (theta_ + (turn == Turn::BringLeft ? 1 : -1) + 360) % 360;
    changePostion();
}

// BringRight moves the front on by one and BringLeft back by one, where adding kChoices - 1 avoids
// a negative remainder: from 0, (0 + 3) % 4 gives 3, choice 4, which stood at the left.
void CarouselLayer::startTurn(Turn turn) {
    // The front, the plate and the voice change as the turn starts.
    front_ = (front_ + (turn == Turn::BringRight ? 1 : kChoices - 1)) % kChoices;
    if (auto* plate = dynamic_cast<SpriteLayer*>(getChildByTag(kPlateTag)))
        plate->setSprite(plateOf(front_ + 1));
    sound::playEffect(filled(look_.voiceFormat, front_ + 1));
    // Not queued, not refused: each turn adds its own steps to the shared angle.
    runAction(engine::Repeat::create(
        engine::Sequence::createWith(engine::CallFunc::create([this, turn] { xunzhuan10(turn); }),
                                     engine::DelayTime::create(look_.stepDelay)),
        kSteps));
}

void CarouselLayer::xunzhuan() {
    startTurn(Turn::BringLeft);
}

void CarouselLayer::leftxunzhuan() {
    startTurn(Turn::BringRight);
}

void CarouselLayer::clickArrow(Turn turn) {
    // A press whose bounce ends after the confirm turns nothing: the choice is made.
    if (confirmed_) return;
    stopActionByTag(kAutomaticTurnTag);  // for good
    // The turn starts from an action and not inside the click; while it is pending it counts as
    // running on the root, which also bars a swipe.
    runAction(after(0, [this, turn] { startTurn(turn); }));
}

// Ends each round at 1.0, so the next one starts from the same size; a round lasts 1.5 s.
void CarouselLayer::brandScale() {
    engine::Node* plate = getChildByTag(kPlateTag);
    if (!plate) return;
    plate->runAction(engine::RepeatForever::create(
        engine::Sequence::createWith(engine::ScaleTo::create(kPulseStepSeconds, 0.9),
                                     engine::ScaleTo::create(kPulseStepSeconds, 1.1),
                                     engine::ScaleTo::create(kPulseStepSeconds, 1.0))));
}

// --- touches ---------------------------------------------------------------------------------

bool CarouselLayer::onTouchBegan(double x, double y) {
    // The automatic turn and opening effects still waiting also run on the root, so they bar a
    // swipe too. The plate's pulse runs on the plate and does not count.
    touchX_ = x;
    // Only while nothing at all runs on the root: no turn, no pending call, no confirm.
    maySwipe_ = look_.swipe && getNumberOfRunningActions() == 0;
    return Layer::onTouchBegan(x, y);
}

void CarouselLayer::onTouchMoved(double x, double y) {
    Layer::onTouchMoved(x, y);
    // Any sideways movement is enough, and clearing the flag limits one drag to one turn.
    if (!maySwipe_ || x == touchX_) return;
    maySwipe_ = false;
    startTurn(x > touchX_ ? Turn::BringLeft : Turn::BringRight);
}

// --- entering, choosing, leaving --------------------------------------------------------------

void CarouselLayer::classOnEnter() {
    sound::stopMusic(true);
    sound::playMusic(look_.music, true);
    sound::stopAllEffects();
    for (const CarouselLook::Effect& effect : look_.openingEffects) {
        const std::string file = effect.file;
        runAction(after(effect.at, [file] { sound::playEffect(file); }));
    }
    G::showBannerAd = false;
    enableTouchDispatching(true);
    if (look_.platePulse) brandScale();
    if (look_.automaticTurn) {
        // The delay comes first, so the first automatic turn starts 1.5 s after entering. The tag
        // is what lets an arrow or the confirm end the loop.
        engine::Action* automatic = engine::RepeatForever::create(engine::Sequence::createWith(
            engine::DelayTime::create(kAutomaticTurnEvery),
            engine::CallFunc::create([this] { startTurn(Turn::BringLeft); })));
        automatic->setTag(kAutomaticTurnTag);
        runAction(automatic);
    }
}

void CarouselLayer::classOnExit() {
    engine::TextureCache::instance().removeAllTextures();
    sound::stopMusic(true);
}

void CarouselLayer::confirm() {
    if (confirmed_) return;
    confirmed_ = true;
    enableTouchDispatching(false);
    // Without this an automatic turn could start during the leave delay and show another choice
    // than the one written.
    stopActionByTag(kAutomaticTurnTag);
    // During a turn this is already the picture on its way to the front, matching the plate.
    const int n = front_ + 1;
    sound::playEffect(filled(look_.voiceFormat, n));
    if (look_.chosen == Chosen::Partner)
        G::partnerId = n;
    else
        G::characterId = n;
    if (look_.logsChoice) cclog("====================%d", front_);

    auto* plate = dynamic_cast<SpriteLayer*>(getChildByTag(kPlateTag));
    if (look_.confirmShow == ConfirmShow::FadePlateGrowPicture) {
        if (plate && plate->getSprite())
            plate->getSprite()->runAction(engine::FadeOut::create(kPlateFadeSeconds));
        // A turn in progress goes on: the picture grows while it moves.
        if (engine::Node* picture = getChildByTag(n))
            picture->runAction(
                engine::ScaleTo::create(kPictureGrowSeconds, look_.chosenPictureScale.pick()));
    } else if (plate) {
        const double scale = look_.scaleModel.pick();
        plate->runAction(engine::Sequence::createWith(
            engine::ScaleTo::create(kPlateBounceSeconds, kPlateBounce * scale),
            engine::ScaleTo::create(kPlateBounceSeconds, scale)));
    }
    runAction(after(look_.leaveDelay, [this] { releaseResouce(); }));
}

void CarouselLayer::releaseResouce() {
    // Only the slot's own reference goes: a model layer wearing the face keeps it.
    G::MakeupLayer.letGo();
    // These are copied because the callback runs after this scene has been replaced, when the
    // layer may no longer be there to read from.
    const std::string next = look_.nextScene;
    const NextArgument argument = look_.nextArgument;
    const std::optional<int> fixed = look_.nextArgumentValue;
    const Chosen chosen = look_.chosen;
    // The global is read when the loading scene goes on.
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        "map",
        [next, argument, fixed, chosen] {
            // A fixed value in the look wins over the global. Which argument receives the number
            // is set separately from which global it came from.
            const int value =
                fixed ? *fixed : (chosen == Chosen::Partner ? G::partnerId : G::characterId);
            shell::SceneArgs args;
            if (argument == NextArgument::PartnerId)
                args.partnerId = value;
            else
                args.characterId = value;
            return shell::createScene(next, args);
        },
        ""));
}

// The layer is fully laid out before the scene runs; music, pulse and automatic turn wait for
// classOnEnter().
engine::Scene* createScene(const CarouselLook& look) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(CarouselLayer::create(look));
    return scene;
}

}  // namespace carousel
