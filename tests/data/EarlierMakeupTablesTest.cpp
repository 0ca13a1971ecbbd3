// The earlier form of database_makeup, selected as its variant "earlier": the three image
// tables and the bench table on every device class, as the edge cases of their records
// say, the live bench table gone, and the earlier preload lists walking G::makeup.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>

#include "../common/ManifestPaths.h"
#include "../shell/ShellFixture.h"
#include "core/ConfigPreload.h"
#include "core/Database.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "engine/Platform.h"
#include "shell/Common.h"

namespace {

using engine::OsKind;

// One device with the flag that decides the expected positions. The image tables follow a fixed
// shift for it, the bench table has values of its own.
struct DeviceCase {
    const char* name;
    engine::PlatformProfile profile;
    bool ipad;
};

void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.name;
}

const DeviceCase kDevices[] = {
    {"iphone4", deviceProfile(OsKind::Ios, 640, 960), false},
    {"iphone5", deviceProfile(OsKind::Ios, 640, 1136), false},
    {"ipad", deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad), true},
    {"android", deviceProfile(OsKind::Android, 1080, 1920), false},
};

// Every record below a table: a table holding "image".
void forEachRecord(const data::Table& table, const std::function<void(const data::Table&)>& fn) {
    // The walk stops at the first table with an "image", so anything nested inside a record is
    // neither visited nor counted. Groups without one are searched to any depth.
    if (table.has("image")) {
        fn(table);
        return;
    }
    for (const auto& [key, value] : table.entries())
        if (value.isTable()) forEachRecord(value.table(), fn);
}

// Counts through forEachRecord, so both share one notion of what a record is.
int countRecords(const data::Table& table) {
    int n = 0;
    forEachRecord(table, [&n](const data::Table&) { ++n; });
    return n;
}

// Runs every test with the earlier form of the module in place and puts the live form back
// afterwards. The selection is held by the registry's single instance, so leaving it set would
// change the tables other tests see.
class EarlierMakeupTables : public ::testing::TestWithParam<DeviceCase> {
  protected:
    void SetUp() override {
        engine::Platform::instance().setProfile(GetParam().profile);
        // The variant has to be selected before loadCommon, because the load is what picks the
        // form of the module and fills the tables.
        shell::ModuleRegistry::instance().select("database_makeup",
                                                 database::kEarlierMakeupVariant);
        G::loadCommon();
    }
    void TearDown() override {
        // The order counts: the selection is dropped first, then the modules loaded under it, and
        // only then is the common data loaded again. Loading before clearing would bring the
        // variant back.
        shell::ModuleRegistry::instance().clearSelections();
        shell::ModuleRegistry::instance().unloadAll();
        G::loadCommon();
    }
    bool ipad() const { return GetParam().ipad; }
};

TEST_P(EarlierMakeupTables, ImageTablesHoldTheirRecordsWithTheDevicesX) {
    EXPECT_EQ(countRecords(G::makeup), 7);
    EXPECT_EQ(countRecords(G::makeup_clothes_layer), 4);
    EXPECT_EQ(countRecords(G::makeup_scribble_layer), 99);
    for (const data::Table* table :
         {&G::makeup, &G::makeup_clothes_layer, &G::makeup_scribble_layer})
        forEachRecord(*table, [this](const data::Table& r) {
            // All three image tables share one rule: 62 stays 62 on the iPad and becomes -2
            // elsewhere.
            EXPECT_EQ(r.number("x"), r.number("native_x") - (ipad() ? 0 : 64)) << r.path();
            EXPECT_EQ(r.number("y"), r.number("native_y")) << r.path();
            EXPECT_EQ(r.text("iconFormat"), "") << r.path();
            EXPECT_GT(r.number("width"), 0) << r.path();
            EXPECT_FALSE(r.text("path").empty()) << r.path();
        });
    EXPECT_EQ(G::makeup["model"][1].number("x"), ipad() ? 62 : -2);
    EXPECT_EQ(G::makeup["background"][1].number("x"), ipad() ? 0 : -64);
    EXPECT_EQ(G::makeup["model"][1].text("path"), "__G__makeup.model[1]");
    // The list key "_1" is part of the written path, but the picture directory two checks below is
    // "3" for key "_3", without the underscore.
    EXPECT_EQ(G::makeup_scribble_layer["eyebrow"]["_1"][1].text("path"),
              "__G__makeup_scribble_layer.eyebrow._1[1]");
    EXPECT_EQ(G::makeup_scribble_layer["eyebrow"]["_3"][2].text("image"),
              "images/makeup/SL/eyebrow/3/2.png");
}

TEST_P(EarlierMakeupTables, TheImageTablesExceptionsStandAsTheyAre) {
    const data::Table& sidebar = G::makeup["sidebar"]["background"];
    // The written path differs from the key that leads to the record, so the path text can't be
    // used to look the record up again.
    EXPECT_EQ(sidebar.text("path"), "__G__makeup.sidebar.backgroud");
    EXPECT_EQ(sidebar.find("format"), nullptr);
    const data::Table& eyeshadow = G::makeup_scribble_layer["eyeshadow"];
    EXPECT_FALSE(eyeshadow.has("three_color"));
    // length() counts the numbered entries only: this table also holds "multi_color" and "star"
    // and still has length 1.
    EXPECT_EQ(eyeshadow.length(), 1u);
    EXPECT_EQ(eyeshadow[1].length(), 5u);
    // The list is reached through the number 1, although its records still write "three_color" in
    // their paths.
    EXPECT_EQ(eyeshadow[1][3].text("path"), "__G__makeup_scribble_layer.eyeshadow.three_color[3]");
    // Here the key says multi_color, while the path and the picture directory say double. Code
    // that builds one from the other would miss.
    EXPECT_EQ(eyeshadow["multi_color"][5].text("path"),
              "__G__makeup_scribble_layer.eyeshadow.double_color[5]");
    EXPECT_EQ(eyeshadow["multi_color"][5].text("image"), "images/makeup/SL/eyeshadow/double/5.png");
    for (const data::Table* star :
         {&eyeshadow["star"], &G::makeup_scribble_layer["blusher"]["star"],
          &G::makeup_scribble_layer["lipstick"]["star"]}) {
        // Each star is a single record and not a list entry, so it has neither a pattern nor an
        // index in brackets.
        EXPECT_EQ(star->find("format"), nullptr) << star->path();
        EXPECT_EQ(star->text("path").find('['), std::string::npos) << star->path();
    }
    EXPECT_EQ(G::makeup_scribble_layer["lipstick"]["star"].text("path"),
              "__G__makeup_scribble_layer.lipstick.star");
    for (int i = 1; i <= 2; ++i) {
        const data::Table& bg = G::makeup["background"][i];
        EXPECT_EQ(bg.text("image"), "images/makeup/background/" + std::to_string(i) + "_ipad.png");
        // The pattern filled with 1 gives "1.png", not the "1_ipad.png" the record really uses.
        EXPECT_EQ(bg.text("format"), "images/makeup/background/%d.png");
    }
    EXPECT_EQ(G::makeup_scribble_layer["lipstick"]["multi_color"][8].number("height"), 89);
    EXPECT_EQ(G::makeup_scribble_layer["lipstick"]["multi_color"][8].number("y"), 311);
}

TEST_P(EarlierMakeupTables, TheBenchTableHasItsNinetySevenRecords) {
    EXPECT_EQ(countRecords(G::makeup_bench), 97);
    int icons = 0;
    forEachRecord(G::makeup_bench, [&icons](const data::Table& r) {
        // The "path" field is empty on all bench records. The failure label uses r.path(), the
        // table's own place in the tree, which is still there.
        EXPECT_EQ(r.text("path"), "") << r.path();
        EXPECT_EQ(r.number("y"), r.number("native_y")) << r.path();
        // The counter is captured by reference and spans the whole walk, so the total can only be
        // checked after it.
        if (!r.text("iconFormat").empty()) ++icons;
    });
    EXPECT_EQ(icons, 34);
    // Every x but the comb's is the iPad corner on an iPad.
    forEachRecord(G::makeup_bench, [this](const data::Table& r) {
        if (ipad() && r.path().find("_1_0_a") == std::string::npos) {
            EXPECT_EQ(r.number("x"), r.number("native_x")) << r.path();
        }
    });
    const data::Table& comb = G::makeup_bench["_1_0_a"];
    // The comb follows neither rule: with native x 29 it stands at 89 on the iPad and at 59
    // elsewhere, so it is excluded from the walk above.
    EXPECT_EQ(comb.number("x"), ipad() ? 89 : 59);
    EXPECT_EQ(comb.number("native_x"), 29);
    EXPECT_EQ(comb.text("iconFormat"), "images/makeup/bench/page1/comb/icon/%d.png");
    // Not every slot has both records, so code must ask has() before it reads a "_b" one.
    EXPECT_FALSE(G::makeup_bench.has("_1_0_b"));
    // The number in a file name doesn't follow the slot: slot 5 of page 3 shows picture 8b.
    EXPECT_EQ(G::makeup_bench["_3_5_b"].text("image"),
              "images/makeup/bench/page3/eyeliner2/8b.png");
    EXPECT_EQ(G::makeup_bench["_3_9_a"].text("format"),
              "images/makeup/bench/page3/eyeliner4/%d.png");
    EXPECT_EQ(G::makeup_bench["_2_0_a"].text("image"),
              "images/makeup/bench/page2/Makeup_Remover/1.png");
    EXPECT_EQ(G::makeup_bench["_4_0_a"].text("image"),
              "images/makeup/bench/page4/Makeup_remover/1.png");
    EXPECT_EQ(G::makeup_bench["_6_4_b"].text("image"), "images/makeup/bench/page6/blush3/5b.png");
    EXPECT_EQ(G::makeup_bench["_6_6_b"].text("image"), "images/makeup/bench/page6/blush5/5b.png");
    EXPECT_EQ(G::makeup_bench["_2_4_a"].number("width"), 44);
    // The bench doesn't use the 64 shift of the image tables: here the two positions are 113
    // apart.
    EXPECT_EQ(G::makeup_bench["_8_9_a"].number("x"), ipad() ? 652 : 539);
    // The a and b records of a slot differ only in their picture.
    for (const char* slot : {"_2_3", "_5_6", "_7_9"}) {
        // The slot name is completed to a key such as "_2_3_a" for this record and "_2_3_b" for
        // the next.
        const data::Table& a = G::makeup_bench[std::string(slot) + "_a"];
        const data::Table& b = G::makeup_bench[std::string(slot) + "_b"];
        for (const char* field : {"x", "y", "width", "height", "native_x", "native_y"})
            EXPECT_EQ(a.number(field), b.number(field)) << slot << " " << field;
        EXPECT_NE(a.text("image"), b.text("image"));
    }
    // Slots stand left to right on each page.
    for (int page = 2; page <= 8; ++page)
        for (int slot = 3;
             G::makeup_bench.has("_" + std::to_string(page) + "_" + std::to_string(slot) + "_a");
             ++slot) {
            // Slots are compared in pairs from 3 against 2 upwards, so slots 0 and 1 are left out,
            // and the loop ends at the first number without an "_a" record. On page 2 the first
            // pair is "_2_3_a" and "_2_2_a".
            const std::string here = "_" + std::to_string(page) + "_" + std::to_string(slot) + "_a";
            const std::string before =
                "_" + std::to_string(page) + "_" + std::to_string(slot - 1) + "_a";
            EXPECT_GT(G::makeup_bench[here].number("x"), G::makeup_bench[before].number("x"))
                << here;
        }
}

TEST_P(EarlierMakeupTables, LetteredFileNamesAreNoNumberOfTheirPattern) {
    for (const char* key : {"_3_3_a", "_3_9_b", "_4_6_a", "_5_3_b", "_6_2_a"}) {
        const data::Table& r = G::makeup_bench[key];
        // The records' pattern is only read here. Each round fills a copy, because replacing in
        // place would use up the "%d" after the first number.
        const std::string& format = r.text("format");
        for (int n = 0; n <= 20; ++n) {
            std::string filled = format;
            // The two characters of "%d" are replaced by the number. A picture with a letter in
            // its name, like "8b.png", can't come out of any number, so these pictures have to be
            // read from the record.
            filled.replace(filled.find("%d"), 2, std::to_string(n));
            EXPECT_NE(filled, r.text("image")) << key;
        }
    }
}

TEST_P(EarlierMakeupTables, TheLiveBenchTableIsGoneAndTheEarlierListsWalkTheImageTable) {
    EXPECT_TRUE(database::makeup_bench.empty());
    shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    // The lists have a variant of their own, selected apart from the makeup one. TearDown clears
    // both together.
    modules.select(shell::kPreloadListsModule, config_preload::kVariant2);
    const shell::PreloadTable& lists =
        modules.table<shell::PreloadTable>(shell::kPreloadListsModule);
    const std::vector<std::string> makeup = lists["makeup"].images.list();
    // Seven is also the number of records in G::makeup, so each record gives one entry and none is
    // lost or listed twice by the walk.
    EXPECT_EQ(makeup.size(), 7u);
    EXPECT_NE(std::find(makeup.begin(), makeup.end(), "images/makeup/sidebar/background/1.png"),
              makeup.end());
    // The list holds the record's own picture, with "_ipad", and not the filled pattern.
    EXPECT_NE(std::find(makeup.begin(), makeup.end(), "images/makeup/background/2_ipad.png"),
              makeup.end());
}

TEST_P(EarlierMakeupTables, EveryPictureIsInTheManifest) {
    std::set<std::string> listed;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(MAKEOVER_SOURCE_DIR) / "assets/manifest"))
        for (const std::string& path : manifestPaths(entry.path().filename().string()))
            listed.insert(path);
    for (const data::Table* table :
         {&G::makeup, &G::makeup_clothes_layer, &G::makeup_scribble_layer, &G::makeup_bench})
        forEachRecord(*table, [&listed](const data::Table& r) {
            // forEachRecord passes only tables that hold an "image", so the field can be read
            // without asking first.
            EXPECT_TRUE(listed.count(r.text("image"))) << r.text("image");
        });
}

INSTANTIATE_TEST_SUITE_P(Devices, EarlierMakeupTables, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the suite above: with no selection the live bench table is filled and the
// earlier ones stay empty, so the two forms are not both present after a load.
TEST(LiveMakeupTables, WithoutTheVariantTheEarlierTablesAreEmpty) {
    engine::Platform::instance().setProfile(deviceProfile(OsKind::Ios, 640, 1136));
    // Clears any selection still set in the registry, so the result doesn't depend on which test
    // ran before.
    shell::ModuleRegistry::instance().clearSelections();
    G::loadCommon();
    EXPECT_TRUE(G::makeup.empty());
    EXPECT_TRUE(G::makeup_bench.empty());
    EXPECT_FALSE(database::makeup_bench.empty());
}

}  // namespace
