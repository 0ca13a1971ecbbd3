// The built program started with the single-model chooser: an arrow step and a swipe
// bring girl 3, whose plate chooses her and leads through the loading scene to the second
// man's wardrobe on every device class; on the iPhone 5 the man is then left alone for 7 s
// (the hint dims the room), dressed and taken to the show.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "../common/TestNames.h"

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
    EXPECT_EQ(scenes[2], "scene_dress_ladybro");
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

// iPhone 5 points of the wardrobe, which opens at about 3.6 s: the bench's icons along
// y 46 (the top's at x 109), the sidebar's item 1 at (581, 487), the show-bench button at
// (52, 232), then the icons along y 71; three drags bring the next button to (599, 80).
const char* const kRoadScript = R"(# scene_selection2 -> girl 3 -> hint -> top 1 -> show
at 1 tap-tag 30
at 1.5 drag 300 300 150 300 0.3
at 2.5 tap-tag 320
at 5 dump scene
at 12 screenshot hint.png
at 12 dump tree
at 12.5 tap 320 600
at 13 dump tree
at 13.5 tap 109 46
at 14.5 tap 581 487
at 15.5 tap 52 232
at 16 dump tree
at 16.5 drag 560 71 160 71 0.5
at 17.5 drag 560 71 160 71 0.5
at 18.5 drag 560 71 160 71 0.5
at 19.6 tap 599 80
at 28 dump scene
at 28 dump state
)";

// Whether the dimmer (tag 223344) shows in the tree dump at `stamp`.
bool dimmerShows(const std::string& out, const std::string& stamp) {
    const size_t dump = out.find("[" + stamp + "] dump tree");
    const size_t line = out.find("tag=223344 ", dump);
    if (dump == std::string::npos || line == std::string::npos) return false;
    const std::string text = out.substr(line, out.find('\n', line) - line);
    return text.find("visible=1") != std::string::npos;
}

using SingleModelRoadScript = ScriptRunTest;

TEST_F(SingleModelRoadScript, GirlThreesManIsHintedDressedAndShown) {
    const std::string out = runScript(kRoadScript,
                                      "--scene scene_selection2 --platform ios "
                                      "--seed 5 --screenshots '" +
                                          dir.string() + "'");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_dress_ladybro");
    EXPECT_EQ(scenes[1], "scene_show");

    EXPECT_TRUE(dimmerShows(out, "12.000")) << "7 s without a touch dim the room";
    EXPECT_TRUE(std::filesystem::exists(dir / "hint.png"));
    EXPECT_FALSE(dimmerShows(out, "13.000")) << "a touch ends the hint";
    const size_t dressed = out.find("[16.000] dump tree");
    ASSERT_NE(dressed, std::string::npos) << out;
    EXPECT_NE(out.find("images/dressman/clothes_layer/top/1.png", dressed), std::string::npos)
        << "the man wears top 1";

    const size_t shown = out.find("[28.000] dump state");
    ASSERT_NE(shown, std::string::npos) << out;
    for (const char* line :
         {"G::characterId = 3", "G::AnotherModel = SpriteLayer", "G::DressupMan = true"})
        EXPECT_NE(out.find(line, shown), std::string::npos) << line << "\n" << out;
}

}  // namespace
