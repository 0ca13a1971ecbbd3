// The built program played through both list choosers. From the home screen with girl
// 3 to the map and its partner station: the partner choice slides in, partner 1 shows
// at 3 s, partner 3 is chosen and the plate leads to the loading scene for her
// wardrobe. With the list chooser selected in place of the window chooser: Play, girl
// 2, the plate and the map for her. Screenshots show the previews on the left.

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

// The placeholder colours the manifest gives the girls' pictures, the background and
// the panel sampled here.
constexpr Colour kFirst{0xf2, 0x8c, 0xb0}, kSecond{0x8c, 0xb8, 0xf2},
    kPartnerBackground{0xf9, 0xdc, 0xea}, kPanel{0xff, 0xf0, 0xc8};

// Girl 3 reaches the map at about 23 s; the partner station (touch area 33) is tapped
// once the map's entry zoom is over and the choice opens at about 27.55 s.
const char* const kPartnerScript = R"(# home -> girl 3 -> map -> partner choice -> partner 3
at 3 tap-tag 10
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 25.5 tap-tag 33
at 28 dump scene
at 29 screenshot mid-slide.png
at 30.6 screenshot three-seconds.png
at 30.7 tap-tag 332
at 31.2 screenshot partner3.png
at 31.5 tap-tag 320
at 31.6 dump state
at 32.5 dump scene
at 36 dump scene
)";

// Play changes the scene 2 s after its click; the list chooser opens at about 7.75 s.
const char* const kGirlScript = R"(# home -> list chooser -> girl 2 -> map
at 3 tap-tag 10
at 9 dump scene
at 11.8 screenshot girls.png
at 12 tap-tag 331
at 13 screenshot girl2.png
at 13.5 tap-tag 320
at 14.2 dump scene
at 16 dump scene
at 17 dump state
at 17 screenshot map.png
)";

using ListChooserScript = ScriptRunTest;

TEST_F(ListChooserScript, PartnerStationLeadsThroughThePartnerChoiceToHerWardrobe) {
    const std::string out =
        runScript(kPartnerScript, "--platform ios --screenshots '" + dir.string() + "'");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_characters8");
    EXPECT_EQ(scenes[1], "scene_loading") << "0.5 s after the plate";
    EXPECT_NE(out.find("G::partnerId = 3"), std::string::npos) << out;
    EXPECT_NE(out.find("G::characterId = 3"), std::string::npos) << out;
    EXPECT_NE(out.find("G::showBannerAd = false"), std::string::npos) << out;
    // The wardrobe comes with its own work; until then the loading scene reports it.
    EXPECT_TRUE(scenes[2] == "scene_dress_woman" ||
                (scenes[2] == "scene_loading" &&
                 out.find("module not found: scene_dress_woman") != std::string::npos))
        << out;

    // Mid-slide: the panel is in, the last thumbnail not yet, no preview.
    const auto mid = screenshot(dir / "mid-slide.png");
    EXPECT_TRUE(showsAt(mid, 520, 120, kPanel));
    EXPECT_TRUE(showsAt(mid, 150, 400, kPartnerBackground));
    // At 3 s every thumbnail is in and partner 1 shows on the left; then partner 3. Each
    // partner is told by what she wears most in her picture.
    const auto wears = [](int n) {
        return mainColourOf("images/selection/model1/" + std::to_string(n) + ".png");
    };
    const auto three = screenshot(dir / "three-seconds.png");
    EXPECT_TRUE(showsNear(three, 520, 930, wears(1), 30));
    EXPECT_TRUE(showsNear(three, 520, 100, wears(4), 30));
    EXPECT_TRUE(showsNear(three, 240, 560, wears(1), 40));
    EXPECT_TRUE(showsNear(screenshot(dir / "partner3.png"), 240, 560, wears(3), 40));

    for (const std::string& path : manifestPaths("partner-choice.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

TEST_F(ListChooserScript, ListChooserInPlaceOfTheWindowChooserTakesGirlTwoToTheMap) {
    const std::string out =
        runScript(kGirlScript, "--platform ios --screenshots '" + dir.string() +
                                   "' --variant scene_characters14=scene_characters9");
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_characters9");
    EXPECT_EQ(scenes[1], "scene_loading");
    EXPECT_EQ(scenes[2], "scene_map");
    EXPECT_NE(out.find("G::characterId = 2"), std::string::npos) << out;

    EXPECT_TRUE(showsAt(screenshot(dir / "girls.png"), 100, 400, kFirst));
    EXPECT_TRUE(showsAt(screenshot(dir / "girl2.png"), 100, 400, kSecond));
    EXPECT_GT(std::filesystem::file_size(dir / "map.png"), 0u);
    for (const std::string& path : manifestPaths("partner-choice.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

}  // namespace
