// The format check: the tree as it stands passes, and a planted file that clang-format
// would change fails the check, named with the command that mends it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../common/RunCommand.h"
#include "../common/TempFolder.h"

namespace {

namespace fs = std::filesystem;

CommandResult runCheck(const fs::path& root) {
    return runCommand(std::string("python3 '") + MAKEOVER_SOURCE_DIR + "/tools/check_format.py' '" +
                      root.string() + "' 2>&1");
}

TEST(FormatCheck, TheTreePasses) {
    const CommandResult result = runCheck(MAKEOVER_SOURCE_DIR);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

class FormatCheckPlanted : public ::testing::Test {
  protected:
    void SetUp() override {
        root = makeTempFolder("makeover-format");
        fs::copy_file(fs::path(MAKEOVER_SOURCE_DIR) / ".clang-format", root / ".clang-format");
        write("src/engine/Good.cpp", "int twice(int x) {\n    return 2 * x;\n}\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        const fs::path path = root / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    fs::path root;
};

TEST_F(FormatCheckPlanted, AFormattedTreePasses) {
    // Only the source folders are checked: a build folder's files are not the tree's.
    write("build/generated.cpp", "int  odd ( ){return 1;}\n");
    const CommandResult result = runCheck(root);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

TEST_F(FormatCheckPlanted, AMisformattedFileFailsByName) {
    write("tests/engine/Bad.cpp", "int  twice ( int x ){return 2*x;}\n");
    write("src/player/Indented.h", "#pragma once\nstruct A {\n  int a;\n};\n");
    const CommandResult result = runCheck(root);
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_EQ(result.output,
              "src/player/Indented.h: not formatted (clang-format -i src/player/Indented.h)\n"
              "tests/engine/Bad.cpp: not formatted (clang-format -i tests/engine/Bad.cpp)\n");
}

}  // namespace
