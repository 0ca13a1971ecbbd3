// The male wardrobe table (module database_dress_man): nothing loads it; loaded, its
// records by device class, its lists' lengths and pictures, and the ten layer records
// that repeat a list's first member with their own path and icon pattern.

#include <ostream>
#include <string>

#include "../common/GameFixture.h"
#include "../common/IpadRecordChecks.h"
#include "../common/TestNames.h"
#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"

namespace {

using home_test::Device;

// Spans the device classes that the record test walks. The tests that read list lengths or compare
// one record with another start fewer devices.
const Device kDevices[] = {home_test::kIphone4, home_test::kIphone5, home_test::kIpad,
                           home_test::kAndroid};

// Gives the tests here a way to fill G::dress_man and G::dressman_clothes_layer. A test that calls
// only start() sees both tables empty, so each test that reads records must go through
// startAndLoad() first.
class MaleWardrobeTable : public home_test::GameTest {
  protected:
    // The device is started before the module is loaded, because the records differ by device
    // class and have to be read for the device now running.
    void startAndLoad(const Device& d) {
        start(d);
        shell::ModuleRegistry::instance().load(module_names::kDatabaseDressMan);
    }
};

// Every record below a table: lists and single records alike.
int countRecords(const data::Table& table) {
    // A table with an image is one record and the walk stops there, so a table nested inside a
    // record would not be counted again.
    if (table.has("image")) return 1;
    int n = 0;
    // Values that are not tables add nothing, and a table with neither an image nor subtables
    // counts as 0. CL has no image of its own, so its count is the sum over its lists.
    for (const auto& [key, value] : table.entries())
        if (value.isTable()) n += countRecords(value.table());
    return n;
}

// Starting the game alone must leave the module unloaded. The two size checks also show that no
// other module run at start writes into these tables.
TEST_F(MaleWardrobeTable, NothingLoadsItSoBothTablesStayEmpty) {
    start(home_test::kIphone5);
    EXPECT_FALSE(shell::ModuleRegistry::instance().isLoaded(module_names::kDatabaseDressMan));
    EXPECT_EQ(G::dress_man.size(), 0u);
    EXPECT_EQ(G::dressman_clothes_layer.size(), 0u);
}

// One record to look up and what it must hold. The path leads to a list or to a single record, and
// member tells which of the two it is.
struct RecordCase {
    const char* name;
    const char* path;  // below G::dress_man, dots between keys
    int member;        // 0: the path is the record
    ipad_records::Want want;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the key before the first dot, steps into that table and recurses on the rest until no dot
// is left. For "CL.hat" it reads table["CL"] and then looks up "hat" in it. A key that itself
// contained a dot could not be reached this way.
const data::Table& at(const data::Table& table, const std::string& path) {
    const size_t dot = path.find('.');
    if (dot == std::string::npos) return table[path];
    return at(table[path.substr(0, dot)], path.substr(dot + 1));
}

// Joins the loading helper with GetParam(), so that TEST_P can run one body for each RecordCase.
class MaleWardrobeRecords : public MaleWardrobeTable,
                            public ::testing::WithParamInterface<RecordCase> {};

// Each case runs through the four devices inside one test body, so the loop has to start and tear
// down the game itself. SCOPED_TRACE adds the device's name to a failure, which would otherwise
// name just the case.
TEST_P(MaleWardrobeRecords, XComesFromTheIpadCornerAndYStaysTheSame) {
    const RecordCase& c = GetParam();
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        startAndLoad(d);
        const data::Table& group = at(G::dress_man, c.path);
        // Lists count from 1, which leaves 0 free to mean that the path already ends at the
        // record. CL.hat with member 5 reads group[5], while clothes_button with member 0 is used
        // as it stands.
        const data::Table& record = c.member ? group[c.member] : group;
        // Of the device just this comparison reaches the check, so devices of every column other
        // than 2 share the same expected values.
        ipad_records::expectRecord(record, d.column == 2, c.want);
        // A format pattern belongs to list members. A single record such as sidebar.background
        // must have none, even though its picture is also called 1.png.
        EXPECT_EQ(record.has("format"), c.member != 0);
        EXPECT_FALSE(record.has("numItems"));
        EXPECT_FALSE(record.has("name"));
        // Ends this device's game before the next start(). GoogleTest calls TearDown() once more
        // after the body, so it must bear being run twice in a row.
        TearDown();
    }
}

// In each row the second number is the first plus 64: -54 and 10 for the clothes button, 590 and
// 654 for the sidebar. The rows cover negative values, single records, and first, middle and last
// members: Shoes 22, Trousers 11 and man 4 each end their list.
INSTANTIATE_TEST_SUITE_P(
    Records, MaleWardrobeRecords,
    ::testing::Values(
        RecordCase{"ClothesButtonBeginsLeftOfTheEdge",
                   "clothes_button",
                   0,
                   {-54, 10, 143, 106, 102, "images/dress_man/clothes_button/1.png",
                    "__G__dress_man.clothes_button"}},
        RecordCase{"BackgroundIpad",
                   "background.ipad",
                   0,
                   {-64, 0, -1, 768, 131, "images/dress_man/background/ipad/1_ipad.png",
                    "__G__dress_man.background.ipad"}},
        RecordCase{"SidebarBackground",
                   "sidebar.background",
                   0,
                   {590, 654, 173, 115, 668, "images/dress_man/sidebar/background/1.png",
                    "__G__dress_man.sidebar.background"}},
        RecordCase{
            "Hat5",
            "CL.hat",
            5,
            {245, 309, 850, 166, 95, "images/dress_man/CL/hat/5.png", "__G__dress_man.CL.hat[5]"}},
        RecordCase{"Shoes22",
                   "CL.Shoes",
                   22,
                   {177, 241, 52, 301, 105, "images/dress_man/CL/Shoes/22.png",
                    "__G__dress_man.CL.Shoes[22]"}},
        RecordCase{"Trousers11",
                   "CL.Trousers",
                   11,
                   {213, 277, 105, 230, 480, "images/dress_man/CL/Trousers/11.png",
                    "__G__dress_man.CL.Trousers[11]"}},
        RecordCase{"Handstuff1",
                   "CL.man_handstuff",
                   1,
                   {-64, 0, 30, 403, 476, "images/dress_man/CL/man_handstuff/1.png",
                    "__G__dress_man.CL.man_handstuff[1]"}},
        RecordCase{
            "Man4",
            "CL.man",
            4,
            {158, 222, 55, 314, 894, "images/dress_man/CL/man/4.png", "__G__dress_man.CL.man[4]"}},
        RecordCase{
            "Monk2",
            "monk",
            2,
            {158, 222, 63, 306, 886, "images/dress_man/monk/2.png", "__G__dress_man.monk[2]"}},
        RecordCase{
            "Model3",
            "model",
            3,
            {158, 222, 63, 306, 886, "images/dress_man/model/3.png", "__G__dress_man.model[3]"}}),
    test_names::ByCaseName());

// The expected length of a list and the pattern from which its members' picture paths are built.
struct ListCase {
    const char* path;
    int members;
    const char* format;
};

// One device is enough here, since lengths, pictures and patterns are compared without regard to
// position. The list sizes also feed the record totals at the end, so a list that grows needs both
// its row and the totals changed.
TEST_F(MaleWardrobeTable, EveryListRunsFromOneWithoutGapsToItsLastMember) {
    const ListCase lists[] = {
        {"CL.hat", 12, "images/dress_man/CL/hat/%d.png"},
        {"CL.sunglasses", 12, "images/dress_man/CL/sunglasses/%d.png"},
        {"CL.man_handstuff", 10, "images/dress_man/CL/man_handstuff/%d.png"},
        {"CL.suit_jacket", 9, "images/dress_man/CL/suit_jacket/%d.png"},
        {"CL.Shirts", 8, "images/dress_man/CL/Shirts/%d.png"},
        {"CL.T_shirts", 12, "images/dress_man/CL/T_shirts/%d.png"},
        {"CL.shorts", 12, "images/dress_man/CL/shorts/%d.png"},
        {"CL.Trousers", 11, "images/dress_man/CL/Trousers/%d.png"},
        {"CL.Shoes", 22, "images/dress_man/CL/Shoes/%d.png"},
        {"CL.man", 4, "images/dress_man/CL/man/%d.png"},
        {"monk", 4, "images/dress_man/monk/%d.png"},
        {"model", 4, "images/dress_man/model/%d.png"},
    };
    startAndLoad(home_test::kIphone5);
    for (const ListCase& l : lists) {
        SCOPED_TRACE(l.path);
        const data::Table& list = at(G::dress_man, l.path);
        // The size and the loop below work together: if there are 12 entries and 1 to 12 are all
        // found, there is no room for a gap or for a stray named key.
        EXPECT_EQ(list.size(), static_cast<size_t>(l.members));
        EXPECT_FALSE(list.has(l.members + 1));
        for (int n = 1; n <= l.members; ++n) {
            // A fresh copy of the pattern is needed for each member, because the replacement uses
            // up the placeholder.
            std::string image = l.format;
            // Puts the number in place of the two characters of "%d", so hat 5 gives
            // images/dress_man/CL/hat/5.png. A pattern without "%d" would make replace() throw
            // std::out_of_range.
            image.replace(image.find("%d"), 2, std::to_string(n));
            EXPECT_EQ(list[n].text("image"), image);
            // The pattern is repeated in every member, not just kept once for the list.
            EXPECT_EQ(list[n].text("format"), l.format);
        }
    }
    EXPECT_EQ(G::dress_man["CL"].size(), 10u);
    EXPECT_EQ(G::dress_man["background"].size(), 1u) << "only ipad";
    EXPECT_EQ(G::dress_man["sidebar"].size(), 1u) << "only background";
    EXPECT_EQ(G::dress_man.size(), 6u);
    // The 112 records of CL, 4 in monk, 4 in model, and one each for clothes_button,
    // background.ipad and sidebar.background make 123.
    EXPECT_EQ(countRecords(G::dress_man), 123);
    // The ten lists add up as 12 + 12 + 10 + 9 + 8 + 12 + 12 + 11 + 22 + 4 = 112.
    EXPECT_EQ(countRecords(G::dress_man["CL"]), 112);
}

// Pairs a layer's key with the CL list whose first member it repeats. The icon pattern is written
// out because it cannot be derived from the list's name.
struct LayerCase {
    const char* key;
    const char* list;
    const char* iconFormat;
};
void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << c.key;
}

// The same pairing of loading helper and parameter as for the records, here with a LayerCase.
class MaleWardrobeLayers : public MaleWardrobeTable,
                           public ::testing::WithParamInterface<LayerCase> {};

// The layer is compared with the list member loaded for the same device, so no coordinates are
// written down here. Two devices are enough to show that the copy follows the device class.
TEST_P(MaleWardrobeLayers, EachRepeatsItsListsFirstMemberWithItsOwnPathAndIcons) {
    const LayerCase& c = GetParam();
    for (const Device& d : {home_test::kIphone4, home_test::kIpad}) {
        SCOPED_TRACE(d.name);
        startAndLoad(d);
        const data::Table& layer = G::dressman_clothes_layer[c.key];
        // An assertion, because the next line reads member 1. If it fails, the body returns at
        // once and GoogleTest's own TearDown() does the cleaning up.
        ASSERT_EQ(layer.size(), 1u) << "one record";
        const data::Table& record = layer[1];
        const data::Table& first = G::dress_man["CL"][c.list][1];
        for (const char* field : {"x", "y", "width", "height", "native_x", "native_y"})
            EXPECT_EQ(record.number(field), first.number(field)) << field;
        EXPECT_EQ(record.text("image"), first.text("image"));
        EXPECT_EQ(record.text("format"), first.text("format"));
        EXPECT_EQ(record.text("iconFormat"), c.iconFormat);
        // The path is written with dots and starts at images, so the hat layer holds
        // images.dress_man.CL.hat[1]. It names the first member, not the whole list.
        EXPECT_EQ(record.text("path"), std::string("images.dress_man.CL.") + c.list + "[1]");
        // Ten keys in all, with each of cloth1 to cloth10 read by one of the cases, leaves no
        // other key in the table.
        EXPECT_EQ(G::dressman_clothes_layer.size(), 10u);
        EXPECT_FALSE(G::dressman_clothes_layer.has("cloth11"));
        TearDown();
    }
}

// The icon folders do not follow one spelling: Trousers and Shoes become trousers and shoes, while
// Shirts and T_shirts keep their capitals. The keys serve as test names, which GoogleTest requires
// to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Layers, MaleWardrobeLayers,
    ::testing::Values(
        LayerCase{"cloth1", "man", "images/dress_man/bench/man/icon/%d.png"},
        LayerCase{"cloth2", "Shirts", "images/dress_man/bench/Shirts/icon/%d.png"},
        LayerCase{"cloth3", "T_shirts", "images/dress_man/bench/T_shirts/icon/%d.png"},
        LayerCase{"cloth4", "suit_jacket", "images/dress_man/bench/suit_jacket/icon/%d.png"},
        LayerCase{"cloth5", "shorts", "images/dress_man/bench/shorts/icon/%d.png"},
        LayerCase{"cloth6", "Trousers", "images/dress_man/bench/trousers/icon/%d.png"},
        LayerCase{"cloth7", "Shoes", "images/dress_man/bench/shoes/icon/%d.png"},
        LayerCase{"cloth8", "man_handstuff", "images/dress_man/bench/man_handstuff/icon/%d.png"},
        LayerCase{"cloth9", "hat", "images/dress_man/bench/hat/icon/%d.png"},
        LayerCase{"cloth10", "sunglasses", "images/dress_man/bench/sunglasses/icon/%d.png"}),
    [](const auto& info) { return std::string(info.param.key); });

}  // namespace
