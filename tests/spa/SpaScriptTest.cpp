// The built program played from the home screen through the map's spa station into
// the spa: the sponge foams the face, the bench is swiped to its last page and the
// next-scene button leads through the loading scene towards the makeup station.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"

namespace {

// The map comes in at about 23 s and the spa's station (tag 37) is tapped at 25.5 s;
// the spa is entered at about 30 s. Its opening is over 1.7 s later.
const char* const kScript = R"(# home -> girl 3 -> map -> spa -> makeup
at 3 tap-tag 10
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 25.5 tap-tag 37
at 36 dump scene
at 36.5 drag 128 142 330 620 1
at 38 screenshot spa.png
at 38 dump counts
at 39 drag 560 200 100 200 0.3
at 40 drag 560 200 100 200 0.3
at 41 drag 560 200 100 200 0.3
at 42 drag 560 200 100 200 0.3
at 43 drag 560 200 100 200 0.3
at 44 tap 580 100
at 46 dump scene
at 52 dump scene
)";

using SpaScript = ScriptRunTest;

}  // namespace

TEST_F(SpaScript, TheMapsSpaStationOpensTheSpaWhoseNextButtonLeadsToTheMakeupStation) {
    const std::string out =
        runScript(kScript, "--platform ios --screenshots '" + dir.string() + "'");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_spa") << out;
    EXPECT_NE(out.find(" transparent of mask layer"), std::string::npos) << out;
    // With no ad to wait for, the loading scene may already have gone on by then.
    EXPECT_TRUE(scenes[1] == "scene_loading" || scenes[1] == "scene_makeup") << out;
    EXPECT_TRUE(scenes[2] == "scene_makeup" ||
                out.find("module not found: scene_makeup") != std::string::npos)
        << out;
    EXPECT_NE(out.find("cleanup the scratch layer (tag 13) on exit"), std::string::npos) << out;
    EXPECT_GT(std::filesystem::file_size(dir / "spa.png"), 0u);
    for (const std::string& path : manifestPaths("spa.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}
