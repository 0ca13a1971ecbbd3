// database_makeup: makeup_bench, the pictures of the makeup station's tool bench at
// their page positions. Page 3 and 4 slots hold two tools each (a liner holder and its
// pen, an applicator and its palette); the eight lipsticks of pages 7 and 8 share slot 0.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

// Fills one table with the picture, place and size of each tool at the makeup station, keyed by
// page, slot and variant letter. Nothing is placed at start-up: the file only registers its
// builder, and the data module's load() runs it later, if the live form of database_makeup is the
// one selected. The builder then replaces the table and hands the rows to addBenchRecords with the
// folder their pictures share. When the earlier form is selected instead, its own builder leaves
// this table empty, so a reader has to cope with finding no records.
data::Table makeup_bench("makeup_bench");

namespace {

// A row holds the key, the picture under the shared folder, the iPhone x, the iPad x, y, width and
// height. Both x values are written out, so moving a tool means changing the two together. The
// iPad value comes from scaling the picture's centre by 768/640: the pupil box at 393, 223 wide,
// has its centre at 504.5, which becomes 605.4, and taking off 111.5 gives 494.
void buildMakeupBench() {
    // Starting from a fresh table keeps a second load() from building on top of the records of the
    // first.
    makeup_bench = data::Table("makeup_bench");
    // Variants of one slot may share a rectangle or have their own. On page 3 a and b have equal
    // numbers, so the pen lies exactly over its holder and both rows must move together. On page 4
    // they differ: _4_0_a spans x 106 to 188 and _4_0_b 31 to 184 on the iPhone, so the two
    // pictures overlap without lining up.
    addBenchRecords(makeup_bench, "images/makeup/bench/",
                    {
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
                    });
}

// Rank 20 runs this after the builders of rank 10. The earlier form's file registers another
// default builder under the same name and rank, and the order of those two depends on which file
// was initialised first, so neither may rely on the other's table.
const bool registered = addBuilder("database_makeup", 20, buildMakeupBench);

}  // namespace

}  // namespace database
