// The window player from the outside: without a display it says so and ends at once;
// on a driver asked for by name it plays a script on real time and ends with the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
