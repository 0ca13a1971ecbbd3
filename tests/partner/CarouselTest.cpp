// The carousels' law: where the pictures stand at an angle of 0 on each device class,
// their depth, the quarter turns (overlapping on one shared angle), the swipe, and the
// earlier partner carousel's automatic turn and swapped arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../common/TestNames.h"
#include "CarouselFixture.h"
#include "core/GameState.h"
#include "layers/ButtonLayer.h"

namespace carousel_test {

namespace {

using carousel::kLeftArrowTag;
using carousel::kRightArrowTag;

// --- the carousel point ---------------------------------------------------------------------

struct EllipseCase {
    // A case is named for the chooser that uses these half-axes; the name also labels the
    // generated test.
    const char* name;
    // Half the width and half the height of the ellipse, centred on the origin.
    double a, b;
    engine::Vec2 back, front;  // the points used for 90 and 270 degrees
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EllipseCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const EllipseCase& c, std::ostream* out) {
    *out << c.name;
}

class CarouselPoint : public ::testing::TestWithParam<EllipseCase> {};

// The angle is the direction of a ray from the centre, not the parameter of the ellipse. For
// half-axes 150 and 50 the expected x of -0.87 at 90 degrees is where the ray at 91 degrees cuts
// the ellipse: 7500 / sqrt(50² + 150² · tan²91°) = 0.87. Scaling the cosine, 150 · cos 91°, would
// give -2.62.
TEST_P(CarouselPoint, StraightUpAndDownADegreeBesideStandsIn) {
    const EllipseCase& c = GetParam();
    for (int degrees : {90, 450, -270}) {
        const engine::Vec2 p = carousel::caculate(c.a, c.b, degrees);
        EXPECT_NEAR(p.x, c.back.x, 0.01) << degrees;
        EXPECT_NEAR(p.y, c.back.y, 0.01) << degrees;
    }
    const engine::Vec2 p = carousel::caculate(c.a, c.b, 270);
    // The tolerance is 0.01 because the table holds its points rounded to two decimals.
    EXPECT_NEAR(p.x, c.front.x, 0.01);
    EXPECT_NEAR(p.y, c.front.y, 0.01);
    // Right, left, and every other whole degree lies on the ellipse.
    EXPECT_NEAR(carousel::caculate(c.a, c.b, 0).x, c.a, 1e-9);
    EXPECT_NEAR(carousel::caculate(c.a, c.b, 180).x, -c.a, 1e-9);
    for (int degrees = 0; degrees < 360; ++degrees) {
        const engine::Vec2 q = carousel::caculate(c.a, c.b, degrees);
        EXPECT_NEAR(q.x * q.x / (c.a * c.a) + q.y * q.y / (c.b * c.b), 1, 1e-9) << degrees;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ellipses, CarouselPoint,
    ::testing::Values(EllipseCase{"partner", 150, 50, {-0.87, 49.99}, {0.87, -49.99}},
                      EllipseCase{"girls", 160, 65, {-1.13, 65.00}, {1.13, -65.00}},
                      EllipseCase{"earlier", 100, 100, {-1.75, 99.98}, {1.75, -99.98}}),
    test_names::ByCaseName());

// --- places at the start -----------------------------------------------------------------------

using PlaceCase = chooser_test::LookOnDevice<Look>;

// CarouselTest already is a gtest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class CarouselPlaces : public CarouselTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(CarouselPlaces, PicturesStandOnTheEllipseAtAnAngleOfZero) {
    const PlaceCase& c = GetParam();
    enter(*c.look, *c.device);
    // The loop below calls the layer, so a missing one has to end the test here.
    ASSERT_NE(layer(), nullptr);
    for (int n = 1; n <= 4; ++n) {
        // Corners are stored by device column and then by picture, counted from 0, while pictures
        // and their tags count from 1.
        const engine::Vec2 want = c.look->corners[c.device->column][n - 1];
        const engine::Vec2 got = bottomLeftOf(child(n));
        EXPECT_NEAR(got.x, want.x, 0.01) << "picture " << n;
        EXPECT_NEAR(got.y, want.y, 0.01) << "picture " << n;
        // The layer's own calculation has to agree with where the node was really put, far more
        // closely than the rounded table can tell.
        EXPECT_NEAR(layer()->cornerOf(n).x, got.x, 1e-9) << "picture " << n;
    }
    // The layout's depths hold until the first step: front, sides, back.
    EXPECT_EQ(child(1)->getLocalZOrder(), 50);
    EXPECT_EQ(child(2)->getLocalZOrder(), 40);
    EXPECT_EQ(child(3)->getLocalZOrder(), 30);
    EXPECT_EQ(child(4)->getLocalZOrder(), 40);
    EXPECT_EQ(platePicture(), plateOf(1));
}

// The names become parts of gtest names, so they must be unique and use letters, digits and
// underscores.
const PlaceCase kPlaceCases[] = {
    {"partner_iphone4", &kPartner, &home_test::kIphone4},
    {"partner_iphone5", &kPartner, &home_test::kIphone5},
    {"partner_ipad", &kPartner, &home_test::kIpad},
    {"partner_android", &kPartner, &home_test::kAndroid},
    {"girls_iphone4", &kGirls, &home_test::kIphone4},
    {"girls_iphone5", &kGirls, &home_test::kIphone5},
    {"girls_ipad", &kGirls, &home_test::kIpad},
    {"earlier_iphone4", &kEarlier, &home_test::kIphone4},
    {"earlier_iphone5", &kEarlier, &home_test::kIphone5},
    {"earlier_ipad", &kEarlier, &home_test::kIpad},
};
INSTANTIATE_TEST_SUITE_P(LooksAndDevices, CarouselPlaces, ::testing::ValuesIn(kPlaceCases),
                         test_names::ByCaseName());

// --- turns
// -----------------------------------------------------------------------------------------

TEST_F(CarouselTest, TheRightArrowBringsPictureTwoToTheFrontInAQuarterTurn) {
    // With no device given, the chooser runs on the one in column 1, which is why the end of this
    // test compares with corners[1].
    enter(kPartner);
    at(0.6);
    // The count is taken before the click, so that the check sees just the one voice this turn
    // adds.
    const int b2 = audioCalls(voiceOf(2));
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    // Front, plate and voice change as the turn starts, before the first step.
    EXPECT_EQ(front(), 1);
    EXPECT_EQ(platePicture(), plateOf(2));
    EXPECT_EQ(audioCalls(voiceOf(2)), b2 + 1);
    EXPECT_EQ(angle(), 0);
    EXPECT_EQ(inFront(), 1);

    const double started = now();
    // Counts degrees, not frames: at 1/60 s a frame, 0.45 s is 27 frames, so the 90 degrees pass
    // at three or four a frame.
    int steps = 0;
    // The one-second limit turns a stuck turn into a failed check instead of an endless loop.
    for (int last = angle(); angle() != 270 && now() < started + 1; last = angle()) {
        engine::Director::instance().step();
        // The angle falls and wraps below 0. Adding 360 keeps the difference positive: from 0 to
        // 359 it is (0 - 359 + 360) % 360 = 1.
        steps += (last - angle() + 360) % 360;
        // Until the angle first moves, the pictures keep the layout's depths, which do not follow
        // this formula.
        if (angle() != last) {
            // Each step sets every picture's depth from its new height.
            for (int n = 1; n <= 4; ++n)
                EXPECT_EQ(child(n)->getLocalZOrder(),
                          static_cast<int>(std::floor(500 - bottomLeftOf(child(n)).y)));
        }
    }
    // A turn the long way round would add up to 270 here.
    EXPECT_EQ(steps, 90) << "one degree a step";
    EXPECT_NEAR(now() - started, 0.45, 2.0 / 60);
    settle();
    EXPECT_EQ(angle(), 270);
    EXPECT_EQ(inFront(), 2);
    EXPECT_EQ(front(), 1);
    // The front picture stands where picture 1 stood.
    EXPECT_NEAR(bottomLeftOf(child(2)).x, kPartner.corners[1][0].x, 0.01);
    EXPECT_NEAR(bottomLeftOf(child(2)).y, kPartner.corners[1][0].y, 0.01);
}

// The picture in front goes 2, 3, 4, 1, and the angle goes 270, 180, 90, 0; it wraps and does not
// pile up to -360.
TEST_F(CarouselTest, FourRightTurnsComeBackToTheStart) {
    enter(kPartner);
    at(0.6);
    for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_TRUE(clickArrow(kRightArrowTag));
        settle();
        EXPECT_EQ(inFront(), turn % 4 + 1);
    }
    EXPECT_EQ(angle(), 0);
    // front() counts from 0 and inFront() from 1, so picture 1 is 0 in one and 1 in the other.
    EXPECT_EQ(front(), 0);
    EXPECT_EQ(platePicture(), plateOf(1));
}

TEST_F(CarouselTest, TheLeftArrowBringsPictureFour) {
    enter(kPartner);
    at(0.6);
    ASSERT_TRUE(clickArrow(kLeftArrowTag));
    // Going left from 0 wraps to 3, the index of picture 4.
    EXPECT_EQ(front(), 3);
    EXPECT_EQ(audioCalls(voiceOf(4)), 1);
    settle();
    // A left turn raises the angle, where a right turn lowers it.
    EXPECT_EQ(angle(), 90);
    EXPECT_EQ(inFront(), 4);
}

// Each click moves the front index at once, while its turn adds its own 90 degrees to the shared
// angle. Turns therefore neither wait for nor replace one another, and the end angle is the sum of
// the clicks.
TEST_F(CarouselTest, TurnsOverlapOnOneAngle) {
    enter(kPartner);
    at(0.6);
    // Two quick clicks the same way: half a turn, the front moved by two.
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    EXPECT_EQ(front(), 2);
    EXPECT_EQ(platePicture(), plateOf(3));
    settle();
    EXPECT_EQ(angle(), 180);
    EXPECT_EQ(inFront(), 3);

    // A right and a left click in quick succession cancel out.
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    // The index goes 2, 3, 2 and the angle ends at 180 - 90 + 90.
    ASSERT_TRUE(clickArrow(kLeftArrowTag));
    settle();
    EXPECT_EQ(angle(), 180);
    EXPECT_EQ(front(), 2);
    EXPECT_EQ(inFront(), 3);
}

class CarouselEachLook : public CarouselTest, public ::testing::WithParamInterface<Look> {};

TEST_P(CarouselEachLook, AQuarterTurnTakesNinetySteps) {
    enter(GetParam());
    at(0.6);
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    // A right arrow that brings picture 2 (index 1) lowers the angle from 0 to 270; in a look with
    // swapped arrows it brings picture 4 and raises the angle to 90.
    const int target = GetParam().frontAfterRightArrow == 1 ? 270 : 90;
    const double started = now();
    while (angle() != target && now() < started + 2) engine::Director::instance().step();
    EXPECT_NEAR(now() - started, GetParam().quarterSeconds, 2.0 / 60);
    EXPECT_EQ(front(), GetParam().frontAfterRightArrow);
}

// --- swipes
// -----------------------------------------------------------------------------------------

class CarouselSwipe : public CarouselTest, public ::testing::WithParamInterface<Look> {};

// A swipe is refused while the layer has anything pending or turning, unlike an arrow click, whose
// turn may overlap a running one.
TEST_P(CarouselSwipe, AnySidewaysMoveTurnsOnceWhenNothingRuns) {
    enter(GetParam());
    const engine::Vec2 from{320, 300};
    // During the opening's first 0.5 s its pending call counts: nothing turns.
    at(0.3);
    swipe(from, {300, 300});
    EXPECT_EQ(front(), 0);

    at(0.6);
    swipe(from, {from.x, from.y + 200});
    EXPECT_EQ(front(), 0) << "a vertical drag turns nothing";

    // There is no minimum distance: a single point sideways is enough.
    swipe(from, {from.x - 1, from.y});
    EXPECT_EQ(front(), 1) << "one point to the left brings the right picture";
    // During the turn a swipe turns nothing, and one touch turns once at most.
    advanceBy(0.1);
    swipe(from, {from.x + 50, from.y});
    EXPECT_EQ(front(), 1);
    settle();
    // The touch is played by hand here, so that several moves fall within one press.
    press(from);
    engine::Director::instance().step();
    // This first move decides the direction. The later ones, even the one back past the starting
    // point, belong to the same touch and are ignored.
    move({from.x + 1, from.y});
    move({from.x + 60, from.y});
    move({from.x - 60, from.y});
    release({from.x - 60, from.y});
    EXPECT_EQ(front(), 0) << "to the right brings the left picture, once";
    settle();
    // The swipe to the left took the angle to 270 and the one to the right brought it through 360
    // back to 0.
    EXPECT_EQ(angle(), 0);
}

// The earlier carousel is left out because it does not react to swipes; it has its own test below.
INSTANTIATE_TEST_SUITE_P(Looks, CarouselSwipe, ::testing::Values(kPartner, kGirls),
                         test_names::ByCaseName());

TEST_F(CarouselTest, TheEarlierCarouselHasNoSwipeAndItsPicturesTakeTouches) {
    enter(kEarlier);
    at(0.6);
    swipe({320, 800}, {200, 800});
    EXPECT_EQ(front(), 0);
    const auto responders = layer()->getTouchResponders();
    for (int n = 1; n <= 4; ++n) {
        auto* picture = dynamic_cast<Layer*>(child(n));
        // A picture that is not a Layer could not take touches, and the next lines dereference it.
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(std::find(responders.begin(), responders.end(), picture), responders.end());
        EXPECT_EQ(picture->getTouchPriority(), 10);
    }
    tap(centreOf(child(1)));
    // The picture takes the tap and does nothing with it, so the front must not move.
    EXPECT_EQ(front(), 0) << "taken, and nothing happens";
    EXPECT_TRUE(rootTakesTouches());
}

// With the pictures out of the responder list, a press on one of them can reach the root and
// become a swipe.
TEST_F(CarouselTest, ThePartnerCarouselsPicturesTakeNoTouch) {
    enter(kPartner);
    const auto responders = layer()->getTouchResponders();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(std::find(responders.begin(), responders.end(), dynamic_cast<Layer*>(child(n))),
                  responders.end());
    EXPECT_EQ(responders.size(), 3u) << "the plate and the two arrows";
    EXPECT_EQ(responders.front(), child(carousel::kPlateTag)) << "the plate is asked first";
}

// --- the earlier carousel's automatic turn
// ---------------------------------------------------------

TEST_F(CarouselTest, TheEarlierCarouselTurnsByItselfEveryOneAndAHalfSeconds) {
    // The automatic turn steps the front index down: 0, then 3 at 1.5 s, 2 at 3 s and 1 at 4.5 s.
    // The checks stand 0.05 s to either side of these times.
    enter(kEarlier);
    at(1.45);
    EXPECT_EQ(front(), 0);
    EXPECT_NE(layer()->getActionByTag(carousel::kAutomaticTurnTag), nullptr);
    at(1.55);
    EXPECT_EQ(front(), 3) << "picture 4 starts to come to the front";
    EXPECT_EQ(platePicture(), plateOf(4));
    EXPECT_EQ(audioCalls(voiceOf(4)), 1);
    // Read before 3 s, so that the first opening voice is already counted and the second shows as
    // one more.
    const int b1 = audioCalls(voiceOf(1));
    at(2.5);
    // The turn that began at 1.5 s has ended, and the next is not due until 3 s.
    EXPECT_EQ(angle(), 90);
    at(3.05);
    EXPECT_EQ(front(), 2);
    EXPECT_EQ(audioCalls(voiceOf(3)), 1);
    EXPECT_EQ(audioCalls(voiceOf(1)), b1 + 1) << "the second opening voice, at 3 s";
    at(4.55);
    EXPECT_EQ(front(), 1);
}

TEST_F(CarouselTest, AnArrowStopsTheAutomaticTurnForGoodWhileBothTurnsEnd) {
    enter(kEarlier);
    // 0.2 s into the first automatic turn, so the arrow's turn overlaps it.
    at(1.7);
    ASSERT_EQ(front(), 3);
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    EXPECT_EQ(layer()->getActionByTag(carousel::kAutomaticTurnTag), nullptr);
    // The right arrow here goes the same way as the automatic turn, from index 3 to 2, so the
    // angles add up to 90 + 90 = 180.
    EXPECT_EQ(front(), 2);
    // Long enough for the automatic turns due at 3 and 4.5 s to have shown themselves, had the
    // action gone on.
    at(6);
    EXPECT_EQ(front(), 2);
    EXPECT_EQ(angle(), 180) << "the running turn and the arrow's both ran to their end";
    EXPECT_EQ(inFront(), 3);
}

TEST_F(CarouselTest, ThePlateStopsTheAutomaticTurnWhileItsTurnEnds) {
    enter(kEarlier);
    at(1.7);
    ASSERT_EQ(front(), 3);
    touchPlate();
    EXPECT_EQ(layer()->getActionByTag(carousel::kAutomaticTurnTag), nullptr);
    // The plate takes the picture the front index already names, 3 + 1 = 4, although its turn is
    // still running.
    EXPECT_EQ(G::characterId, 4);
    // The scene changes 1.0 s after the touch; the running turn ends before that.
    at(2.6);
    EXPECT_EQ(angle(), 90);
    EXPECT_EQ(front(), 3);
}

TEST_F(CarouselTest, TheEarlierCarouselsArrowsAreSwapped) {
    enter(kEarlier);
    at(0.6);
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    settle();
    EXPECT_EQ(inFront(), 4);
    ASSERT_TRUE(clickArrow(kLeftArrowTag));
    ASSERT_TRUE(clickArrow(kLeftArrowTag));
    // Two clicks on the left arrow take the index from 3 through 0 to 1, which is picture 2.
    settle();
    EXPECT_EQ(inFront(), 2);
    EXPECT_EQ(front(), 1);
    // The arrows' pictures are swapped too.
    auto* right = dynamic_cast<SpriteLayer*>(child(kRightArrowTag));
    EXPECT_EQ(right->getSprite()->picturePath(), G::selection["brand"][6].text("image"));
}

// --- building ---------------------------------------------------------------------------------

TEST_F(CarouselTest, ArrowsTakeThePressSoundInForceAndLeaveNoneBehind) {
    // The first entry brings the game up; the sound is set afterwards, and the scene is then built
    // a second time so that its arrows are made under it.
    enter(kPartner);
    ButtonLayer::classSettings().defaultTouchSound = "sfx/common/left over.mp3";
    runScene(kPartner.module);
    auto* arrow = dynamic_cast<ButtonLayer*>(child(kRightArrowTag));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->defaultTouchSound, "sfx/common/left over.mp3");
    EXPECT_FALSE(arrow->touchSound);
    // With no interval between clicks, two quick clicks both count, which the overlapping turns
    // depend on.
    EXPECT_EQ(arrow->minClickInterval, 0);
    // Building has to clear the class-wide sound, or buttons made later would take it over.
    EXPECT_FALSE(ButtonLayer::classSettings().defaultTouchSound);
}

TEST_P(CarouselEachLook, EnteringStartsItsSoundsAndLeavingDropsTheTextures) {
    enter(GetParam());
    EXPECT_FALSE(G::showBannerAd);
    EXPECT_TRUE(rootTakesTouches());
    // By 2 s the opening is over, so a plate that is meant to pulse has its action running.
    at(2);
    const bool pulses = child(carousel::kPlateTag)->getNumberOfRunningActions() > 0;
    EXPECT_EQ(pulses, GetParam().pulse);
    const int stops = audioCalls("stopMusic release");
    engine::Director::instance().replaceScene(recording::recordedScene("elsewhere"));
    // The replacement takes effect in a step of the director, and the old scene's exit work shows
    // up after it.
    engine::Director::instance().step();
    EXPECT_EQ(audioCalls("stopMusic release"), stops + 1);
}

INSTANTIATE_TEST_SUITE_P(Looks, CarouselEachLook, ::testing::ValuesIn(kLooks),
                         test_names::ByCaseName());

}  // namespace

}  // namespace carousel_test
