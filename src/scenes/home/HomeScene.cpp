/*
 * Builds the home screen and runs its timed entrance. The root layer is filled once when it is
 * created: skeleton background, laid-out pieces, Android extras, more-games button. Entering then
 * starts the music and schedules the rest as delayed calls, and the steps find their nodes again
 * by tag, so a missing piece is skipped. The entrance, the pulse and the sweep share one shift,
 * set when the module loads. A tap on Play starts a burst and, after a delay, one change to the
 * loading scene.
 */
#include "scenes/home/HomeScene.h"

#include <string>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundSettings.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Ease.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"
#include "native/AdsPopupManager.h"
#include "scenes/common/SceneChange.h"
#include "shell/MoreGamesData.h"
#include "shell/MoreGamesUI.h"

namespace home {

namespace {

// --- tags and z orders ------------------------------------------------------------------
constexpr int kBackgroundTag = 1314, kBackgroundZ = 13;
constexpr int kForegroundTag = 22, kForegroundZ = 15;
constexpr int kTitleTag = 1, kTitleZ = 20;
constexpr int kPlayTag = 10, kPlayZ = 21;
constexpr int kSoundTag = 9, kSoundZ = 21;
constexpr int kBackdropTag = 12, kBackdropZ = 18;
constexpr int kMoreGamesTag = 3, kMoreGamesZ = 25;
// Above all the layer's other children, so the pieces can be set up and start moving unseen while
// the launch picture is there.
constexpr int kLaunchTag = 999999, kLaunchZ = 999999;
// Below Play at 21, so the button stays in front of its own burst.
constexpr int kBurstTag = 1212121, kBurstZ = 20;
constexpr int kSweepTag = 135, kSweepZ = 911;

constexpr int kSoundPriority = 5;
constexpr int kMoreGamesPriority = 10;
// Not part of Play's layout entry, which carries -1; it is set when Play joins the responders.
constexpr int kPlayPriority = 0;

// --- files ------------------------------------------------------------------------------
const char* const kPressSound = "sfx/common/menu-item-click.mp3";
const char* const kMusic = "sfx/bgs/home_map.mp3";
const char* const kSweepSound = "sfx/spa/p6_powder on face 4.mp3";
const char* const kBurstFile = "particles/playIn2.plist";
const char* const kSweepFile = "particles/test6.plist";
const char* const kSkeletonFile = "images/animation/bg01/skeleton.json";
const char* const kAtlasFile = "images/animation/bg01/skeleton.atlas";

// --- times ------------------------------------------------------------------------------
constexpr double kNewsBlastDelay = 0.8;
// Counted from entering, without the Android shift. It equals that shift of 2.0, so the picture
// goes as the entrance starts; change the two together.
constexpr double kLaunchPictureGone = 2.0;
constexpr double kPlayJoins = 2.5;
constexpr double kEntranceSeconds = 3.0;
// This delay and the next count from the start of the entrance, not from its end. With a shift of
// 2.0 the pulse starts 4.0 s and the sweep 5.0 s after entering.
constexpr double kPulseAfterEntrance = 2.0;
constexpr double kSweepAfterEntrance = 3.0;
constexpr double kSweepSeconds = 1.0;
constexpr double kBurstSeconds = 2.0;
constexpr double kChangeAfterClick = 2.0;
constexpr double kCrossFadeSeconds = 2.0;
constexpr double kClickInterval = 1.0;

// Android starts the entrance later, while its launch picture still covers the
// screen. Fixed when the module loads.
double androidShift = 0;

data::ImageRecord homeRecord(const data::Key& group, const data::Key& index) {
    return data::recordOf(database::images["home"][group][index]);
}
data::ImageRecord homeRecord(const data::Key& name) {
    return data::recordOf(database::images["home"][name]);
}

// Runs fn now when the delay is 0, else as a delayed call on the node.
void at(engine::Node* node, double seconds, std::function<void()> fn) {
    // A delay of 0 runs fn before this call returns, so without a shift Play already has its
    // starting scale and place when classOnEnter goes on.
    if (seconds <= 0)
        fn();
    else
        node->scheduleOnce(std::move(fn), seconds);
}

}  // namespace

// The home screen's root: a sprite layer without a picture, anchored at its top-left
// corner at the top of the canvas.
class HomeLayer : public SpriteLayer {
  public:
    static HomeLayer* create();

    void classOnEnter() override;
    void classOnExit() override;

    // The sparkle that sweeps along under the title.
    void setHandParticle();

  private:
    void build();
    void addBackground();
    LayoutList pieces();
    void addAndroidParts();
    void addMoreGames();

    void playEntrance();
    void onPlay();
    void onSoundToggle(ButtonLayer* toggle);

    // Null when no child has the tag or the child is not a ButtonLayer, so callers test the
    // result.
    ButtonLayer* button(int tag) const { return dynamic_cast<ButtonLayer*>(getChildByTag(tag)); }

    // Not set back to false, so one layer starts at most one change; a new home screen begins with
    // a new layer.
    bool changing_ = false;  // Play has started the scene change
};

HomeLayer* HomeLayer::create() {
    auto* layer = new HomeLayer();
    layer->build();
    return layer;
}

void HomeLayer::build() {
    // Only this scene's buttons take the press sound.
    ButtonLayer::classSettings().defaultTouchSound = kPressSound;
    addBackground();
    layout(pieces());
    // Has to follow the layout, because it looks up the sound toggle by its tag to move it.
    if (G::isAndroid) addAndroidParts();
    addMoreGames();
    // The setting belongs to the class, not to this layer. Without the reset, buttons made later
    // for other screens would take this sound too, so no early return may come between the two.
    ButtonLayer::classSettings().defaultTouchSound.reset();

    enableKeypadHandling(true);
    enableTouchDispatching(true);
    setAnchorPoint({0, 1});
    setPosition(0, G::canvasSize.height);
}

void HomeLayer::addBackground() {
    engine::SkeletonAnimation* background =
        engine::SkeletonAnimation::createWithFile(kSkeletonFile, kAtlasFile, 1.0);
    // Without its skeleton the screen just has no background; no other piece depends on it.
    if (!background) return;
    background->setAnimation(0, "animation", true);
    background->setPosition(G::iOSValue2(engine::Vec2(330, 570), engine::Vec2(385, 530)));
    addChild(background, kBackgroundZ, kBackgroundTag);
}

LayoutList HomeLayer::pieces() {
    const data::ImageRecord soundOn = homeRecord("front", 2);
    const data::ImageRecord soundOff = homeRecord("front", 3);
    const data::ImageRecord foreground = homeRecord("front", 5);
    const data::ImageRecord title = homeRecord("title");
    const data::ImageRecord play = homeRecord("play", 1);
    const data::ImageRecord backdrop = homeRecord("play", 2);

    // The order of tag and z here is the reverse of layoutEntry's, and both are ints, so a swap
    // would compile unnoticed. A touch value of -1 keeps the piece out of the touch responders.
    auto entry = [](const LayerClass& cls, int tag, int z, int64_t touch, std::string image,
                    double x, double y) {
        LayoutEntry e = layoutEntry(cls, x, y, z, tag, touch);
        e.image = std::move(image);
        return e;
    };

    LayoutList list;
    list.push_back(entry(SpriteLayer::kClass, kForegroundTag, kForegroundZ, -1, foreground.image,
                         foreground.x, foreground.y + G::iOSValue(0, -10, 0)));

    // The layer is placed high because playEntrance drops its picture by 280 times the scale. On
    // the first device class that is 150 - 280 * 0.85 = -88 from the record's y, on the second 280
    // - 280 * 0.8 = 56.
    LayoutEntry titleEntry = entry(SpriteLayer::kClass, kTitleTag, kTitleZ, -1, title.image,
                                   title.x - 40, title.y + G::iOSValue(150, 280, 200));
    titleEntry.scale = G::iOSValue(0.85, 0.8, 0.85);
    list.push_back(std::move(titleEntry));

    // Play joins the responders only once its entrance is well under way.
    LayoutEntry playEntry = entry(ButtonLayer::kClass, kPlayTag, kPlayZ, -1, play.image,
                                  play.x - 38, play.y - 480 + G::iOSValue(0, 50, 60));
    // Holds only until playEntrance sets 0.3; likewise the low y above is made up there by a move
    // of 550 or 520.
    playEntry.scale = G::iOSValue(1.0, 1.0, 0.01);
    playEntry.attributes.clickHandler = [this](ButtonLayer*) { onPlay(); };
    playEntry.attributes.minClickInterval = kClickInterval;
    list.push_back(std::move(playEntry));

    // The picture follows the mute state at creation, but the place comes from the sound-on record
    // in both states, so the toggle does not jump when its picture changes.
    LayoutEntry soundEntry = entry(ButtonLayer::kClass, kSoundTag, kSoundZ, kSoundPriority,
                                   G::isSoundMute ? soundOff.image : soundOn.image,
                                   soundOn.x + G::iOSValue(80, -40, -35), soundOn.y - 10);
    soundEntry.attributes.clickHandler = [this](ButtonLayer* toggle) { onSoundToggle(toggle); };
    soundEntry.attributes.minClickInterval = kClickInterval;
    list.push_back(std::move(soundEntry));

    LayoutEntry backdropEntry =
        entry(SpriteLayer::kClass, kBackdropTag, kBackdropZ, -1, backdrop.image, backdrop.x - 100,
              backdrop.y - 780 + G::iOSValue(0, 200, 180));
    // Replaced by 0.3 on entering, when the backdrop is also moved by (90, 700). On the first
    // device class it ends at -780 + 700 = -80 from the record's y, on the second at -580 + 700 =
    // 120.
    backdropEntry.scale = G::iOSValue(1.0, 0.9, 0.01);
    list.push_back(std::move(backdropEntry));
    return list;
}

void HomeLayer::addAndroidParts() {
    // Overrides only the x from the layout; the y stays.
    if (ButtonLayer* toggle = button(kSoundTag))
        toggle->setPositionX(homeRecord("front", 4).x + G::iOSValue(-80, -20, -30));
    SpriteLayer* launch = SpriteLayer::create(
        std::string("loadings/OMU/lunching/") +
        G::iOSValue<std::string>("i_iphone4.png", "i_iphone5.png", "i_ipad.png"));
    launch->setAnchorPoint({0, 0});
    launch->setPosition(0, 0);
    addChild(launch, kLaunchZ, kLaunchTag);
}

void HomeLayer::addMoreGames() {
    ButtonLayer* more = MoreGamesUI::createButton(G::moreGamesData, false);
    if (!more) return;
    // This record comes from G::home, not from the images table that homeRecord reads.
    const data::ImageRecord record = data::recordOf(G::home["front"][1]);
    more->setAnchorPoint({0, 0});
    // The button is not made by the layout, so its priority is set by hand, before it joins the
    // responders below.
    more->setTouchPriority(kMoreGamesPriority);
    more->setPosition(record.x + G::iOSValue(-100, 90, 0), record.y + G::iOSValue(-10, 5, 0));
    more->setScale(1.0);
    more->setStateSprite(record.image, "normal");
    addChild(more, kMoreGamesZ, kMoreGamesTag);
    addToTouchResponders(more);
}

// --- entering and leaving ------------------------------------------------------------------

void HomeLayer::classOnEnter() {
    // On Android (a = 2.0) the entrance starts at 2.0 s, the news at 2.8 s, the pulse at 4.0 s and
    // the sweep at 5.0 s; elsewhere at 0, 0.8, 2.0 and 3.0 s.
    const double a = androidShift;
    sound::stopMusic(true);
    sound::playMusic(kMusic, true);
    sound::stopAllEffects();

    if (engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurstFile)) {
        burst->setScale(0.6);
        addChild(burst, kBurstZ, kBurstTag);
        // Made now but kept quiet; onPlay finds it by tag, places it and restarts it.
        burst->stopSystem();
    }

    // The backdrop starts at once, without the Android shift. Its move is relative to the laid-out
    // place, so it counts on the layer entering once. The two actions run side by side, and the
    // full turn ends at the starting angle.
    if (engine::Node* backdrop = getChildByTag(kBackdropTag)) {
        backdrop->setScale(0.3);
        backdrop->setPosition(backdrop->getPosition() + engine::Vec2(90, 700));
        backdrop->runAction(engine::ScaleTo::create(kEntranceSeconds, 0.9));
        backdrop->runAction(engine::RotateBy::create(kEntranceSeconds, 360));
    }

    native::AdsPopupManager::sharedManager()->hideBannerAd();
    if (G::isHomeInit) {
        scheduleOnce([] { native::AdsPopupManager::sharedManager()->showNewsBlast(); },
                     kNewsBlastDelay + a);
        // Cleared as soon as the call is scheduled, not when the news shows, so a later home
        // screen does not ask again unless the flag is set anew.
        G::isHomeInit = false;
    }

    // Scheduled on every platform, though only Android adds the picture.
    scheduleOnce([this] { removeChildByTag(kLaunchTag); }, kLaunchPictureGone);
    scheduleOnce(
        [this] {
            if (ButtonLayer* play = button(kPlayTag)) {
                play->setTouchPriority(kPlayPriority);
                addToTouchResponders(play);
            }
        },
        kPlayJoins);

    at(this, a, [this] { playEntrance(); });
    scheduleOnce(
        [this] {
            if (ButtonLayer* play = button(kPlayTag))
                play->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
                    engine::ScaleTo::create(1.0, 1.0), engine::ScaleTo::create(1.0, 0.8))));
        },
        a + kPulseAfterEntrance);
    scheduleOnce([this] { setHandParticle(); }, a + kSweepAfterEntrance);
}

void HomeLayer::playEntrance() {
    if (ButtonLayer* play = button(kPlayTag)) {
        play->setScale(0.3);
        play->setPosition(play->getPosition() +
                          G::iOSValue2(engine::Vec2(25, 550), engine::Vec2(25, 520)));
        play->runAction(engine::ScaleTo::create(kEntranceSeconds, 1.1));
        // The full turn ends 0.1 or 0.15 s before the growing does, so Play is upright for the
        // last moment.
        play->runAction(engine::RotateBy::create(G::iOSValue2(2.9, 2.85), 360));
    }
    // The picture drops inside the title layer, so on screen by 280 times its scale.
    auto* title = dynamic_cast<SpriteLayer*>(getChildByTag(kTitleTag));
    // The picture is moved rather than the layer, so the title's own position stays put for
    // setHandParticle to read.
    if (engine::Node* picture = title ? title->getSprite() : nullptr)
        picture->runAction(
            engine::EaseBounceOut(engine::MoveBy::create(kEntranceSeconds, {0, -280})));
}

void HomeLayer::setHandParticle() {
    engine::ParticleSystem* sweep = engine::ParticleSystem::create(kSweepFile);
    if (!sweep) return;
    addChild(sweep, kSweepZ, kSweepTag);
    double width = 0;
    if (engine::Node* title = getChildByTag(kTitleTag)) {
        const engine::Vec2& centre = title->getPosition();
        const engine::Size& size = title->getContentSize();
        // The sweep starts half a width left of the title's position and travels the width plus
        // 50. For a width of 400 it runs from -200 to 250, ending 50 past the right edge. Without
        // a title the width stays 0 and it moves only 50.
        width = size.width;
        sweep->setPosition(centre.x - size.width / 2,
                           centre.y - 1000 - size.height / 2 + G::iOSValue(160, 870, 860));
    }
    sweep->runAction(engine::MoveBy::create(kSweepSeconds, {width + 50, 0}));
    // Cuts off whatever effect is still sounding, so the sweep is heard alone.
    sound::stopAllEffects();
    sound::playEffect(kSweepSound);
    // Particles already out live to their end.
    sweep->scheduleOnce([sweep] { sweep->stopSystem(); }, kSweepSeconds);
}

void HomeLayer::classOnExit() {
    engine::TextureCache::instance().removeUnusedTextures();
}

// --- buttons -------------------------------------------------------------------------------

void HomeLayer::onPlay() {
    // Two changes would build two character scenes.
    if (changing_) return;
    // The click interval alone would not prevent this: it is 1.0 s, while the change comes 2.0 s
    // after the click.
    changing_ = true;
    if (auto* burst = dynamic_cast<engine::ParticleSystem*>(getChildByTag(kBurstTag))) {
        burst->setPosition(G::canvasCenter.x, G::canvasCenter.y - G::iOSValue2(18, -10));
        burst->resetSystem();
        // Scheduled on the burst itself, which ties the call to the node it captures. It runs out
        // as the scene change begins.
        burst->scheduleOnce([burst] { burst->stopSystem(); }, kBurstSeconds);
    }
    scheduleOnce(
        [] {
            // Set before the loading scene is made, so it is in force when the characters scene is
            // created later.
            G::version = 2;
            engine::Scene* loading = navigation::loadingSceneFor(
                "characters", [] { return shell::createScene(module_names::kSceneCharacters14); },
                "CBCP");
            engine::Director::instance().replaceScene(
                engine::TransitionCrossFade::create(kCrossFadeSeconds, loading));
        },
        kChangeAfterClick);
}

void HomeLayer::onSoundToggle(ButtonLayer* toggle) {
    // Flipped first, since both the mute call and the picture read the new state: from sounding,
    // the flag becomes true and record 3 is shown.
    G::isSoundMute = !G::isSoundMute;
    G::soundMute(G::isSoundMute);
    toggle->setStateSprite(homeRecord("front", G::isSoundMute ? 3 : 2).image, "normal");
}

}  // namespace home

namespace scene_home {

// Each call makes a new layer, so the entrance and the guard on Play start afresh.
engine::Scene* create() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(home::HomeLayer::create());
    return scene;
}

namespace {
// The variable exists for its initialiser, which registers the module at start-up. The shift is
// set only when the module is loaded, before any layer made through it can enter.
const bool registered = shell::registerModule(module_names::kSceneHome, [] {
    home::androidShift = G::isAndroid ? 2.0 : 0.0;
    return std::any(shell::SceneModule{[](const shell::SceneArgs&) { return create(); }});
});
}  // namespace

}  // namespace scene_home
