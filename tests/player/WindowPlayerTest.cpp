// The window player from the outside: without a display it says so and ends at once;
// on a driver asked for by name it plays a script on real time and ends with the run, and
// its mixer plays the game's sounds. A headless run never opens a sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/RunCommand.h"
#include "../common/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class WindowPlayer : public ::testing::Test {
  protected:
    void SetUp() override { dir = makeTempFolder("makeover-window"); }
    void TearDown() override { fs::remove_all(dir); }

    // The window player (no --headless) under `environment`, cut off after 60 s should
    // it never end.
    CommandResult runWindow(const std::string& environment, const std::string& args) const {
        return runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + environment +
                          " timeout 60 '" + MAKEOVER_BINARY + "' --writable '" +
                          (dir / "w").string() + "' " + args + " 2>&1");
    }

    fs::path dir;
};

TEST_F(WindowPlayer, WithoutADisplayItSaysSoAndEnds) {
    const CommandResult result = runWindow("", "");
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("no display: run with --headless, or set DISPLAY"),
              std::string::npos)
        << result.output;
}

TEST_F(WindowPlayer, PlaysAScriptOnRealTimeAndEndsWithTheRun) {
    std::ofstream(dir / "run.script") << "at 0.5 dump scene\nat 0.6 screenshot shown\n";
    const CommandResult result =
        // SDL's drivers leave allocations behind at exit, outside the game.
        runWindow("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                  "--script '" + (dir / "run.script").string() + "' --seconds 1 --screenshots '" +
                      dir.string() + "'");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("[0.500] dump scene\nscene: scene_home"), std::string::npos)
        << result.output;
    EXPECT_TRUE(fs::exists(dir / "shown.png")) << result.output;
}

TEST_F(WindowPlayer, LogsItsFrameRateOnceASecondWhenAsked) {
    std::ofstream(dir / "run.script") << "at 0.5 dump scene\n";
    const CommandResult result =
        runWindow("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                  "--platform ios --target ipad --fps-log --script '" +
                      (dir / "run.script").string() + "' --seconds 2.5");
    EXPECT_EQ(result.status, 0) << result.output;
    size_t lines = 0;
    for (size_t at = result.output.find("fps: "); at != std::string::npos;
         at = result.output.find("fps: ", at + 1))
        ++lines;
    EXPECT_GE(lines, 1u) << result.output;
    EXPECT_NE(result.output.find(" steps a second; a frame draws in "), std::string::npos)
        << result.output;
}

// The lines of `output` that start with `prefix`.
std::vector<std::string> linesStarting(const std::string& output, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

TEST_F(WindowPlayer, PlaysTheHomeTuneAndATapThroughTheMixerAndSoundOffSilencesThem) {
    // The sound toggle at 1 s, Play (its press sound, then the next scene's tune) at 3 s.
    std::ofstream(dir / "run.script") << "at 1 tap-tag 9\nat 3 tap-tag 10\n";
    const CommandResult result =
        runWindow("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                  "--audio-log --script '" + (dir / "run.script").string() + "' --seconds 4");
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<std::string> audio = linesStarting(result.output, "audio: ");
    ASSERT_FALSE(audio.empty()) << result.output;
    // The toggle's own press sounds before the sound goes off.
    const auto off = std::find(audio.begin(), audio.end(), "audio: effects volume 0.00");
    ASSERT_NE(off, audio.end()) << result.output;
    const auto tune = std::find_if(audio.begin(), off, [](const std::string& line) {
        return line.rfind("audio: music sfx/bgs/home_map.mp3 playing looped, ogg, ", 0) == 0;
    });
    ASSERT_NE(tune, off) << result.output;
    EXPECT_NE(tune->find("volume 0.60"), std::string::npos) << *tune;
    EXPECT_NE(std::find(audio.begin(), off, "audio: music volume 0.00"), audio.end())
        << result.output;
    const auto tap = std::find_if(audio.begin(), off, [](const std::string& line) {
        return line.rfind("audio: effect sfx/common/menu-item-click.mp3 playing on channel ", 0) ==
               0;
    });
    EXPECT_NE(tap, off) << result.output;
    // Everything started after that is silent.
    int afterwards = 0;
    for (auto line = off; line != audio.end(); ++line) {
        if (line->find(" playing") == std::string::npos) continue;
        ++afterwards;
        EXPECT_NE(line->find("volume 0.00"), std::string::npos) << *line;
    }
    EXPECT_GE(afterwards, 1) << result.output;
}

TEST_F(WindowPlayer, AHeadlessRunOpensNoAudioDevice) {
    // SDL's disk driver would write what it plays into this file, were it ever opened.
    std::ofstream(dir / "run.script") << "at 1 tap-tag 9\nat 3 tap-tag 10\n";
    const fs::path played = dir / "played.raw";
    const CommandResult result = runCommand(
        "env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + played.string() + "' '" + MAKEOVER_BINARY +
        "' --headless --audio-log --writable '" + (dir / "w").string() + "' --script '" +
        (dir / "run.script").string() + "' --seconds 4 2>&1");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_FALSE(fs::exists(played));
    EXPECT_TRUE(linesStarting(result.output, "audio: ").empty()) << result.output;
}

}  // namespace
