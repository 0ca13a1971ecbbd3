// The include check holds the parts to their direction and the scenes' folders to their
// ranks: the tree as it stands passes, and a tree with one planted include against the
// direction or the ranks fails, naming the line (or the folder no rank names).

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
    {"ShellIncludesScenes", "src/shell/Startup.cpp", "scenes/home/HomeScene.h", true,
     "src/shell/Startup.cpp:2: shell includes scenes"},
    {"EngineIncludesNative", "src/engine/Node.cpp", "native/Utils.h", true,
     "src/engine/Node.cpp:2: engine includes native"},
    {"ScenesIncludeShell", "src/scenes/home/Home.cpp", "shell/Startup.h", false, ""},
    // The scenes' folders: a lower rank, one's own folder, never the same rank or higher.
    {"TheMapIncludesTheFigures", "src/scenes/map/Carried.cpp", "scenes/figure/ModelBuilder.h",
     false, ""},
    {"AChooserFrameIncludesWhatChoosersShare", "src/scenes/choosers/step/Spot.cpp",
     "scenes/choosers/ChooserLeave.h", false, ""},
    {"ALookIncludesItsFrameBesideIt", "src/scenes/choosers/step/Look.cpp", "Spotlight.h", false,
     ""},
    {"WhatChoosersShareIncludesAFrame", "src/scenes/choosers/Leave.cpp",
     "scenes/choosers/list/ListChooser.h", true,
     "src/scenes/choosers/Leave.cpp:2: scenes/choosers includes scenes/choosers/list"},
    {"TheFiguresIncludeTheMap", "src/scenes/figure/Builder.cpp", "scenes/map/MapLayer.h", true,
     "src/scenes/figure/Builder.cpp:2: scenes/figure includes scenes/map"},
    {"OneStationIncludesAnother", "src/scenes/spa/Spa.cpp", "../makeup/MakeupStation.h", true,
     "src/scenes/spa/Spa.cpp:2: scenes/spa includes scenes/makeup"},
    {"AFolderNoRankNames", "src/scenes/variants/Old.cpp", "core/Log.h", true,
     "src/scenes/variants/Old.cpp: scenes/variants is not in the scenes' ranks"},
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
        // A wrong include is quoted; a folder that no rank names is named alone.
        if (std::string(planted.reported).find("is not in the scenes' ranks") ==
            std::string::npos) {
            EXPECT_NE(result.output.find(planted.include), std::string::npos) << result.output;
        }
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
