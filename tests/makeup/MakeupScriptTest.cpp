// The built program played from the map's makeup station: the station through the
// loading scene, a hair pick from the sidebar, a brow pencil lifted off the bench and
// drawn over the face, every page swiped to with a screenshot of each, and the
// next-scene button on the last page leading on to the dressing station.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"

namespace {

// The map opens at once; the station is running by about 9 s and takes touches from
// 1.7 s after it opens. The sidebar's second hair item is at (562, 402) once the comb
// has opened it; the page swipes run along the bench's foot.
std::string script() {
    std::string s = R"(# map -> makeup station -> dressing station
at 3 tap-tag 34
at 9 dump scene
at 11 tap-tag 1
at 12 tap 562 402
at 12.5 screenshot page1.png
at 13 drag 500 60 100 60 0.3
at 14 drag 261 150 300 560 0.6
at 15 screenshot page2.png
)";
    double t = 16;
    for (int page = 3; page <= 9; ++page, t += 1.5) {
        s += "at " + std::to_string(t) + " drag 500 60 100 60 0.3\n";
        s += "at " + std::to_string(t + 1) + " screenshot page" + std::to_string(page) + ".png\n";
    }
    s += "at " + std::to_string(t) + " dump state\n";
    s += "at " + std::to_string(t + 0.5) + " tap-tag 93\n";
    s += "at " + std::to_string(t + 1.5) + " dump scene\n";
    s += "at " + std::to_string(t + 8) + " dump scene\n";
    return s;
}

using MakeupScript = ScriptRunTest;

}  // namespace

TEST_F(MakeupScript, MapToTheMakeupStationThroughEveryPageAndOnToTheDressingStation) {
    const std::string out =
        runScript(script(), "--scene scene_map --screenshots '" + dir.string() + "'");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_makeup");
    EXPECT_NE(scenes[1], "scene_makeup") << "the next-scene button leads on";
    // The dressing station comes with its own work; until then the loading scene reports
    // its module missing when it goes on.
    EXPECT_TRUE(scenes[2] == "scene_dress" ||
                out.find("module not found: scene_dress") != std::string::npos)
        << out;
    EXPECT_NE(out.find("G::Hair = 2"), std::string::npos) << out;
    EXPECT_NE(out.find("G::MakupGirl = true"), std::string::npos) << out;
    EXPECT_NE(out.find("transparent of scratch layer"), std::string::npos) << "the pencil drew";
    for (int page = 1; page <= 9; ++page)
        EXPECT_GT(std::filesystem::file_size(dir / ("page" + std::to_string(page) + ".png")), 0u)
            << page;
    for (const std::string& path : manifestPaths("makeup-station.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}
