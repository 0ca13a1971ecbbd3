#pragma once
// Runs the built program headless with a script in a folder of its own, for tests
// that play the game end to end, and hands back everything it printed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunCommand.h"

class ScriptRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "makeover-script-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The program's output (standard output and errors) for the script and options.
    std::string runScript(const std::string& script, const std::string& args) const {
        const std::filesystem::path path = dir / "run.script";
        std::ofstream(path) << script;
        const std::string command = std::string("'") + MAKEOVER_BINARY + "' --headless --script '" +
                                    path.string() + "' --writable '" + (dir / "w").string() + "' " +
                                    args + " 2>&1";
        return runCommand(command).output;
    }

    std::filesystem::path dir;
};

// What follows `prefix` on each line of the output that holds it, in order (for
// "scene: " the running scene of each dump).
inline std::vector<std::string> linesAfter(const std::string& output, const std::string& prefix) {
    std::vector<std::string> lines;
    for (size_t at = 0; (at = output.find(prefix, at)) != std::string::npos;) {
        const size_t end = output.find('\n', at);
        lines.push_back(output.substr(at + prefix.size(), end - at - prefix.size()));
        at = end;
    }
    return lines;
}

// The same for tests run once per case of a table.
template <class Param>
class ScriptRunParamTest : public ScriptRunTest, public ::testing::WithParamInterface<Param> {};
