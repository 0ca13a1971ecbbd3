// The second choice art table (module database_select2): its records by device class,
// the edge cases of its lists, and the whole table put in place of G::selection1, so
// that loaded after database_select1 it keeps exactly its own four keys.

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

// Loads the second definition of G::selection1 by itself. The one test that needs both definitions
// calls start() and the registry directly, since the order of the two loads is what it examines.
class SecondChoiceArt : public home_test::GameTest {
  protected:
    // As the records depend on the device class, the device has to be running before the module is
    // loaded.
    void startAndLoad(const Device& d) {
        start(d);
        shell::ModuleRegistry::instance().load(module_names::kDatabaseSelect2);
    }
};

// Every record here lies at most one list below G::selection1, so a plain key and a member number
// are enough to reach it.
struct RecordCase {
    const char* name;
    const char* group;
    int member;  // 0: the group is the record
    ipad_records::Want want;
};

// Lets GoogleTest name the case in its output rather than dump the struct's bytes.
void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

class SecondChoiceArtRecords : public SecondChoiceArt,
                               public ::testing::WithParamInterface<RecordCase> {};

// Each pass of the loop is a complete game: start, load, check, tear down. The references into
// G::selection1 are taken anew in every pass, because they belong to the table loaded for that
// device.
TEST_P(SecondChoiceArtRecords, XComesFromTheIpadCornerAndYStaysTheSame) {
    const RecordCase& c = GetParam();
    for (const Device& d :
         {home_test::kIphone4, home_test::kIphone5, home_test::kIpad, home_test::kAndroid}) {
        SCOPED_TRACE(d.name);
        startAndLoad(d);
        const data::Table& group = G::selection1[c.group];
        // Member 0 selects the group itself, as for light and background. Any other number indexes
        // the list, which begins at 1.
        const data::Table& record = c.member ? group[c.member] : group;
        ipad_records::expectRecord(record, d.column == 2, c.want);
        // List members carry a format pattern, single records do not, so the member number also
        // decides this expectation.
        EXPECT_EQ(record.has("format"), c.member != 0);
        EXPECT_FALSE(record.has("numItems"));
        EXPECT_FALSE(record.has("name"));
        // Clears the way for the next device. The last pass is followed by GoogleTest's own call,
        // so TearDown() runs twice there.
        TearDown();
    }
}

// The first two numbers of a row lie 64 apart, as in -17 and 47 for the girl below the edge. The
// two arrows share their other three numbers and differ only in where they start, 46 or 466 in the
// first. The background expects the picture 1_ipad.png on every device.
INSTANTIATE_TEST_SUITE_P(
    Records, SecondChoiceArtRecords,
    ::testing::Values(RecordCase{"plate",
                                 "brand",
                                 1,
                                 {233, 297, 426, 159, 109, "images/selection1/brand/1.png",
                                  "__G__selection1.brand[1]"}},
                      RecordCase{"left arrow",
                                 "brand",
                                 5,
                                 {46, 110, 452, 119, 50, "images/selection1/brand/5.png",
                                  "__G__selection1.brand[5]"}},
                      RecordCase{"right arrow",
                                 "brand",
                                 6,
                                 {466, 530, 452, 119, 50, "images/selection1/brand/6.png",
                                  "__G__selection1.brand[6]"}},
                      RecordCase{"girl below the edge",
                                 "characters",
                                 2,
                                 {-17, 47, -1, 680, 942, "images/selection1/characters/2.png",
                                  "__G__selection1.characters[2]"}},
                      RecordCase{"girl 4",
                                 "characters",
                                 4,
                                 {61, 125, 46, 544, 876, "images/selection1/characters/4.png",
                                  "__G__selection1.characters[4]"}},
                      RecordCase{"light",
                                 "light",
                                 0,
                                 {28, 92, 230, 646, 794, "images/selection1/light/1.png",
                                  "__G__selection1.light"}},
                      RecordCase{"background",
                                 "background",
                                 0,
                                 {-64, 0, 0, 768, 1024, "images/selection1/background/1_ipad.png",
                                  "__G__selection1.background"}}),
    test_names::ByCaseName{});

// length() counts numbered members, not named fields. That is why the background, which does hold
// an image, has length 0: it is one record and not a list of one.
TEST_F(SecondChoiceArt, ListsEndWhereTheyShouldAndTheBackgroundIsOneRecord) {
    startAndLoad(home_test::kIphone5);
    EXPECT_EQ(G::selection1["brand"].length(), 6u);
    // Member 7 is asked for separately, so that the end of the list does not rest on how length()
    // finds it.
    EXPECT_FALSE(G::selection1["brand"].has(7));
    EXPECT_EQ(G::selection1["characters"].length(), 4u);
    EXPECT_EQ(G::selection1["background"].length(), 0u);
    EXPECT_EQ(G::selection1["brand"][3].text("format"), "images/selection1/brand/%d.png");
}

// Both modules write to G::selection1, so the result depends on which is loaded last. A merge of
// the two would leave brand1 behind and fail the size check.
TEST_F(SecondChoiceArt, LoadedAfterTheOtherDefinitionItHoldsExactlyItsOwnKeys) {
    start(home_test::kIpad);
    shell::ModuleRegistry& registry = shell::ModuleRegistry::instance();
    registry.load(module_names::kDatabaseSelect1);
    // Proves that the first definition really was in the table. Without it the test would also
    // pass if the first load had done nothing.
    ASSERT_TRUE(G::selection1.has("brand1"));
    registry.load(module_names::kDatabaseSelect2);
    // Exactly four keys, together with the four names found below, means that nothing of the first
    // definition is left.
    EXPECT_EQ(G::selection1.size(), 4u);
    for (const char* key : {"brand", "characters", "light", "background"})
        EXPECT_TRUE(G::selection1.has(key)) << key;
    EXPECT_EQ(G::selection1["background"].text("image"), "images/selection1/background/1_ipad.png");
}

}  // namespace
