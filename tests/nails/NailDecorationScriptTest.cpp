// The built program playing the nail station's decorations as its first scene: a sticker
// and two diamonds on the left index nail, both diamonds dragged (one far past the
// zone's edge), the return, a whole-hand set, the reset answered "Cancel" and then
// "Yes", the middle finger decorated again and the hand bench's next tool, through the
// show's loading scene to the show; with a screenshot of each decorated view.

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../common/ScriptRun.h"
#include "../player/ScreenshotColours.h"

namespace {

using screenshots::Colour;

// iPhone 5 (the default frame): the model layer covers the canvas, so nail places are
// world places. The finger bench's second page (after a swipe) holds the sticker tool at
// (90, 80) and the diamond tool at (270, 80); the hand bench the set tool at (90, 80) and
// the next tool at (570, 90). In the sidebar, scrolled to its top, the first sticker or
// set stands at (610, 654), the first and second diamonds at (610, 685) and (610, 618).
// The menu's toggle is at (64, 976), its reset button, once the column is out, at
// (64, 736). The index nail's diamond zone spans (317..487, 579..849).
std::string script() {
    return R"(at 2.5 tap-tag 212
at 4 drag 600 220 100 220 0.3
at 5.2 tap 90 80
at 6.5 tap 610 654
at 7 tap 270 80
at 8.3 tap 610 685
at 8.7 tap 610 618
at 9 dump tree
at 9.2 drag 430 690 460 800 0.3
at 10 drag 405 625 100 625 0.3
at 10.8 dump tree
at 11 screenshot finger-decorated
at 11.5 tap-tag 6
at 12.5 tap 90 80
at 14.5 tap 610 654
at 15.2 screenshot hand-set
at 15.5 tap 64 976
at 16.5 tap 64 736
at 17 alert cancel
at 17.5 dump tree
at 18 tap 64 976
at 19 tap 64 736
at 19.5 alert yes
at 20 dump tree
at 20.5 screenshot hand-reset
at 21 tap-tag 213
at 22.5 drag 600 220 100 220 0.3
at 23.7 tap 90 80
at 25 tap 610 527
at 25.5 tap-tag 6
at 26.5 screenshot hand-again
at 27 tap 570 90
at 27.2 dump scene
at 27.55 dump scene
at 30 dump scene
at 30.1 dump state
)";
}

// The placeholders' colours (as generated from their paths) a quarter in from their
// top-left corner, away from the name written in the middle.
const Colour kDiamondOne{135, 76, 217}, kDiamondTwo{76, 205, 217};
const Colour kIndexSticker{217, 76, 196}, kMiddleStickerTwo{119, 76, 217};
const Colour kSetOne{105, 76, 217};

// The section of the output from the echo of the command at `time` to the next echo.
std::string section(const std::string& out, const std::string& time) {
    const size_t at = out.find("[" + time + "]");
    if (at == std::string::npos) return "";
    const size_t end = out.find("\n[", at + 1);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

struct Point {
    double x, y;
};
// The position (in its zone) of the diamond with the tag, in a dumped tree.
std::optional<Point> diamondIn(const std::string& tree, int tag) {
    const std::regex line("SpriteLayer tag=" + std::to_string(tag) +
                          R"( z=\d+ pos=\((-?[\d.]+),(-?[\d.]+)\))");
    std::smatch m;
    if (!std::regex_search(tree, m, line)) return std::nullopt;
    return Point{std::stod(m[1]), std::stod(m[2])};
}

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
    return n;
}

using NailDecorationScript = ScriptRunTest;

}  // namespace

TEST_F(NailDecorationScript, DecoratesResetsDecoratesAgainAndGoesOnToTheShow) {
    const std::string out = runScript(
        script(), "--seed 3 --scene scene_handmakeup --screenshots '" + dir.string() + "'");
    EXPECT_EQ(out.find("run.script:"), std::string::npos) << out;
    EXPECT_NE(out.find("item 1 clicked"), std::string::npos);
    EXPECT_NE(out.find("item 2 clicked"), std::string::npos);

    // The two diamonds: the second dragged by (30, 110), the first stopped with its box
    // on the zone's left edge (it is 40 wide).
    const std::string before = section(out, "9.000"), after = section(out, "10.800");
    const auto first = diamondIn(after, 301), second = diamondIn(after, 302);
    const auto secondBefore = diamondIn(before, 302);
    ASSERT_TRUE(first && second && secondBefore) << after;
    EXPECT_DOUBLE_EQ(second->x, secondBefore->x + 30);
    EXPECT_DOUBLE_EQ(second->y, secondBefore->y + 110);
    EXPECT_DOUBLE_EQ(first->x, 20);

    const auto finger = screenshots::screenshot(dir / "finger-decorated.png");
    EXPECT_TRUE(
        screenshots::showsAt(finger, 317 + first->x - 10, 579 + first->y + 10, kDiamondOne));
    EXPECT_TRUE(
        screenshots::showsAt(finger, 317 + second->x - 10, 579 + second->y + 10, kDiamondTwo));
    EXPECT_TRUE(screenshots::showsAt(finger, 359, 782, kIndexSticker));

    // On the hand: the set over it and the finished index nail, small, on its fingertip.
    const auto set = screenshots::screenshot(dir / "hand-set.png");
    EXPECT_TRUE(screenshots::showsAt(set, 218, 829, kSetOne));
    EXPECT_TRUE(screenshots::showsAt(set, 482, 833, kIndexSticker));

    // "Cancel" keeps everything; "Yes" takes the diamonds, the sticker and the set.
    const std::string cancelled = section(out, "17.500"), confirmed = section(out, "20.000");
    EXPECT_TRUE(diamondIn(cancelled, 301) && diamondIn(cancelled, 302));
    EXPECT_FALSE(diamondIn(confirmed, 301) || diamondIn(confirmed, 302)) << confirmed;
    const auto reset = screenshots::screenshot(dir / "hand-reset.png");
    EXPECT_FALSE(screenshots::showsAt(reset, 218, 829, kSetOne));
    EXPECT_FALSE(screenshots::showsAt(reset, 482, 833, kIndexSticker));

    // Decorated again: the middle nail's sticker 2 on its fingertip.
    const auto again = screenshots::screenshot(dir / "hand-again.png");
    EXPECT_TRUE(screenshots::showsAt(again, 331, 912, kMiddleStickerTwo));

    // On to the show through its loading scene; every scratch layer said it left once.
    EXPECT_EQ(linesAfter(out, "scene: "),
              (std::vector<std::string>{"scene_handmakeup", "scene_loading", "scene_show"}))
        << out;
    EXPECT_EQ(countOf(out.substr(out.find("[27.000]")), "cleanup the scratch layer"), 20);
    EXPECT_NE(section(out, "30.100").find("G::characterId = 1"), std::string::npos);
}
