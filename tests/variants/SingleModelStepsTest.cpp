// The single-model chooser's steps: next and previous go round the four girls, an arrow
// steps on the frame after its press bounce, a swipe steps once per touch, and a touch
// that an arrow or the plate takes never swipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "SingleModelFixture.h"
#include "engine/Geometry.h"

namespace single_model_test {

namespace {

using namespace single_model;

TEST(SingleModelOrder, NextAndPreviousGoRoundAndUndoEachOther) {
    const int nexts[] = {2, 3, 4, 1};
    const int previouses[] = {4, 1, 2, 3};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(nextOf(n), nexts[n - 1]) << n;
        EXPECT_EQ(previousOf(n), previouses[n - 1]) << n;
        EXPECT_EQ(previousOf(nextOf(n)), n) << n;
    }
}

// --- arrows --------------------------------------------------------------------------------------

struct RoundCase {
    const char* name;
    int tag;         // the arrow tapped four times
    int firstShown;  // after the first tap
};
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.name;
}

class SingleModelRounds : public SingleModelTest,
                          public ::testing::WithParamInterface<RoundCase> {};

TEST_P(SingleModelRounds, FourStepsComeBackWithEachGirlsPictureAndVoice) {
    const RoundCase& c = GetParam();
    enter();
    at(0.6);
    const engine::Size plateSize = child(kPlateTag)->getContentSize();
    int expected = 1;
    for (int tap = 1; tap <= 4; ++tap) {
        expected = c.tag == kRightArrowTag ? nextOf(expected) : previousOf(expected);
        const int voices = audioCalls(voiceOf(expected));
        clickArrow(c.tag);
        if (tap == 1) {
            EXPECT_EQ(layer()->shown(), c.firstShown);
        }
        expectShown(expected);
        EXPECT_EQ(audioCalls(voiceOf(expected)), voices + 1) << tap;
        // In place: the plate keeps its first picture's size, so its touch box too.
        EXPECT_EQ(child(kPlateTag)->getContentSize(), plateSize);
    }
    expectShown(1);
}

INSTANTIATE_TEST_SUITE_P(Arrows, SingleModelRounds,
                         ::testing::Values(RoundCase{"next", kRightArrowTag, 2},
                                           RoundCase{"previous", kLeftArrowTag, 4}),
                         test_names::ByCaseName());

TEST_F(SingleModelTest, ANextStepAndAPreviousStepComeBack) {
    enter();
    clickArrow(kRightArrowTag);
    expectShown(2);
    clickArrow(kLeftArrowTag);
    expectShown(1);
}

TEST_F(SingleModelTest, AnArrowStepsOnTheFrameAfterItsBounce) {
    enter();
    engine::Node* arrow = child(kRightArrowTag);
    const double pressed = now();
    press(centreOf(arrow));
    // The bounce: 0.1 s up to 1.2 times and 0.1 s back; its end clicks.
    while (arrow->getNumberOfRunningActions() > 0 && now() < pressed + 1) {
        EXPECT_EQ(layer()->shown(), 1) << "stepped during the bounce";
        step();
    }
    EXPECT_NEAR(now() - pressed, 0.2, 1.5 / 60);
    EXPECT_EQ(layer()->shown(), 1) << "the click's frame steps nothing yet";
    step();
    expectShown(2);
    release(centreOf(arrow));
    step();
    advanceBy(0.5);
    expectShown(2);  // the release steps nothing
}

TEST_F(SingleModelTest, RapidTapsEachStepWithoutASecondBounce) {
    enter();
    tapNode(kRightArrowTag);
    step();
    tapNode(kRightArrowTag);  // while the first bounce runs: its click comes at once
    step();
    step();
    EXPECT_EQ(layer()->shown(), 2) << "the second tap stepped on the following frame";
    advanceBy(0.3);
    expectShown(3);  // the first bounce's own click stepped too
    EXPECT_NEAR(child(kRightArrowTag)->getScale(), 1, 1e-9);
}

// --- swipes -------------------------------------------------------------------------------------

struct SwipeCase {
    const char* name;
    std::vector<engine::Vec2> moves;  // from the picture point, by these offsets
    int shown;
};
void PrintTo(const SwipeCase& c, std::ostream* out) {
    *out << c.name;
}

class SingleModelSwipes : public SingleModelTest,
                          public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SingleModelSwipes, OneTouchOnThePictureStepsAtMostOnce) {
    const SwipeCase& c = GetParam();
    enter();
    at(0.6);
    const engine::Vec2 from = onPicture();
    std::vector<engine::Vec2> moves;
    for (const engine::Vec2& by : c.moves) moves.push_back(from + by);
    swipe(from, moves);
    expectShown(c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SingleModelSwipes,
    ::testing::Values(SwipeCase{"left_brings_the_next", {{-120, 0}}, 2},
                      SwipeCase{"right_brings_the_one_before", {{120, 0}}, 4},
                      SwipeCase{"a_tiny_wobble_steps", {{-0.5, 0}}, 2},
                      SwipeCase{"on_and_back_steps_once", {{-100, 0}, {100, 0}, {-200, 0}}, 2},
                      SwipeCase{"straight_up_steps_nothing", {{0, 150}}, 1},
                      SwipeCase{"up_then_sideways_steps_once", {{0, 150}, {60, 150}}, 4},
                      SwipeCase{"no_move_steps_nothing", {}, 1}),
    test_names::ByCaseName());

TEST_F(SingleModelTest, ASecondStepNeedsANewTouch) {
    enter();
    swipe(onPicture(), {onPicture() + engine::Vec2(-50, 0)});
    swipe(onPicture(), {onPicture() + engine::Vec2(-50, 0)});
    expectShown(3);
}

TEST_F(SingleModelTest, ATouchThatBeginsOnAnArrowNeverSwipes) {
    enter();
    for (int tag : {kRightArrowTag, kLeftArrowTag}) {
        SCOPED_TRACE(tag);
        const int before = layer()->shown();
        const engine::Vec2 from = centreOf(child(tag));
        // Far along, back across the start and off the arrow: the arrow holds it all.
        swipe(from, {from + engine::Vec2(-200, 0), from + engine::Vec2(200, 0)});
        advanceBy(0.3);
        // Only the arrow's own click stepped.
        EXPECT_EQ(layer()->shown(), tag == kRightArrowTag ? nextOf(before) : previousOf(before));
    }
}

TEST_F(SingleModelTest, ATouchThatBeginsOnThePlateConfirmsAndNeverSwipes) {
    enter();
    clickArrow(kRightArrowTag);
    const engine::Vec2 from = centreOf(child(kPlateTag));
    swipe(from, {from + engine::Vec2(-200, 0), from + engine::Vec2(200, 0)});
    expectShown(2);
    EXPECT_EQ(G::characterId, 2);
}

}  // namespace

}  // namespace single_model_test
