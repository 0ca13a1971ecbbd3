// database_spa: spa_bench, the pictures of the spa's tool bench at their page
// positions. The iPad x of each record stretches the iPhone layout's picture centres
// from the 640-point canvas to the 768-point one.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

data::Table spa_bench("spa_bench");

namespace {

void buildSpaBench() {
    spa_bench = data::Table("spa_bench");
    addBenchRecords(spa_bench, "images/spa/bench/",
                    {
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
                    });
}

// The shower as it is held: a long hose below its head. Shorter than the iPhone 4
// screen, so that the held shower fits the bounds it is kept in there.
void buildHeldShower() {
    addRecord(images.child("spa").child("bench"), "picked_shower", 0, 0, 130, 850,
              "images/spa/bench/page1/showers/2.png");
}

const bool registered = addBuilder("database_spa", 20, buildSpaBench);
const bool registeredShower = addBuilder("images.spa.bench", 20, buildHeldShower);

}  // namespace

}  // namespace database
