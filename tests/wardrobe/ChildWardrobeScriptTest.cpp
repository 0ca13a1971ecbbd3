// The built program started in the child's wardrobe: the top category opens, top 1 is
// picked (a second tap 0.2 s later is dropped), the cape category opens and cape 2 is
// picked with its back piece, the menu's reset answered "Yes" puts the first outfit back,
// and the bench's next button leads through the loading scene to the show with the
// partner parked. Screenshots show the opening, the top sidebar, the dressed partner and
// the reset one.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ScriptRun.h"

namespace {

// iPhone 5 points: the bench's icons along y 75 (icon i at x 89 + 140 (i - 1)) before
// the first slide and along y 132 after the show-bench button at (47, 197); the
// sidebar's item 1 at (577, 500), item 2 at (577, 350); the menu toggle at (64, 976)
// folds the reset button out to (64, 736); three drags bring the next button to
// (590, 163).
const char* const kScript = R"(# the child's wardrobe -> top 1, cape 2 -> reset -> show
at 1 screenshot opening.png
at 2 tap 89 75
at 3 tap 577 500
at 3.2 tap 577 350
at 3.9 screenshot top-sidebar.png
at 4 tap 47 197
at 5 tap 509 132
at 6 tap 577 350
at 7 tap 47 197
at 7.5 screenshot dressed.png
at 7.5 dump tree
at 7.6 tap 64 976
at 8.2 tap 64 736
at 8.6 alert yes
at 9.2 dump tree
at 9.3 screenshot reset.png
at 9.6 drag 560 132 160 132 0.5
at 10.6 drag 560 132 160 132 0.5
at 11.6 drag 560 132 160 132 0.5
at 12.6 tap 590 163
at 12.8 dump scene
at 20 dump scene
at 20 dump state
)";

// A garment of the partner model layer (tag 10001) in the first tree dump after `from`:
// whether it is shown, and its picture.
struct DumpedGarment {
    bool visible = false;
    std::string picture;
};

DumpedGarment garmentIn(const std::string& out, size_t from, int tag) {
    DumpedGarment g;
    const size_t model = out.find("SpriteLayer tag=10001 ", out.find("dump tree", from));
    const size_t line = out.find("SpriteLayer tag=" + std::to_string(tag) + " ", model);
    if (model == std::string::npos || line == std::string::npos) return g;
    const size_t end = out.find('\n', line);
    g.visible = out.substr(line, end - line).find("visible=1") != std::string::npos;
    const size_t picture = out.find("picture=", end);
    if (picture != std::string::npos)
        g.picture = out.substr(picture + 8, out.find('\n', picture) - picture - 8);
    return g;
}

using ChildWardrobeScript = ScriptRunTest;

TEST_F(ChildWardrobeScript, TheChildIsDressedAndHandedToTheShow) {
    const std::string out = runScript(
        kScript, "--scene scene_dress_child --screenshots '" + dir.string() + "' --seed 3");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_loading") << out;
    EXPECT_EQ(scenes[1], "scene_show");
    for (const char* worn : {"picture=images/dresschild/model/1.png",
                             "picture=images/dresschild/clothes_layer/top/1.png",
                             "picture=images/dresschild/clothes_layer/bottom/1.png",
                             "picture=images/dresschild/clothes_layer/capeon/2.png",
                             "picture=images/dresschild/clothes_layer/capedown/2.png"})
        EXPECT_NE(out.find(worn), std::string::npos) << worn << "\n" << out;
    EXPECT_EQ(out.find("clothes_layer/top/2.png"), std::string::npos)
        << "the second tap is dropped";
    EXPECT_EQ(out.find("tag=9527"), std::string::npos) << "every copy has landed";
    EXPECT_NE(
        out.find("native alert: \"Reset\" \"Are you sure you want to reset and start over?\""),
        std::string::npos)
        << out;
    // Dressed: top, bottom and cape shown, the dress off.
    for (int tag : {11, 12, 14}) EXPECT_TRUE(garmentIn(out, 0, tag).visible) << "tag " << tag;
    EXPECT_FALSE(garmentIn(out, 0, 13).visible);
    // Reset: partner 1's first outfit, dress 6 with top, bottom, cape and back piece hidden.
    const size_t reset = out.find("] alert yes");
    ASSERT_NE(reset, std::string::npos) << out;
    struct Worn {
        int tag;
        bool visible;
        const char* picture;
    };
    const std::string clothes = "images/dresschild/clothes_layer/";
    for (const Worn& w : {Worn{13, true, "dress/6.png"}, Worn{11, false, "top/1.png"},
                          Worn{12, false, "bottom/1.png"}, Worn{14, false, "capeon/1.png"},
                          Worn{6111, false, "capedown/2.png"}}) {
        const DumpedGarment g = garmentIn(out, reset, w.tag);
        EXPECT_EQ(g.visible, w.visible) << "tag " << w.tag;
        EXPECT_EQ(g.picture, clothes + w.picture) << "tag " << w.tag;
    }
    EXPECT_NE(out.find("G::DressupMan = true"), std::string::npos) << out;
    EXPECT_NE(out.find("G::AnotherModel = SpriteLayer"), std::string::npos) << out;
    for (const char* shot : {"opening.png", "top-sidebar.png", "dressed.png", "reset.png"})
        EXPECT_GT(std::filesystem::file_size(dir / shot), 0u) << shot;
}

}  // namespace
