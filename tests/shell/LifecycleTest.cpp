// The lifecycle hooks: the background flag, the foreground cover with its music watch
// and interstitial request, the Android ad-shown note, and a touch stranded by the
// background on Android.
#include <gtest/gtest.h>

#include <ostream>

#include "ShellFixture.h"
#include "core/GameState.h"
#include "core/SceneModule.h"
#include "engine/Scene.h"
#include "layers/Layer.h"
#include "shell/AdEvents.h"
#include "shell/LifecycleHooks.h"

namespace {

using engine::OsKind;

// Drives the enter-background and enter-foreground hooks and checks what they leave on the running
// scene, on the ad services and on the music. start() brings the game up with a touch layer as
// home and the banner showing. A test then fires hooks, either through native::Lifecycle or by
// calling the G function directly, and moves simulated time forward. The cover's timeline is
// pinned from both sides: the interstitial is requested between 0.15 and 0.25 s after the hook,
// and the cover goes between 0.95 and 1.05 s.
class Lifecycle : public LayerHomeTest {
  protected:
    void start(OsKind os) {
        // Written before the start, because the fixture's addImage returns null for a file that
        // does not exist yet.
        writeResource("loadings/OMU/portrait/640x1136.png", "x");
        startAs(deviceProfile(os, 640, 1136));
        scene = engine::Director::instance().getRunningScene();
        // The cast holds because LayerHomeTest selects a home scene whose first child is a Layer.
        root = static_cast<Layer*>(scene->getChildren().front());
        // The banner has to be up first, or the later checks that the cover hides it would prove
        // nothing.
        native::AdsPopupManager::sharedManager()->showBannerAd();
    }
    engine::Node* cover() { return scene->getChildByTag(shell::kForegroundCoverTag); }
    size_t interstitialRequests() { return native::AdService::instance().requests().size(); }
    bool bannerShowing() { return native::AdsPopupManager::sharedManager()->bannerIsShowing(); }

    engine::Scene* scene = nullptr;
    Layer* root = nullptr;
};

TEST_F(Lifecycle, BackgroundSetsTheFlagAndForegroundCoversTheScene) {
    start(OsKind::Ios);
    native::Lifecycle::instance().enterBackground();
    EXPECT_TRUE(G::isBackground);
    EXPECT_EQ(cover(), nullptr);

    native::Lifecycle::instance().enterForeground();
    EXPECT_FALSE(G::isBackground);
    ASSERT_NE(cover(), nullptr);
    EXPECT_EQ(cover()->getLocalZOrder(), shell::kForegroundCoverZ);
    EXPECT_EQ(cover()->getParent(), scene);  // on the scene itself, not its root layer
    EXPECT_EQ(cover()->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(cover()->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(logged("this is enter foreground ........................"));
    EXPECT_FALSE(bannerShowing());

    advance(0.15);
    EXPECT_EQ(interstitialRequests(), 0u);
    advance(0.1);
    EXPECT_EQ(interstitialRequests(), 1u);
    advance(0.7);
    EXPECT_NE(cover(), nullptr);
    advance(0.1);
    EXPECT_EQ(cover(), nullptr);
    EXPECT_FALSE(bannerShowing());  // until a scene shows it again
}

// The gap is the time in seconds between the two foreground hooks, and requests is the total
// number of interstitial requests expected from both.
struct TwoHooksCase {
    const char* name;
    double gap;
    size_t requests;
};

// A failing case names itself in the test output.
void PrintTo(const TwoHooksCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoHooks : public Lifecycle, public ::testing::WithParamInterface<TwoHooksCase> {};

TEST_P(TwoHooks, TheSecondCoverReplacesTheFirstWithItsPendingSteps) {
    start(OsKind::Ios);
    G::onApplicationWillEnterForeground();
    // A weak reference does not keep the first cover alive, so it turns false once the node is
    // really gone and not merely detached.
    engine::WeakRef<engine::Node> first(cover());
    advance(GetParam().gap);
    G::onApplicationWillEnterForeground();
    EXPECT_FALSE(first);  // removed when the second hook came
    ASSERT_NE(cover(), nullptr);
    // The root layer and one cover: the two covers do not pile up.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    // Counted from the second hook. With the 0.5 s gap this is 1.45 s after the first one, so a
    // step left over from the first cover would have shown by now.
    advance(0.95);
    EXPECT_NE(cover(), nullptr);
    advance(0.1);
    EXPECT_EQ(cover(), nullptr);
    EXPECT_EQ(interstitialRequests(), GetParam().requests);
}

// After 0.5 s the first cover has already made its request, so the second brings the total to 2.
// After 0.1 s that request is still pending and goes with the cover, so only the second cover's
// counts.
INSTANTIATE_TEST_SUITE_P(Gaps, TwoHooks,
                         ::testing::Values(TwoHooksCase{"halfASecond", 0.5, 2},
                                           TwoHooksCase{"aTenth", 0.1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, TheMusicStaysPausedWhileTheCoverIsUp) {
    start(OsKind::Ios);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.playMusic("sfx/bgs/1.mp3");
    G::onApplicationWillEnterForeground();
    steps(1);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeMusic();  // something plays it again: the watch pauses it at once
    steps(1);
    EXPECT_FALSE(audio.isMusicPlaying());
    advance(1.0);
    // One more step lets the watch notice that the cover has gone and resume the music.
    steps(1);
    EXPECT_EQ(cover(), nullptr);
    EXPECT_TRUE(audio.isMusicPlaying());
    // The preload runs 2 s after the home scene starts. With the 1.0 s above, this wait takes the
    // scene past 2.5 s, so a remaining action could not be the preload.
    advance(1.5);  // past the ad preload that the start-up left on the scene
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);  // the watch has stopped
}

TEST_F(Lifecycle, AndroidShowForegroundDismissPutsUpNoCover) {
    start(OsKind::Android);
    native::AdService::instance().deliver("interstitialDidShow");
    G::onApplicationWillEnterForeground();
    native::AdService::instance().deliver("interstitialDidDismiss");
    // By 1.2 s a cover would have removed itself, so it is the zero request count that shows none
    // was put up.
    advance(1.2);
    EXPECT_EQ(cover(), nullptr);
    EXPECT_EQ(interstitialRequests(), 0u);
    EXPECT_FALSE(shell::adShownNote);
}

TEST_F(Lifecycle, AndroidShowDismissForegroundPutsUpTheCover) {
    start(OsKind::Android);
    native::AdService::instance().deliver("interstitialDidShow");
    // The dismiss comes before the hook here, so the ad no longer accounts for the return to the
    // foreground and the cover goes up as usual.
    native::AdService::instance().deliver("interstitialDidDismiss");
    G::onApplicationWillEnterForeground();
    EXPECT_NE(cover(), nullptr);
    advance(0.25);
    EXPECT_EQ(interstitialRequests(), 1u);
}

TEST_F(Lifecycle, AnAndroidTouchStrandedInTheBackgroundIsEndedByTheNextTouch) {
    start(OsKind::Android);
    root->enableTouchDispatching(true);
    engine::Director& director = engine::Director::instance();
    director.dispatchTouch(engine::TouchPhase::Began, {100, 100});
    ASSERT_TRUE(root->touchHasBegan());
    native::Lifecycle::instance().enterBackground();
    director.dispatchTouch(engine::TouchPhase::Ended, {100, 100});  // dropped in the background
    EXPECT_TRUE(root->touchHasBegan());

    native::Lifecycle::instance().enterForeground();
    EXPECT_TRUE(Layer::isGlobalTouchIntercepted());
    // This touch is used up in ending the old one and does not begin a touch of its own, which is
    // why the same point is touched again below.
    director.dispatchTouch(engine::TouchPhase::Began, {200, 200});  // ends the old one
    EXPECT_FALSE(root->touchHasBegan());
    director.dispatchTouch(engine::TouchPhase::Began, {200, 200});
    EXPECT_TRUE(root->touchHasBegan());  // and later touches are taken again
}

TEST_F(Lifecycle, TheLaunchHookStartsAnalyticsOnIosOnly) {
    writeResource("app.csv", "key,a,b,c\nflurry key,k\n");
    start(OsKind::Ios);
    EXPECT_EQ(native::Flurry::sessionsStarted(), 1);
    EXPECT_TRUE(logged("Flurry: session started"));
    // The reset leaves app.csv in the resource folder, so the second start could find the key too,
    // and the zero count below comes from the platform alone.
    resetEverything();
    shell::ModuleRegistry::instance().select("scene_home", "layer-home-test");
    start(OsKind::Android);
    EXPECT_EQ(native::Flurry::sessionsStarted(), 0);
}

}  // namespace
