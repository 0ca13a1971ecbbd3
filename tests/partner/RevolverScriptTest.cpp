// The built program with the revolver in place of the partner choice: from the home
// screen with girl 3 to the map and its partner station, the revolver's opening turn,
// a drag of a quarter turn to the left that brings partner 2 to the front, a tap on
// her, and the loading scene towards her wardrobe.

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
using screenshots::showsNear;

// The partner station opens the choice at about 27.55 s; the opening turn ends 2.3 s
// later. The drag goes half the canvas to the left: a quarter turn.
const char* const kScript = R"(# home -> girl 3 -> map -> revolver -> partner 2
at 3 tap-tag 10
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 25.5 tap-tag 33
at 28.5 dump scene
at 30.5 screenshot opening.png
at 31 drag 480 150 160 150 0.5
at 32.2 screenshot quarter.png
at 32.5 tap 320 300
at 33.5 dump state
at 33.7 dump scene
at 37 dump scene
)";

using RevolverScript = ScriptRunTest;

TEST_F(RevolverScript, RevolverInPlaceOfThePartnerChoiceLeadsPartnerTwoToHerWardrobe) {
    const std::string out =
        runScript(kScript, "--platform ios --screenshots '" + dir.string() +
                               "' --variant scene_characters8=scene_characters");
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_characters");
    EXPECT_EQ(scenes[1], "scene_loading");
    // The wardrobe comes with its own work; until then the loading scene reports it.
    EXPECT_TRUE(scenes[2] == "scene_dress_woman" ||
                (scenes[2] == "scene_loading" &&
                 out.find("module not found: scene_dress_woman") != std::string::npos))
        << out;
    EXPECT_NE(out.find("++++++++++++++++++++++character 2 chosen"), std::string::npos) << out;
    EXPECT_NE(out.find("G::partnerId = 2"), std::string::npos) << out;
    EXPECT_NE(out.find("register characters-revolver tick callback"), std::string::npos);
    EXPECT_NE(out.find("unregister characters-revolver tick callback"), std::string::npos);

    // The partner in front, by what she wears most in her picture, about her middle.
    const Colour first = mainColourOf("images/selection/model1/1.png"),
                 second = mainColourOf("images/selection/model1/2.png");
    EXPECT_TRUE(showsNear(screenshot(dir / "opening.png"), 320, 450, first, 40));
    EXPECT_TRUE(showsNear(screenshot(dir / "quarter.png"), 320, 450, second, 40));
    for (const std::string& path : manifestPaths("revolver.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

}  // namespace
