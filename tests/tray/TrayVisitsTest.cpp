// Visiting a tray again and again leaves nothing behind: the nodes, actions, schedules
// (the per-frame tick among them) and touch listeners alive after the fifth visit and
// its leaving are those after the second; and a fresh start lets go of the root that
// the hand-tested version keeps for the run.

#include <ostream>
#include <string>

#include "../common/SimulatedClock.h"
#include "TrayFixture.h"
#include "engine/Inspect.h"

using namespace tray_test;

namespace {

struct Version {
    const char* name;
    const char* module;
    const char* variant;
};

// A failing case names itself in the test output.
void PrintTo(const Version& c, std::ostream* out) {
    *out << c.name;
}

class TrayVisits : public TrayTest, public ::testing::WithParamInterface<Version> {};

TEST_P(TrayVisits, RepeatedVisitsLeakNothing) {
    const Version& v = GetParam();
    startTray(kIphone5, v.module, v.variant);
    engine::StateLines second;
    for (int visit = 1; visit <= 5; ++visit) {
        if (visit > 1) visitAgain();
        dragOnePlace(visit % 2 ? -200 : 200);
        simulated::advance(0.6);
        leave();
        simulated::steps(2);
        if (visit == 2) second = engine::dumpCounts();
    }
    EXPECT_EQ(engine::dumpCounts(), second);
}

INSTANTIATE_TEST_SUITE_P(Versions, TrayVisits,
                         ::testing::Values(Version{"characters2", "scene_characters2", ""},
                                           Version{"three", "scene_select_character", "three"},
                                           Version{"four", "scene_select_character", "four"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(TrayTest, AFreshStartLetsTheKeptRootGo) {
    startTray(kIphone5, "scene_select_character", "four");
    leave();
    player::configureEngine(plainOptions());
    engine::AutoreleasePool::instance().drain();
    for (const auto& [name, value] : engine::dumpCounts())
        if (name == "nodes") {
            EXPECT_EQ(value, "0") << "the kept root and its chooser live on";
        }
}

}  // namespace
