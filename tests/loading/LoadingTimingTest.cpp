// The live loading scene on the simulated clock: when it asks for its ad, how long it
// waits, and when the next scene is made.

#include <gtest/gtest.h>

#include <ostream>

#include "LoadingFixture.h"
#include "engine/Transition.h"
#include "layers/Layer.h"

namespace loading_test {
namespace {

using AdEvents = std::vector<std::pair<double, std::string>>;

struct TimingCase {
    const char* name;
    Device device;
    bool adsAlwaysExist;
    const char* adType;
    native::AdMode adMode;
    AdEvents events;
    std::vector<AdCall> expectedRequests;
    double expectedNextSceneAt;
    const char* expectedAdLog;  // "" when none
};

// A failing case names itself in the test output.
void PrintTo(const TimingCase& c, std::ostream* out) {
    *out << c.name;
}

// Checks come every 0.1 s after entering at 0; the preload runs at the first step, so
// the first check that finds it done is the one at 0.1 s.
const TimingCase kTimingCases[] = {
    {"NoAdKind", kIphone5, false, "", native::AdMode::Auto, {}, {}, 0.6, ""},
    {"FullAdMeansNoAd", kAndroid, false, "FULLAD", native::AdMode::Auto, {}, {}, 0.6, ""},
    {"InterstitialWhereAdsDoNotApply",
     kIphone5,
     false,
     "TP",
     native::AdMode::Auto,
     {},
     {},
     0.6,
     ""},
    {"CrossPromoteWhereAdsDoNotApply", kIpad, false, "CBCP", native::AdMode::Auto, {}, {}, 0.6, ""},
    // Shown at 2 s: the check at 2.1 s sees it.
    {"AndroidInterstitialShownAfterTwoSeconds",
     kAndroid,
     false,
     "TP",
     native::AdMode::Manual,
     {{2.0, "interstitialDidShow"}},
     {{1.5, "showInterstitial"}},
     2.6,
     "==========TP"},
    // Never shown: asked again at the 30th check, gone on at the 60th.
    {"AndroidCrossPromoteNeverShown",
     kAndroid,
     false,
     "CBCP",
     native::AdMode::Manual,
     {},
     {{1.5, "showInterstitialCrossPromote"}, {3.0, "showInterstitialCrossPromote"}},
     6.5,
     "==========CBCP"},
    // Only "interstitialDidShow" ends the wait.
    {"OtherAdEventsDoNotEndTheWait",
     kAndroid,
     false,
     "TP",
     native::AdMode::Manual,
     {{0.5, "newsblastDidShow"}, {2.0, "interstitialDidDismiss"}},
     {{1.5, "showInterstitial"}, {3.0, "showInterstitial"}},
     6.5,
     "==========TP"},
    // Shown 0.5 s after the request, at the step after the check at 2.0 s.
    {"AndroidAutomaticAd",
     kAndroid,
     false,
     "CBCP",
     native::AdMode::Auto,
     {},
     {{1.5, "showInterstitialCrossPromote"}},
     2.6,
     "==========CBCP"},
    // iOS stands still while the ad is up, game time too: the check due at 2.1 s comes
    // after the ad has gone and goes on.
    {"IosAutomaticAdPausesTheWait",
     kIphone4,
     true,
     "TP",
     native::AdMode::Auto,
     {},
     {{1.5, "showInterstitial"}},
     2.6,
     "==========TP"},
    // The desktop player waits 1 s: asked again at the 11th check (before the first
    // request, which comes at 1.5 s), gone on at the 22nd.
    {"DesktopPlayerWaitsOneSecond",
     kDesktop,
     true,
     "TP",
     native::AdMode::Off,
     {},
     {{1.1, "showInterstitial"}, {1.5, "showInterstitial"}},
     2.7,
     "==========TP"},
};

class LoadingTimingTest : public LoadingTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(LoadingTimingTest, AsksWaitsAndGoesOnAtTheRightChecks) {
    const TimingCase& c = GetParam();
    startAs(c.device, c.adsAlwaysExist);
    native::AdService::instance().setMode(c.adMode);
    engine::Director::instance().runWithScene(newLoadingScene(c.adType));

    runUntil(c.expectedNextSceneAt - 0.05, c.events);
    EXPECT_TRUE(madeAt.empty()) << "the next scene is made only 0.5 s after the finish";

    runUntil(c.expectedNextSceneAt + 5, c.events);
    ASSERT_EQ(madeAt.size(), 1u) << "the next scene is made exactly once";
    EXPECT_NEAR(madeAt[0], c.expectedNextSceneAt, kHalfFrame);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getModuleName(), "scene_next");

    const std::vector<AdCall> got = requests();
    ASSERT_EQ(got.size(), c.expectedRequests.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].call, c.expectedRequests[i].call) << "request " << i;
        EXPECT_NEAR(got[i].time, c.expectedRequests[i].time, kHalfFrame) << "request " << i;
    }
    EXPECT_EQ(bannerHides(), 1);
    EXPECT_EQ(logged("=========="), *c.expectedAdLog != '\0');
    if (*c.expectedAdLog) {
        EXPECT_TRUE(logged(c.expectedAdLog));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LoadingTimingTest, ::testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingTest, NotificationBeforeThePreloadEndsTheWaitAtTheFirstCheck) {
    startAs(kAndroid);
    native::AdService::instance().setMode(native::AdMode::Manual);
    engine::Director::instance().runWithScene(newLoadingScene("TP"));
    native::AdService::instance().deliverFromThread("interstitialDidShow");

    runUntil(3);
    ASSERT_EQ(madeAt.size(), 1u);
    EXPECT_NEAR(madeAt[0], 0.6, kHalfFrame);
    EXPECT_TRUE(requests().empty()) << "the request due at 1.5 s ends with the scene";
}

TEST_F(LoadingTest, EachLoadingSceneMakesItsOwnRepeatedRequest) {
    startAs(kAndroid);
    native::AdService::instance().setMode(native::AdMode::Manual);
    NextSceneCreateFunc last = nextScene();
    engine::Director::instance().runWithScene(scene_loading::create(
        {}, {}, {}, [this, last] { return scene_loading::create({}, {}, {}, last, "CBCP"); },
        "CBCP"));

    runUntil(20);
    const std::vector<double> expected = {1.5, 3.0, 8.0, 9.5};
    const std::vector<AdCall> got = requests();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i].time, expected[i], kHalfFrame);
    ASSERT_EQ(madeAt.size(), 1u);
    EXPECT_NEAR(madeAt[0], 13.0, kHalfFrame);
    EXPECT_EQ(bannerHides(), 2);
}

TEST_F(LoadingTest, PreloadRunsAfterTheOpeningTransitionAndFreesTexturesFirst) {
    engine::Scene* previous = engine::Scene::create();
    engine::Director::instance().runWithScene(previous);
    engine::Scene* loadingScene =
        newLoadingScene("", {"a.png", "missing.png"}, {"s1.mp3", "s2.mp3"}, {"m.mp3"});
    EXPECT_TRUE(textureSteps.empty()) << "nothing is preloaded by create";

    engine::Director::instance().replaceScene(
        engine::TransitionCrossFade::create(2.0, loadingScene));
    runUntil(1.9);
    EXPECT_TRUE(textureSteps.empty()) << "nothing is preloaded during the transition";
    EXPECT_EQ(bannerHides(), 1) << "the banner is hidden on enter";

    runUntil(2.1);
    const std::vector<std::string> expectedSteps = {"free", "add a.png", "add missing.png"};
    EXPECT_EQ(textureSteps, expectedSteps);
    EXPECT_TRUE(logged("loaded 1 images, 2 sounds and 1 musics in "));
    runUntil(5);
    ASSERT_EQ(madeAt.size(), 1u);
}

// A scene hands a carried node on by keeping a reference: by the time the next
// scene is made, the replaced scene has let go of it, so the next scene can take it.
TEST_F(LoadingTest, TheNextSceneIsMadeAfterTheReplacedSceneLetGoOfItsNodes) {
    engine::Scene* previous = engine::Scene::create();
    engine::RefPtr<engine::Node> carried(engine::Node::create());
    previous->addChild(carried.get());
    engine::Director::instance().runWithScene(previous);

    bool detachedWhenMade = false;
    engine::Director::instance().replaceScene(scene_loading::create({}, {}, {}, [&] {
        detachedWhenMade = carried->getParent() == nullptr;
        engine::Scene* next = engine::Scene::create();
        next->addChild(carried.get());
        return next;
    }));
    runUntil(2);
    EXPECT_TRUE(detachedWhenMade);
    EXPECT_EQ(carried->getParent(), engine::Director::instance().getRunningScene());
}

TEST_F(LoadingTest, WithoutListsItStillFreesTexturesAndLogsZeroCounts) {
    engine::Director::instance().runWithScene(newLoadingScene(""));
    EXPECT_TRUE(textureSteps.empty()) << "nothing is preloaded on enter";
    runUntil(1);
    EXPECT_EQ(textureSteps, std::vector<std::string>{"free"});
    EXPECT_TRUE(logged("loaded 0 images, 0 sounds and 0 musics in "));
}

// The finish waits on the background picture; without it the scene still goes on.
TEST_F(LoadingTest, MissingLoadingArtDoesNotHoldTheGame) {
    layerServices().makeSprite = [](const std::string& path) -> engine::Node* {
        return path.rfind("loadings/", 0) == 0 ? nullptr : new TestPicture(path);
    };
    engine::Director::instance().runWithScene(newLoadingScene(""));
    runUntil(2);
    ASSERT_EQ(madeAt.size(), 1u);
    EXPECT_NEAR(madeAt[0], 0.6, kHalfFrame);
}

TEST_F(LoadingTest, TouchesDoNothing) {
    engine::Scene* loadingScene = newLoadingScene("");
    engine::Director& director = engine::Director::instance();
    director.runWithScene(loadingScene);
    auto* root = dynamic_cast<Layer*>(loadingScene->getChildren().front());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(loadingScene->getChildrenCount(), 1u);
    EXPECT_FALSE(director.hasTouchListener(root));
    EXPECT_TRUE(root->getTouchResponders().empty());

    for (double at : {0.05, 0.3, 0.55}) {
        runUntil(at);
        director.dispatchTouch(engine::TouchPhase::Began, {320, 568});
        director.dispatchTouch(engine::TouchPhase::Ended, {320, 568});
    }
    runUntil(2);
    ASSERT_EQ(madeAt.size(), 1u);
    EXPECT_NEAR(madeAt[0], 0.6, kHalfFrame);
}

}  // namespace
}  // namespace loading_test
