// The include check holds the parts to their direction: the tree as it stands passes,
// and a tree with one planted include against the direction fails, naming the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "../common/RunCommand.h"

namespace {

CommandResult runCheck(const std::filesystem::path& root) {
    return runCommand(std::string("python3 '") + MAKEOVER_SOURCE_DIR +
                      "/tools/check_includes.py' '" + root.string() + "' 2>&1");
}

struct Planted {
    const char* name;
    const char* file;      // relative to the root
    const char* include;   // the text between the quotes
    bool wrong;            // against the direction
    const char* reported;  // what the report names, when wrong
};

const Planted kPlanted[] = {
    {"LayersIncludeShell", "src/layers/Menu.cpp", "shell/Popup.h", true,
     "src/layers/Menu.cpp:2: layers includes shell"},
    {"DataIncludesLayers", "data/Table.cpp", "layers/Layer.h", true,
     "data/Table.cpp:2: data includes layers"},
    {"CoreIncludesData", "src/core/Registry.h", "../../data/RecordMaker.h", true,
     "src/core/Registry.h:2: core includes data"},
    {"ShellIncludesScenes", "src/shell/Startup.cpp", "scenes/navigation/HomeScene.h", true,
     "src/shell/Startup.cpp:2: shell includes scenes"},
    {"EngineIncludesNative", "src/engine/Node.cpp", "native/Utils.h", true,
     "src/engine/Node.cpp:2: engine includes native"},
    {"ScenesIncludeShell", "src/scenes/navigation/Home.cpp", "shell/Startup.h", false, ""},
    {"KitIncludesCore", "src/kit/Sidebar.cpp", "core/Log.h", false, ""},
    {"PlayerIncludesShell", "src/player/entry.cpp", "shell/Startup.h", false, ""},
    {"DataIncludesItsOwnHeader", "data/Home.cpp", "RecordMaker.h", false, ""},
};

void PrintTo(const Planted& planted, std::ostream* out) {
    *out << planted.name;
}

class IncludeCheckPlantedTest : public ::testing::TestWithParam<Planted> {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "makeover-includes-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        const std::filesystem::path path = root / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::filesystem::path root;
};

TEST(IncludeCheckTest, TheTreePasses) {
    const CommandResult result = runCheck(MAKEOVER_SOURCE_DIR);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

TEST_P(IncludeCheckPlantedTest, OneIncludeDecides) {
    const Planted& planted = GetParam();
    // A tree that passes on its own, plus the planted file.
    write("src/engine/Ref.h", "#pragma once\n");
    write("src/core/Log.h", "#pragma once\n#include \"engine/Ref.h\"\n");
    write("data/RecordMaker.h", "#pragma once\n#include \"core/Log.h\"\n");
    write(planted.file, std::string("#pragma once\n#include \"") + planted.include + "\"\n");

    const CommandResult result = runCheck(root);
    if (planted.wrong) {
        EXPECT_EQ(result.status, 1) << result.output;
        EXPECT_NE(result.output.find(planted.reported), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(planted.include), std::string::npos) << result.output;
    } else {
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_EQ(result.output, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Includes, IncludeCheckPlantedTest, ::testing::ValuesIn(kPlanted),
                         [](const ::testing::TestParamInfo<Planted>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
