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

struct RunResult {
    int exitCode = -1;
    std::string output;
};

class RunnerEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "makeover-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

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
    return at == std::string::npos ? std::string() : output.substr(at);
}

// The first line of `text` holding `part`.
std::string lineWith(const std::string& text, const std::string& part) {
    auto at = text.find(part);
    if (at == std::string::npos) return {};
    auto start = text.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    return text.substr(start, text.find('\n', at) - start);
}

TEST_F(RunnerEndToEnd, DumpsShowTheEffectOfATap) {
    RunResult result =
        run("# the demo box (tag 7) is 120 x 120 with its corner at (260, 500)\n"
            "at 0 dump scene\n"
            "at 0.5 dump state\n"
            "at 0.5 dump tree\n"
            "at 1 tap 320 560\n"
            "at 1.5 dump state\n"
            "at 1.5 dump tree\n"
            "at 2 tap-tag 7\n"
            "at 2.5 dump state\n"
            "at 3 tap-tag 99\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    EXPECT_NE(out.find("scene: scene_demo"), std::string::npos) << out;

    std::string beforeTap = after(out, "[0.500] dump state");
    std::string afterTap = after(out, "[1.500] dump state");
    std::string afterTapTag = after(out, "[2.500] dump state");
    EXPECT_EQ(beforeTap.find("G::demoTaps = 0"), beforeTap.find('\n') + 1) << out;
    EXPECT_EQ(afterTap.find("G::demoTaps = 1"), afterTap.find('\n') + 1) << out;
    EXPECT_NE(afterTap.find("G::demoMarkerVisible = false"), std::string::npos) << out;
    EXPECT_EQ(afterTapTag.find("G::demoTaps = 2"), afterTapTag.find('\n') + 1) << out;
    EXPECT_NE(out.find("demo: box tapped 1 time(s)"), std::string::npos) << out;
    // The box's own tree line changes with the tap (it moves to the right).
    std::string boxBefore = lineWith(after(out, "[0.500] dump tree"), "tag=7 ");
    std::string boxAfter = lineWith(after(out, "[1.500] dump tree"), "tag=7 ");
    EXPECT_NE(boxBefore.find("LayerColor"), std::string::npos) << out;
    EXPECT_NE(boxAfter.find("LayerColor"), std::string::npos) << out;
    EXPECT_NE(boxBefore, boxAfter) << out;
    EXPECT_NE(out.find("tap-tag 99: no visible node with tag 99"), std::string::npos) << out;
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
    RunResult result = run("", "--script '" + (dir / "absent.script").string() + "'");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find("cannot read"), std::string::npos) << result.output;
}

}  // namespace
