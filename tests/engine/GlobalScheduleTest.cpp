// Global per-frame callbacks changed from inside a callback: one that unschedules
// itself runs no more, one that unschedules another stops it in the same pass, and one
// scheduled during the pass first runs at the next step; one that resets the director
// or the whole world stops the rest of the pass, and nothing reads the emptied list.

#include <functional>
#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "EngineFixture.h"

using namespace engine;

class GlobalSchedule : public EngineTest {};

TEST_F(GlobalSchedule, CallbacksMayScheduleAndUnscheduleFromInsideAPass) {
    Director& director = Director::instance();
    std::vector<char> ran;
    int self = 0, later = 0, added = 0;
    self = director.scheduleGlobal([&](double) {
        ran.push_back('s');
        director.unscheduleGlobal(self);
        director.unscheduleGlobal(later);
        added = director.scheduleGlobal([&](double) { ran.push_back('a'); });
    });
    later = director.scheduleGlobal([&](double) { ran.push_back('l'); });
    steps(1);
    EXPECT_EQ(ran, std::vector<char>{'s'});
    steps(2);
    EXPECT_EQ(ran, (std::vector<char>{'s', 'a', 'a'}));
    director.unscheduleGlobal(added);
    steps(1);
    EXPECT_EQ(ran.size(), 3u);
}

struct ResetInPass {
    const char* name;
    std::function<void()> reset;
};

void PrintTo(const ResetInPass& c, std::ostream* out) {
    *out << c.name;
}

class GlobalScheduleReset : public EngineTest, public ::testing::WithParamInterface<ResetInPass> {};

TEST_P(GlobalScheduleReset, ACallbackThatResetsEndsThePassAndWhatItAddsRunsNextStep) {
    Director& director = Director::instance();
    std::vector<std::string> ran;
    // Captures too large for the function's own storage: a callback read after the
    // reset freed it is a use after free.
    const std::string padding(64, '.');
    director.scheduleGlobal([&ran, padding](double) { ran.push_back("before"); });
    director.scheduleGlobal([&ran, padding](double) {
        ran.push_back("resets");
        GetParam().reset();
        Director::instance().scheduleGlobal(
            [&ran, padding](double) { ran.push_back("made by the reset"); });
    });
    director.scheduleGlobal([&ran, padding](double) { ran.push_back("after"); });
    steps(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "resets"}));
    steps(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "resets", "made by the reset"}));
}

INSTANTIATE_TEST_SUITE_P(Resets, GlobalScheduleReset,
                         ::testing::Values(ResetInPass{"director",
                                                       [] { Director::instance().reset(); }},
                                           ResetInPass{"world", [] { G::resetWorld(); }}),
                         test_names::ByCaseName{});
