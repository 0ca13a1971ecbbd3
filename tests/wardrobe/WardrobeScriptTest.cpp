// The built program played from the map's partner station: partner 2 is chosen, her
// wardrobe's carriage drives in, a long dress, a cape and shoes are picked, and the
// bench's next button leads through the loading scene to the show with her parked.
// Screenshots show the carriage coming in, the long-dress sidebar and her three picks.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ScriptRun.h"

namespace {

// The wardrobe is in at about 8.5 s; the carriage has driven in by 12 s. Points are
// for the iPhone 5 frame: the bench's icons along y 71 (icon i at x 89 + 140 (i - 1)),
// the sidebar's items at x 551 (item 1 at y 532, item 2 at y 380), the show-bench
// button at (27, 192); two drags bring the next button in at x 589.
const char* const kScript = R"(# map -> partner choice -> partner 2 -> her wardrobe -> show
at 1 tap-tag 33
at 6.5 tap-tag 331
at 7 tap-tag 320
at 9 dump scene
at 9.3 screenshot carriage.png
at 13 tap 89 71
at 13.8 screenshot long-dress-sidebar.png
at 14 tap 551 380
at 15 tap 27 192
at 15.8 tap 369 71
at 16.8 tap 551 380
at 17.8 tap 27 192
at 18.6 tap 509 71
at 19.6 tap 551 532
at 21 screenshot three-picks.png
at 21 dump tree
at 21.2 tap 27 192
at 21.8 drag 560 71 160 71 0.5
at 22.8 drag 560 71 160 71 0.5
at 23.8 tap 589 102
at 24.3 dump scene
at 31 dump scene
at 31 dump state
)";

using WardrobeScript = ScriptRunTest;

TEST_F(WardrobeScript, PartnerTwoIsDressedAndHandedToTheShow) {
    const std::string out =
        runScript(kScript, "--scene scene_map --screenshots '" + dir.string() + "' --seed 3");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_dress_woman");
    EXPECT_NE(out.find("********************function rotateWheel()*****************"),
              std::string::npos);
    // Long dress 2, cape 2 with its under-piece and shoes 1 on partner 2.
    for (const char* worn : {"picture=images/dresswoman/model/2.png",
                             "picture=images/dresswoman/clothes_layer/long_dress/2.png",
                             "picture=images/dresswoman/clothes_layer/cape/2.png",
                             "picture=images/dresswoman/clothes_layer/capedown/2.png",
                             "picture=images/dresswoman/clothes_layer/shoes/1.png"})
        EXPECT_NE(out.find(worn), std::string::npos) << worn << "\n" << out;
    EXPECT_EQ(out.find("tag=9527"), std::string::npos) << "every copy has landed";
    EXPECT_EQ(scenes[1], "scene_loading") << "the next button goes through the loading scene";
    EXPECT_EQ(scenes[2], "scene_show");
    EXPECT_NE(out.find("G::DressupMan = true"), std::string::npos) << out;
    EXPECT_NE(out.find("G::AnotherModel = SpriteLayer"), std::string::npos) << out;
    for (const char* shot : {"carriage.png", "long-dress-sidebar.png", "three-picks.png"})
        EXPECT_GT(std::filesystem::file_size(dir / shot), 0u) << shot;
}

}  // namespace
