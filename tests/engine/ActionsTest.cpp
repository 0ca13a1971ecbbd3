// How actions combine on one node, and the shapes of the eases.

#include <functional>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "engine/Action.h"
#include "engine/Ease.h"
#include "engine/Node.h"

using namespace engine;

namespace {
// Runs actions on one node in a running scene and checks where the node stands after a known
// number of steps. Sixty steps make a second, so steps(30) is half a second. The fixture sets up
// the engine first and then adds the node to a fresh scene for each test. The easing curves are
// also tested alone as plain functions from 0 to 1, without a node or a scene.
class Actions : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        runNewScene()->addChild(node);
    }
    Node* node = nullptr;
};
}  // namespace

// Both actions add their own change to the position: x goes 100 + 60 and y goes 100 + 30. The
// jump's height of 20 is back to nothing when it lands.
TEST_F(Actions, MovesRunningTogetherAddUp) {
    node->setPosition(100, 100);
    node->runAction(MoveBy::create(0.5, Vec2(60, 0)));
    node->runAction(JumpBy::create(0.5, Vec2(0, 30), 20, 1));
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 160, 1e-6);
    EXPECT_NEAR(node->getPositionY(), 130, 1e-6);
}

// Half way the node is at x 50, and the test then sets y to 50. The move adds only its remaining
// change to the current position, so it ends at (100, 50) and does not pull y back to 0.
TEST_F(Actions, MoveKeepsWhatTheGameMovedMeanwhile) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1.0, Vec2(100, 0)));
    steps(30);
    node->setPosition(node->getPositionX(), 50);  // a drag moves it up
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-6);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-6);
}

// Scales are absolute and do not add up. Both actions write the same value in each step, and the
// one started later has the last word.
TEST_F(Actions, LastStartedScaleWins) {
    node->runAction(ScaleTo::create(1.0, 3.0));
    node->runAction(ScaleTo::create(1.0, 0.5));
    steps(60);
    EXPECT_DOUBLE_EQ(node->getScale(), 0.5);
}

TEST_F(Actions, AbsoluteActionsLandOnTheirEndValues) {
    node->setRotation(350);
    node->runAction(Spawn::createWith(RotateTo::create(0.2, 10), FadeTo::create(0.2, 40),
                                      TintTo::create(0.2, 10, 20, 30),
                                      ScaleTo::create(0.2, 2.0, -1.0)));
    steps(12);
    // Compared modulo 360, so an end angle of 370 counts as 10.
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360), 10, 1e-6) << "turns the short way";
    EXPECT_EQ(node->getOpacity(), 40);
    EXPECT_EQ(node->getColor(), (Color3{10, 20, 30}));
    EXPECT_DOUBLE_EQ(node->getScaleX(), 2.0);
    EXPECT_DOUBLE_EQ(node->getScaleY(), -1.0);
}

// The first two points are the controls and the third is the end. At half time the controls weigh
// 3/8 each and the end 1/8: x is 37.5 + 12.5 = 50, and y is 37.5 + 37.5 = 75.
TEST_F(Actions, BezierEndsAtItsEndPointAndPassesNearItsControls) {
    node->setPosition(0, 0);
    node->runAction(BezierTo::create(1.0, {{0, 100}, {100, 100}, {100, 0}}));
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-6);
    EXPECT_NEAR(node->getPositionY(), 75, 1e-6);
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-6);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-6);
}

TEST_F(Actions, StopByHandleAndCountRunning) {
    Action* a = node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    node->runAction(DelayTime::create(10));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAction(a);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    steps(1);
    // Everything was stopped before the first step, so the endless turn must not have moved the
    // node at all.
    EXPECT_DOUBLE_EQ(node->getRotation(), 0);
}

TEST_F(Actions, InstantActionsInASequence) {
    node->setVisible(false);
    // Actions without duration run one after another within a single step. Place takes effect even
    // though the node is hidden again right after it.
    node->runAction(Sequence::createWith(Show::create(), Place::create({7, 8}), Hide::create()));
    steps(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
}

TEST_F(Actions, EasedMoveReachesItsEndExactly) {
    node->setPosition(0, 0);
    node->runAction(EaseBackOut(MoveTo::create(0.5, Vec2(100, 0))));
    // Sampled after every step, because the overshoot is over by the end and the final position
    // alone cannot show it.
    double peak = 0;
    for (int i = 0; i < 30; ++i) {
        steps(1);
        peak = std::max(peak, node->getPositionX());
    }
    EXPECT_DOUBLE_EQ(node->getPositionX(), 100);
    EXPECT_GT(peak, 100) << "back out overshoots before settling";
}

struct EaseCase {
    const char* name;
    std::function<double(double)> curve;
};

// A failing case names itself in the test output.
void PrintTo(const EaseCase& c, std::ostream* out) {
    *out << c.name;
}

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

// The ends matter because an eased action lands on its target only if its curve gives 1 at time 1.
TEST_P(EaseCurves, StartAtZeroAndEndAtOne) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.curve(0), 0, 1e-9) << c.name;
    EXPECT_NEAR(c.curve(1), 1, 1e-9) << c.name;
}

// The lambdas fix the rate of in, out and inOut, so each fits the one-argument curve type.
INSTANTIATE_TEST_SUITE_P(
    All, EaseCurves,
    ::testing::Values(EaseCase{"sineIn", ease::sineIn}, EaseCase{"sineOut", ease::sineOut},
                      EaseCase{"backIn", ease::backIn}, EaseCase{"backOut", ease::backOut},
                      EaseCase{"bounceOut", ease::bounceOut},
                      EaseCase{"elasticOut", [](double t) { return ease::elasticOut(t); }},
                      EaseCase{"in2", [](double t) { return ease::in(t, 2); }},
                      EaseCase{"out2", [](double t) { return ease::out(t, 2); }},
                      EaseCase{"inOut3", [](double t) { return ease::inOut(t, 3); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Samples 101 points: back-in dips about a tenth below 0 and back-out rises about a tenth above 1.
TEST(EaseShapes, BackEasesOvershootOnTheirSide) {
    double minIn = 0, maxOut = 0;
    for (int i = 0; i <= 100; ++i) {
        minIn = std::min(minIn, ease::backIn(i / 100.0));
        maxOut = std::max(maxOut, ease::backOut(i / 100.0));
    }
    EXPECT_NEAR(minIn, -0.1, 0.01);
    EXPECT_NEAR(maxOut, 1.1, 0.01);
}

// With the same rate, in is behind at half time and out is ahead; inOut joins the two exactly at
// 0.5.
TEST(EaseShapes, InOutIsHalfWayAtTheMiddle) {
    EXPECT_NEAR(ease::inOut(0.5, 2), 0.5, 1e-9);
    EXPECT_LT(ease::in(0.5, 2), 0.5);
    EXPECT_GT(ease::out(0.5, 2), 0.5);
}
