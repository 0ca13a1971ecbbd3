// The built program with the window board in place of the window chooser: home, Play,
// the board dropping in and at rest, then plates 1, 2, 3 and 2 (window 1's frames,
// then openings with the second door set, since window 1's opening reset the others).
// The board stays and the chosen girl is untouched.

#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "../player/ScreenshotColours.h"

namespace {

using screenshots::Colour;
using screenshots::screenshot;
using screenshots::showsAt;

// The placeholder colours the manifest gives the pictures sampled here.
constexpr Colour kDoor{0x8f, 0xc3, 0xe8}, kBack{0xff, 0xf4, 0xd6}, kBackground{0xf9, 0xdc, 0xea},
    kGirl1{0xf2, 0x8c, 0xb0}, kGirl3{0x8c, 0xf2, 0xa6};

// Play changes the scene 2 s after its click; the board enters at about 7.75 s, so it
// is mid-drop at 8.75 s, at rest (6 s in) at 13.75 s and takes touches from 11.75 s.
const char* const kScript = R"(# home -> Play -> the board -> plates 1, 2, 3, 2
at 3 tap-tag 10
at 8 dump scene
at 8.75 screenshot mid-drop
at 13.75 screenshot six-seconds
at 14 tap-tag 3301
at 14.7 screenshot plate1
at 15 tap-tag 3302
at 15.7 screenshot plate2
at 16 tap-tag 3303
at 16.7 screenshot plate3
at 17 tap-tag 3302
at 17.7 screenshot plate2-again
at 18 dump scene
at 18 dump state
)";

using WindowBoardScript = ScriptRunTest;

TEST_F(WindowBoardScript, BoardInPlaceOfTheWindowChooserOpensWindowsAndStays) {
    const std::string out =
        runScript(kScript, "--platform ios --screenshots '" + dir.string() +
                               "' --variant scene_characters14=scene_characters13");
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    EXPECT_EQ(linesAfter(out, "scene: "),
              (std::vector<std::string>{"scene_characters13", "scene_characters13"}))
        << out;
    EXPECT_NE(out.find("G::characterId = 1"), std::string::npos) << out;
    EXPECT_NE(out.find("G::showBannerAd = false"), std::string::npos) << out;
    EXPECT_EQ(linesAfter(out, "window "),
              (std::vector<std::string>{"1 opens", "2 opens, doors on their corners",
                                        "3 opens, doors on their corners",
                                        "2 opens, doors on their corners"}))
        << out;

    // Mid-drop the lower windows stand where the upper ones will rest; then at rest.
    const auto mid = screenshot(dir / "mid-drop.png");
    EXPECT_TRUE(showsAt(mid, 250, 960, kDoor));
    EXPECT_TRUE(showsAt(mid, 250, 400, kBackground));
    const auto rest = screenshot(dir / "six-seconds.png");
    EXPECT_TRUE(showsAt(rest, 250, 400, kDoor)) << "window 3's right door";
    EXPECT_TRUE(showsAt(rest, 230, 760, kDoor)) << "window 1's right door";
    EXPECT_TRUE(showsAt(rest, 400, 960, kDoor)) << "window 2's left door";

    // Window 1's open frame shows the girl; window 2 keeps 0.3 of its doors' width.
    EXPECT_TRUE(showsAt(screenshot(dir / "plate1.png"), 230, 760, kGirl1));
    const auto plate2 = screenshot(dir / "plate2.png");
    EXPECT_TRUE(showsAt(plate2, 400, 960, kBack));
    EXPECT_TRUE(showsAt(plate2, 230, 760, kDoor)) << "window 1 snapped shut";
    const auto plate3 = screenshot(dir / "plate3.png");
    EXPECT_TRUE(showsAt(plate3, 230, 300, kGirl3));
    EXPECT_TRUE(showsAt(plate3, 400, 960, kDoor)) << "window 2 snapped shut";
    const auto again = screenshot(dir / "plate2-again.png");
    EXPECT_TRUE(showsAt(again, 400, 960, kBack));
    EXPECT_TRUE(showsAt(again, 230, 300, kDoor)) << "window 3 snapped shut";

    for (const std::string& path : manifestPaths("window-board.txt")) {
        if (path.find("sfx/baby/b") == 0) continue;  // the choice step's voices
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
    }
}

}  // namespace
