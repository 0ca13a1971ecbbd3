// The built program started in the second man's wardrobe: the top category opens and
// top 1 is picked, the bench comes back, the shoes open and shoe 2 is picked, the bench
// comes back and 7 s without a touch dim the screen but for the bench bar while the
// finger taps above it; the menu's reset answered "Yes" puts the first outfit back, and
// the bench's next button leads through the loading scene to the show with the partner
// parked. Screenshots show the hint and the same screen after it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../common/ScriptRun.h"
#include "engine/Image.h"
#include "engine/PngCodec.h"

namespace {

// iPhone 5 points: the bench's icons along y 46 (icon i at x 109 + 140 (i - 1)) before
// the first slide and along y 71 after the show-bench button at (52, 232); the sidebar's
// item 1 at (581, 487), item 2 at (581, 335); the menu toggle at (64, 976) folds the
// reset button out to (64, 736); three drags bring the next button to (599, 80).
const char* const kScript =
    R"(# the second man's wardrobe -> top 1, shoes 2 -> hint -> reset -> show
at 2.5 tap 109 46
at 3.5 tap 581 487
at 4.5 tap 52 232
at 5.5 tap 389 71
at 6.5 tap 581 335
at 7.2 dump tree
at 7.5 tap 52 232
at 16 screenshot hint.png
at 16 dump tree
at 19 screenshot after.png
at 19.5 tap 64 976
at 20.1 tap 64 736
at 20.5 alert yes
at 21 dump tree
at 21.5 drag 560 71 160 71 0.5
at 22.5 drag 560 71 160 71 0.5
at 23.5 drag 560 71 160 71 0.5
at 24.6 tap 599 80
at 24.8 dump scene
at 33 dump scene
at 33 dump state
)";

// A child of the partner model layer (tag 1000) in the tree dump that follows `from`.
struct Dumped {
    bool visible = false;
    int z = 0;
    std::string picture;
};

Dumped childIn(const std::string& out, size_t from, const std::string& kind, int parent, int tag) {
    Dumped d;
    const size_t model =
        out.find(kind + " tag=" + std::to_string(parent) + " ", out.find("dump tree", from));
    const size_t line = out.find(" tag=" + std::to_string(tag) + " ", model);
    if (model == std::string::npos || line == std::string::npos) return d;
    const size_t end = out.find('\n', line);
    const std::string text = out.substr(line, end - line);
    d.visible = text.find("visible=1") != std::string::npos;
    const size_t z = text.find("z=");
    if (z != std::string::npos) d.z = std::stoi(text.substr(z + 2));
    const size_t picture = out.find("picture=", end);
    if (picture != std::string::npos)
        d.picture = out.substr(picture + 8, out.find('\n', picture) - picture - 8);
    return d;
}

std::optional<engine::Image> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return engine::decodePng(std::string((std::istreambuf_iterator<char>(in)), {}));
}

// The red of the pixel at a design point of an iPhone 5 screenshot (y up).
int redAt(const engine::Image& image, int x, int y) {
    return static_cast<int>((image.pixel(x, image.height() - 1 - y) >> 16) & 0xff);
}

using LadybroScript = ScriptRunTest;

TEST_F(LadybroScript, TheManIsDressedHintedResetAndHandedToTheShow) {
    const std::string out = runScript(
        kScript, "--scene scene_dress_ladybro --screenshots '" + dir.string() + "' --seed 5");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_loading") << out;
    EXPECT_EQ(scenes[1], "scene_show");

    const std::string clothes = "images/dressman/clothes_layer/";
    const size_t dressed = out.find("[7.200] dump tree");
    ASSERT_NE(dressed, std::string::npos) << out;
    const Dumped top = childIn(out, dressed, "SpriteLayer", 1000, 11);
    EXPECT_EQ(top.picture, clothes + "top/1.png");
    EXPECT_EQ(top.z, 90) << "top 1 lies under the bottom";
    EXPECT_EQ(childIn(out, dressed, "SpriteLayer", 1000, 13).picture, clothes + "shoes/2.png");
    EXPECT_TRUE(childIn(out, dressed, "SpriteLayer", 1000, 15).visible)
        << "no girl's number: the hat shows";
    EXPECT_FALSE(childIn(out, dressed, "SpriteLayer", 1000, 16).visible) << "and no glasses";

    const size_t hinted = out.find("[16.000] dump tree");
    EXPECT_TRUE(childIn(out, hinted, "Layer", 223347, 223344).visible) << "the dimmer shows";

    const size_t reset = out.find("[21.000] dump tree");
    EXPECT_EQ(childIn(out, reset, "SpriteLayer", 1000, 11).picture, clothes + "top/2.png");
    EXPECT_EQ(childIn(out, reset, "SpriteLayer", 1000, 13).picture, clothes + "shoes/8.png");
    EXPECT_FALSE(childIn(out, reset, "SpriteLayer", 1000, 15).visible)
        << "the reset's flag is model 1: glasses, no hat";
    EXPECT_TRUE(childIn(out, reset, "SpriteLayer", 1000, 16).visible);

    EXPECT_NE(out.find("G::DressupMan = true"), std::string::npos) << out;
    EXPECT_NE(out.find("G::AnotherModel = SpriteLayer"), std::string::npos) << out;

    // The hint dims the room by half and leaves the bench bar as it is.
    const std::optional<engine::Image> hint = readPng(dir / "hint.png");
    const std::optional<engine::Image> after = readPng(dir / "after.png");
    ASSERT_TRUE(hint && after);
    ASSERT_EQ(hint->width(), 640);
    EXPECT_EQ(redAt(*hint, 320, 180), redAt(*after, 320, 180)) << "on the bench bar";
    EXPECT_LT(redAt(*hint, 600, 700), redAt(*after, 600, 700) * 0.6) << "the room";
    EXPECT_GT(redAt(*hint, 600, 700), redAt(*after, 600, 700) * 0.4);
}

}  // namespace
