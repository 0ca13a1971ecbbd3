// A headless run is deterministic: one script played twice, and played at 60 and at 30
// steps a second, gives the same dumps of the tree and of the game state (compared by
// their hash), from the home screen through the loading scene into the chooser.

#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "../common/ScriptRun.h"

namespace {

// Play on the home screen, then dumps while the chooser's windows drop in and after.
const char* const kScript =
    "at 1 dump tree\nat 1 dump state\n"
    "at 3 tap-tag 10\n"
    "at 12 dump scene\nat 12 dump tree\nat 12 dump state\n"
    "at 15 dump tree\nat 15 dump state\n";

// The lines of the dumps: the command echoes, the scene, the tree's nodes and the
// state's values.
std::string dumps(const std::string& out) {
    static const std::regex dumpLine(
        R"(^(\[\d+\.\d+\] dump \w+|\s*\w+ tag=-?\d+ z=.*|G::\w+ = .*|scene: .*)$)");
    std::istringstream lines(out);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, dumpLine)) kept += line + "\n";
    return kept;
}

using Determinism = ScriptRunTest;

TEST_F(Determinism, OneScriptGivesTheSameDumpsEveryRunAndAtEveryFrameRate) {
    const std::string first = dumps(runScript(kScript, "--platform ios --seed 7"));
    const std::string again = dumps(runScript(kScript, "--platform ios --seed 7"));
    const std::string slower = dumps(runScript(kScript, "--platform ios --seed 7 --fps 30"));
    ASSERT_NE(first.find("scene: scene_characters14"), std::string::npos) << first;
    ASSERT_NE(first.find("G::characterId = "), std::string::npos) << first;
    const std::hash<std::string> hash;
    EXPECT_EQ(hash(again), hash(first)) << first << "\n---\n" << again;
    EXPECT_EQ(hash(slower), hash(first)) << first << "\n---\n" << slower;
}

}  // namespace
