// The built program played from the home screen to the map: Play, the loading scene,
// the character choice with window 3 opened and its girl chosen, and the loading scene
// that asks for the map. The dumps show each scene in turn and the chosen girl.

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "../player/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

// Play joins at 2.5 s and changes 2 s after its click through a 2 s cross-fade; the
// chooser takes touches 6 s after it opens and opens the map 5 s after the choice.
const char* const kScript = R"(# home -> character choice -> girl 3 -> map
at 1 dump scene
at 3 tap-tag 10
at 6 dump scene
at 7.6 dump scene
at 9 dump scene
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 17 dump state
at 21.55 dump scene
at 23 dump scene
)";

// The lines naming the running scene, in order.
std::vector<std::string> sceneLines(const std::string& output) {
    std::vector<std::string> lines;
    size_t at = 0;
    while ((at = output.find("scene: ", at)) != std::string::npos) {
        const size_t end = output.find('\n', at);
        lines.push_back(output.substr(at + 7, end - at - 7));
        at = end;
    }
    return lines;
}

// The resources these screens list in the asset manifest.
std::vector<std::string> manifestPaths() {
    std::ifstream in(fs::path(MAKEOVER_SOURCE_DIR) / "assets/manifest/home.txt");
    std::vector<std::string> paths;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The path runs up to the first option: a size, a colour, a shape or key=value.
        std::string path = line;
        for (size_t space; (space = path.find_last_of(' ')) != std::string::npos;) {
            const std::string token = path.substr(space + 1);
            static const std::regex option(
                R"(\d+x\d+|#[0-9a-fA-F]{6}|[a-z]+=\S+|rounded|ellipse|full|brush|clear)");
            if (!std::regex_match(token, option)) break;
            path.resize(space);
        }
        paths.push_back(path);
    }
    return paths;
}

using HomeToMap = ScriptRunTest;

}  // namespace

TEST_F(HomeToMap, PlayLeadsThroughTheChoiceOfGirlThreeToTheMapsLoadingScene) {
    // iOS takes no ads here; on Android the simulated service shows each requested ad
    // at once, so the loading scene does not wait for its time-outs.
    for (const char* args : {"--platform ios", "--platform android --ads auto"}) {
        SCOPED_TRACE(args);
        const std::string out = runScript(kScript, args);
        const std::vector<std::string> scenes = sceneLines(out);
        ASSERT_EQ(scenes.size(), 6u) << out;
        EXPECT_EQ(scenes[0], "scene_home");
        EXPECT_EQ(scenes[1], "transition") << "the 2.0 s cross-fade";
        EXPECT_EQ(scenes[2], "scene_loading");
        EXPECT_EQ(scenes[3], "scene_characters14");
        EXPECT_EQ(scenes[4], "scene_loading") << "5.0 s after the choosing tap";
        // The map comes with its own work; until then its module is reported missing
        // when the loading scene goes on.
        EXPECT_TRUE(scenes[5] == "scene_map" ||
                    (scenes[5] == "scene_loading" &&
                     out.find("module not found: scene_map") != std::string::npos))
            << out;
        EXPECT_NE(out.find("G::characterId = 3"), std::string::npos) << out;
        EXPECT_NE(out.find("****************__G__characterId***********=3"), std::string::npos);
        for (const std::string& path : manifestPaths())
            EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
    }
}
