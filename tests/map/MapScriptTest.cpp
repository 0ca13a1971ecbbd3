// The built program played from the home screen through the choice of a girl to the
// map, where a tap on the spa station leads through the loading scene with the spa's
// preload list. The dumps show each scene in turn; a screenshot shows the map.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"

namespace {

// The home screen's Play and the choice of girl 3 bring the map in at about 23 s; the
// spa's touch area (tag 37) is tapped once the entry zoom is over, and the makeup's
// (tag 34) just after it.
const char* const kScript = R"(# home -> girl 3 -> map -> spa
at 3 tap-tag 10
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 23 dump scene
at 25 screenshot map.png
at 25 dump state
at 25.5 tap-tag 37
at 25.6 tap-tag 34
at 26.5 dump scene
at 27.5 dump scene
at 30 dump scene
at 36 dump scene
)";

using MapScript = ScriptRunTest;

}  // namespace

TEST_F(MapScript, ChosenGirlReachesTheMapAndTheSpaStationLeadsThroughItsLoadingScene) {
    // On Android the simulated ad service shows the requested interstitial at once, so
    // the loading scene goes on without waiting for its time-outs.
    for (const char* platform : {"--platform ios", "--platform android --ads auto"}) {
        SCOPED_TRACE(platform);
        const std::string out =
            runScript(kScript, std::string(platform) + " --screenshots '" + dir.string() + "'");
        const std::vector<std::string> scenes = linesAfter(out, "scene: ");
        ASSERT_EQ(scenes.size(), 5u) << out;
        EXPECT_EQ(scenes[0], "scene_map");
        EXPECT_EQ(scenes[1], "scene_map") << "the change comes 1.5 s after the touch";
        EXPECT_EQ(scenes[2], "transition") << "the spa cross-fades into the loading scene";
        EXPECT_TRUE(scenes[3] == "scene_loading" || scenes[3] == "scene_spa") << scenes[3];
        EXPECT_NE(out.find("G::characterId = 3"), std::string::npos);
        // The loading scene preloads the spa's 27 sound effects and its music, once; the
        // makeup station tapped after the spa leads nowhere (its list has 4 effects).
        EXPECT_EQ(linesAfter(out, " images, 27 sounds and 1 musics").size(), 1u) << out;
        EXPECT_TRUE(linesAfter(out, " images, 4 sounds and 1 musics").empty()) << out;
        // The spa comes with its own work; until then its module is reported missing
        // when the loading scene goes on.
        EXPECT_TRUE(scenes[4] == "scene_spa" ||
                    (scenes[4] == "scene_loading" &&
                     out.find("module not found: scene_spa") != std::string::npos))
            << out;
        EXPECT_GT(std::filesystem::file_size(dir / "map.png"), 0u);
        for (const std::string& path : manifestPaths("map.txt"))
            EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
    }
}
