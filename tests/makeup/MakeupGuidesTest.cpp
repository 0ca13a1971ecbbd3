// The makeup station's hints: the first-visit guides of pages 2 to 6 (their triggers,
// their timers, the poll that cuts them short on a page change, once per run) and the
// idle wiggle of the current page's key tool, which leaves a tool picked up meanwhile
// at its pick-up angle.

#include <gtest/gtest.h>

#include "MakeupFixture.h"

using namespace makeup_test;
using namespace scene_makeup;

namespace {

// Tags under which the tests look up the guides' nodes among the station's direct children.
constexpr int kFinger1 = 990005, kFinger2 = 990006, kBrowOutline = 990001, kLinerTool = 990010,
              kLinerTarget = 990002;

class MakeupGuidesTest : public MakeupTest {
  protected:
    // A node that does not exist counts as hidden, so a false result does not tell the two apart.
    // The later-visit test therefore asks for a null child itself.
    bool shown(int tag) {
        engine::Node* node = station()->getChildByTag(tag);
        return node && node->isVisible();
    }
    // Whether the finger's loop has shown it at some step within the next seconds.
    bool fingerShowsWithin(int tag, double seconds) {
        // The limit is simulated time, not a number of steps, so it holds at any frame rate. A
        // true result returns at the first visible step and leaves the rest of the time unspent; a
        // false one has used it all.
        const double end = engine::Director::instance().getTotalTime() + seconds;
        while (engine::Director::instance().getTotalTime() < end) {
            step();
            if (shown(tag)) return true;
        }
        return false;
    }
};

TEST_F(MakeupGuidesTest, BrowsGuideStartsOnPageTwoWiggleThePencilAndEndsAfterTwoSeconds) {
    openLive(kIphone5);
    settle();
    EXPECT_FALSE(shown(kBrowOutline));
    turnTo(2);
    step();
    EXPECT_TRUE(shown(kBrowOutline));
    EXPECT_TRUE(fingerShowsWithin(kFinger1, 1.0));
    EXPECT_NE(tool(2, 3)->getRotation(), 0.0) << "the first pencil wiggles";
    // Up to 1 s may have passed while waiting for the finger. Another 2 s lands beyond the guide's
    // two-second end in either case.
    advance(2.0);
    EXPECT_FALSE(shown(kBrowOutline));
    // The finger's loop also has hidden stretches, so a single look would prove little; a whole
    // second without it shows that the loop has stopped.
    EXPECT_FALSE(fingerShowsWithin(kFinger1, 1.0));
    EXPECT_DOUBLE_EQ(tool(2, 3)->getRotation(), 0.0);
}

TEST_F(MakeupGuidesTest, TurningOnCutsTheBrowsGuideAndStartsTheLinerGuide) {
    openLive(kIphone5);
    settle();
    turnTo(2);
    // Leaves the page a quarter of the way through the two-second brows guide, so what hides the
    // outline is the page change and not the guide's own timer.
    advance(0.5);
    turnTo(3);
    step();
    EXPECT_FALSE(shown(kBrowOutline));
    EXPECT_FALSE(shown(kFinger1));
    EXPECT_TRUE(shown(kLinerTool));
    EXPECT_FALSE(shown(kLinerTarget));
    // The liner guide has two steps: the tool outline until 2 s, then the target until 4 s. Each
    // advance of 2 s, after the single steps already taken, ends just past one of these changes.
    advance(2.0);
    EXPECT_FALSE(shown(kLinerTool));
    EXPECT_TRUE(shown(kLinerTarget)) << "the page is still 3 at 2 s";
    advance(2.0);
    EXPECT_FALSE(shown(kLinerTarget));
    EXPECT_FALSE(shown(kFinger2));
}

TEST_F(MakeupGuidesTest, BackToPageTwoHidesTheLinerGuideAndItsTargetStaysHiddenAt2s) {
    openLive(kIphone5);
    settle();
    turnTo(3);
    advance(0.5);
    turnTo(2);
    step();
    EXPECT_FALSE(shown(kLinerTool));
    EXPECT_FALSE(shown(kFinger2));
    // With the 0.5 s spent on page 3 this reaches 2.5 s, past the moment when the target would
    // appear. It stays hidden because the current page is 2 by then.
    advance(2.0);
    EXPECT_FALSE(shown(kLinerTarget));
    // The liner guide has played: page 3 again starts none.
    turnTo(3);
    EXPECT_FALSE(fingerShowsWithin(kFinger2, 1.0));
}

TEST_F(MakeupGuidesTest, ALaterVisitInTheRunShowsNoGuide) {
    openLive(kIphone5);
    settle();
    station()->goToMap();
    step(2);
    // Nothing in this test sets G::firstToMakeup again, so the missing guide has to follow from
    // the first visit having taken place.
    openAgain();
    settle();
    turnTo(2);
    step();
    EXPECT_EQ(station()->getChildByTag(kBrowOutline), nullptr);
}

TEST_F(MakeupGuidesTest, IdleWiggleEverySevenSecondsOfTheKeyToolForOneSecond) {
    // Opened as a later visit, so that no first-visit guide moves a tool and the rotation seen
    // comes from the idle wiggle.
    openLive(kIphone5, 1, false);
    turnTo(9);
    Layer* box = tool(9, 1);
    double firstMove = -1;
    const double start = engine::Director::instance().getTotalTime();
    // The wiggle starts at about 7 s and lasts 1 s, so watching until 8.5 s covers its start and
    // its return to zero. The bounds below leave room for the steps taken before start was read.
    while (engine::Director::instance().getTotalTime() < start + 8.5) {
        step();
        if (firstMove < 0 && box->getRotation() != 0.0)
            firstMove = engine::Director::instance().getTotalTime() - start;
    }
    EXPECT_GE(firstMove, 6.9);
    EXPECT_LE(firstMove, 7.3);
    EXPECT_DOUBLE_EQ(box->getRotation(), 0.0);
    // 8.5 s and 5.7 s make 14.2 s, inside the second wiggle, which runs from about 14 s to 15 s.
    // The loop then looks for a step with the tool off zero, as a wiggle also passes through zero.
    advance(5.7);
    bool again = false;
    for (int i = 0; i < 60 && !again; ++i) {
        step();
        again = box->getRotation() != 0.0;
    }
    EXPECT_TRUE(again);
}

TEST_F(MakeupGuidesTest, ToolPickedUpDuringItsWiggleKeepsItsPickUpAngle) {
    openLive(kIphone5, 1, false);
    settle();
    turnTo(2);
    ToolLayer* pencil = tool(2, 3);
    // Calls the idle timer's function directly, so the wiggle starts now instead of after seven
    // seconds.
    touchIntervalCallBack(station());
    advance(0.3);
    const engine::Vec2 at = worldCentre(pencil);
    pencil->onTouch(engine::TouchPhase::Began, at.x, at.y);
    // The tool was lifted 0.3 s into a one-second wiggle. Waiting 1 s more passes the wiggle's
    // planned end, where a leftover return to zero would spoil the pick-up angle.
    advance(1.0);
    EXPECT_DOUBLE_EQ(pencil->getRotation(), pencil->rotateOnPickUp);
    pencil->onTouch(engine::TouchPhase::Ended, at.x, at.y);
    advance(0.5);
    EXPECT_DOUBLE_EQ(pencil->getRotation(), 0.0);
}

// The liner, shadow and mascara guides move their finger to the face at 2 s; from then
// on it loops from exactly that place down 80 points, at any frame rate.
struct GuideFrames {
    map_test::Device device;
    int fps;
};
void PrintTo(const GuideFrames& c, std::ostream* out) {
    *out << c.device.name << "_" << c.fps << "fps";
}

// The parameter comes in through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class MakeupGuideFingerTest : public MakeupGuidesTest,
                              public ::testing::WithParamInterface<GuideFrames> {};

TEST_P(MakeupGuideFingerTest, TheFingerLoopsFromThePlaceGivenForItsSecondStep) {
    struct Guide {
        int page, finger;
        engine::Vec2 iphone4, iphone5, ipad;
    };
    const Guide guides[] = {
        {3, 990006, {230, 640}, {245, 670}, {270, 550}},
        {4, 990007, {230, 680}, {240, 720}, {280, 640}},
        {5, 990008, {230, 640}, {240, 660}, {280, 580}},
    };
    const std::string device = GetParam().device.name;
    openLive(GetParam().device);
    // Set before the pages are turned, so every guide in the table plays at the rate under test.
    engine::Director::instance().setAnimationInterval(1.0 / GetParam().fps);
    settle();
    for (const Guide& guide : guides) {
        SCOPED_TRACE(guide.page);
        // A device that is neither "ipad" nor "iphone4" takes the iphone5 place, so a new device
        // with its own places needs a branch here.
        const engine::Vec2 place = device == "ipad"      ? guide.ipad
                                   : device == "iphone4" ? guide.iphone4
                                                         : guide.iphone5;
        turnTo(guide.page);
        const double start = engine::Director::instance().getTotalTime();
        // Goes just past the 2 s mark, when the finger is moved to the face. Sampling then stops
        // at 3.9 s, before the guide ends at 4 s.
        advance(2.1);
        engine::Node* finger = station()->getChildByTag(guide.finger);
        ASSERT_NE(finger, nullptr);
        std::vector<engine::Vec2> seen;
        while (engine::Director::instance().getTotalTime() < start + 3.9) {
            step();
            if (finger->isVisible()) seen.push_back(finger->getPosition());
        }
        // front() on an empty vector is undefined, so the test must stop here if the finger was
        // not seen.
        ASSERT_FALSE(seen.empty());
        EXPECT_NEAR(seen.front().y, place.y, 1e-9) << "shows first at its place";
        // On iphone5, page 3, the finger may move between y 670 and 590 while x stays at 245. The
        // tolerance covers rounding and nothing more, so starting even one frame's movement away
        // fails.
        for (const engine::Vec2& at : seen) {
            EXPECT_NEAR(at.x, place.x, 1e-9);
            EXPECT_LE(at.y, place.y + 1e-9);
            EXPECT_GE(at.y, place.y - 80 - 1e-9);
        }
        advance(0.2);  // the guide is over at 4 s
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, MakeupGuideFingerTest,
                         ::testing::Values(GuideFrames{kIphone5, 60}, GuideFrames{kIphone5, 50},
                                           GuideFrames{kIphone5, 30}, GuideFrames{kIphone4, 60},
                                           GuideFrames{kIphone4, 50}, GuideFrames{kIpad, 60},
                                           GuideFrames{kIpad, 30}),
                         [](const ::testing::TestParamInfo<GuideFrames>& info) {
                             // The frame rate is part of the name because a device appears with
                             // several rates and test names must be unique.
                             return std::string(info.param.device.name) + "_" +
                                    std::to_string(info.param.fps) + "fps";
                         });

}  // namespace
