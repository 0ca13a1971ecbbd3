// The tray's own law, with the numbers of the four-girl version: where items stand and
// which is in front (the tie rule exactly midway), how a touch moves the translation
// (bounds fixed by the first move on iOS and at the began on Android, the overall
// clamps that restart the drag), and the 0.05 s snap to the nearest mark.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "scenes/choosers/board/Tray.h"

using tray::Tray;
using tray::TrayNumbers;
using tray::TrayState;

namespace {

struct PlaceCase {
    const char* name;
    double t;
    int item;
    double x, depth;
    int z;
    double scale;
    int front;
};

// A failing case names itself in the test output.
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

const PlaceCase kPlaces[] = {
    // At rest on each mark: the item in the middle is deepest and largest.
    {"mark0_middle", 0, 3, 0, 500, 500, 0.6 + 500.0 / 1500, 3},
    {"mark0_oneAway", 0, 2, -150, 350, 350, 0.6 + 350.0 / 1500, 3},
    {"mark0_twoAway", 0, 1, -300, 200, 200, 0.6 + 200.0 / 1500, 3},
    {"mark150_middle", 150, 2, 0, 500, 500, 0.6 + 500.0 / 1500, 2},
    {"mark300_middle", 300, 1, 0, 500, 500, 0.6 + 500.0 / 1500, 1},
    {"markMinus150_threeAway", -150, 1, -450, 50, 50, 0.6 + 50.0 / 1500, 4},
    // Exactly midway two items share the depth: the earlier one is in front.
    {"midway75_earlierWins", 75, 2, -75, 425, 425, 0.6 + 425.0 / 1500, 2},
    {"midwayMinus75_earlierWins", -75, 3, -75, 425, 425, 0.6 + 425.0 / 1500, 3},
    {"before75_middleStaysAndZDropsTheFraction", 74.5, 2, -75.5, 424.5, 424, 0.6 + 424.5 / 1500, 3},
    // The drag bounds keep |x| at most 480: the smallest scale the tray ever shows.
    {"lowestClamp_farItem", 330, 4, 480, 20, 20, 0.6 + 20.0 / 1500, 1},
};

class TrayPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TrayPlaces, ItemStandsWhereTheLawPutsIt) {
    const PlaceCase& c = GetParam();
    Tray tray{TrayNumbers{}};
    tray.currentTranslation = c.t;
    const tray::ItemPlace place = tray.place(c.item);
    EXPECT_DOUBLE_EQ(place.x, c.x);
    EXPECT_DOUBLE_EQ(place.depth, c.depth);
    EXPECT_EQ(place.z, c.z);
    EXPECT_NEAR(place.scale, c.scale, 1e-12);
    EXPECT_EQ(tray.frontItem(), c.front);
}

INSTANTIATE_TEST_SUITE_P(FourGirls, TrayPlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch: began at the first x, a move to each later x.
struct DragCase {
    const char* name;
    bool android;
    double start;
    std::vector<double> xs;
    double t;          // after the last move
    double restart;    // firstTouchTranslation after the last move
    double low, high;  // the drag's bounds
};

// A failing case names itself in the test output.
void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.name;
}

const DragCase kDrags[] = {
    // Every move adds the whole displacement since the touch went down.
    {"iosRightAddsFromTouchDown", false, 0, {100, 110, 120}, 0.85 + 1.7, 100, -30, 180},
    {"heldFingerKeepsGoing", false, 0, {100, 120, 120, 120}, 1.7 * 3, 100, -30, 180},
    // On iOS the first move's direction fixes the bounds: first left, then right
    // stops 30 to the right of where it rested.
    {"iosFirstLeftThenRight", false, 0, {300, 290, 900}, 30, 900, -180, 30},
    {"iosFirstRightThenLeft", false, 0, {300, 310, -200}, -30, -200, -30, 180},
    {"iosUpOnlyCountsAsLeft", false, 0, {300, 300, 900}, 30, 900, -180, 30},
    // On Android the bounds are 1.2 intervals both ways from the began.
    {"androidLeftThenRight", true, 0, {300, 290, 900}, 51 - 0.85, 300, -180, 180},
    {"androidClampRestarts", true, 0, {0, 2200, 2300}, 180, 2300, -180, 180},
    // The overall clamps: [-180, 330] whatever the drag's own bounds.
    {"rightFrom300StopsAt330", false, 300, {0, 1000}, 330, 1000, 270, 480},
    {"leftFromMinus150StopsAtMinus180", false, -150, {1000, 0}, -180, 0, -330, -120},
};

class TrayDrags : public ::testing::TestWithParam<DragCase> {};

TEST_P(TrayDrags, TranslationFollowsTheFinger) {
    const DragCase& c = GetParam();
    Tray tray{TrayNumbers{}};
    tray.currentTranslation = c.start;
    tray.began(c.xs.front(), c.android);
    if (c.android) {
        EXPECT_DOUBLE_EQ(*tray.minTranslation, c.start - 180);
        EXPECT_DOUBLE_EQ(*tray.maxTranslation, c.start + 180);
    } else {
        EXPECT_FALSE(tray.minTranslation.has_value());
    }
    for (size_t k = 1; k < c.xs.size(); ++k) tray.moved(c.xs[k]);
    EXPECT_NEAR(tray.currentTranslation, c.t, 1e-9);
    EXPECT_DOUBLE_EQ(tray.firstTouchTranslation, c.restart);
    EXPECT_DOUBLE_EQ(*tray.minTranslation, c.low);
    EXPECT_DOUBLE_EQ(*tray.maxTranslation, c.high);
}

INSTANTIATE_TEST_SUITE_P(FourGirls, TrayDrags, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TraySnap, NearestMarkWinsAndMidwayTheLowerOne) {
    const struct {
        double t, mark;
        int middleItem;
    } cases[] = {{75, 0, 3},    {-75, -150, 4},  {75.01, 150, 2}, {225, 150, 2},
                 {330, 300, 1}, {-180, -150, 4}, {10, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        Tray tray{TrayNumbers{}};
        tray.currentTranslation = c.t;
        tray.began(0, false);
        EXPECT_EQ(tray.finished(), c.middleItem);
        EXPECT_DOUBLE_EQ(tray.targetTranslation, c.mark);
        EXPECT_EQ(tray.currentState, TrayState::Switching);
        EXPECT_FALSE(tray.minTranslation.has_value());
    }
}

TEST(TraySnap, RunsLinearlyForFiftyMillisecondsThenRests) {
    Tray tray{TrayNumbers{}};
    tray.currentTranslation = 100;
    tray.finished();  // towards 150
    tray.advance(0.025);
    EXPECT_NEAR(tray.currentTranslation, 125, 1e-9);
    EXPECT_EQ(tray.currentState, TrayState::Switching);
    tray.advance(0.02);
    EXPECT_NEAR(tray.currentTranslation, 145, 1e-9);
    tray.advance(0.02);
    EXPECT_DOUBLE_EQ(tray.currentTranslation, 150);
    EXPECT_EQ(tray.currentState, TrayState::Idle);
    tray.advance(1.0);
    EXPECT_DOUBLE_EQ(tray.currentTranslation, 150);
}

TEST(TraySnap, StillTouchSnapsBackToWhereItRests) {
    Tray tray{TrayNumbers{}};
    tray.currentTranslation = 150;
    tray.began(320, false);
    tray.moved(320);
    EXPECT_EQ(tray.finished(), 2);
    tray.advance(0.05);
    EXPECT_DOUBLE_EQ(tray.currentTranslation, 150);
    EXPECT_EQ(tray.frontItem(), 2);
}

}  // namespace
