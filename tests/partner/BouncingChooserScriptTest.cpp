// The built program with the bouncing chooser in place of the partner choice: from the
// home screen with girl 3 to the map and its partner station, the four partners
// standing 5 s after the chooser opened, a tap on partner 4, the male partner's
// wardrobe with model 2, a pick of handstuff 7 that comes alive, and the bench's next
// button towards the show.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "../player/ScreenshotColours.h"

namespace {

using screenshots::Colour;
using screenshots::colourOf;
using screenshots::mainColourOf;
using screenshots::screenshot;
using screenshots::showsNear;

// Partner n, by what she wears most in her picture.
Colour wears(int n) {
    return mainColourOf("images/selection/model1/" + std::to_string(n) + ".png");
}

// The partner station opens the chooser at about 27.55 s; touch comes on 4 s later.
// In the wardrobe the bench is dragged so that the handstuff icon (5) shows, the
// sidebar is dragged three times to bring item 7 into view, and after the show-bench
// button the bench is dragged to its end so that the next button shows.
const char* const kScript = R"(# home -> girl 3 -> map -> bouncing chooser -> partner 4
at 3 tap-tag 10
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 25.5 tap-tag 33
at 28.5 dump scene
at 32.55 screenshot chooser.png
at 33 tap-tag 3304
at 33.5 dump state
at 34 dump scene
at 40 dump scene
at 40.5 screenshot idle.png
at 41 drag 500 63 150 63 0.5
at 43 tap 299 63
at 45 drag 576 380 576 710 0.5
at 46 drag 576 380 576 710 0.5
at 47 drag 576 380 576 710 0.5
at 48.5 tap 576 550
at 50 screenshot picked.png
at 51 tap-tag 8
at 52 drag 500 63 350 63 0.5
at 54 tap 589 53
at 54.5 dump scene
at 58 dump scene
at 58.5 dump state
)";

using BouncingChooserScript = ScriptRunTest;

TEST_F(BouncingChooserScript, PartnerFourIsDressedInHisWardrobeAndHandedToTheShow) {
    const std::string out =
        runScript(kScript, "--platform ios --screenshots '" + dir.string() +
                               "' --variant scene_characters8=scene_characters7");
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 5u) << out;
    EXPECT_EQ(scenes[0], "scene_characters7");
    EXPECT_EQ(scenes[1], "scene_characters7") << "the glide takes 1.5 s";
    EXPECT_EQ(scenes[2], "scene_dress_man");
    EXPECT_EQ(scenes[3], "scene_loading") << "towards the show";
    EXPECT_EQ(scenes[4], "scene_show");
    EXPECT_NE(out.find("G::partnerId = 4"), std::string::npos) << out;
    EXPECT_NE(out.find("!!!!!!!!!!!!!!!!!!!!!!__G__partnerId=4"), std::string::npos) << out;
    EXPECT_NE(out.find("G::DressupMan = true"), std::string::npos) << out;
    EXPECT_EQ(out.find("module not found: scene_dress_man"), std::string::npos) << out;

    // Each partner stands about its place.
    const auto shot = screenshot(dir / "chooser.png");
    EXPECT_TRUE(showsNear(shot, 180, 850, wears(1), 60));
    EXPECT_TRUE(showsNear(shot, 470, 730, wears(2), 60));
    EXPECT_TRUE(showsNear(shot, 180, 450, wears(3), 60));
    EXPECT_TRUE(showsNear(shot, 470, 330, wears(4), 60));
    // Model 2, told from model 1 by his skin on his face, then handstuff 7 alive where
    // the animation stands.
    const auto idle = screenshot(dir / "idle.png");
    const auto picked = screenshot(dir / "picked.png");
    const Colour skinOfTwo = colourOf("images/dressman/model/2.png", 150, 120),
                 skinOfOne = colourOf("images/dressman/model/1.png", 150, 120),
                 kPartnerTwo = mainColourOf("images/animation/partner2/partner20.png");
    EXPECT_TRUE(showsNear(idle, 330, 930, skinOfTwo, 40));
    EXPECT_FALSE(showsNear(idle, 330, 930, skinOfOne, 40));
    EXPECT_FALSE(showsNear(idle, 483, 757, kPartnerTwo, 70));
    EXPECT_TRUE(showsNear(picked, 483, 757, kPartnerTwo, 70));
    for (const std::string& path : manifestPaths("variant-bouncing.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
    for (const std::string& path : manifestPaths("dress-man.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

}  // namespace
