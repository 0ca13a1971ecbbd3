// The built program started with the single-model chooser: an arrow step and a swipe
// bring girl 3, whose plate chooses her and leads through the loading scene towards the
// second man's wardrobe.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "../player/ManifestPaths.h"
#include "../player/ScriptRun.h"

namespace {

const char* const kScript = R"(# scene_selection2: girl 3 -> the second man's wardrobe
at 0.5 dump scene
at 0.8 screenshot girl1.png
at 1 tap-tag 30
at 1.5 drag 300 300 150 300 0.3
at 2 screenshot girl3.png
at 2.5 tap-tag 320
at 2.6 dump state
at 3.5 dump scene
at 8 dump scene
)";

struct DeviceCase {
    const char* name;
    const char* options;
};
void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.name;
}

class SingleModelScript : public ScriptRunParamTest<DeviceCase> {};

TEST_P(SingleModelScript, AStepAndASwipeTakeGirlThreeToTheWardrobe) {
    const DeviceCase& c = GetParam();
    const std::string out =
        runScript(kScript, std::string("--scene scene_selection2 ") + c.options +
                               " --screenshots '" + dir.string() + "'");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_selection2");
    EXPECT_EQ(scenes[1], "scene_loading");
    // The wardrobe comes with its own work; until then the loading scene reports it.
    EXPECT_TRUE(scenes[2] == "scene_dress_ladybro" ||
                (scenes[2] == "scene_loading" &&
                 out.find("module not found: scene_dress_ladybro") != std::string::npos))
        << out;
    for (const char* line : {"G::characterId = 3", "G::HairID = 1", "G::EyebrowToolID = 3",
                             "G::EyebrowID = 4", "G::adsType = 1", "G::showBannerAd = false"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    for (const char* shot : {"girl1.png", "girl3.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    for (const std::string& path : manifestPaths("selection2.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

INSTANTIATE_TEST_SUITE_P(Devices, SingleModelScript,
                         ::testing::Values(DeviceCase{"iphone5", "--platform ios"},
                                           DeviceCase{"ipad", "--platform ios --target ipad"},
                                           DeviceCase{"iphone4", "--platform ios --frame 640x960"}),
                         test_names::ByCaseName());

}  // namespace
