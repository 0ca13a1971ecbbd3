// The whole road of play, as the built program plays it on each device class: home,
// a girl, the map, the spa with a treatment on every page, the makeup station, the
// dressing station, the show with a saved photo, the map again and home through the
// question of the map's home button. The scripts are tests/road/<class>.script.
// A second test plays the road twenty times in one process and reads what the game
// holds after each play.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../common/ScriptRun.h"
#include "../common/TestNames.h"
#include "../player/ScreenshotColours.h"

namespace {

struct Road {
    const char* name;  // the device class, and the script's name
    const char* options;
    int frameWidth, frameHeight;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

const Road kRoads[] = {
    {"iphone4", "--platform ios --frame 640x960", 640, 960},
    {"iphone5", "--platform ios", 640, 1136},
    {"ipad", "--platform ios --target ipad", 1536, 2048},
    // The ads come and go by themselves, so that every loading scene goes on.
    {"android", "--platform android --frame 1080x1920 --ads auto", 1080, 1920},
};

std::string scriptOf(const std::string& name) {
    std::ifstream in(std::filesystem::path(MAKEOVER_SOURCE_DIR) / "tests/road" /
                     (name + ".script"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shares the stations logged, in order, as the numbers they wrote.
std::vector<std::string> shares(const std::string& out) {
    std::vector<std::string> found;
    static const std::regex line(R"(^([0-9.]+) transparent of (mask|scratch) layer$)");
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_match(l, m, line)) found.push_back(m[1]);
    }
    return found;
}

size_t count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

class RoadScript : public ScriptRunParamTest<Road> {};

TEST_P(RoadScript, PlaysFromHomeThroughEveryStationToThePhotoAndBackHome) {
    const Road& road = GetParam();
    const std::filesystem::path album = dir / "album";
    const std::filesystem::path path = dir / "road.script";
    std::ofstream(path) << scriptOf(road.name);
    // The writable folder is named relative to the folder the game starts in.
    const CommandResult run =
        runCommand("cd '" + dir.string() + "' && '" + MAKEOVER_BINARY + "' --headless --script '" +
                   path.string() + "' --writable w --screenshots '" + dir.string() + "' --album '" +
                   album.string() + "' " + road.options + " 2>&1");
    const std::string& out = run.output;
    EXPECT_EQ(run.status, 0) << "every command of the road could act\n" << out;

    EXPECT_EQ(linesAfter(out, "scene: "),
              (std::vector<std::string>{"scene_spa", "scene_makeup", "scene_dress", "scene_show",
                                        "scene_map", "scene_home"}))
        << out;

    // The spa: the sponge, the scrub and the mask brush paint the mask in; the first
    // tweezers stroke thins the tufts of the brows, the second clears them past 0.998.
    const std::vector<std::string> logged = shares(out);
    EXPECT_GE(logged.size(), 6u) << out;
    EXPECT_EQ(count(logged, "0.9911"), 1u) << "one pass leaves a fifth of each tuft";
    bool plucked = false;
    for (const std::string& share : logged)
        plucked |= share.size() == 6 && std::stod(share) >= 0.998 && std::stod(share) < 1;
    EXPECT_TRUE(plucked) << "the second stroke takes the brows past the tweezers' rule\n" << out;
    EXPECT_NE(out.find("transparent of scratch layer"), std::string::npos) << "the brow pencil";

    // At the show the girl is painted, dressed and on the second stage; home again,
    // the round is over.
    const std::vector<std::string> hair = linesAfter(out, "G::Hair = ");
    ASSERT_EQ(hair.size(), 2u) << out;
    EXPECT_EQ(hair[0], "2");
    EXPECT_EQ(hair[1], "none");
    EXPECT_EQ(linesAfter(out, "G::MakupGirl = ").front(), "true");
    EXPECT_EQ(linesAfter(out, "G::DressupGirl = ").front(), "true");
    EXPECT_EQ(linesAfter(out, "G::sceneId = ").front(), "2");
    for (const char* worn :
         {"picture=images/dress/shortdress/2.png", "picture=images/dress/capeon/1.png",
          "picture=images/dress/necklace/2.png"})
        EXPECT_NE(out.find(worn), std::string::npos) << worn;
    EXPECT_NE(out.find("native alert: \"Photo Saved!\""), std::string::npos);
    size_t photos = 0;
    if (std::filesystem::exists(album))
        for (const auto& entry : std::filesystem::directory_iterator(album))
            photos += entry.path().extension() == ".jpg";
    EXPECT_EQ(photos, 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "w" / "screenshot.jpg"));

    for (const char* shot :
         {"spa-page1.png", "spa-page3.png", "spa-page6.png", "makeup.png", "dress.png",
          "dressed.png", "show.png", "show-stage2.png", "photo.png", "map.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    // The spa's background picture (a JPEG file) shows left of the girl.
    EXPECT_TRUE(screenshots::showsAt(screenshots::screenshot(dir / "spa-page1.png"),
                                     road.frameWidth / 10, road.frameHeight / 2, {0xbf, 0xe6, 0xf0},
                                     road.frameHeight));
}

INSTANTIATE_TEST_SUITE_P(Classes, RoadScript, ::testing::ValuesIn(kRoads),
                         test_names::ByCaseName());

using RoadLoop = ScriptRunTest;

// The iPhone 5 road twenty times over in one run, each play started on the home
// screen that the one before ended on, without its screenshots and tree dumps.
std::string twentyPlays() {
    static const std::regex command(R"(^at (\S+) (.*)$)");
    std::istringstream lines(scriptOf("iphone5"));
    std::vector<std::pair<double, std::string>> play;
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, command)) continue;
        const std::string what = m[2];
        if (what.rfind("screenshot", 0) == 0 || what == "dump tree") continue;
        play.emplace_back(std::stod(m[1]), what);
    }
    constexpr double kPlaySeconds = 132;  // home is back and settled 2 s after the last dump
    std::ostringstream script;
    for (int k = 0; k < 20; ++k)
        for (const auto& [at, what] : play)
            script << "at " << at + k * kPlaySeconds << " " << what << "\n";
    return script.str();
}

TEST_F(RoadLoop, TwentyPlaysInOneRunEndWithTheSameNodesTexturesAndPixelBytes) {
    const std::string out =
        runScript(twentyPlays(), "--platform ios --album '" + (dir / "album").string() + "'");
    // Each play dumps its counts on the spa's last page and back home.
    const std::vector<std::string> counts = linesAfter(out, "counts: ");
    ASSERT_EQ(counts.size(), 40u) << out;
    EXPECT_EQ(linesAfter(out, "scene: scene_home").size(), 20u);
    EXPECT_EQ(linesAfter(out, "native alert: \"Photo Saved!\"").size(), 20u);
    // Back home after every play the game holds the same. At the spa the first play
    // holds a few textures fewer than the later ones, which all hold the same.
    for (size_t play = 1; play < 20; ++play) {
        EXPECT_EQ(counts[2 * play + 1], counts[1]) << "at home, play " << play + 1;
        if (play > 1) {
            EXPECT_EQ(counts[2 * play], counts[2]) << "at the spa, play " << play + 1;
        }
    }
    std::cout << "at the spa, play 1:    " << counts[0] << "\nat the spa, plays 2-20: " << counts[2]
              << "\nat home, plays 1-20:   " << counts[1] << "\n";
}

}  // namespace
