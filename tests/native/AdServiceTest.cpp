// The simulated advertising service: automatic shows and dismissals on the
// simulated clock, and events sent from another thread reaching the main thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "native/NativeHost.h"

namespace {

using native::AdMode;
using native::AdService;

// One event as the sink received it, with the simulated time and the thread it came on, so tests
// can check when and where it arrived.
struct SeenEvent {
    std::string event;
    double time;
    std::thread::id thread;
};

class AdServiceTest : public ::testing::Test {
  protected:
    // The clock is reset before the sink is set, so event times count from the start of the test
    // and can be compared with 0.5 and 2.0 directly.
    void SetUp() override {
        engine::Director::instance().reset();
        native::resetAll();
        AdService::instance().setEventSink([this](const std::string& event) {
            seen.push_back(
                {event, engine::Director::instance().getTotalTime(), std::this_thread::get_id()});
        });
    }
    void TearDown() override {
        engine::Director::instance().reset();
        native::resetAll();
    }
    // Turns seconds into whole steps. The added 0.5 rounds to the nearest count, since the cast
    // cuts off the fraction: 0.25 s at 60 steps a second gives 15, even if the division comes out
    // just below.
    void stepFor(double seconds) {
        engine::Director& director = engine::Director::instance();
        int steps = static_cast<int>(seconds / director.getAnimationInterval() + 0.5);
        for (int i = 0; i < steps; ++i) director.step();
    }
    std::vector<SeenEvent> seen;
};

constexpr double kStep = 1.0 / 60.0;

TEST_F(AdServiceTest, AutoModeShowsHalfASecondAfterTheRequestAndDismissesAtTwo) {
    AdService::instance().setMode(AdMode::Auto);
    AdService::instance().requestInterstitial("TP");
    stepFor(3.0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].event, "interstitialDidShow");
    // An event can only arrive on a step, so it may be one step away from its due time; the 1e-9
    // covers rounding in the summed time.
    EXPECT_NEAR(seen[0].time, 0.5, kStep + 1e-9);
    EXPECT_EQ(seen[1].event, "interstitialDidDismiss");
    EXPECT_NEAR(seen[1].time, 2.0, kStep + 1e-9);
    EXPECT_EQ(AdService::instance().requests(), std::vector<std::string>{"TP"});
}

TEST_F(AdServiceTest, AutoDismissComesWhileTheGameIsPaused) {
    // An iOS interstitial pauses the game until it closes: the service's clock must go on.
    AdService::instance().setMode(AdMode::Auto);
    AdService::instance().setEventSink([this](const std::string& event) {
        seen.push_back({event, engine::Director::instance().getTotalTime(), {}});
        // Pausing from inside the sink stops the game before the dismissal is due. If the service
        // followed the paused clock, the resume below would not be reached.
        if (event == "interstitialDidShow") engine::Director::instance().pause();
        if (event == "interstitialDidDismiss") engine::Director::instance().resume();
    });
    AdService::instance().requestInterstitial("CBCP");
    stepFor(3.0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].event, "interstitialDidDismiss");
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

TEST_F(AdServiceTest, ManualAndOffModesShowNothingByThemselves) {
    for (AdMode mode : {AdMode::Manual, AdMode::Off}) {
        AdService::instance().setMode(mode);
        AdService::instance().requestInterstitial("TP");
    }
    stepFor(3.0);
    EXPECT_TRUE(seen.empty());
    // Both modes still record the request; they differ from Auto only in that no event follows.
    EXPECT_EQ(AdService::instance().requests(), (std::vector<std::string>{"TP", "TP"}));
}

TEST_F(AdServiceTest, ResetDropsPendingAutoEvents) {
    AdService::instance().setMode(AdMode::Auto);
    AdService::instance().requestInterstitial("TP");
    // Stops before the show due at 0.5 s, so both automatic events are still waiting when the
    // reset comes.
    stepFor(0.25);
    native::resetAll();
    std::vector<std::string> late;
    // A new sink is set after the reset, so an event that survived it would be caught and not lost
    // unseen.
    AdService::instance().setEventSink([&late](const std::string& e) { late.push_back(e); });
    stepFor(3.0);
    EXPECT_TRUE(late.empty());
}

TEST_F(AdServiceTest, EventFromAnotherThreadArrivesOnTheMainThreadAtTheNextStep) {
    AdService::instance().deliverFromThread("interstitialDidShow");
    EXPECT_TRUE(seen.empty());  // not inside the call
    engine::Director::instance().step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, "interstitialDidShow");
    // The sink notes the thread it runs on, so this proves that the event was handed over and not
    // delivered by the sending thread.
    EXPECT_EQ(seen[0].thread, std::this_thread::get_id());
}

// The counterpart of the test above: no step is taken, so the sink must have run inside the call.
TEST_F(AdServiceTest, EventOnTheMainThreadArrivesAtOnce) {
    AdService::instance().deliver("newsblastDidShow");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, "newsblastDidShow");
}

}  // namespace
