// The built program playing the nail station as its first scene: the index finger opened
// after the entry's touch block, matt colour 5 picked from the sidebar and brushed over
// the nail, glitter on top, the return, the other hand and its thumb painted, with a
// screenshot of each view.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "../player/ScreenshotColours.h"

namespace {

// iPhone 5 (the default frame): the model layer covers the canvas, so nail places are
// world places. A lifted brush keeps the point where it was grabbed, its centre, 69
// above its tip. The index nail spans (317..487, 579..849); mirrored, the right thumb's
// (67..297, 551..851). The sidebar's colour 5 stands at (610, 573) once the list is
// dragged 300 up from its top.
struct Script {
    std::string text;
    void at(double t, const std::string& command) {
        text += "at " + std::to_string(t) + " " + command + "\n";
    }
    // Lifts the brush lying at (x, y) and moves its tip along the row tipY.
    double stroke(double t, int x, int y, int fromX, int toX, int tipY) {
        at(t, "down " + std::to_string(x) + " " + std::to_string(y));
        at(t += 0.05, "move " + std::to_string(x) + " " + std::to_string(y + 45));
        const int step = fromX < toX ? 10 : -10;
        for (int px = fromX; px != toX + step; px += step)
            at(t += 1.0 / 30, "move " + std::to_string(px) + " " + std::to_string(tipY + 69));
        at(t += 1.0 / 30, "up " + std::to_string(toX) + " " + std::to_string(tipY + 69));
        return t;
    }
};

std::string script() {
    Script s;
    s.at(1, "tap-tag 212");  // within the touch block: nothing opens
    s.at(1.5, "dump tree");
    s.at(2.5, "tap-tag 212");  // the index finger
    s.at(4, "tap 200 80");     // the matt bottle: its colours slide in
    s.at(4.8, "drag 600 450 600 750 0.4");
    s.at(5.6, "tap 610 573");  // matt colour 5
    s.stroke(6.2, 268, 95, 330, 470, 715);
    s.at(7.5, "tap 510 80");  // the glitter bottle bounces its brush
    s.stroke(8.4, 578, 95, 440, 400, 715);
    s.at(9.5, "screenshot finger-left");
    s.at(10, "tap-tag 6");  // the return
    s.at(11, "screenshot hand-left");
    s.at(11.5, "tap-tag 7");    // the right hand
    s.at(12.5, "tap-tag 211");  // its thumb
    s.stroke(14, 268, 95, 120, 260, 700);
    s.at(15.2, "screenshot finger-right");
    s.at(15.5, "dump scene");
    s.at(15.6, "dump state");
    s.at(16, "tap-tag 6");
    s.at(17, "screenshot hand-right");
    return s.text;
}

// The close-up pictures' placeholder colour, where no paint lies.
const screenshots::Colour kSkin{0xf0, 0xc0, 0xa0};

using NailScript = ScriptRunTest;

}  // namespace

TEST_F(NailScript, PaintsTheLeftIndexAndTheRightThumbAcrossBothViews) {
    const std::string out =
        runScript(script(), "--scene scene_handmakeup --screenshots '" + dir.string() + "'");
    EXPECT_EQ(linesAfter(out, "scene: "), std::vector<std::string>{"scene_handmakeup"}) << out;
    EXPECT_EQ(out.find("SCRIPT"), std::string::npos);
    EXPECT_EQ(out.find("no visible node"), std::string::npos) << out;
    EXPECT_NE(out.find("G::characterId = 1"), std::string::npos);
    // The first tap fell in the touch block: the index close-up is still hidden then.
    const size_t tree = out.find("[1.500] dump tree");
    ASSERT_NE(tree, std::string::npos);
    const size_t closeUp = out.find("SpriteLayer tag=111 z=5 ", tree);
    ASSERT_NE(closeUp, std::string::npos);
    const std::string line = out.substr(closeUp, out.find('\n', closeUp) - closeUp);
    EXPECT_NE(line.find("visible=0"), std::string::npos) << line;

    for (const char* name : {"finger-left", "hand-left", "finger-right", "hand-right"})
        EXPECT_TRUE(std::filesystem::exists(dir / (std::string(name) + ".png"))) << name;
    const auto left = screenshots::screenshot(dir / "finger-left.png");
    EXPECT_FALSE(screenshots::showsAt(left, 420, 715, kSkin)) << "the index nail is painted";
    EXPECT_TRUE(screenshots::showsAt(left, 420, 640, kSkin)) << "below the stroke";
    const auto right = screenshots::screenshot(dir / "finger-right.png");
    EXPECT_FALSE(screenshots::showsAt(right, 200, 700, kSkin)) << "the right thumb is painted";
    EXPECT_TRUE(screenshots::showsAt(right, 200, 620, kSkin)) << "below the stroke";

    for (const std::string& path : manifestPaths("nails.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}
