// The choice screens' layout tables G::selection and G::selection1: every record of
// both, on every device class, in the record form the tables share (x from the iPad
// corner, the written key path, the empty icon pattern, the numbered fields only where
// the tables have them).
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "../common/ManifestPaths.h"
#include "../common/TestNames.h"
#include "../shell/ShellFixture.h"
#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/World.h"
#include "engine/Guard.h"
#include "engine/Platform.h"
#include "shell/Common.h"

namespace {

using engine::OsKind;

// One device class the suite runs on. SetUp installs `profile` before the tables are built, and
// `ipad` tells expectRows which x to demand: the native corner on an iPad, the corner less 64
// elsewhere.
struct Device {
    const char* name;
    engine::PlatformProfile profile;
    bool ipad;
};

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the
// namespace of Device. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Device& d, std::ostream* out) {
    *out << d.name;
}

// The last two rows share a 1536 by 2048 frame and still expect different x values, so `ipad`
// follows the profile's target and not the frame size: brand[5] of the choice table is at 110 on
// the iPad row and at 46 on the tablet row.
const Device kDevices[] = {
    {"iphone4", deviceProfile(OsKind::Ios, 640, 960), false},
    {"iphone5", deviceProfile(OsKind::Ios, 640, 1136), false},
    {"ipad", deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad), true},
    // Android takes the iPhone values on any frame, a tablet's included.
    {"android_tablet", deviceProfile(OsKind::Android, 1536, 2048), false},
};

// One record: where it is (index 0 for a single record), its iPad corner and size,
// its picture and pattern (nullptr: none) and whether it is a numbered item.
struct Row {
    const char* group;
    // Zero makes expectRows take the group itself as the record, so list entries have to be
    // numbered from 1.
    int index;
    // Only nativeX is shifted for the device. The other three are expected unchanged on every row
    // of kDevices.
    double nativeX, nativeY, width, height;
    const char* image;
    // A null pointer demands that the record has no "format" field at all, which is stricter than
    // an empty text.
    const char* format;
    // True demands numItems 0 and a name equal to the index. False demands only that name is
    // absent and leaves numItems to the tests, because background1 of the choice table carries
    // numItems without being numbered.
    bool numbered;
};

// These patterns are compared with the "format" field as plain text. Nothing here fills in the %d.
constexpr const char* kModel = "images/selection/model/%d.png";
constexpr const char* kBackground = "images/selection/background/%d.png";
constexpr const char* kBrand = "images/selection/brand/%d.png";
constexpr const char* kForward = "images/selection/forward/%d.png";
// The directory and the table differ here: pictures under selection1/brand belong to brand1 of
// G::selection, while brand1 of G::selection1 uses kPlates1 under selection/brand1.
constexpr const char* kPartnerPlates = "images/selection1/brand/%d.png";
constexpr const char* kModel1 = "images/selection/model1/%d.png";
constexpr const char* kCharacters = "images/selection/characters/%d.png";
constexpr const char* kPlates1 = "images/selection/brand1/%d.png";

// Long runs are given by their ends, for example model 1 and 4 out of four. The values of model[2]
// and model[3] are not compared; the length check in the test only makes sure how many entries
// there are.
const Row kSelection[] = {
    {"model", 1, 59, 46, 633, 931, "images/selection/model/1.png", kModel, false},
    {"model", 4, 59, 46, 633, 931, "images/selection/model/4.png", kModel, false},
    {"background", 1, 0, 0, 768, 1024, "images/selection/background/1_ipad.png", kBackground,
     false},
    {"background", 2, 0, 0, 768, 1024, "images/selection/background/2_ipad.png", kBackground,
     false},
    {"brand", 1, 264, 524, 223, 126, "images/selection/brand/1.png", kBrand, false},
    {"brand", 4, 264, 524, 223, 126, "images/selection/brand/4.png", kBrand, false},
    {"brand", 5, 110, 452, 119, 50, "images/selection/brand/5.png", kBrand, false},
    {"brand", 6, 530, 452, 119, 50, "images/selection/brand/6.png", kBrand, false},
    {"forward", 1, 188, 556, 45, 62, "images/selection/forward/1.png", kForward, false},
    {"forward", 2, 525, 556, 45, 62, "images/selection/forward/2.png", kForward, false},
    {"brand1", 1, 295, 368, 160, 91, "images/selection1/brand/1.png", kPartnerPlates, true},
    {"brand1", 4, 295, 368, 160, 91, "images/selection1/brand/4.png", kPartnerPlates, true},
    {"model1", 1, 170, 92, 409, 672, "images/selection/model1/1.png", kModel1, true},
    {"model1", 2, 231, 98, 296, 666, "images/selection/model1/2.png", kModel1, true},
    {"model1", 3, 155, 86, 460, 680, "images/selection/model1/3.png", kModel1, true},
    {"model1", 4, 151, 65, 463, 697, "images/selection/model1/4.png", kModel1, true},
    {"background1", 0, 0, 0, 768, 1024, "images/selection/background1/1_ipad.png", nullptr, false},
};

// Brand plates 1 and 4 use the same pictures as in kSelection but with another corner and size
// (278, 591, 183 by 62 instead of 264, 524, 223 by 126), so the two arrays can't share those rows.
// Plates 5 and 6 are equal in both.
const Row kSelection1[] = {
    {"brand", 1, 278, 591, 183, 62, "images/selection/brand/1.png", kBrand, false},
    {"brand", 4, 278, 591, 183, 62, "images/selection/brand/4.png", kBrand, false},
    {"brand", 5, 110, 452, 119, 50, "images/selection/brand/5.png", kBrand, false},
    {"brand", 6, 530, 452, 119, 50, "images/selection/brand/6.png", kBrand, false},
    {"characters", 1, 183, 64, 424, 918, "images/selection/characters/1.png", kCharacters, false},
    {"characters", 2, 217, 43, 387, 951, "images/selection/characters/2.png", kCharacters, false},
    {"characters", 3, 192, 70, 411, 906, "images/selection/characters/3.png", kCharacters, false},
    {"characters", 4, 218, 66, 388, 907, "images/selection/characters/4.png", kCharacters, false},
    {"light", 0, 92, 230, 646, 794, "images/selection/light/1.png", nullptr, false},
    {"background", 1, 0, 0, 768, 1024, "images/selection/background/1_ipad.png", kBackground,
     false},
    {"background", 2, 0, 0, 768, 1024, "images/selection/background/2_ipad.png", kBackground,
     false},
    {"brand1", 1, 262, 539, 171, 69, "images/selection/brand1/1.png", kPlates1, false},
    {"brand1", 2, 109, 613, 171, 69, "images/selection/brand1/2.png", kPlates1, false},
    {"brand1", 3, 438, 648, 171, 69, "images/selection/brand1/3.png", kPlates1, false},
    {"brand1", 4, 262, 681, 171, 69, "images/selection/brand1/4.png", kPlates1, false},
    {"model1", 1, 191, 72, 367, 738, "images/selection/model1/1.png", kModel1, false},
    {"model1", 2, 33, 139, 367, 759, "images/selection/model1/2.png", kModel1, false},
    {"model1", 3, 358, 141, 367, 769, "images/selection/model1/3.png", kModel1, false},
    {"model1", 4, 136, 208, 415, 748, "images/selection/model1/4.png", kModel1, false},
    {"background1", 0, 0, 0, 768, 1024, "images/selection/background1/1_ipad.png", nullptr, false},
};

class ChoiceLayoutTables : public ::testing::TestWithParam<Device> {
  protected:
    // The order matters: the world is emptied first, and the profile has to be in place before
    // loadCommon because the x values are worked out while the tables are built. A profile set
    // afterwards would leave the positions of the previous device.
    void SetUp() override {
        G::resetWorld();
        engine::Platform::instance().setProfile(GetParam().profile);
        G::loadCommon();
    }
    // The handler lives outside the fixture object and would outlast the test, so it is cleared
    // here before the next one starts.
    void TearDown() override { engine::setErrorHandler(nullptr); }

    // Checks every row against the table whose written name is `written`.
    void expectRows(const data::Table& table, const std::string& written, const Row* begin,
                    const Row* end) const {
        for (const Row* r = begin; r != end; ++r) {
            // Index 5 of "brand" reads table["brand"][5]; index 0 of "background1" reads
            // table["background1"] itself.
            const data::Table& record = r->index ? table[r->group][r->index] : table[r->group];
            // This text serves twice, as the label of a failure and as the expected "path" field.
            // Brand 5 gives "__G__selection.brand[5]", the single record gives
            // "__G__selection.background1".
            const std::string where =
                r->index ? written + "." + r->group + "[" + std::to_string(r->index) + "]"
                         : written + "." + r->group;
            // Every failure below comes from the same source lines for all rows, so the trace is
            // what tells the rows apart.
            SCOPED_TRACE(where);
            // Model 1 with native corner 59 is expected at 59 on the iPad and at -5 on the others.
            EXPECT_EQ(record.number("x"), GetParam().ipad ? r->nativeX : r->nativeX - 64);
            EXPECT_EQ(record.number("y"), r->nativeY);
            EXPECT_EQ(record.number("width"), r->width);
            EXPECT_EQ(record.number("height"), r->height);
            // The native corner is kept unshifted on every device, so on phones x and native_x
            // differ by 64.
            EXPECT_EQ(record.number("native_x"), r->nativeX);
            EXPECT_EQ(record.number("native_y"), r->nativeY);
            EXPECT_EQ(record.text("image"), r->image);
            EXPECT_EQ(record.text("path"), where);
            EXPECT_EQ(record.text("iconFormat"), "");
            if (r->format) {
                EXPECT_EQ(record.text("format"), r->format);
            } else {
                EXPECT_FALSE(record.has("format"));
            }
            if (r->numbered) {
                EXPECT_EQ(record.number("numItems"), 0);
                // The name is the index stored as a number, not as text.
                EXPECT_EQ(record.number("name"), r->index);
            } else {
                EXPECT_FALSE(record.has("name"));
            }
        }
    }
};

TEST_P(ChoiceLayoutTables, TheChoiceTableHoldsEveryRecordForTheDeviceClass) {
    const data::Table& s = G::selection;
    // The written name carries the "__G__" prefix that the records' path fields start with, not
    // the C++ spelling G::selection.
    expectRows(s, "__G__selection", std::begin(kSelection), std::end(kSelection));
    // Lists and their lengths: nothing more than the rows name.
    EXPECT_EQ(s.size(), 7u);
    // expectRows looks only at the rows it is given, so a fifth model would go unnoticed there.
    // The lengths catch it, as the size of 7 above catches an extra group.
    EXPECT_EQ(s["model"].length(), 4u);
    EXPECT_EQ(s["background"].length(), 2u);
    EXPECT_EQ(s["brand"].length(), 6u);
    EXPECT_EQ(s["forward"].length(), 2u);
    EXPECT_EQ(s["brand1"].length(), 4u);
    EXPECT_EQ(s["model1"].length(), 4u);
    // Only the numbered items and the single record carry numItems.
    EXPECT_FALSE(s["brand"][5].has("numItems"));
    // This single record has numItems but no name, which is why its row is not marked as numbered.
    EXPECT_EQ(s["background1"].number("numItems"), 0);
}

TEST_P(ChoiceLayoutTables, TheSecondTableIsDefinedWhenItsModuleLoads) {
    // This has to be asked before the load below: loadCommon in SetUp leaves the second table
    // empty.
    EXPECT_TRUE(G::selection1.empty());
    shell::ModuleRegistry::instance().load(module_names::kDatabaseSelect1);
    const data::Table& s = G::selection1;
    expectRows(s, "__G__selection1", std::begin(kSelection1), std::end(kSelection1));
    EXPECT_EQ(s.size(), 7u);
    // These five groups are lists, so each of their entries is a record and value.table() applies.
    // The entries of "light" and "background1" are plain fields, so those two are checked directly
    // below.
    for (const char* group : {"brand", "characters", "background", "brand1", "model1"})
        for (const auto& [key, value] : s[group].entries())
            EXPECT_FALSE(value.table().has("numItems")) << group << " " << key.text();
    EXPECT_FALSE(s["light"].has("numItems"));
    EXPECT_FALSE(s["background1"].has("numItems"));
}

// The expected numbers are written out instead of being computed from the native corner, so a
// mistake in the formula of expectRows can't hide here.
TEST_P(ChoiceLayoutTables, EdgeRecordsStandWhereTheScreensExpect) {
    // Without this load G::selection1 is empty and the lookups into it below would have no record
    // to find.
    shell::ModuleRegistry::instance().load(module_names::kDatabaseSelect1);
    const bool ipad = GetParam().ipad;
    // 110 less 64 is 46.
    EXPECT_EQ(G::selection["brand"][5].number("x"), ipad ? 110 : 46);
    EXPECT_EQ(G::selection["brand"][6].number("x"), ipad ? 530 : 466);
    EXPECT_EQ(G::selection["brand"][5].number("y"), 452);
    EXPECT_EQ(G::selection["forward"][1].number("x"), ipad ? 188 : 124);
    EXPECT_EQ(G::selection["brand1"][1].number("x"), ipad ? 295 : 231);
    // A negative x is valid: 59 less 64 puts the model 5 units left of the canvas edge on phones.
    EXPECT_EQ(G::selection["model"][1].number("x"), ipad ? 59 : -5);
    EXPECT_EQ(G::selection1["brand"][5].number("x"), ipad ? 110 : 46);
    // The left picture starts off the canvas on the phones.
    EXPECT_EQ(G::selection1["model1"][2].number("x"), ipad ? 33 : -31);
    for (const data::Table* t : {&G::selection, &G::selection1}) {
        // A corner at 0 becomes -64 on phones, in the list form as in the single record below it.
        EXPECT_EQ((*t)["background"][1].number("x"), ipad ? 0 : -64);
        EXPECT_EQ((*t)["background1"].number("x"), ipad ? 0 : -64);
    }
}

// Each TEST_P above runs once for every row of kDevices, so a new row there extends all of them
// without further changes.
INSTANTIATE_TEST_SUITE_P(Devices, ChoiceLayoutTables, ::testing::ValuesIn(kDevices),
                         test_names::ByCaseName());

// This is a plain TEST because the device changes halfway through, which the fixture's single
// profile doesn't allow. It therefore repeats the reset, profile, load order itself, twice.
TEST(ChoiceLayoutTablesLife, EachStartBuildsThemForItsDeviceClass) {
    G::resetWorld();
    engine::Platform::instance().setProfile(
        deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad));
    G::loadCommon();
    shell::ModuleRegistry::instance().load(module_names::kDatabaseSelect1);
    EXPECT_EQ(G::selection["brand"][5].number("x"), 110);
    EXPECT_EQ(G::selection1["brand"][5].number("x"), 110);

    // A fresh start as a phone: the choice table is rebuilt with the data module, the
    // second one only when its module loads again.
    G::resetWorld();
    engine::Platform::instance().setProfile(deviceProfile(OsKind::Ios, 640, 1136));
    G::loadCommon();
    // The same record stood at 110 a moment ago, so 46 shows that the table was built anew and not
    // kept from the iPad run.
    EXPECT_EQ(G::selection["brand"][5].number("x"), 46);
    EXPECT_TRUE(G::selection1.empty());
    shell::ModuleRegistry::instance().load(module_names::kDatabaseSelect1);
    EXPECT_EQ(G::selection1["brand"][5].number("x"), 46);
    engine::setErrorHandler(nullptr);
}

// The background pattern does not give the records' own pictures ("_ipad" is missing),
// and a single record has no pattern to ask for.
TEST(ChoiceLayoutTablesLife, TheRecordQuirksStay) {
    // No profile is set here because nothing below depends on x: pictures and patterns are
    // expected to be the same on every device class.
    G::resetWorld();
    G::loadCommon();
    shell::ModuleRegistry::instance().load(module_names::kDatabaseSelect1);
    for (const data::Table* t : {&G::selection, &G::selection1}) {
        const data::ImageRecord first = data::recordOf((*t)["background"][1]);
        EXPECT_EQ(first.format, "images/selection/background/%d.png");
        // Filling the pattern with 1 gives "background/1.png", whereas the record names
        // "background/1_ipad.png". Code that needs the real picture has to read `image` and not
        // fill the pattern.
        EXPECT_NE(first.image, "images/selection/background/1.png");
        // recordOf turns an absent format into an empty text, so an ImageRecord can't tell
        // "absent" from "empty".
        EXPECT_EQ(data::recordOf((*t)["background1"]).format, "");
    }
    // The raw table keeps that difference: find returns a null pointer when the field isn't there.
    EXPECT_EQ(G::selection1["light"].find("format"), nullptr);
    engine::setErrorHandler(nullptr);
}

// Checks the table's own picture if it has one, then goes down into every nested table. Groups
// without an "image" are simply passed through, so the same function takes a whole layout table or
// a single record.
void expectListed(const data::Table& table, const std::set<std::string>& listed) {
    if (const data::Value* image = table.find("image")) {
        EXPECT_TRUE(listed.count(image->text())) << table.path() << ": " << image->text();
    }
    for (const auto& [key, value] : table.entries())
        if (value.isTable()) expectListed(value.table(), listed);
}

TEST(ChoiceLayoutTablesLife, EveryPictureOfBothTablesIsInTheManifest) {
    std::set<std::string> listed;
    // The paths of all manifest fragments go into one set, so a picture may be listed in any of
    // them. manifestPaths is given the bare file name, not the full path.
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(MAKEOVER_SOURCE_DIR) / "assets/manifest"))
        for (const std::string& path : manifestPaths(entry.path().filename().string()))
            listed.insert(path);
    G::resetWorld();
    G::loadCommon();
    // The second table has to be loaded before the walk: an empty one has no pictures to look up
    // and would pass unchecked.
    shell::ModuleRegistry::instance().load(module_names::kDatabaseSelect1);
    expectListed(G::selection, listed);
    expectListed(G::selection1, listed);
    engine::setErrorHandler(nullptr);
}

}  // namespace
