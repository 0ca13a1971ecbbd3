/*
 * Builds a list chooser layer from its look, plays the timed opening and hands the choice to the
 * next scene. The layout and the armatures are made once, before the layer is entered, and later
 * steps find their nodes again by tag. Entering starts a set of independent delayed actions that
 * slide, show and wake those nodes. A choice button writes the game-wide number and swaps the
 * preview, while the plate only reads that number. Once the plate has set confirmed_, further
 * choices and confirms do nothing, and the scene changes after a short delay.
 */
#include "scenes/choosers/list/ListChooser.h"

#include <string>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/TaggedActions.h"

namespace list_chooser {

namespace {

using navigation::after;
using navigation::stopTagged;

// --- tags, z orders and priorities ----------------------------------------------------
constexpr int kBackgroundTag = 3200;
constexpr int kPanelTag = 3201;
constexpr int kPlateTag = 320;
constexpr int kSparkleTag = 778;
constexpr int kBackgroundAnimationTag = 111;
int buttonTag(int n) {
    return 329 + n;
}
int thumbnailTag(int n) {
    return 1000 + n;
}
int previewTag(int n) {
    return 2000 + n;
}

constexpr int kPanelZ = 12;
constexpr int kSparkleZ = 118;
constexpr int kBackgroundAnimationZ = 1;
// Gives 15, 25, 35 and 45, so every preview draws over the panel at 12 and under a plate placed at
// 49 or higher.
int previewZ(int n) {
    return 10 * n + 5;
}

constexpr int64_t kPlatePriority = 100;
// Gives 110, 112, 112 and 113: the second and third buttons share a priority.
int64_t buttonPriority(int n) {
    return n == 1 ? 110 : (n == 4 ? 113 : 112);
}

constexpr int kChoices = 4;

// Tags of the actions that a later step stops.
constexpr int kPlateGrowTag = 4201;
constexpr int kSparkleStopTag = 4202;

// --- fixed values of every list chooser --------------------------------------------------
const char* const kPressSound = "sfx/common/menu-item-click.mp3";
const char* const kSparkleFile = "particles/S3_ZENNIKFW1.plist";
constexpr double kThumbnailScale = 0.8;
constexpr double kStartingPlateScale = 0.01;
constexpr double kPulseStepSeconds = 0.3;
constexpr double kPlateBounce = 1.2;
constexpr double kPlateBounceSeconds = 0.1;
constexpr double kSparkleSeconds = 2.0;
constexpr double kLeaveDelay = 0.5;
constexpr double kMinClickInterval = 1;
constexpr double kSlide = 250;

// Works on its own copy and replaces until no %d is left, so a pattern with two of them takes the
// number twice: "partnerchoose%d%d" with 3 gives "partnerchoose33". The loop ends because the
// digits put in never form a new %d.
std::string filled(std::string pattern, int n) {
    for (size_t at; (at = pattern.find("%d")) != std::string::npos;)
        pattern.replace(at, 2, std::to_string(n));
    return pattern;
}

}  // namespace

// The 0 follows the filled stem directly: a stem ending in "mainchoose%d" gives "mainchoose20.png"
// for n = 2, which is choice 2's sheet 0 and not a choice 20.
std::string AnimationSeries::picture(int n) const {
    return filled(stem, n) + "0.png";
}
std::string AnimationSeries::frames(int n) const {
    return filled(stem, n) + "0.plist";
}
std::string AnimationSeries::exportJson(int n) const {
    return filled(stem, n) + ".ExportJson";
}
std::string AnimationSeries::armature(int n) const {
    return filled(name, n);
}

// Returns a reference, so choose() writes through it and the opening preview, the confirm voice
// and the buttons all share one number.
int& chosenGlobal(Chosen chosen) {
    return chosen == Chosen::Partner ? G::partnerId : G::characterId;
}

// --- building ------------------------------------------------------------------------------

ListChooserLayer* ListChooserLayer::create(const ListChooserLook& look) {
    // The children are built here, before the layer can be entered, because classOnEnter and the
    // opening look them up by tag.
    auto* layer = new ListChooserLayer(look);
    layer->build();
    return layer;
}

void ListChooserLayer::build() {
    // Only the choice buttons built here press with the click.
    ButtonLayer::classSettings().defaultTouchSound = kPressSound;
    layout(pieces());
    // The setting belongs to the ButtonLayer class, so leaving it set would give the click to
    // buttons built later by other code. This clears the setting; it does not put back a value
    // held before build().
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    addAnimations();
}

// Turns the look into layout entries. The two records are fetched on each call, so the places come
// from the table as it is when the layer is built.
LayoutList ListChooserLayer::pieces() {
    const data::ImageRecord panel = data::recordOf(look_.panelRecord());
    const data::ImageRecord plate = data::recordOf(look_.plateRecord());

    LayoutList list;
    list.push_back(pictureEntry(
        SpriteLayer::kClass, kBackgroundTag, 0, -1,
        G::iOSValue(look_.background[0], look_.background[1], look_.background[2]), {0, 0}));
    list.push_back(pictureEntry(
        SpriteLayer::kClass, kPanelTag, kPanelZ, -1, panel.image,
        {panel.x + look_.panelDx.pick() + look_.panelSlide, panel.y + look_.panelDy.pick()}));

    LayoutEntry confirmPlate =
        pictureEntry(SpriteLayer::kClass, kPlateTag, look_.plateZ, kPlatePriority, plate.image,
                     {plate.x + look_.plateDx.pick(), plate.y});
    // At a hundredth of its size the plate can hardly be seen, though it is visible to the engine;
    // startPlate() brings it up.
    confirmPlate.scale = kStartingPlateScale;
    confirmPlate.visible = true;
    // The plate answers at the start of the touch.
    confirmPlate.attributes.touchBeganHandler = [this](Layer*, double, double) { confirm(); };
    list.push_back(std::move(confirmPlate));

    // n counts from 1 because it is also the number written to the global and filled into file
    // names; only the arrays in the look need n - 1.
    for (int n = 1; n <= kChoices; ++n) {
        // Only the first button listens from the start; the others join later.
        LayoutEntry button = pictureEntry(ButtonLayer::kClass, buttonTag(n), look_.buttonZ,
                                          n == 1 ? buttonPriority(n) : -1, look_.buttonPicture,
                                          {look_.buttonX.pick(), look_.buttonY[n - 1].pick()});
        button.scale = look_.buttonScale;
        button.attributes.minClickInterval = kMinClickInterval;
        button.attributes.clickHandler = [this, n](ButtonLayer*) { choose(n); };
        list.push_back(std::move(button));
    }
    return list;
}

namespace {

// The files are registered first because the armature is created by name from the registered data.
// On failure nothing is added to the root and the result is null, so callers must test it before
// placing the animation.
engine::Armature* addAnimation(Layer* root, const std::string& picture, const std::string& frames,
                               const std::string& exportJson, const std::string& name, int z,
                               int tag) {
    engine::ArmatureDataManager::instance().addArmatureFileInfo(picture, frames, exportJson);
    engine::Armature* animation = engine::Armature::create(name);
    if (!animation) return nullptr;  // the engine has said which file is missing
    root->addChild(animation, z, tag);
    animation->getAnimation()->playWithIndex(0);
    return animation;
}

}  // namespace

// The previews start playing here as well, though hidden, so showing one later only changes its
// visibility and opacity.
void ListChooserLayer::addAnimations() {
    for (int n = 1; n <= kChoices; ++n) {
        // The offset decides whether thumbnails cover the buttons: 5 gives z 105 to 405, under
        // buttons at 1003, while 65 gives z 165 to 465, over buttons at 103.
        const AnimationSeries& t = look_.thumbnail;
        if (engine::Armature* thumbnail =
                addAnimation(this, t.picture(n), t.frames(n), t.exportJson(n), t.armature(n),
                             100 * n + look_.thumbnailZ, thumbnailTag(n))) {
            thumbnail->setPosition(look_.thumbnailX.pick(), look_.thumbnailY[n - 1].pick());
            thumbnail->setScale(kThumbnailScale);
        }
        const AnimationSeries& p = look_.preview;
        if (engine::Armature* preview =
                addAnimation(this, p.picture(n), p.frames(n), p.exportJson(n), p.armature(n),
                             previewZ(n), previewTag(n))) {
            preview->setPosition(look_.previewPlace.pick());
            preview->setVisible(false);
            preview->setScale(look_.previewScale);
        }
    }
    if (const auto& bg = look_.backgroundAnimation) {
        if (engine::Armature* animation =
                addAnimation(this, bg->picture, bg->frames, bg->exportJson, bg->name,
                             kBackgroundAnimationZ, kBackgroundAnimationTag))
            animation->setPosition(bg->place.pick());
    }
}

namespace {
// One place for every choice's sparkle.
engine::Vec2 sparklePlace() {
    return {G::visibleCenter.x - 90, G::iOSValue(668.0, 668.0, 612.0)};
}
}  // namespace

engine::ParticleSystem* ListChooserLayer::createParticle() {
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkleFile);
    if (sparkle) sparkle->setPosition(sparklePlace());
    return sparkle;
}

// --- entering and leaving ---------------------------------------------------------------------

void ListChooserLayer::classOnEnter() {
    // Entering again would otherwise leave two sparkles under one tag, and a lookup by tag finds
    // only one of them.
    if (engine::Node* old = getChildByTag(kSparkleTag)) old->removeFromParentAndCleanup(true);
    if (engine::ParticleSystem* sparkle = createParticle()) {
        addChild(sparkle, kSparkleZ, kSparkleTag);
        // A new particle system emits from the start; it is stopped so that nothing sparkles until
        // choose() resets it.
        sparkle->stopSystem();
    }

    sound::stopMusic(true);
    sound::playMusic(look_.music, true);
    sound::stopAllEffects();
    // The callback holds its own copy of the name, so it needs neither the layer nor the look when
    // it runs.
    const std::string greeting = look_.openingEffect;
    scheduleOnce([greeting] { sound::playEffect(greeting); }, 0.5);

    G::showBannerAd = false;
    // Takes back what build() switched on; the opening returns it at touchBackAt.
    enableTouchDispatching(false);
    runOpening();
}

// The steps are separate actions started together, so every time counts from entering and none
// waits for another. The look itself must keep them in order: the partner choice's last thumbnail
// rests at 0.8 + 3 * 0.5 + 0.4 = 2.7 s, just before touch returns at 2.8.
void ListChooserLayer::runOpening() {
    if (look_.panelSlide != 0) {
        if (engine::Node* panel = getChildByTag(kPanelTag))
            panel->runAction(engine::Sequence::createWith(
                engine::DelayTime::create(look_.panelSlideAt),
                engine::MoveBy::create(look_.panelSlideSeconds, {-look_.panelSlide, 0})));
    }
    for (int n = 1; n <= kChoices; ++n) {
        engine::Node* thumbnail = getChildByTag(thumbnailTag(n));
        if (!thumbnail) continue;
        // The slide is relative, so a thumbnail built at x 770 comes to rest at 520.
        thumbnail->runAction(engine::Sequence::createWith(
            engine::DelayTime::create(look_.thumbnailsSlideAt +
                                      (n - 1) * look_.thumbnailsSlideEvery),
            engine::MoveBy::create(look_.thumbnailSlideSeconds, {-kSlide, 0})));
    }
    // The flag is tested when the delay ends, not when it is set up, so a confirm made meanwhile
    // keeps touch off.
    runAction(after(look_.touchBackAt, [this] {
        if (!confirmed_) enableTouchDispatching(true);
    }));
    // Starts at 2 because the first button got its priority in the layout. With touch back at 2.5
    // s and this step at 3, only the first of the choice buttons answers for half a second.
    runAction(after(look_.respondersAt, [this] {
        for (int n = 2; n <= kChoices; ++n) {
            auto* button = dynamic_cast<Layer*>(getChildByTag(buttonTag(n)));
            if (!button) continue;
            button->setTouchPriority(buttonPriority(n));
            addToTouchResponders(button);
        }
    }));
    runAction(after(look_.previewAt, [this] { showOpeningPreview(); }));
    startPlate();
}

void ListChooserLayer::showOpeningPreview() {
    // The plate confirms the global, so the opening shows the choice it holds; a
    // preview a button has shown already stays as it is.
    engine::Node* preview = getChildByTag(previewTag(chosenGlobal(look_.chosen)));
    // A global outside 1 to 4 matches no preview tag, so the opening then shows none.
    if (!preview || preview->isVisible()) return;
    // Opacity goes to 0 before the preview is made visible, or it would flash at full strength
    // before fading in.
    preview->setOpacity(0);
    preview->setVisible(true);
    preview->runAction(engine::FadeIn::create(look_.previewFadeSeconds));
}

// Without a grow the plate waits at 0.01 until pulseAt, and the first pulse step brings it up, for
// example to 1.1 in 0.3 s. With a grow of {2.8, 1, 1.0} and pulseAt 3, the grow runs for 0.2 s,
// reaches about 0.01 + 0.2 * 0.99 = 0.21, and the pulse goes on from there.
void ListChooserLayer::startPlate() {
    engine::Node* plate = getChildByTag(kPlateTag);
    if (!plate) return;
    if (const auto& grow = look_.plateGrow) {
        engine::Action* growing = engine::Sequence::createWith(
            engine::DelayTime::create(grow->at), engine::ScaleTo::create(grow->seconds, grow->to));
        // The tag lets the pulse stop just this action; two scale actions running together would
        // overwrite each other's size every frame.
        growing->setTag(kPlateGrowTag);
        plate->runAction(growing);
    }
    const std::array<double, 4> steps = look_.pulse;
    plate->runAction(after(look_.pulseAt, [plate, steps] {
        // The pulse takes over from whatever size the grow has reached.
        stopTagged(plate, kPlateGrowTag);
        plate->runAction(engine::RepeatForever::create(
            engine::Sequence::createWith(engine::ScaleTo::create(kPulseStepSeconds, steps[0]),
                                         engine::ScaleTo::create(kPulseStepSeconds, steps[1]),
                                         engine::ScaleTo::create(kPulseStepSeconds, steps[2]),
                                         engine::ScaleTo::create(kPulseStepSeconds, steps[3]))));
    }));
}

void ListChooserLayer::classOnExit() {
    // The texture cache is shared by the whole game, so this drops more than this chooser's
    // pictures; what is needed again must be loaded again.
    engine::TextureCache::instance().removeAllTextures();
    sound::stopMusic(true);
    // The background animation's file stays loaded.
    for (int n = 1; n <= kChoices; ++n) {
        // The data is dropped by the path it was registered under, so this must be the same
        // exportJson(n) that addAnimations() used.
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(
            look_.thumbnail.exportJson(n));
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(look_.preview.exportJson(n));
    }
}

// --- choosing and confirming ----------------------------------------------------------------

void ListChooserLayer::choose(int n) {
    // A bounce that ends after the confirm changes nothing: the choice is made.
    if (confirmed_) return;
    if (auto* sparkle = dynamic_cast<engine::ParticleSystem*>(getChildByTag(kSparkleTag))) {
        sparkle->setPosition(sparklePlace());
        sparkle->resetSystem();
        // Cancels the stop left by an earlier click. Otherwise a second click 1.5 s after the
        // first would have its sparkle cut after 0.5 s instead of 2.
        stopTagged(sparkle, kSparkleStopTag);
        sparkle->runAction(after(
            kSparkleSeconds, [sparkle] { sparkle->stopSystem(); }, kSparkleStopTag));
    }
    // Written at the click, not at the confirm, so the last choice stays in the global whether or
    // not the plate is touched.
    chosenGlobal(look_.chosen) = n;
    sound::playEffect(filled(look_.voiceFormat, n));
    showPreview(n);
}

// Hides all four before showing one, so at most one preview is visible.
void ListChooserLayer::showPreview(int n) {
    for (int k = 1; k <= kChoices; ++k)
        if (engine::Node* preview = getChildByTag(previewTag(k))) preview->setVisible(false);
    engine::Node* preview = getChildByTag(previewTag(n));
    if (!preview) return;
    preview->stopAllActions();  // an opening fade-in still running
    // Stopping a fade leaves the opacity wherever it was, so it has to be set to full by hand.
    preview->setOpacity(255);
    preview->setVisible(true);
}

// The flag is set before anything else, so a second touch cannot start a second leave. If no
// button was clicked, the voice and the next scene use the number the global already held.
void ListChooserLayer::confirm() {
    if (confirmed_) return;
    confirmed_ = true;
    enableTouchDispatching(false);
    sound::playEffect(filled(look_.voiceFormat, chosenGlobal(look_.chosen)));
    if (engine::Node* plate = getChildByTag(kPlateTag)) {
        // The bounce is measured from the size at the touch, which the pulse may have changed:
        // from 1.0 it aims at 1.2 and then 1.0.
        const double scale = plate->getScale();
        plate->runAction(engine::Sequence::createWith(
            engine::ScaleTo::create(kPlateBounceSeconds, scale * kPlateBounce),
            engine::ScaleTo::create(kPlateBounceSeconds, scale)));
    }
    runAction(after(kLeaveDelay, [this] { leave(); }));
}

// Reached only from the delayed action in confirm(), so it runs once for a layer.
void ListChooserLayer::leave() {
    // Only the slot's own reference goes: a model layer wearing the face keeps it.
    if (look_.releasesMakeupLayer) G::MakeupLayer.letGo();
    // The choice is read when the loading scene goes on, not now.
    engine::Director::instance().replaceScene(navigation::loadingSceneForChoice(
        look_.nextScene, look_.chosen == Chosen::Partner, look_.adType));
}

engine::Scene* createScene(const ListChooserLook& look) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(ListChooserLayer::create(look));
    return scene;
}

}  // namespace list_chooser
