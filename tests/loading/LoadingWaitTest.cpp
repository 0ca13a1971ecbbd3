// The completion check's wait arithmetic in double precision.

#include <gtest/gtest.h>

#include <ostream>

#include "scenes/loading/LoadingState.h"

namespace {

struct WaitCase {
    const char* name;
    double seconds;
    int retryAtCheck;
    int finishAtCheck;
};

// A failing case names itself in the test output.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadingWaitTest : public ::testing::TestWithParam<WaitCase> {};

// The check that takes the wait below zero runs it out: for 3 s the 30th (not the
// 31st), for 1 s the 11th (not the 10th).
TEST_P(LoadingWaitTest, RunsOutAtTheCheckThatTakesItBelowZero) {
    const WaitCase& c = GetParam();
    LoadingState state;
    state.setWait(c.seconds);
    state.loadResourcesDone = true;
    int requests = 0, retryAt = 0, finishAt = 0;
    state.m_showAdFunc = [&] { ++requests; };
    for (int check = 1; check <= 200 && !finishAt; ++check) {
        state.checkResourcesLoad([&] { finishAt = check; });
        if (requests == 1 && !retryAt) retryAt = check;
    }
    EXPECT_EQ(retryAt, c.retryAtCheck);
    EXPECT_EQ(finishAt, c.finishAtCheck);
    EXPECT_EQ(requests, 1) << "one repeated request";
}

INSTANTIATE_TEST_SUITE_P(Waits, LoadingWaitTest,
                         ::testing::Values(WaitCase{"threeSeconds", 3, 30, 60},
                                           WaitCase{"oneSecond", 1, 11, 22}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingWait, NothingHappensUntilThePreloadIsDoneAndANotificationIsKept) {
    LoadingState state;
    state.setWait(3);
    int finishes = 0;
    state.m_showAdFunc = [] {};
    state.AD_EVENT_HANDER("interstitialDidDismiss");
    state.AD_EVENT_HANDER("interstitialDidShow");
    for (int i = 0; i < 50; ++i) state.checkResourcesLoad([&] { ++finishes; });
    EXPECT_EQ(finishes, 0);
    EXPECT_DOUBLE_EQ(state.m_seconds, 3) << "the wait does not run before the preload";
    state.loadResourcesDone = true;
    state.checkResourcesLoad([&] { ++finishes; });
    EXPECT_EQ(finishes, 1);
}

}  // namespace
