// The home screen on the simulated clock: the entrance and its Android shift, the
// news blast of the first home screen only, Play's late join, the change it starts
// (2 s after the click, a 2.0 s cross-fade into the loading scene of the character
// list and "CBCP"), and the sound toggle.

#include <string>

#include "../common/GameFixture.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/SoundSettings.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"

using namespace home_test;

namespace {

// Tags of the home screen's nodes. Two of them come and go: the launch picture exists only on
// Android and only until 2 s, and the sweep appears during the entrance.
constexpr int kPlay = 10, kSound = 9, kBackdrop = 12, kTitle = 1, kLaunch = 999999, kSweep = 135;

// Times of the entrance are written as shift plus seconds, so 2.9 means 2.9 s on iOS and 4.9 s on
// Android. Times without the shift are the same on both.
struct Platform {
    const Device& device;
    double shift;  // the Android shift of the entrance
};
const Platform kIos{kIphone5, 0.0};
const Platform kDroid{kAndroid, 2.0};

class HomeTimeline : public GameTest {
  protected:
    // Searches the root's current responder list by tag, so it reports whether Play has joined,
    // not merely whether it is on the screen.
    bool playIsResponder() const {
        auto* home = dynamic_cast<Layer*>(root());
        for (Layer* responder : home->getTouchResponders())
            if (responder->getTag() == kPlay) return true;
        return false;
    }
    // Reads the sprite inside the title's holder, because the drop moves the picture within the
    // holder.
    double titlePictureY() const {
        return dynamic_cast<SpriteLayer*>(child(kTitle))->getSprite()->getPositionY();
    }
};

}  // namespace

TEST_F(HomeTimeline, EntranceWaitsForTheAndroidShiftButTheBackdropDoesNot) {
    for (const Platform& p : {kIos, kDroid}) {
        SCOPED_TRACE(p.device.name);
        start(p.device);
        EXPECT_EQ(sceneName(), "scene_home");
        EXPECT_EQ(engine::AudioEngine::instance().currentMusic(), "sfx/bgs/home_map.mp3");
        engine::Node* play = child(kPlay);
        // Only Android is sure to show Play still in its place here, as its entrance waits 2 s.
        // The empty value used for iOS is not compared with anything.
        const engine::Vec2 laidOut = p.shift > 0 ? play->getPosition() : engine::Vec2();
        const double titleStart = titlePictureY();

        advanceTo(p.shift + 1.5);
        EXPECT_GT(play->getScale(), 0.3);
        EXPECT_LT(play->getScale(), 1.1) << "still growing";

        advanceTo(3.0);
        engine::Node* backdrop = child(kBackdrop);
        EXPECT_NEAR(backdrop->getScale(), 0.9, 1e-9) << "grown by 3.0 s on every platform";
        EXPECT_NEAR(backdrop->getRotation(), 360, 1e-9);

        advanceTo(p.shift + 2.9);
        if (p.shift > 0) {
            // Play ends 25 to the right of and 550 above the place it was laid out at.
            EXPECT_NEAR(play->getPositionX(), laidOut.x + 25, 1e-9);
            EXPECT_NEAR(play->getPositionY(), laidOut.y + 550, 1e-9);
        }
        EXPECT_NEAR(play->getRotation(), 360, 1e-9) << "one clockwise turn in 2.9 s";

        advanceTo(p.shift + 3.02);
        EXPECT_NEAR(titlePictureY(), titleStart - 280, 1e-6) << "the title has dropped";
        ASSERT_NE(child(kSweep), nullptr) << "the sweep comes at a + 3 s";
        EXPECT_EQ(child(kSweep)->getLocalZOrder(), 911);

        // The pulse took over Play's scale at a + 2: 1.0 at a + 3, 0.8 at a + 4.
        EXPECT_NEAR(play->getScale(), 1.0, 0.01);
        advanceTo(p.shift + 4.02);
        // The samples are taken 0.02 s after the nominal times while the pulse is running, hence
        // the wider slack.
        EXPECT_NEAR(play->getScale(), 0.8, 0.01);
    }
}

TEST_F(HomeTimeline, PlayJoinsTheRespondersAtTwoAndAHalfSecondsOnEveryPlatform) {
    for (const Platform& p : {kIos, kDroid}) {
        SCOPED_TRACE(p.device.name);
        start(p.device);
        // The shift is left out on purpose: Play joins at 2.5 s even on Android, where its
        // entrance has begun only half a second before.
        advanceTo(2.45);
        EXPECT_FALSE(playIsResponder());
        advanceTo(2.52);
        EXPECT_TRUE(playIsResponder());
        EXPECT_EQ(dynamic_cast<Layer*>(child(kPlay))->getTouchPriority(), 0);
    }
}

TEST_F(HomeTimeline, AndroidLaunchPictureCoversTheScreenUntilTwoSeconds) {
    start(kAndroid);
    advanceTo(1.5);
    // The toggle under the cover already answers.
    tapNode(kSound);
    // The mute flag changes at the end of the press bounce, about 0.2 s after the tap, so it is
    // read here and not straight after the tap.
    advanceTo(1.95);
    EXPECT_TRUE(G::isSoundMute);
    EXPECT_NE(child(kLaunch), nullptr);
    advanceTo(2.02);
    EXPECT_EQ(child(kLaunch), nullptr);
}

TEST_F(HomeTimeline, OnlyTheFirstHomeScreenOfARunAsksForTheNewsBlast) {
    for (const Platform& p : {kIos, kDroid}) {
        SCOPED_TRACE(p.device.name);
        start(p.device);
        EXPECT_GE(adCalls("hideBannerAd"), 1);
        // The request is due at 0.8 s on iOS and at 2.8 s on Android.
        advanceTo(0.8 + p.shift - 0.05);
        EXPECT_EQ(adCalls("showNewsBlast"), 0);
        advanceTo(0.8 + p.shift + 0.02);
        EXPECT_EQ(adCalls("showNewsBlast"), 1);
        EXPECT_FALSE(G::isHomeInit);

        // Taken as a baseline so that the later screen's own call can be counted as exactly one
        // more.
        const int hidden = adCalls("hideBannerAd");
        runScene("scene_home");
        // Longer than 2.8 s, the latest moment at which a request would come, so its absence means
        // something.
        advanceBy(5);
        EXPECT_EQ(adCalls("hideBannerAd"), hidden + 1) << "a later home screen hides the banner";
        EXPECT_EQ(adCalls("showNewsBlast"), 1) << "but asks for no news blast";
    }
}

TEST_F(HomeTimeline, PlayTakesNoTouchBeforeItJoins) {
    start(kIphone5);
    advanceTo(2.0);
    tapNode(kPlay);
    // Had the tap at 2.0 counted, the click, the wait and the cross-fade would all have ended by
    // 6.2 s.
    advanceTo(8.0);
    EXPECT_EQ(sceneName(), "scene_home");
}

TEST_F(HomeTimeline, PlayChangesTwoSecondsAfterItsClickThroughATwoSecondCrossFade) {
    for (const Platform& p : {kIos, kDroid}) {
        SCOPED_TRACE(p.device.name);
        start(p.device);
        // Given a different value first, so that the 2 found after the change must have been
        // written by it.
        G::version = 1;
        advanceTo(3.0);
        // The sound comes with the press, while the change is timed from the click 0.2 s later.
        const int clicks = audioCalls("playEffect sfx/common/menu-item-click.mp3");
        tapNode(kPlay);
        EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), clicks + 1);
        // The click comes at the end of the press bounce, 0.2 s after the press.
        advanceTo(3.0 + 0.2 + 2.0 - 0.05);
        EXPECT_EQ(sceneName(), "scene_home");
        advanceTo(3.0 + 0.2 + 2.0 + 0.05);
        ASSERT_EQ(sceneName(), "transition");
        EXPECT_EQ(G::version, 2);
        auto* fade = dynamic_cast<engine::TransitionCrossFade*>(scene());
        ASSERT_NE(fade, nullptr);
        EXPECT_DOUBLE_EQ(fade->getDuration(), 2.0);
        EXPECT_EQ(fade->getIncoming()->getModuleName(), "scene_loading");

        advanceTo(5.2 + 2.0 + 0.05);
        EXPECT_EQ(sceneName(), "scene_loading");
        // Gives the loading scene time to preload its list before the sounds are looked up.
        advanceBy(0.2);
        // The character list is what the loading scene preloaded.
        const auto& effects = engine::AudioEngine::instance().preloadedEffects();
        for (const char* sound :
             {"sfx/charactor/1.mp3", "sfx/charactor/c1.mp3", "sfx/charactor/c4.mp3"})
            EXPECT_NE(std::find(effects.begin(), effects.end(), sound), effects.end()) << sound;
        // Ads apply on Android, where "CBCP" asks for the cross-promotion 1.5 s in.
        const bool ads = p.device.os == engine::OsKind::Android;
        EXPECT_EQ(adCalls("showInterstitialCrossPromote") > 0, ads);
        EXPECT_EQ(logged("==========CBCP"), ads);
        // No real ad is shown in a test, so its shown event is delivered by hand before the
        // character scene is expected.
        if (ads) native::AdService::instance().deliver("interstitialDidShow");
        advanceBy(1.0);
        EXPECT_EQ(sceneName(), "scene_characters14");
    }
}

TEST_F(HomeTimeline, FurtherPlayTapsMakeNoSecondChange) {
    start(kIphone5);
    advanceTo(3.0);
    tapNode(kPlay);
    advanceTo(4.3);  // Play takes touches again 1 s after the release
    tapNode(kPlay);
    advanceTo(5.3);
    ASSERT_EQ(sceneName(), "transition");
    // Kept to compare by identity: a second change would bring in another scene object.
    engine::Scene* incoming = dynamic_cast<engine::TransitionCrossFade*>(scene())->getIncoming();
    // The second tap, at 4.3, would have clicked at 4.5 and changed at 6.5. The first cross-fade
    // runs from 5.2 to 7.2, so it must still be the one in progress.
    advanceTo(6.8);  // a second change would have started here
    ASSERT_EQ(sceneName(), "transition");
    EXPECT_EQ(dynamic_cast<engine::TransitionCrossFade*>(scene())->getIncoming(), incoming);
    advanceTo(7.3);
    EXPECT_EQ(scene(), incoming);
}

TEST_F(HomeTimeline, SoundToggleSwitchesVolumesAndPictureAtOnce) {
    start(kIphone5);
    auto* toggle = dynamic_cast<ButtonLayer*>(child(kSound));
    const std::string on = data::recordOf(database::images["home"]["front"][2]).image;
    const std::string off = data::recordOf(database::images["home"]["front"][3]).image;
    engine::AudioEngine& audio = engine::AudioEngine::instance();

    tapNode(kSound);
    advanceBy(0.25);  // the click ends the press bounce
    EXPECT_TRUE(G::isSoundMute);
    EXPECT_DOUBLE_EQ(audio.getMusicVolume(), 0.0);
    EXPECT_DOUBLE_EQ(audio.getEffectsVolume(), 0.0);
    EXPECT_EQ(toggle->getSprite()->picturePath(), off);
    EXPECT_TRUE(audio.isMusicPlaying()) << "muted by volume only";

    advanceBy(0.5);
    tapNode(kSound);  // within 1 s of the release: refused
    advanceBy(0.25);
    EXPECT_TRUE(G::isSoundMute);

    advanceBy(0.5);
    // This tap comes 1.5 s after the first and is accepted. It is only 0.75 s after the refused
    // one, so a refused tap doesn't start the interval again.
    tapNode(kSound);
    advanceBy(0.25);
    EXPECT_FALSE(G::isSoundMute);
    // Unmuting brings back the default volumes, not merely some value above zero.
    EXPECT_DOUBLE_EQ(audio.getMusicVolume(), G::defaultMusicVolume);
    EXPECT_DOUBLE_EQ(audio.getEffectsVolume(), G::defaultEffectsVolume);
    EXPECT_EQ(toggle->getSprite()->picturePath(), on);
}

TEST_F(HomeTimeline, LeavingFreesTheTexturesNothingUses) {
    start(kIphone5);
    engine::TextureCache& cache = engine::TextureCache::instance();
    // The launch picture belongs to Android only, so on this device nothing on the screen holds
    // the texture.
    const std::string unused = "loadings/OMU/lunching/i_iphone4.png";
    ASSERT_NE(cache.addImage(unused), nullptr);
    advanceBy(0.1);  // past the frame in which it was loaded
    // Contrast to the unused picture: the title is on the home screen and its texture must survive
    // the same clean-up.
    const std::string title = data::recordOf(database::images["home"]["title"]).image;
    runScene("scene_characters14");
    EXPECT_EQ(cache.getTextureForKey(unused), nullptr);
    EXPECT_NE(cache.getTextureForKey(title), nullptr) << "still shown while the screen leaves";
}
