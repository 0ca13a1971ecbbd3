// The built program played from the home screen to the map: Play, the loading scene,
// the character choice with window 3 opened and its girl chosen, and the loading scene
// that asks for the map. The dumps show each scene in turn and the chosen girl.

#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"

namespace {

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

using HomeToMap = ScriptRunTest;

}  // namespace

TEST_F(HomeToMap, PlayLeadsThroughTheChoiceOfGirlThreeToTheMap) {
    // iOS takes no ads here; on Android the simulated service shows each requested ad
    // at once, so the loading scene does not wait for its time-outs.
    for (const char* args : {"--platform ios", "--platform android --ads auto"}) {
        SCOPED_TRACE(args);
        const std::string out = runScript(kScript, args);
        const std::vector<std::string> scenes = linesAfter(out, "scene: ");
        ASSERT_EQ(scenes.size(), 6u) << out;
        EXPECT_EQ(scenes[0], "scene_home");
        EXPECT_EQ(scenes[1], "transition") << "the 2.0 s cross-fade";
        EXPECT_EQ(scenes[2], "scene_loading");
        EXPECT_EQ(scenes[3], "scene_characters14");
        EXPECT_EQ(scenes[4], "scene_loading") << "5.0 s after the choosing tap";
        EXPECT_EQ(scenes[5], "scene_map") << out;
        EXPECT_EQ(out.find("module not found: scene_map"), std::string::npos) << out;
        EXPECT_NE(out.find("G::characterId = 3"), std::string::npos) << out;
        EXPECT_NE(out.find("****************__G__characterId***********=3"), std::string::npos);
        for (const std::string& path : manifestPaths("home.txt"))
            EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
    }
}
