// The built program with the spotlight choosers in place of the live choices: between
// home and map, two arrow steps and the plate choose girl 3 (the spotlight, its earlier
// copy and the light beams); from the map's partner station the partner spotlight
// chooses partner 2 and leads, after the ad, towards the man's wardrobe.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "../common/TestNames.h"

namespace {

// The window chooser's place opens at about 14 s; the plate shows a second later.
const char* const kGirlScript = R"(# home -> spotlight -> girl 3 -> map
at 3 tap-tag 10
at 14.5 dump scene
at 14.8 screenshot chooser.png
at 15.5 tap-tag 30
at 17 tap-tag 30
at 17.8 screenshot girl3.png
at 18 tap-tag 320
at 18.5 dump state
at 26 dump scene
at 26.5 screenshot map.png
)";

struct GirlCase {
    const char* name;
    const char* variants;
    const char* scene;
};
void PrintTo(const GirlCase& c, std::ostream* out) {
    *out << c.name;
}

class SpotlightGirlScript : public ScriptRunTest, public ::testing::WithParamInterface<GirlCase> {};

TEST_P(SpotlightGirlScript, TwoStepsAndThePlateTakeGirlThreeToTheMap) {
    const GirlCase& c = GetParam();
    const std::string out =
        runScript(kGirlScript, "--platform ios --screenshots '" + dir.string() + "' " + c.variants);
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], c.scene);
    EXPECT_EQ(scenes[1], "scene_map");
    EXPECT_NE(out.find("G::characterId = 3"), std::string::npos) << out;
    EXPECT_NE(out.find("G::showBannerAd = false"), std::string::npos) << out;
    for (const char* shot : {"chooser.png", "girl3.png", "map.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    for (const std::string& path : manifestPaths("spotlight.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Looks, SpotlightGirlScript,
    ::testing::Values(GirlCase{"spotlight", "--variant scene_characters14=scene_characters10",
                               "scene_characters10"},
                      GirlCase{"earlier_spotlight",
                               "--variant scene_characters14=scene_characters10 "
                               "--variant scene_characters10=scene_charcters10-1",
                               "scene_characters10"},
                      GirlCase{"beams", "--variant scene_characters14=scene_characters6",
                               "scene_characters6"}),
    test_names::ByCaseName());

// Girl 3 reaches the map at about 23 s; the partner station opens the choice at about
// 27.55 s, and its plate shows a second later.
const char* const kPartnerScript = R"(# home -> girl 3 -> map -> partner spotlight -> partner 2
at 3 tap-tag 10
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 25.5 tap-tag 33
at 28 dump scene
at 28.2 screenshot lamps.png
at 29 tap-tag 30
at 29.6 screenshot partner2.png
at 30 tap-tag 320
at 30.3 dump state
at 31 dump scene
at 31.1 ad interstitialDidShow
at 31.5 ad interstitialDidDismiss
at 36 dump scene
at 36.5 screenshot wardrobe.png
)";

using SpotlightPartnerScript = ScriptRunTest;

TEST_F(SpotlightPartnerScript, ThePartnerStationLeadsPartnerTwoToTheMansWardrobe) {
    const std::string out =
        runScript(kPartnerScript, "--platform ios --screenshots '" + dir.string() +
                                      "' --variant scene_characters8=scene_characters11");
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_characters11");
    EXPECT_EQ(scenes[1], "scene_loading");
    // The wardrobe comes with its own work; until then the loading scene reports it.
    EXPECT_TRUE(scenes[2] == "scene_dress_man" ||
                (scenes[2] == "scene_loading" &&
                 out.find("module not found: scene_dress_man") != std::string::npos))
        << out;
    EXPECT_NE(out.find("+++++++++++++++++++2"), std::string::npos) << out;
    EXPECT_NE(out.find("+!!!!!!!!!!!!!!!!+2"), std::string::npos) << out;
    EXPECT_NE(out.find("G::partnerId = 2"), std::string::npos) << out;
    EXPECT_NE(out.find("G::characterId = 3"), std::string::npos) << "the girl stays";
    for (const char* shot : {"lamps.png", "partner2.png", "wardrobe.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    for (const std::string& path : manifestPaths("spotlight.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

}  // namespace
