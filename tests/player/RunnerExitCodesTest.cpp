// What a run of the program tells its user: the exit code, the runner's errors and
// warnings on standard error as "FILE:LINE: message", and the game's log alone on
// standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "../common/RunCommand.h"
#include "../common/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct ExitCase {
    const char* name;
    const char* script;
    const char* args;  // "DIR" stands for the test's folder
    int code;
    const char* error;  // a part of standard error; "" for none at all
};

// A failing case names itself in the test output.
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

const ExitCase kExitCases[] = {
    {"CleanRun", "at 0.5 dump scene\n", "", 0, ""},
    {"TapTagWithoutNode", "at 0.5 tap-tag 4242\nat 0.6 dump scene\n", "", 1,
     "run.script:1: tap-tag 4242: no visible node with tag 4242 in the running scene"},
    {"ScreenshotNotWritten", "at 0.5 screenshot blocked\n", "--screenshots DIR/shots", 1,
     "run.script:1: screenshot blocked: not written: cannot write"},
    {"AlertWithNoneOpen", "at 0.5 alert yes\n", "", 1, "run.script:1: alert yes: no alert is open"},
    {"UnknownAdEvent", "at 0 dump scene\nat 0.5 ad interstitialShown\n", "", 1,
     "run.script:2: unknown ad event \"interstitialShown\""},
    {"MalformedLine", "at 0 dump scene\nat 1 tap 10\n", "", 1,
     "run.script:2: expected \"tap X Y\""},
    {"UnreadableScript", "", "--script DIR/absent.script", 1,
     "absent.script: cannot read the script"},
    {"WritableUnusable", "at 0.5 dump scene\n", "--writable DIR/file/w", 1,
     "makeover: cannot use the writable folder"},
    {"ScreenshotsUnusable", "at 0.5 dump scene\n", "--screenshots DIR/file", 1,
     "makeover: cannot use the screenshots folder"},
    {"AssetsMissing", "at 0.5 dump scene\n", "--assets DIR/none", 1, "makeover: the assets folder"},
    {"CommandsAfterSeconds", "at 0.5 dump scene\nat 5 dump state\nat 6 quit\n", "--seconds 1", 0,
     "run.script:2: warning: 2 command(s) from here on come after the end of the run at 1.000 s"},
    {"BadOption", "at 0.5 dump scene\n", "--frame wide", 2, "--frame takes WxH"},
};

std::string replaceDir(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, dir);
    return text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RunnerExitCodes : public ::testing::TestWithParam<ExitCase> {
  protected:
    void SetUp() override {
        dir = makeTempFolder("makeover-exit");
        // A plain file where some cases ask for a folder, and a folder where a
        // screenshot's file would go.
        std::ofstream(dir / "file") << "not a folder";
        fs::create_directories(dir / "shots" / "blocked.png");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_P(RunnerExitCodes, ExitCodeAndMessage) {
    const ExitCase& c = GetParam();
    std::ofstream(dir / "run.script") << c.script;
    const std::string command = std::string("'") + MAKEOVER_BINARY + "' --headless --script '" +
                                (dir / "run.script").string() + "' --writable '" +
                                (dir / "w").string() + "' " + replaceDir(c.args, dir.string()) +
                                " 2>'" + (dir / "stderr").string() + "'";
    const CommandResult result = runCommand(command);
    const std::string errors = readFile(dir / "stderr");

    EXPECT_EQ(result.status, c.code) << errors << result.output;
    if (*c.error == '\0') {
        EXPECT_EQ(errors, "");
    } else {
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        EXPECT_EQ(result.output.find(c.error), std::string::npos)
            << "the runner's errors stay out of the game's log";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RunnerExitCodes, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's log and the runner's echo stay on standard output, and a failed command
// does not stop the run.
TEST(RunnerOutput, TheRunGoesOnAfterAFailedCommand) {
    const fs::path dir = makeTempFolder("makeover-exit");
    std::ofstream(dir / "run.script") << "at 0.5 tap-tag 4242\nat 0.6 dump scene\n";
    const CommandResult result = runCommand(
        std::string("'") + MAKEOVER_BINARY + "' --headless --script '" +
        (dir / "run.script").string() + "' --writable '" + (dir / "w").string() + "' 2>/dev/null");
    fs::remove_all(dir);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("[0.500] tap-tag 4242"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("scene: scene_home"), std::string::npos) << result.output;
}

}  // namespace
