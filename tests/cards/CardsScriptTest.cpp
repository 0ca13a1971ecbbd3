// The built program plays the card family end to end: the station overlay card chooser
// run as the first scene, card 2 opening the dark overlay and its makeup button leading
// straight to the makeup station with a fresh face; the test scene, whose own ad
// request shows in the log, leading on to the spa; the card chooser's card 3 and the
// wheel's girl 3, passing behind the stand, each leading to the map with their girl. Screenshots
// show the overlay's mask darkening the chooser.

#include <optional>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "../player/ScreenshotColours.h"

namespace {

using screenshots::Colour;
using screenshots::showsAt;

class CardsScript : public ScriptRunTest {
  protected:
    std::string play(const std::string& script, const std::string& args) const {
        return runScript(script, args + " --screenshots '" + dir.string() + "'");
    }
    std::optional<engine::Image> shot(const std::string& name) const {
        return screenshots::screenshot(dir / (name + ".png"));
    }
    static void expectNothingMissing(const std::string& out) {
        for (const std::string& path : manifestPaths("cards.txt"))
            EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
    }
    // A colour under the overlay's mask: black at 150 of 255 over it.
    static Colour masked(const Colour& c) {
        return {c.r * 105 / 255, c.g * 105 / 255, c.b * 105 / 255};
    }
};

const Colour kChooserBackground{0xfb, 0xd3, 0xe9};
const Colour kCardTwo{0x6a, 0xa0, 0xf0};
const Colour kCardThree{0x6a, 0xf0, 0xa0};

TEST_F(CardsScript, StationCardsLeadStraightToAFreshMakeupStation) {
    const std::string out = play(R"(# card 2 -> overlay -> makeup station
at 0.5 dump scene
at 0.6 screenshot cards
at 1 tap-tag 22
at 2 screenshot overlay
at 2 dump state
at 2.5 tap-tag 205
at 6 dump scene
at 6 dump state
)",
                                 "--scene scene_charactor4");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_charactor4");
    EXPECT_EQ(scenes[1], "scene_makeup") << out;
    EXPECT_EQ(linesAfter(out, "G::characterId = "), (std::vector<std::string>{"2", "2"})) << out;
    EXPECT_EQ(linesAfter(out, "G::version = "), (std::vector<std::string>{"2", "2"}));
    // A fresh face: nothing was carried to the station.
    EXPECT_EQ(linesAfter(out, "G::MakeupLayer = ").front(), "none");
    expectNothingMissing(out);

    const std::optional<engine::Image> cards = shot("cards");
    const std::optional<engine::Image> overlay = shot("overlay");
    // The lower part of card 3 (x 97 to 333, y 187 to 544 at scale 0.8 about its centre)
    // and the bare background below the cards, both far beneath the sparkles.
    EXPECT_TRUE(showsAt(cards, 215, 250, kCardThree));
    EXPECT_TRUE(showsAt(cards, 20, 60, kChooserBackground));
    EXPECT_TRUE(showsAt(overlay, 215, 250, masked(kCardThree)));
    EXPECT_TRUE(showsAt(overlay, 20, 60, masked(kChooserBackground)));
}

TEST_F(CardsScript, TestSceneAsksForItsAdAndLeadsToTheSpa) {
    const std::string out = play(R"(# test scene -> spa
at 0.5 dump scene
at 1.5 dump state
at 1.6 screenshot test
at 2 tap-tag 204
at 6 dump scene
)",
                                 "--scene scene_test --platform ios");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_test");
    EXPECT_EQ(scenes[1], "scene_spa") << out;
    // The run's first entry: the news blast, and the flag cleared.
    EXPECT_NE(out.find("scene_test: asking for the news blast"), std::string::npos) << out;
    EXPECT_EQ(out.find("cross-promotion interstitial"), std::string::npos);
    EXPECT_EQ(linesAfter(out, "G::isHomeInit = ").front(), "false");
    expectNothingMissing(out);
    ASSERT_TRUE(shot("test").has_value());
}

TEST_F(CardsScript, CardThreeLeadsToTheMapWithGirlThree) {
    const std::string out = play(R"(# cards -> card 3 -> map
at 0.5 dump scene
at 0.6 screenshot cards
at 1 tap-tag 23
at 2 dump scene
at 7 dump scene
at 7 dump state
)",
                                 "--variant scene_selection=cards --scene scene_selection");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 3u) << out;
    EXPECT_EQ(scenes[0], "scene_selection");
    EXPECT_EQ(scenes[1], "scene_loading");
    EXPECT_EQ(scenes[2], "scene_map") << out;
    EXPECT_EQ(linesAfter(out, "G::characterId = "), std::vector<std::string>{"3"});
    EXPECT_EQ(out.find("no such variant"), std::string::npos) << out;
    expectNothingMissing(out);
    // Card 3 in the lower left, card 2 in the upper right (below their labels).
    const std::optional<engine::Image> cards = shot("cards");
    EXPECT_TRUE(showsAt(cards, 8 + 147, 133 + 100, kCardThree));
    EXPECT_TRUE(showsAt(cards, 341 + 147, 610 + 100, kCardTwo));
}

TEST_F(CardsScript, APassingGirlOnTheWheelLeadsToTheMap) {
    const std::string out = play(R"(# wheel -> girl 3 behind the stand -> map
at 0.5 dump scene
at 1 screenshot wheel
at 1 tap-tag 3
at 1.5 dump state
at 7 dump scene
at 7 dump state
)",
                                 "--variant scene_selection=wheel --scene scene_selection");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_selection");
    EXPECT_EQ(scenes[1], "scene_map") << out;
    EXPECT_EQ(linesAfter(out, "G::characterId = "), (std::vector<std::string>{"3", "3"}));
    EXPECT_EQ(linesAfter(out, "G::showBannerAd = ").front(), "false");
    expectNothingMissing(out);
    // The stand in front (white) over the blue wheel, the wheel's rim beside it.
    const std::optional<engine::Image> wheel = shot("wheel");
    EXPECT_TRUE(showsAt(wheel, 315, 500, Colour{0xff, 0xff, 0xff}));
    EXPECT_TRUE(showsAt(wheel, 317 - 200, 530, Colour{0x7a, 0xb8, 0xf0}));
}

}  // namespace
