// The built program with the bouncing chooser in place of the partner choice: from the
// home screen with girl 3 to the map and its partner station, the four partners
// standing 5 s after the chooser opened, a tap on partner 4 and the loading scene
// towards the male partner's wardrobe.

#include <filesystem>
#include <string>
#include <vector>

#include "../player/ManifestPaths.h"
#include "../player/ScreenshotColours.h"
#include "../player/ScriptRun.h"

namespace {

using screenshots::Colour;
using screenshots::screenshot;
using screenshots::showsAt;

// The placeholder colours the manifest gives the partners' animations.
constexpr Colour kFirst{0xf2, 0x8c, 0xb0}, kSecond{0x8c, 0xb8, 0xf2}, kThird{0x8c, 0xf2, 0xa6},
    kFourth{0xf2, 0xd0, 0x8c};

// The partner station opens the chooser at about 27.55 s; touch comes on 4 s later.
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
at 36 dump scene
at 40 dump scene
)";

using BouncingChooserScript = ScriptRunTest;

TEST_F(BouncingChooserScript, ChooserInPlaceOfThePartnerChoiceLeadsPartnerFourToHisWardrobe) {
    const std::string out =
        runScript(kScript, "--platform ios --screenshots '" + dir.string() +
                               "' --variant scene_characters8=scene_characters7");
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 4u) << out;
    EXPECT_EQ(scenes[0], "scene_characters7");
    EXPECT_EQ(scenes[1], "scene_characters7") << "the glide takes 1.5 s";
    EXPECT_EQ(scenes[2], "scene_loading");
    EXPECT_TRUE(scenes[3] == "scene_dress_man" || scenes[3] == "scene_loading") << out;
    EXPECT_NE(out.find("G::partnerId = 4"), std::string::npos) << out;

    const auto shot = screenshot(dir / "chooser.png");
    // Each partner stands about its place; the part of its animation that sways
    // covers one spot or another, so some spot near the place shows the body.
    const auto standsNear = [&shot](int x, int y, const Colour& colour) {
        for (int dx = -40; dx <= 40; dx += 20)
            for (int dy = -60; dy <= 60; dy += 20)
                if (showsAt(shot, x + dx, y + dy, colour)) return true;
        return false;
    };
    EXPECT_TRUE(standsNear(180, 850, kFirst));
    EXPECT_TRUE(standsNear(470, 730, kSecond));
    EXPECT_TRUE(standsNear(180, 450, kThird));
    EXPECT_TRUE(standsNear(470, 330, kFourth));
    for (const std::string& path : manifestPaths("variant-bouncing.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

}  // namespace
