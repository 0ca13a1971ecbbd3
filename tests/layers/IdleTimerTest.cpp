// The idle timer: a callback after seven seconds without a touch.

#include "LayerFixture.h"

using engine::TouchPhase;

namespace {

// Notes the engine time of each callback, so a test can check when it ran as well as how often.
class IdleTimer : public LayerTest {
  protected:
    // Steps whole frames and stops at the first one at or past the given time. The 1e-9 keeps a
    // sum that rounding left just short of the target from costing one more frame.
    void runUntil(double seconds) {
        while (now() < seconds - 1e-9) steps(1);
    }
    // The callback holds a reference to the vector, which therefore has to outlive the timer's
    // last call.
    std::function<void()> recordInto(std::vector<double>& times) {
        return [this, &times] { times.push_back(now()); };
    }
    // One frame of slack for the clock's steps.
    static constexpr double kFrame = 1.0 / 60.0 + 1e-6;
};

}  // namespace

TEST_F(IdleTimer, WithoutATouchTheCallbackRunsEverySevenSeconds) {
    Layer* root = runRoot();
    std::vector<double> times;
    root->touchIntervalCreate(recordInto(times));
    // Takes in the calls at 7, 14 and 21 and stops short of the one due at 28.
    runUntil(22);
    ASSERT_EQ(times.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], 7.0 * (i + 1), kFrame);
}

TEST_F(IdleTimer, AHeldFingerKeepsTheCountAtZero) {
    Layer* root = runRoot();
    std::vector<double> times;
    root->touchIntervalCreate(recordInto(times));
    runUntil(5);
    touch(TouchPhase::Began, 100, 100);
    runUntil(12);
    touch(TouchPhase::Ended, 100, 100);
    runUntil(20);
    ASSERT_EQ(times.size(), 1u);
    // The finger lifts at 12, so the one call comes six to seven seconds later. The calls
    // otherwise due at 7 and 14 must both be missing.
    EXPECT_GE(times[0], 18.0 - kFrame);
    EXPECT_LE(times[0], 19.0 + kFrame);
}

TEST_F(IdleTimer, ASecondCreateKeepsTheFirstCallback) {
    Layer* root = runRoot();
    std::vector<double> first, second;
    root->touchIntervalCreate(recordInto(first));
    runUntil(3);
    root->touchIntervalCreate(recordInto(second));
    runUntil(15);
    // Calls at 7 and 14. Had the second create restarted the count at 3, they would fall at 10 and
    // 17, and only one would fit into 15 seconds.
    EXPECT_EQ(first.size(), 2u);
    EXPECT_TRUE(second.empty());
}

TEST_F(IdleTimer, RemoveThenCreateCountsAgainFromZeroWithTheNewCallback) {
    Layer* root = runRoot();
    std::vector<double> first, second;
    root->touchIntervalCreate(recordInto(first));
    runUntil(5);
    root->touchIntervalRemove();
    EXPECT_EQ(root->totalSecond(), 0);
    root->touchIntervalCreate(recordInto(second));
    runUntil(13);
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    // Seven seconds from the second create at 5.
    EXPECT_NEAR(second[0], 12.0, kFrame);
}

TEST_F(IdleTimer, ACreateWithoutCallbackLogsAndCountsNothing) {
    Layer* root = runRoot();
    root->touchIntervalCreate(nullptr);
    EXPECT_EQ(log.back(), "++++++[countSecondCreate] callback is nil+++++++");
    EXPECT_FALSE(root->idleCountRuns());
    // Listener and count start separately, so the remove below meets a timer of which only one
    // half runs.
    EXPECT_TRUE(root->idleListenerRuns()) << "the listener still starts";
    runUntil(3);
    EXPECT_EQ(root->totalSecond(), 0);
    root->touchIntervalRemove();
    root->touchIntervalRemove();  // stopping what does not run does nothing
}

TEST_F(IdleTimer, TheTimerEndsWithItsLayer) {
    Layer* root = runRoot();
    Layer* panel = Layer::create();
    root->addChild(panel);
    std::vector<double> times;
    panel->touchIntervalCreate(recordInto(times));
    runUntil(3);
    panel->removeFromParent();
    // Runs past 7, when the panel's callback would have been due.
    runUntil(10);
    EXPECT_TRUE(times.empty());
}

TEST_F(IdleTimer, ACallbackMayStopItsOwnTimer) {
    Layer* root = runRoot();
    int calls = 0;
    root->touchIntervalCreate([&] {
        ++calls;
        // Stops the timer from inside its own call; left running, it would call again at 14.
        root->touchIntervalRemove();
    });
    runUntil(20);
    EXPECT_EQ(calls, 1);
}
