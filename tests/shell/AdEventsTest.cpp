// The ad event callback on iOS and on Android: pausing around full-screen ads, the
// ad-shown note, the touch end at the canvas centre or the intercept flag, and the
// running scene (or the scene a cross-fade brings in) hearing of the interstitial.
#include <gtest/gtest.h>

#include <ostream>

#include "ShellFixture.h"
#include "core/DeviceClass.h"
#include "core/SceneModule.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "layers/Layer.h"
#include "shell/AdEvents.h"
#include "shell/LayerBridge.h"
#include "shell/LayerWiring.h"

namespace {

using engine::OsKind;

struct SentTouch {
    engine::TouchPhase phase;
    engine::Vec2 point;
};

class AdEvents : public LayerHomeTest {
  protected:
    void start(OsKind os) {
        startAs(os == OsKind::Android ? deviceProfile(os, 1080, 1920)
                                      : deviceProfile(os, 750, 1334));
        scene = engine::Director::instance().getRunningScene();
        root = static_cast<Layer*>(scene->getChildren().front());
        // What the shell asks of the root and sends it, seen through its hooks.
        shell::LayerHooks spy;
        spy.touchHasBegan = [this](engine::Node*) { return touchRunning; };
        spy.sendTouch = [this](engine::Node*, engine::TouchPhase phase, const engine::Vec2& at) {
            sent.push_back({phase, at});
        };
        shell::installLayerHooks(spy);
        scene->adEventHandler = [this](const std::string& event) { heard.push_back(event); };
    }

    void send(const std::string& event) {
        if (G::isAndroid) {
            native::AdService::instance().deliverFromThread(event);
            steps(1);  // the scene hears of it from the main thread, one step later
        } else {
            native::AdService::instance().deliver(event);
        }
        steps(1);
    }

    engine::Scene* scene = nullptr;
    Layer* root = nullptr;
    bool touchRunning = false;
    std::vector<SentTouch> sent;
    std::vector<std::string> heard;
};

struct EventCase {
    const char* name;
    OsKind os;
    const char* event;
    bool touchRunning;
    bool paused;        // the game stands still afterwards
    bool note;          // the Android ad-shown note afterwards
    bool intercepted;   // the global touch-intercepted flag afterwards
    bool touchEndSent;  // the root got "ended" at the canvas centre
    bool sceneHeardIt;  // the running scene's ad handler got the event
};

// A failing case names itself in the test output.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.name;
}

class EveryEvent : public AdEvents, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EveryEvent, AnswersAsThePlatformWants) {
    const EventCase& c = GetParam();
    start(c.os);
    // Start from an ad on screen for the dismiss events.
    if (shell::isAdDismissEvent(c.event)) {
        if (c.os == OsKind::Android)
            shell::adShownNote = true;
        else
            engine::Director::instance().pause();
    }
    touchRunning = c.touchRunning;
    clearLog();

    send(c.event);

    EXPECT_TRUE(logged(std::string("++++++ AdsPopupManager event: ") + c.event + " ++++++"));
    EXPECT_EQ(engine::Director::instance().isPaused(), c.paused);
    EXPECT_EQ(shell::adShownNote.load(), c.note);
    EXPECT_EQ(Layer::isGlobalTouchIntercepted(), c.intercepted);
    ASSERT_EQ(sent.size(), c.touchEndSent ? 1u : 0u);
    if (c.touchEndSent) {
        EXPECT_EQ(sent[0].phase, engine::TouchPhase::Ended);
        EXPECT_NEAR(sent[0].point.x, 320, 1e-9);
        EXPECT_NEAR(sent[0].point.y, 480, 1e-9);  // the canvas origin (89.17) is not added
        EXPECT_TRUE(
            logged("++++++ touchEnded sent after interstitial ads / news blast dismissed ++++++"));
    }
    if (c.intercepted) {
        EXPECT_TRUE(
            logged("++++++ global touch intercepted flag set after interstitial ads / "
                   "news blast dismissed ++++++"));
    }
    EXPECT_EQ(heard,
              c.sceneHeardIt ? std::vector<std::string>{c.event} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Events, EveryEvent,
    ::testing::Values(
        EventCase{"iosInterstitialShows", OsKind::Ios, "interstitialDidShow", false, true, false,
                  false, false, true},
        EventCase{"iosNewsblastShows", OsKind::Ios, "newsblastDidShow", false, true, false, false,
                  false, false},
        EventCase{"iosBannerModalShows", OsKind::Ios, "willPresentModalViewForBanner", false, true,
                  false, false, false, false},
        EventCase{"iosDismissWithFingerDown", OsKind::Ios, "interstitialDidDismiss", true, false,
                  false, false, true, false},
        EventCase{"iosDismissWithoutTouch", OsKind::Ios, "interstitialDidDismiss", false, false,
                  false, true, false, false},
        EventCase{"iosNewsblastOk", OsKind::Ios, "newsblastDidClickOK", false, false, false, true,
                  false, false},
        EventCase{"iosNewsblastCancel", OsKind::Ios, "newsblastDidClickCancel", true, false, false,
                  false, true, false},
        EventCase{"iosBannerModalDismissed", OsKind::Ios, "didDismissModalViewForBanner", false,
                  false, false, true, false, false},
        EventCase{"iosOtherEvent", OsKind::Ios, "somethingElse", true, false, false, false, false,
                  false},
        EventCase{"androidInterstitialShows", OsKind::Android, "interstitialDidShow", false, false,
                  true, false, false, true},
        EventCase{"androidNewsblastShows", OsKind::Android, "newsblastDidShow", false, false, true,
                  false, false, false},
        EventCase{"androidBannerModalShows", OsKind::Android, "willPresentModalViewForBanner",
                  false, false, true, false, false, false},
        EventCase{"androidDismissWithFingerDown", OsKind::Android, "interstitialDidDismiss", true,
                  false, false, true, false, false},
        EventCase{"androidNewsblastOk", OsKind::Android, "newsblastDidClickOK", false, false, false,
                  true, false, false},
        EventCase{"androidNewsblastCancel", OsKind::Android, "newsblastDidClickCancel", false,
                  false, false, true, false, false},
        EventCase{"androidBannerModalDismissed", OsKind::Android, "didDismissModalViewForBanner",
                  false, false, false, true, false, false},
        EventCase{"androidOtherEvent", OsKind::Android, "somethingElse", false, false, false, false,
                  false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdEvents, AfterAnIosDismissTheNextTouchIsHandledAndClearsTheFlag) {
    start(OsKind::Ios);
    shell::connectLayers();  // the real hooks again
    root->enableTouchDispatching(true);
    send("interstitialDidDismiss");
    ASSERT_TRUE(Layer::isGlobalTouchIntercepted());
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Began, {100, 100});
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Ended, {100, 100});
    EXPECT_FALSE(Layer::isGlobalTouchIntercepted());
}

TEST_F(AdEvents, AnInterstitialShownDuringACrossFadeReachesTheIncomingScene) {
    start(OsKind::Ios);
    engine::Scene* next = engine::Scene::create();
    std::vector<std::string> nextHeard;
    next->adEventHandler = [&nextHeard](const std::string& event) { nextHeard.push_back(event); };
    engine::Director::instance().replaceScene(engine::TransitionCrossFade::create(1.0, next));
    steps(2);
    ASSERT_TRUE(engine::Director::instance().isInTransition());
    send("interstitialDidShow");
    EXPECT_EQ(nextHeard, std::vector<std::string>{"interstitialDidShow"});
    // The transition has no root layer: a dismiss sets the flag instead of a touch end.
    send("interstitialDidDismiss");
    EXPECT_TRUE(Layer::isGlobalTouchIntercepted());
}

TEST_F(AdEvents, AnIosInterstitialPausesTheGameUntilItIsDismissed) {
    start(OsKind::Ios);
    native::AdService::instance().setMode(native::AdMode::Auto);
    int ticks = 0;
    scene->schedule([&ticks](double) { ++ticks; }, 0.1);
    native::AdsPopupManager::sharedManager()->showInterstitial();
    steps(45);  // shown after 0.5 s of steps: the game's clock stands still from then on
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_EQ(ticks, 5);
    steps(45);
    EXPECT_EQ(ticks, 5);
    steps(40);  // dismissed 1.5 s after it showed
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_EQ(heard, std::vector<std::string>{"interstitialDidShow"});
}

}  // namespace
