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
using screenshots::screenshot;
using screenshots::showsAt;

// The placeholder colours the manifest gives the partners' animations.
constexpr Colour kFirst{0xf2, 0x8c, 0xb0}, kSecond{0x8c, 0xb8, 0xf2}, kThird{0x8c, 0xf2, 0xa6},
    kFourth{0xf2, 0xd0, 0x8c};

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
    // Model 2's body, then handstuff 7 alive where the animation stands.
    const auto idle = screenshot(dir / "idle.png");
    const auto picked = screenshot(dir / "picked.png");
    const Colour kModelTwo{0xd8, 0xb0, 0x90}, kPartnerTwo{0x40, 0xa0, 0xc0};
    EXPECT_TRUE(showsAt(idle, 215, 880, kModelTwo));
    const auto showsNear = [](const auto& shot, int x, int y, const Colour& colour) {
        for (int dx = -30; dx <= 30; dx += 10)
            for (int dy = -40; dy <= 40; dy += 10)
                if (showsAt(shot, x + dx, y + dy, colour)) return true;
        return false;
    };
    EXPECT_FALSE(showsNear(idle, 483, 757, kPartnerTwo));
    EXPECT_TRUE(showsNear(picked, 483, 757, kPartnerTwo));
    for (const std::string& path : manifestPaths("variant-bouncing.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
    for (const std::string& path : manifestPaths("dress-man.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

}  // namespace
