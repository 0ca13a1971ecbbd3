// The built program started with the runner's launch choices: --scene makes the first
// scene by module name, --variant selects a registry variant before the start-up
// loads its modules, and `dump counts` shows what is alive and running.

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "../common/ScriptRun.h"

namespace {

struct SceneCase {
    const char* name;
    const char* module;
};

// A failing case names itself in the test output.
void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

const SceneCase kSceneCases[] = {
    {"Home", "scene_home"},
    {"CharacterChoice", "scene_characters14"},
    {"Map", "scene_map"},
};

using FirstScene = ScriptRunParamTest<SceneCase>;

TEST_P(FirstScene, IsTheNamedModule) {
    const std::string out = runScript("at 0.5 dump scene\n",
                                      std::string("--platform ios --scene ") + GetParam().module);
    EXPECT_EQ(linesAfter(out, "scene: "), std::vector<std::string>{GetParam().module}) << out;
}

INSTANTIATE_TEST_SUITE_P(Modules, FirstScene, ::testing::ValuesIn(kSceneCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LaunchScript = ScriptRunTest;

TEST_F(LaunchScript, AMissingFirstSceneIsReported) {
    const std::string out = runScript("at 0.5 dump scene\n", "--scene scene_nowhere");
    EXPECT_NE(out.find("module not found: scene_nowhere"), std::string::npos) << out;
    EXPECT_EQ(linesAfter(out, "scene: "), std::vector<std::string>{"none"}) << out;
}

// The earlier preload module lists 3 pictures for the character choice where the live
// one lists the 21 of images.selection (the wheel chooser's four girls among them); the
// start-up's first lists are built from the selected one.
TEST_F(LaunchScript, AVariantTakesTheLiveModulesPlace) {
    const std::string script = "at 3 tap-tag 10\nat 10 dump scene\n";
    const std::string live = runScript(script, "--platform ios");
    const std::string earlier =
        runScript(script, "--platform ios --variant config_preload=config_preload2");
    EXPECT_NE(live.find("loaded 21 images, 5 sounds and 1 musics"), std::string::npos) << live;
    EXPECT_NE(earlier.find("loaded 3 images, 5 sounds and 1 musics"), std::string::npos) << earlier;
    EXPECT_EQ(earlier.find("no such variant"), std::string::npos) << earlier;
}

TEST_F(LaunchScript, AnUnknownVariantIsReported) {
    const std::string out = runScript("at 0.5 dump scene\n", "--variant scene_home=scene_nowhere");
    EXPECT_NE(out.find("--variant scene_home=scene_nowhere: no such variant is registered"),
              std::string::npos)
        << out;
}

// What an idle home screen holds stays the same while it waits (once its start-up
// work, up to the ad preload at 2 s and what it brings, is over); every count is there.
TEST_F(LaunchScript, CountsShowEverythingAliveAndAnIdleSceneKeepsThem) {
    const std::string out =
        runScript("at 4 dump counts\nat 7 dump counts\nat 10 dump counts\n", "--platform ios");
    const std::vector<std::string> counts = linesAfter(out, "counts: ");
    ASSERT_EQ(counts.size(), 3u) << out;
    static const std::regex shape(
        R"(nodes=(\d+) textures=(\d+) texture-bytes=(\d+) actions=\d+ schedules=\d+ )"
        R"(touch-listeners=(\d+))");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(counts[0], parts, shape)) << counts[0];
    EXPECT_GT(std::stoi(parts[1]), 0);
    EXPECT_GT(std::stoi(parts[2]), 0);
    EXPECT_GT(std::stoll(parts[3]), 0);
    EXPECT_EQ(parts[4], "1");  // the home scene's root
    // Nothing grows while the scene idles.
    EXPECT_EQ(counts[1], counts[0]);
    EXPECT_EQ(counts[2], counts[0]);
}

}  // namespace
