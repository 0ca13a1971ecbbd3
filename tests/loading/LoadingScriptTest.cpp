// The built program played from the home screen through the loading scene that
// opens the character choice: the preload line, then `dump scene` every 0.05 s shows
// the loading scene for as long as its wait lasts, then the next scene.

#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../common/ScriptRun.h"

namespace {

constexpr double kDumpEvery = 0.05;

// Play on the home screen, then the scene every 0.05 s for 16 s.
std::string script() {
    std::ostringstream s;
    s << "at 1 dump scene\nat 3 tap-tag 10\n";
    for (int i = 0; i * kDumpEvery < 16; ++i) s << "at " << 4 + i * kDumpEvery << " dump scene\n";
    return s.str();
}

struct ScriptCase {
    const char* name;
    const char* args;
    double waitAfterPreload;  // seconds from the preload to the next scene
    bool asksForAd;
};

// A failing case names itself in the test output.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

// The characters list: its 5 sound effects and 1 music.
const ScriptCase kScriptCases[] = {
    {"IosWithoutAds", "--platform ios", 0.6, false},
    // No ad ever shows: asked again at the 30th check, gone on at the 60th.
    {"AndroidWithAnAdThatNeverShows", "--platform android --ads manual", 6.5, true},
};

using LoadingScript = ScriptRunParamTest<ScriptCase>;

TEST_P(LoadingScript, ShowsTheLoadingSceneForItsWaitThenTheNextScene) {
    const ScriptCase& c = GetParam();
    const std::string out = runScript(script(), c.args);
    ASSERT_NE(out.find("scene: scene_home"), std::string::npos) << out;

    static const std::regex preload(
        R"(^loaded \d+ images, 5 sounds and 1 musics in \d+\.\d\d seconds$)");
    std::istringstream lines(out);
    bool preloaded = false;
    int loadingDumps = 0;
    std::string next;
    for (std::string line; std::getline(lines, line) && next.empty();) {
        if (!preloaded) {
            preloaded = std::regex_match(line, preload);
            continue;
        }
        if (line == "scene: scene_loading")
            ++loadingDumps;
        else if (line.rfind("scene: ", 0) == 0)
            next = line;
    }
    ASSERT_TRUE(preloaded) << out;
    EXPECT_EQ(next, "scene: scene_characters14") << out;
    EXPECT_NEAR(loadingDumps * kDumpEvery, c.waitAfterPreload, 1.5 * kDumpEvery) << out;
    EXPECT_EQ(out.find("==========CBCP") != std::string::npos, c.asksForAd) << out;
}

INSTANTIATE_TEST_SUITE_P(Platforms, LoadingScript, ::testing::ValuesIn(kScriptCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
