// The built program played from the map's dressing station: a category, a dress, a
// cape and a necklace picked from the sidebar, then the carriage's next button to the
// show. Screenshots show the carriage, the dressed girl and what follows her.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ScriptRun.h"

namespace {

// The station is in at about 5.5 s; the carriage has driven in by 10 s. Points are for
// the iPhone 5 frame: the strip's items along y 70, the sidebar's items at x 546 (item 1
// at y 457, item 2 at y 300), the show-bench button at (42, 202), which brings the strip
// back up after each category; two drags bring the next button in at x 600.
const char* const kScript = R"(# map -> dressing station -> show
at 1 tap-tag 35
at 6.5 dump scene
at 10 screenshot carriage.png
at 10.5 tap 89 78
at 11.2 tap 546 300
at 12.2 tap 42 202
at 12.8 tap 369 78
at 13.5 tap 546 457
at 14.5 tap 42 202
at 15 drag 560 78 160 78 0.5
at 16 tap 529 78
at 16.7 tap 546 300
at 17.8 screenshot dressed.png
at 18 dump tree
at 18.2 tap 42 202
at 18.7 drag 560 78 160 78 0.5
at 19.7 tap 600 112
at 20 dump scene
at 26 dump scene
at 26 dump state
at 26.5 screenshot show.png
)";

using DressScript = ScriptRunTest;

}  // namespace

TEST_F(DressScript, TheGirlIsDressedFromTheSidebarAndGoesOnToTheShow) {
    const std::string out =
        runScript(kScript, "--scene scene_map --screenshots '" + dir.string() + "' --seed 3");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_dress");
    // Short dress 2, cape 1 (with its back piece) and necklace 2 are worn.
    for (const char* worn :
         {"picture=images/dress/shortdress/2.png", "picture=images/dress/capeon/1.png",
          "picture=images/dress/clothes_layer/capedown/1.png",
          "picture=images/dress/necklace/2.png"})
        EXPECT_NE(out.find(worn), std::string::npos) << worn << "\n" << out;
    EXPECT_EQ(out.find("tag=9527"), std::string::npos) << "every copy has landed";
    EXPECT_EQ(scenes[1], "scene_loading") << "the next button goes through the loading scene";
    // The show comes with its own work; until then its module is reported missing.
    EXPECT_TRUE(scenes[2] == "scene_show" ||
                (scenes[2] == "scene_loading" &&
                 out.find("module not found: scene_show") != std::string::npos))
        << out;
    EXPECT_NE(out.find("G::DressupGirl = true"), std::string::npos) << out;
    for (const char* shot : {"carriage.png", "dressed.png", "show.png"})
        EXPECT_GT(std::filesystem::file_size(dir / shot), 0u) << shot;
}
