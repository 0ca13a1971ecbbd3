// The built program played with each earlier show in place of the live one, from the
// home screen or the map to the show: the stages stepped through, the partner brought
// in, the particle menu's colour bars lit, with dumps and a screenshot of each stage.

#include <filesystem>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"

namespace {

// On iPhone 5 the show-partner button stands at (585, 439), the dress-partner button
// 120 above it once the partner was brought in (124 when he was shown at entry), the
// next-stage button at (585, 315) and the particle menu at (585, 191), its fourth
// button 496 to the left once open.
const char* const kSecondScript =
    R"(# home -> girl -> map -> the second show: the man comes in, the stages
at 3 tap-tag 10
at 15 tap-tag 8002
at 16.5 tap-tag 8002
at 26 dump scene
at 26.5 tap-tag 31
at 34 dump scene
at 34 dump state
at 35 screenshot second-stage1.png
at 35.5 tap 585 439
at 36.5 screenshot second-partner.png
at 37 tap 585 315
at 37.5 screenshot second-stage2.png
at 38.2 tap 585 315
at 38.7 screenshot second-stage3.png
at 39.4 tap 585 315
at 40 dump state
at 40.5 dump tree
)";

const char* const kParticlesScript = R"(# map -> the particle show: the bars lit, the stages
at 2.5 tap-tag 31
at 10 dump scene
at 10 dump state
at 11 screenshot particles-stage1.png
at 11.5 tap 585 191
at 12.5 tap 89 191
at 14 screenshot particles-bars.png
at 14.5 tap 585 315
at 15 screenshot particles-stage2.png
at 15.5 tap 585 315
at 16 screenshot particles-stage3.png
at 16.5 dump state
at 17 dump tree
)";

// Onwards from the second show's stages: the man led aside off the raised dress-partner
// button (585, 559), which sends him to his wardrobe; there the top's icon (109, 46), the
// sidebar's item 1 (581, 487), the show-bench button (52, 232), three drags along the
// bench and its next button (599, 80) bring him back to the show dressed.
const char* const kSecondDressLeg = R"(at 41 drag 476 565 200 800 0.5
at 42 tap 585 559
at 52 dump scene
at 53 tap 109 46
at 54 tap 581 487
at 55 tap 52 232
at 55.5 drag 560 71 160 71 0.5
at 56.5 drag 560 71 160 71 0.5
at 57.5 drag 560 71 160 71 0.5
at 58.6 tap 599 80
at 70 dump scene
at 70 dump state
at 70.5 screenshot second-dressed.png
)";

// Onwards from the particle show: the dress-partner button (585, 563, out since entry)
// opens the one-girl chooser, where an arrow and a swipe bring girl 3 and her plate
// leads to the second man's wardrobe; dressed as above, he comes to the show.
const char* const kParticlesDressLeg = R"(at 18 tap 585 563
at 25 dump scene
at 25.5 tap-tag 30
at 26 drag 300 300 150 300 0.3
at 27 tap-tag 320
at 35 dump scene
at 36 tap 109 46
at 37 tap 581 487
at 38 tap 52 232
at 38.5 drag 560 71 160 71 0.5
at 39.5 drag 560 71 160 71 0.5
at 40.5 drag 560 71 160 71 0.5
at 41.6 tap 599 80
at 52 dump scene
at 52 dump state
at 52.5 screenshot particles-dressed.png
)";

// The scenes the dumps saw, and the carried partner at the end.
void expectDressedManBack(const std::string& out, const std::vector<std::string>& expected) {
    std::vector<std::string> scenes;
    for (const std::string& scene : linesAfter(out, "scene: "))
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    EXPECT_EQ(scenes, expected) << out;
    const std::vector<std::string> dressed = linesAfter(out, "G::DressupMan = ");
    ASSERT_FALSE(dressed.empty());
    EXPECT_EQ(dressed.back(), "true");
    const std::vector<std::string> partner = linesAfter(out, "G::AnotherModel = ");
    ASSERT_FALSE(partner.empty());
    EXPECT_EQ(partner.back().rfind("SpriteLayer", 0), 0u) << partner.back();
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

using EarlierShowScript = ScriptRunTest;

void expectShots(const std::filesystem::path& dir, const std::vector<std::string>& shots) {
    for (const std::string& shot : shots)
        EXPECT_TRUE(std::filesystem::exists(dir / shot) &&
                    std::filesystem::file_size(dir / shot) > 0)
            << shot;
}

void expectNoMissingFiles(const std::string& out) {
    for (const std::string& path : manifestPaths("show-earlier.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}

}  // namespace

TEST_F(EarlierShowScript, TheSecondShowBringsTheManInAndStepsThroughTheStages) {
    const std::string out = runScript(kSecondScript,
                                      "--platform ios --variant scene_show=second "
                                      "--screenshots '" +
                                          dir.string() + "'");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_GE(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_map");
    EXPECT_EQ(scenes[1], "scene_show");
    EXPECT_EQ(linesAfter(out, "G::sceneId = "), (std::vector<std::string>{"1", "1"}));
    // The man stands shown behind the girl, the dress-partner button out above its start.
    EXPECT_NE(out.find("SpriteLayer tag=21 z=5 pos=(476.0,565.0)"), std::string::npos) << out;
    EXPECT_NE(out.find("SpriteLayer tag=20 z=6 pos=(228.0,534.0)"), std::string::npos);
    EXPECT_NE(out.find("ButtonLayer tag=31 z=1 pos=(585.0,559.0)"), std::string::npos);
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    expectShots(
        dir, {"second-stage1.png", "second-partner.png", "second-stage2.png", "second-stage3.png"});
    expectNoMissingFiles(out);
}

TEST_F(EarlierShowScript, TheParticleShowLightsTheColourBarsUnderFallingSnow) {
    const std::string out = runScript(kParticlesScript,
                                      "--platform ios --scene scene_map --variant "
                                      "scene_show=particles --screenshots '" +
                                          dir.string() + "'");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_GE(scenes.size(), 1u) << out;
    EXPECT_EQ(scenes[0], "scene_show");
    EXPECT_EQ(linesAfter(out, "G::sceneId = "), (std::vector<std::string>{"1", "3"}));
    for (int tag = 2509; tag <= 2513; ++tag)
        EXPECT_NE(out.find("ParticleSystem tag=" + std::to_string(tag) + " z=5 pos=(320.0,1136.0)"),
                  std::string::npos)
            << tag;
    EXPECT_NE(out.find("picture=particles/snow2-ipad.plist"), std::string::npos);
    // The fourth button stands 496 to the left of the open menu.
    EXPECT_NE(out.find("ButtonLayer tag=204 z=1 pos=(89.0,191.0)"), std::string::npos) << out;
    EXPECT_NE(out.find("picture=menu/common/close.png"), std::string::npos);
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    expectShots(dir, {"particles-stage1.png", "particles-bars.png", "particles-stage2.png",
                      "particles-stage3.png"});
    expectNoMissingFiles(out);
}

TEST_F(EarlierShowScript, TheSecondShowSendsTheManToBeDressedAndHeComesBackDressed) {
    const std::string out = runScript(std::string(kSecondScript) + kSecondDressLeg,
                                      "--platform ios --variant scene_show=second "
                                      "--screenshots '" +
                                          dir.string() + "'");
    expectDressedManBack(out, {"scene_map", "scene_show", "scene_dress_ladybro", "scene_show"});
    expectShots(dir, {"second-dressed.png"});
}

TEST_F(EarlierShowScript, TheParticleShowSendsThePartnerThroughTheOneGirlChooser) {
    const std::string out = runScript(std::string(kParticlesScript) + kParticlesDressLeg,
                                      "--platform ios --scene scene_map --variant "
                                      "scene_show=particles --screenshots '" +
                                          dir.string() + "'");
    expectDressedManBack(out,
                         {"scene_show", "scene_selection2", "scene_dress_ladybro", "scene_show"});
    EXPECT_EQ(linesAfter(out, "G::characterId = ").back(), "3") << "the chooser's girl";
    expectShots(dir, {"particles-dressed.png"});
}
