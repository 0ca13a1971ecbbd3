// The built program played end to end against its built-in scene: the dumps show
// what a tap did, and a malformed script stops the run with its line number.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test writes a script into a fresh temporary folder, runs the real binary on it through the
// shell, and judges the run by its exit code and its combined output. The fixture owns the folder
// and removes it afterwards. The helpers after and lineWith cut the captured text down to one
// moment or one line, so that a check can tell the state before a tap from the state after it.
struct RunResult {
    // Stays -1 when the shell could not be started, and is also -1 when the program did not exit
    // normally, so neither can pass for a real exit code.
    int exitCode = -1;
    std::string output;
};

class RunnerEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the string holds
        // the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "makeover-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The paths are quoted but extraArgs is not, so the shell splits it into separate arguments.
    // It comes last, after the standard options, which lets a test give an option a second time.
    RunResult run(const std::string& script, const std::string& extraArgs = "") {
        fs::path scriptPath = dir / "run.script";
        std::ofstream(scriptPath) << script;
        std::string command = std::string("'") + MAKEOVER_BINARY + "' --headless --script '" +
                              scriptPath.string() + "' --writable '" + (dir / "w").string() + "' " +
                              extraArgs + " 2>&1";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        // Reads until end of file before pclose, so a long dump cannot block the program on a full
        // pipe.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            result.output.append(buffer, n);
        int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    fs::path dir;
};

// The output from the first line holding `marker` on.
std::string after(const std::string& output, const std::string& marker) {
    auto at = output.find(marker);
    // A missing marker gives an empty string, so a later search for expected text fails instead of
    // matching some other part of the run.
    return at == std::string::npos ? std::string() : output.substr(at);
}

// The first line of `text` holding `part`.
std::string lineWith(const std::string& text, const std::string& part) {
    auto at = text.find(part);
    if (at == std::string::npos) return {};
    auto start = text.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    // With no newline after the match, find gives npos and the huge count is clamped to the end of
    // the text. In "ab\ncd" with part "d", start is 3 and the result is "cd".
    return text.substr(start, text.find('\n', at) - start);
}

TEST_F(RunnerEndToEnd, DumpsShowTheEffectOfATap) {
    // The tap at (610, 1060) is the middle of the toggle: 560 + 50 and 1010 + 50. It turns mute
    // on, and the tap by tag at 3 turns it off again.
    RunResult result =
        run("# the home screen's sound toggle (tag 9) is 100 x 100 with its corner at (560, 1010)\n"
            "at 0 dump scene\n"
            "at 0.5 dump state\n"
            "at 0.5 dump tree\n"
            "at 1 tap 610 1060\n"
            "at 1.5 dump state\n"
            "at 1.5 dump tree\n"
            "at 3 tap-tag 9\n"
            "at 3.5 dump state\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    EXPECT_NE(out.find("scene: scene_home"), std::string::npos) << out;

    EXPECT_NE(after(out, "[0.500] dump state").find("G::isSoundMute = false"), std::string::npos)
        << out;
    std::string afterTap = after(out, "[1.500] dump state");
    EXPECT_NE(afterTap.find("G::isSoundMute = true"), std::string::npos) << out;
    std::string afterTapTag = after(out, "[3.500] dump state");
    EXPECT_NE(afterTapTag.find("G::isSoundMute = false"), std::string::npos) << out;
    // The toggle's picture in the tree changes with the tap.
    const std::string treeBefore = after(out, "[0.500] dump tree");
    const std::string treeAfter = after(out, "[1.500] dump tree");
    EXPECT_NE(lineWith(treeBefore, "picture=images/home/front/2.png"), "") << out;
    // treeBefore runs on to the end of the output, so it is cut at the tap's time; otherwise the
    // later tree's front/3.png would be found here.
    EXPECT_EQ(lineWith(treeBefore.substr(0, treeBefore.find("[1.000]")), "front/3.png"), "");
    EXPECT_NE(lineWith(treeAfter, "picture=images/home/front/3.png"), "") << out;
}

TEST_F(RunnerEndToEnd, MalformedScriptFailsWithItsLineNumber) {
    RunResult result = run("at 0 dump scene\n# fine\nat 1 tap 10\n");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find("script:3: expected \"tap X Y\""), std::string::npos)
        << result.output;
    // Checked before the game starts: nothing of the run is played.
    EXPECT_EQ(result.output.find("scene:"), std::string::npos) << result.output;
}

TEST_F(RunnerEndToEnd, BadOptionExitsWithTwo) {
    RunResult result = run("at 0 quit\n", "--frame wide");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--frame takes WxH"), std::string::npos) << result.output;
}

TEST_F(RunnerEndToEnd, MissingScriptFileFails) {
    // The second --script has to win over the one run() passes, whose file exists but is empty.
    RunResult result = run("", "--script '" + (dir / "absent.script").string() + "'");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find("cannot read"), std::string::npos) << result.output;
}

}  // namespace
