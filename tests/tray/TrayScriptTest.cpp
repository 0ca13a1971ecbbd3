// The built program plays the girl trays end to end: the four-girl tray put between home
// and map by a variant selection, dragged to girl 4 and chosen; the three-girl tray run
// as the first scene, whose choice leads to the spa (not built yet, so the loading scene
// reports it missing and stays); and the four-girl tray with the hand-tested plate,
// dragged to girl 2 and chosen on the way to the map. Screenshots show the girl in front
// in her own colours and the one beside her greyed or darkened.

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "engine/Image.h"
#include "engine/PngCodec.h"

namespace {

// The colours the manifest gives the girls: in front, and half as bright behind.
const engine::Color4 kFront{240, 160, 200, 255};
const engine::Color4 kHalf{120, 80, 100, 255};

class TrayScript : public ScriptRunTest {
  protected:
    std::string play(const std::string& script, const std::string& args) const {
        return runScript(script, args + " --screenshots '" + dir.string() + "'");
    }
    std::optional<engine::Image> screenshot(const std::string& name) const {
        std::ifstream in(dir / (name + ".png"), std::ios::binary);
        return engine::decodePng(std::string((std::istreambuf_iterator<char>(in)), {}));
    }
    // The colour at a world point of an iPhone 5 frame (one pixel a point, y up).
    static engine::Color4 at(const engine::Image& image, int x, int y) {
        return image.colorAt(x, 1136 - 1 - y);
    }
    static void expectNear(const engine::Color4& c, const engine::Color4& want, const char* what) {
        EXPECT_NEAR(c.r, want.r, 6) << what;
        EXPECT_NEAR(c.g, want.g, 6) << what;
        EXPECT_NEAR(c.b, want.b, 6) << what;
    }
    static void expectNothingMissing(const std::string& out) {
        for (const std::string& path : manifestPaths("tray.txt"))
            EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
    }
};

TEST_F(TrayScript, TrayBetweenHomeAndMapChoosesGirlFour) {
    const std::string out = play(R"(# home -> tray -> girl 4 -> map
at 1 dump scene
at 3 tap-tag 10
at 9 dump scene
at 9 dump state
at 10 drag 320 300 120 300 0.2
at 10.5 screenshot tray
at 10.5 dump state
at 11 tap 340 530
at 12.5 dump scene
at 16 dump scene
at 16 dump state
)",
                                 "--variant scene_characters14=tray");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 4u) << out;
    EXPECT_EQ(scenes[0], "scene_home");
    EXPECT_EQ(scenes[1], "scene_characters14");
    EXPECT_EQ(scenes[2], "scene_loading");
    EXPECT_EQ(scenes[3], "scene_map") << out;
    EXPECT_EQ(linesAfter(out, "G::characterId = "), (std::vector<std::string>{"3", "4", "4"}))
        << out;
    EXPECT_NE(out.find("4444"), std::string::npos) << out;
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    expectNothingMissing(out);

    const std::optional<engine::Image> shot = screenshot("tray");
    ASSERT_TRUE(shot.has_value());
    expectNear(at(*shot, 320, 300), kFront, "girl 4 in front");
    // Girl 3 beside her, tinted grey (128 of 255).
    expectNear(at(*shot, 50, 300), {120, 80, 100, 255}, "girl 3 behind");
}

TEST_F(TrayScript, ThreeGirlTrayLeadsToTheSpa) {
    const std::string out = play(R"(# the three-girl tray as the first scene
at 0.8 dump scene
at 0.8 screenshot three
at 1 tap 350 530
at 1.5 dump scene
at 3 dump scene
)",
                                 "--variant scene_select_character=three --scene "
                                 "scene_select_character");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_select_character");
    EXPECT_EQ(scenes[1], "scene_loading");
    EXPECT_EQ(scenes[2], "scene_spa") << out;
    EXPECT_NE(out.find("ID is 1 .."), std::string::npos) << out;
    expectNothingMissing(out);

    const std::optional<engine::Image> shot = screenshot("three");
    ASSERT_TRUE(shot.has_value());
    expectNear(at(*shot, 270, 300), kFront, "girl 1 in front");
    expectNear(at(*shot, 610, 300), kHalf, "girl 3 darkened on the right");
}

TEST_F(TrayScript, FourGirlTrayWithTheHandTestedPlateChoosesGirlTwo) {
    const std::string out = play(R"(# the hand-tested plate's tray as the first scene
at 0.5 dump scene
at 1 drag 320 300 120 300 0.2
at 1.5 screenshot four
at 2 tap 313 476
at 2.2 dump state
at 3 dump state
at 6 dump scene
)",
                                 "--variant scene_select_character=four --scene "
                                 "scene_select_character");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_select_character");
    EXPECT_EQ(scenes[1], "scene_map") << out;
    EXPECT_EQ(linesAfter(out, "G::characterId = "), (std::vector<std::string>{"1", "2"}))
        << "written by the choice only, 0.5 s after the tap\n"
        << out;
    EXPECT_NE(out.find("ontouch"), std::string::npos);
    expectNothingMissing(out);

    const std::optional<engine::Image> shot = screenshot("four");
    ASSERT_TRUE(shot.has_value());
    expectNear(at(*shot, 315, 300), kFront, "girl 2 in front");
    expectNear(at(*shot, 625, 300), kHalf, "girl 3 darkened on the right");
}

}  // namespace
