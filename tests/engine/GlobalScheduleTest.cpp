// Global per-frame callbacks changed from inside a callback: one that unschedules
// itself runs no more, one that unschedules another stops it in the same pass, and one
// scheduled during the pass first runs at the next step.

#include <vector>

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
