// The spotlight choosers' browsing: forward and backward steps with their plates and
// voices, the swipe's thresholds (one step a touch), the arrows' pause, and which
// touches never swipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "SpotlightFixture.h"
#include "layers/ButtonLayer.h"

namespace spotlight_test {

namespace {

using spotlight::kLeftArrowTag;
using spotlight::kPlateTag;
using spotlight::kRightArrowTag;

// Each test runs once for every entry of kLooks, so nothing here may depend on one look's
// threshold or pause.
class SpotlightSteps : public SpotlightTest, public ::testing::WithParamInterface<Look> {
  protected:
    // Checks that the parts of a choice agree: the one girl shown, id1 counting from 0, id2 as its
    // mirror, and the plate. For choice 3 that means id1 2 and id2 mirrorOf(2).
    void expectShown(int n) {
        SCOPED_TRACE("choice " + std::to_string(n));
        EXPECT_EQ(shownModels(), std::vector<int>{n});
        EXPECT_EQ(layer()->id1(), n - 1);
        EXPECT_EQ(layer()->id2(), spotlight::mirrorOf(n - 1));
        EXPECT_EQ(platePicture(), plateOf(n));
    }
};

TEST_P(SpotlightSteps, ForwardAndBackwardWalkTheFourWithTheirPlatesAndVoices) {
    enter(GetParam());
    // The opening has ended by then, so its own voice and plate cannot mix with those of the
    // steps.
    at(1.2);
    expectShown(1);
    for (int n : {2, 3, 4, 1}) {
        // Counted before the step because earlier steps may already have played this voice; only
        // the increase by one matters.
        const int voices = audioCalls(voiceOf(n));
        layer()->forward();
        expectShown(n);
        EXPECT_EQ(audioCalls(voiceOf(n)), voices + 1);
    }
    // Starts from choice 1, so the first backward step already wraps round to 4.
    for (int n : {4, 3, 2, 1}) {
        const int voices = audioCalls(voiceOf(n));
        layer()->backward();
        expectShown(n);
        EXPECT_EQ(audioCalls(voiceOf(n)), voices + 1);
    }
}

TEST_P(SpotlightSteps, ATouchMakesOneStepHoweverFarItGoes) {
    enter(GetParam());
    at(1.2);
    const engine::Vec2 s = stage();
    // The first move, 200 to the right, is past every look's threshold and steps forward. The
    // later moves of the same touch cross it again both ways and must change nothing.
    swipe(s, {{s.x + 200, s.y}, {s.x - 200, s.y}, {s.x + 200, s.y}});
    EXPECT_EQ(layer()->id1(), 1);
    // A new touch may step again: its first move goes left and brings id1 from 1 back to 0.
    swipe(s, {{s.x - 200, s.y}, {s.x + 200, s.y}});
    EXPECT_EQ(layer()->id1(), 0);
}

TEST_P(SpotlightSteps, TouchesBegunOnAnArrowOrTheShownPlateNeverSwipe) {
    enter(GetParam());
    at(1.2);
    // The left arrow's own step, and no forward swipe on top.
    const engine::Vec2 left = centreOf(child(kLeftArrowTag));
    // The drag goes right on purpose. The left arrow alone takes id1 from 0 to 3, while an added
    // forward swipe would bring it back to 0.
    swipe(left, {{left.x + 300, left.y}});
    // The arrow's step comes on a later frame, so time has to pass before id1 is read.
    advanceBy(0.3);
    EXPECT_EQ(layer()->id1(), 3);
    // The plate chooses as the touch begins; the move steps nothing.
    const engine::Vec2 plate = centreOf(child(kPlateTag));
    swipe(plate, {{plate.x + 300, plate.y}});
    EXPECT_EQ(layer()->id1(), 3);
    // The stored choice counts from 1, so id1 3 is recorded as 4.
    EXPECT_EQ(chosen(), 4);
}

TEST_P(SpotlightSteps, AnArrowStepsOnTheNextFrameASwipeAtOnce) {
    enter(GetParam());
    at(1.2);
    auto* arrow = dynamic_cast<ButtonLayer*>(child(kRightArrowTag));
    ASSERT_NE(arrow, nullptr);
    // Calls the handler directly, so the only delay measured is between the click and the step.
    arrow->clickHandler(arrow);
    EXPECT_EQ(layer()->id1(), 0);
    step();
    EXPECT_EQ(layer()->id1(), 1);

    // The touch is sent in parts instead of through swipe, so id1 can be read right after the move
    // with no frame in between.
    const engine::Vec2 s = stage();
    press(s);
    step();
    move({s.x - 150, s.y});
    EXPECT_EQ(layer()->id1(), 0) << "before any step";
    release({s.x - 150, s.y});
}

INSTANTIATE_TEST_SUITE_P(Looks, SpotlightSteps, ::testing::ValuesIn(kLooks),
                         test_names::ByCaseName());

// --- thresholds ------------------------------------------------------------------------------

struct SwipeCase {
    const char* name;
    const Look* look;
    // The distance of the single move. dy is there to show that vertical movement counts for
    // nothing, even at 300.
    double dx, dy;
    int id1;  // after the touch, from 0
};
void PrintTo(const SwipeCase& c, std::ostream* out) {
    *out << c.name;
}

class SpotlightSwipe : public SpotlightTest, public ::testing::WithParamInterface<SwipeCase> {};

// A move of exactly the threshold does nothing: the spotlight stays at 50 and steps at 51, the
// growing look at 100 and 101. In the beams and partner looks a single unit is enough. Left from 0
// wraps to 3.
TEST_P(SpotlightSwipe, OnlyAMoveStrictlyPastTheThresholdAlongXSteps) {
    const SwipeCase& c = GetParam();
    enter(*c.look);
    at(1.2);
    const engine::Vec2 s = stage();
    swipe(s, {{s.x + c.dx, s.y + c.dy}});
    EXPECT_EQ(layer()->id1(), c.id1);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SpotlightSwipe,
                         ::testing::Values(SwipeCase{"spotlight_right_50", &kSpotlight, 50, 0, 0},
                                           SwipeCase{"spotlight_right_51", &kSpotlight, 51, 0, 1},
                                           SwipeCase{"spotlight_left_50", &kSpotlight, -50, 0, 0},
                                           SwipeCase{"spotlight_left_51", &kSpotlight, -51, 0, 3},
                                           SwipeCase{"spotlight_up_300", &kSpotlight, 0, 300, 0},
                                           SwipeCase{"growing_right_100", &kGrowing, 100, 0, 0},
                                           SwipeCase{"growing_right_101", &kGrowing, 101, 0, 1},
                                           SwipeCase{"growing_left_101", &kGrowing, -101, 0, 3},
                                           SwipeCase{"beams_still", &kBeams, 0, 0, 0},
                                           SwipeCase{"beams_up_300", &kBeams, 0, 300, 0},
                                           SwipeCase{"beams_right_1", &kBeams, 1, 0, 1},
                                           SwipeCase{"beams_left_1", &kBeams, -1, 0, 3},
                                           SwipeCase{"partner_still", &kPartner, 0, -200, 0},
                                           SwipeCase{"partner_right_1", &kPartner, 1, 0, 1},
                                           SwipeCase{"partner_left_1", &kPartner, -1, 0, 3}),
                         test_names::ByCaseName());

// --- the arrows' pause -----------------------------------------------------------------------

TEST_F(SpotlightTest, WithAPauseASecondTapWithinASecondIsASwipeTouch) {
    enter(kSpotlight);
    at(1.2);
    clickArrow(kRightArrowTag);
    EXPECT_EQ(layer()->id1(), 1);
    // 0.25 s after the release: the arrow takes no touch, the root does.
    clickArrow(kRightArrowTag);
    // Still 1: the tap reached the root instead of the arrow, and a touch without movement is no
    // swipe.
    EXPECT_EQ(layer()->id1(), 1);
    const engine::Vec2 right = centreOf(child(kRightArrowTag));
    // 60 is just past this look's threshold of 50, and leftward, so it steps back from 1 to 0
    // although it begins on the right arrow.
    swipe(right, {{right.x - 60, right.y}});
    EXPECT_EQ(layer()->id1(), 0) << "a backward swipe";
    // Outlasts the pause of a second, after which the same tap steps again.
    advanceBy(1.1);
    clickArrow(kRightArrowTag);
    EXPECT_EQ(layer()->id1(), 1) << "the arrow answers again";
}

TEST_F(SpotlightTest, WithoutAPauseQuickTapsEachStep) {
    enter(kEarlier);
    at(1.2);
    // The same quick taps as in the test above, but in the look without a pause each of them
    // counts, taking id1 to 1, 2 and 3.
    for (int n = 1; n <= 3; ++n) {
        clickArrow(kRightArrowTag);
        EXPECT_EQ(layer()->id1(), n);
    }
}

TEST_F(SpotlightTest, WhileThePlateIsHiddenATouchOnItsPlaceIsASwipe) {
    enter(kSpotlight);
    // Well before the plate comes on at one second.
    at(0.3);
    // A marker value: had the touch chosen anything, girl 1 or 2 would have been recorded and the
    // 3 lost.
    chosen() = 3;
    const engine::Vec2 plate = centreOf(child(kPlateTag));
    swipe(plate, {{plate.x + 60, plate.y}});
    EXPECT_EQ(layer()->id1(), 1);
    EXPECT_EQ(chosen(), 3) << "nothing chosen";
    EXPECT_TRUE(rootTakesTouches());
}

}  // namespace

}  // namespace spotlight_test
