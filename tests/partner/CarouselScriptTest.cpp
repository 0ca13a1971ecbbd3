// The built program with the carousels in place of the live choosers: the partner
// carousel from the map's partner station, two turns and the plate towards the man's
// wardrobe; and the girl carousel between home and map, choosing girl 3.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "../player/ScreenshotColours.h"

namespace {

using screenshots::Colour;
using screenshots::mainColourOf;
using screenshots::screenshot;
using screenshots::showsAt;
using screenshots::showsNear;

// The placeholder colours the manifest gives the girls' pictures 1 and 3.
constexpr Colour kFirst{0xf2, 0x8c, 0xb0}, kThird{0x8c, 0xf2, 0xa6};

// The partner station opens the choice at about 27.55 s. Each arrow click turns a
// quarter turn in 0.45 s, bringing the picture on the right to the front.
const char* const kPartnerScript = R"(# home -> girl 3 -> map -> carousel -> partner 3
at 3 tap-tag 10
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 25.5 tap-tag 33
at 28.5 dump scene
at 29 screenshot opening.png
at 29.5 tap-tag 30
at 30.5 tap-tag 30
at 31.5 screenshot turned.png
at 32 tap-tag 320
at 32.5 dump state
at 33 dump scene
at 36 dump scene
)";

using CarouselScript = ScriptRunTest;

TEST_F(CarouselScript, ThePartnerCarouselLeadsThePartnerInFrontToTheMansWardrobe) {
    const std::string out =
        runScript(kPartnerScript, "--platform ios --screenshots '" + dir.string() +
                                      "' --variant scene_characters8=scene_selection");
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_selection");
    EXPECT_EQ(scenes[1], "scene_loading");
    // The wardrobe comes with its own work; until then the loading scene reports it.
    EXPECT_TRUE(scenes[2] == "scene_dress_man" ||
                (scenes[2] == "scene_loading" &&
                 out.find("module not found: scene_dress_man") != std::string::npos))
        << out;
    EXPECT_NE(out.find("====================2"), std::string::npos) << out;
    EXPECT_NE(out.find("G::partnerId = 3"), std::string::npos) << out;
    EXPECT_NE(out.find("G::characterId = 3"), std::string::npos) << "the girl stays";

    // The partner in front, by what she wears most in her picture, about her middle.
    EXPECT_TRUE(showsNear(screenshot(dir / "opening.png"), 290, 330,
                          mainColourOf("images/selection/model1/1.png"), 40));
    EXPECT_TRUE(showsNear(screenshot(dir / "turned.png"), 290, 330,
                          mainColourOf("images/selection/model1/3.png"), 40));
    for (const std::string& path : manifestPaths("carousels.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

// The window chooser's place opens at about 14 s.
const char* const kGirlScript = R"(# home -> carousel -> girl 3 -> map
at 3 tap-tag 10
at 14 dump scene
at 14.5 screenshot girls.png
at 15 tap-tag 31
at 16 tap-tag 31
at 17 screenshot girl3.png
at 17.5 tap-tag 320
at 18 dump state
at 25 dump scene
at 25.5 screenshot map.png
)";

TEST_F(CarouselScript, TheGirlCarouselChoosesGirlThreeAndLeadsToTheMap) {
    const std::string out =
        runScript(kGirlScript, "--platform ios --screenshots '" + dir.string() +
                                   "' --variant scene_characters14=scene_characters5");
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_characters5");
    EXPECT_EQ(scenes[1], "scene_map");
    EXPECT_NE(out.find("G::characterId = 3"), std::string::npos) << out;
    EXPECT_EQ(out.find("===================="), std::string::npos) << "no log line";
    EXPECT_TRUE(showsAt(screenshot(dir / "girls.png"), 290, 200, kFirst));
    EXPECT_TRUE(showsAt(screenshot(dir / "girl3.png"), 290, 200, kThird));
    EXPECT_TRUE(std::filesystem::exists(dir / "map.png"));
    for (const std::string& path : manifestPaths("carousels.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

}  // namespace
