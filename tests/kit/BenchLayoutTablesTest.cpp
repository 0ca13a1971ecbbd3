// The bench layout tables: every record on every device class, with only x differing
// by device (iPhone 4 = iPhone 5 = Android), and the keys that nothing has.

#include <gtest/gtest.h>

#include "KitFixture.h"

namespace {

using kit_test::Device;

// Rows fill this struct by position, so a field added anywhere but the end shifts the meaning of
// the figures after it. Two x columns are enough because the iPhones and Android share one value.
// The focus, format, path, iconFormat and numItems of a record have no column: expectTable derives
// them or expects one fixed value.
struct Expected {
    const char* key;
    const char* picture;
    double xIphone, xIpad, y, width, height;
};

// clang-format off
const Expected kSpa[] = {
    {"_1_0_a", "page1/Cleanser/1.png", 16, 42, 23, 228, 167},
    {"_1_1_a", "page1/wash_flutter/1.png", 60, 86, 103, 136, 78},
    {"_1_2_a", "page1/showers/1.png", 468, 574, 34, 121, 273},
    {"_2_0_a", "page2/scrub/1.png", 34, 62, 19, 209, 171},
    {"_2_1_a", "page2/brush/1a.png", 161, 203, 49, 94, 91},
    {"_2_1_b", "page2/brush/1b.png", 161, 203, 49, 94, 91},
    {"_3_0_a", "page3/Face_steaming/1a.png", 27, 52, 3, 188, 266},
    {"_3_1_a", "page3/acne_needle/1a.png", 211, 278, 55, 246, 102},
    {"_3_1_b", "page3/acne_needle/1b.png", 211, 278, 55, 246, 102},
    {"_3_2_a", "page3/Tweezers/1a.png", 434, 543, 47, 211, 85},
    {"_3_2_b", "page3/Tweezers/1b.png", 434, 543, 47, 211, 85},
    {"_3_2_c", "page3/Tweezers/2a.png", 434, 543, 47, 211, 85},
    {"_4_0_a", "page4/mask/1.png", 36, 54, 26, 108, 152},
    {"_4_1_a", "page4/brush/1a.png", 85, 123, 33, 199, 64},
    {"_4_1_b", "page4/brush/1b.png", 85, 123, 33, 199, 64},
    {"_4_2_a", "page4/dish/1.png", 213, 278, 45, 214, 133},
    {"_4_3_a", "page4/CucumberR/1.png", 261, 321, 75, 71, 68},
    {"_4_4_a", "page4/CucumberL/1.png", 310, 380, 75, 71, 68},
    {"_5_0_a", "page5/Tanning_Cream/1.png", 80, 112, 42, 160, 225},
    {"_5_1_a", "page5/Powder/1.png", 365, 451, 56, 124, 110},
    {"_5_2_a", "page5/Puff/1.png", 475, 581, 50, 101, 87},
    {"_6_0_a", "page6/Shedding/1.png", 216, 276, 29, 164, 141},
    {"_6_0_b", "page6/Shedding/2.png", 216, 276, 29, 164, 197},
    {"_6_1_a", "page6/Puff/1a.png", 355, 440, 42, 130, 96},
    {"_6_1_b", "page6/Puff/1b.png", 355, 440, 42, 130, 96},
};
// The first number of a key matches the page folder of its picture. Lettered variants need their
// own figures: the two of _3_0 share a place, but _4_0_a stands at x 106 and _4_0_b at 31, and the
// eight of _7_0 run from 71 to 534. Figures are compared exactly, so a lone 154 among 153s
// matters.
const Expected kMakeup[] = {
    {"_1_0_a", "page1/comb/1.png", 15, 49, 25, 299, 171},
    {"_1_1_a", "page1/pupil_box/1.png", 393, 494, 28, 223, 137},
    {"_2_0_a", "page2/Cleansing_Oil/1.png", -11, -1, 205, 124, 191},
    {"_2_1_a", "page2/Tampons/1.png", 18, 32, 220, 100, 102},
    {"_2_2_a", "page2/pencil1/1.png", 119, 150, 30, 71, 251},
    {"_2_3_a", "page2/pencil2/1.png", 226, 279, 27, 71, 257},
    {"_2_4_a", "page2/pencil3/1.png", 335, 410, 29, 71, 261},
    {"_2_5_a", "page2/pencil4/1.png", 445, 542, 25, 71, 261},
    {"_3_0_a", "page3/eyeliner1/1.png", 148, 185, 28, 66, 219},
    {"_3_0_b", "page3/eyeliner1/2.png", 148, 185, 28, 66, 219},
    {"_3_1_a", "page3/eyeliner2/1.png", 256, 314, 28, 66, 219},
    {"_3_1_b", "page3/eyeliner2/2.png", 256, 314, 28, 66, 219},
    {"_3_2_a", "page3/eyeliner3/1.png", 362, 442, 28, 66, 219},
    {"_3_2_b", "page3/eyeliner3/2.png", 362, 442, 28, 66, 219},
    {"_3_3_a", "page3/eyeliner4/1.png", 470, 571, 28, 66, 219},
    {"_3_3_b", "page3/eyeliner4/2.png", 470, 571, 28, 66, 219},
    {"_4_0_a", "page4/eyeshadowSinge/1.png", 106, 136, 42, 82, 79},
    {"_4_0_b", "page4/eyeshadowSinge/2.png", 31, 53, 45, 153, 95},
    {"_4_1_a", "page4/eyeshadowMulti/1.png", 247, 305, 42, 82, 79},
    {"_4_1_b", "page4/eyeshadowMulti/2.png", 173, 223, 45, 153, 95},
    {"_4_2_a", "page4/eyeshadowMultiother/1.png", 388, 474, 42, 82, 79},
    {"_4_2_b", "page4/eyeshadowMultiother/2.png", 313, 392, 45, 153, 95},
    {"_4_3_a", "page4/starlight_eyeshadow/1.png", 529, 644, 42, 82, 79},
    {"_4_3_b", "page4/starlight_eyeshadow/2.png", 454, 561, 45, 154, 95},
    {"_5_0_a", "page5/mascara_bottle/1.png", 131, 162, 31, 46, 190},
    {"_5_1_a", "page5/mascara1/1.png", 240, 293, 29, 45, 196},
    {"_5_2_a", "page5/mascara2/1.png", 319, 388, 29, 45, 199},
    {"_5_3_a", "page5/mascara3/1.png", 398, 483, 29, 45, 196},
    {"_5_4_a", "page5/mascara4/1.png", 477, 578, 29, 45, 199},
    {"_6_0_a", "page6/blush1/1.png", 66, 91, 32, 112, 147},
    {"_6_1_a", "page6/blush2/1.png", 168, 213, 32, 112, 147},
    {"_6_2_a", "page6/blush3/1.png", 269, 334, 34, 112, 145},
    {"_6_3_a", "page6/blush4/1.png", 370, 456, 33, 112, 147},
    {"_6_4_a", "page6/starlight/1.png", 469, 575, 32, 112, 150},
    {"_7_0_a", "page7/lipstick1/1.png", 71, 93, 31, 68, 201},
    {"_7_0_b", "page7/lipstick1/2.png", 137, 172, 31, 68, 201},
    {"_7_0_c", "page7/lipstick1/3.png", 204, 252, 31, 68, 200},
    {"_7_0_d", "page7/lipstick1/4.png", 270, 331, 31, 68, 201},
    {"_7_0_e", "page7/lipstick1/5.png", 336, 410, 31, 68, 201},
    {"_7_0_f", "page7/lipstick1/6.png", 401, 489, 31, 68, 201},
    {"_7_0_g", "page7/lipstick1/7.png", 468, 569, 31, 68, 201},
    {"_7_0_h", "page7/lipstick1/8.png", 534, 648, 31, 68, 215},
    {"_8_0_a", "page8/lipstick1/1.png", 71, 93, 31, 68, 201},
    {"_8_0_b", "page8/lipstick1/2.png", 137, 172, 31, 68, 201},
    {"_8_0_c", "page8/lipstick1/3.png", 203, 251, 31, 68, 201},
    {"_8_0_d", "page8/lipstick1/4.png", 269, 330, 31, 68, 201},
    {"_8_0_e", "page8/lipstick1/5.png", 336, 410, 31, 68, 201},
    {"_8_0_f", "page8/lipstick1/6.png", 401, 489, 31, 68, 201},
    {"_8_0_g", "page8/lipstick1/7.png", 467, 568, 31, 68, 201},
    {"_8_0_h", "page8/lipstick1/8.png", 533, 647, 31, 68, 215},
    {"_9_0_a", "page9/earring/1.png", 5, 36, 44, 299, 228},
    {"_9_1_a", "page9/headwear/1.png", 346, 435, 29, 192, 168},
};
// clang-format on

class BenchLayoutTables : public KitTest, public ::testing::WithParamInterface<Device> {
  protected:
    // startAs loads the data module for the device under test and sets the column that pick2
    // reads, so both must have happened before a test body touches the tables.
    void SetUp() override {
        KitTest::SetUp();
        startAs(GetParam());
    }

    // Checks both directions at once: the sizes agree and each expected key is present, so, the
    // expected keys being distinct, the table holds no record beyond them. The folder is passed in
    // because the rows give only the part of the picture path after it.
    void expectTable(const data::Table& table, const std::string& folder,
                     const std::vector<Expected>& records) {
        // A wrong size is reported without stopping, so that the loop can still name the record
        // that is absent.
        EXPECT_EQ(table.size(), records.size());
        for (const Expected& e : records) {
            SCOPED_TRACE(e.key);
            // Indexing a table with an absent key throws, so the presence check has to come first.
            // A failure here leaves only this helper; the caller goes on to the next table.
            ASSERT_TRUE(table.has(e.key));
            const data::Table& r = table[e.key];
            const std::string image = folder + e.picture;
            // The iPad value counts in column 2 alone: _1_0_a is expected at 16 on both iPhones
            // and Android, and at 42 on the iPad.
            EXPECT_EQ(r.number("x"), pick2(e.xIphone, e.xIpad));
            EXPECT_EQ(r.number("y"), e.y);
            EXPECT_EQ(r.number("width"), e.width);
            EXPECT_EQ(r.number("height"), e.height);
            EXPECT_EQ(r.number("focus_x"), 0);
            // The focus is the point at x 0 and y equal to the height, for instance (0, 167) for
            // _1_0_a, so a changed height must move the focus with it.
            EXPECT_EQ(r.number("focus_y"), e.height);
            EXPECT_EQ(r.text("image"), image);
            // Everything after the last slash is replaced: page2/brush/1a.png gives a format
            // ending in page2/brush/%d.png. The variant letter is lost, so records _2_1_a and
            // _2_1_b expect the same format.
            EXPECT_EQ(r.text("format"), image.substr(0, image.rfind('/') + 1) + "%d.png");
            EXPECT_EQ(r.text("path"), "");
            EXPECT_EQ(r.text("iconFormat"), "");
            EXPECT_EQ(r.number("numItems"), 0);
        }
    }
};

// The 25 spa rows and 52 makeup rows are checked in one test, so one device run covers both
// tables. A record added to the data needs a row here, or the size check fails.
TEST_P(BenchLayoutTables, EveryRecordOnEveryDevice) {
    expectTable(database::spa_bench, "images/spa/bench/", {std::begin(kSpa), std::end(kSpa)});
    expectTable(database::makeup_bench, "images/makeup/bench/",
                {std::begin(kMakeup), std::end(kMakeup)});
}

// The absent keys lie just past existing ones: spa page 1 ends at _1_2_a and makeup page 9 at
// _9_1_a.
TEST_P(BenchLayoutTables, TheBottleStartsLeftOfItsPageAndMissingKeysGiveNothing) {
    // This is the one record with a negative x, -11 on phones and -1 on the iPad, so a loader that
    // clamped x at zero would show up here.
    EXPECT_LT(database::makeup_bench["_2_0_a"].number("x"), 0);
    EXPECT_FALSE(database::spa_bench.has("_1_3_a"));
    EXPECT_FALSE(database::makeup_bench.has("_9_2_a"));
    // _7_0_a is a valid makeup key, so this also shows that the two tables do not share keys. The
    // cast discards the result, as only the exception matters.
    EXPECT_THROW((void)database::spa_bench["_7_0_a"], std::runtime_error);
}

// Runs both tests once for each entry of kDevices. deviceName supplies the last part of the test
// name, so the names there must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Devices, BenchLayoutTables, ::testing::ValuesIn(kit_test::kDevices),
                         kit_test::deviceName);

}  // namespace
