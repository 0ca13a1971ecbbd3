// The built program started in the child's wardrobe: the top category opens, top 1 is
// picked (a second tap 0.2 s later is dropped), the cape category opens and cape 2 is
// picked with its back piece, and the bench's next button leads through the loading
// scene to the show with the dressed partner parked. Screenshots show the opening, the
// top sidebar and the dressed partner.

#include <filesystem>
#include <string>
#include <vector>

#include "../player/ScriptRun.h"

namespace {

// iPhone 5 points: the bench's icons along y 75 (icon i at x 89 + 140 (i - 1)) before
// the first slide and along y 132 after the show-bench button at (47, 197); the
// sidebar's item 1 at (577, 500), item 2 at (577, 350); three drags bring the next
// button to (590, 163).
const char* const kScript = R"(# the child's wardrobe -> top 1, cape 2 -> show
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
at 7.6 drag 560 132 160 132 0.5
at 8.6 drag 560 132 160 132 0.5
at 9.6 drag 560 132 160 132 0.5
at 10.6 tap 590 163
at 10.8 dump scene
at 18 dump scene
at 18 dump state
)";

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
    EXPECT_NE(out.find("G::DressupMan = true"), std::string::npos) << out;
    EXPECT_NE(out.find("G::AnotherModel = SpriteLayer"), std::string::npos) << out;
    for (const char* shot : {"opening.png", "top-sidebar.png", "dressed.png"})
        EXPECT_GT(std::filesystem::file_size(dir / shot), 0u) << shot;
}

}  // namespace
