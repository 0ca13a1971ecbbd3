// The dressing benches' wheel strip: the container child tagged 121314 whose children
// 1 to 9 turn a quarter at every move along a horizontal, scrollable layer.

#include "WidgetFixture.h"

class ScrollWheelTest : public WidgetTest {
  protected:
    // A strip with wheels 1 to 10, wheel 5 missing; 10 is not a wheel.
    engine::Node* addStrip(ScrollLayer* scroll) {
        engine::Node* strip = engine::Node::create();
        for (int tag = 1; tag <= 10; ++tag)
            if (tag != 5) strip->addChild(engine::Node::create(), 0, tag);
        scroll->container->addChild(strip, 1004, SCROLL_WHEEL_STRIP_TAG);
        return strip;
    }
    static double turnOf(engine::Node* strip, int tag) {
        return strip->getChildByTag(tag)->getRotation();
    }
};

TEST_F(ScrollWheelTest, EveryMoveAddsAQuarterTurnBySideOfTheStart) {
    struct Case {
        const char* name;
        std::vector<double> moves;  // x of each move, from a start at 300
        double turn;
    };
    const std::vector<Case> cases = {
        {"one move right", {310}, 90},
        {"three moves right add up", {301, 302, 303}, 270},
        {"right, then left of the start", {310, 320, 290}, 90},
        {"at the start counts as right", {300}, 90},
        {"left", {290, 280}, -180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BenchLayer* bench = makeBench();
        engine::Node* strip = addStrip(bench);
        down(300, 100);
        for (double x : c.moves) {
            move(x, 100);
            steps(1);  // the moves come frame by frame, the turns overlapping
        }
        up(c.moves.back(), 100);
        settle();
        for (int tag : {1, 4, 6, 9}) EXPECT_NEAR(turnOf(strip, tag), c.turn, 1e-9) << tag;
        EXPECT_EQ(turnOf(strip, 10), 0);
        bench->removeFromParent();
    }
}

TEST_F(ScrollWheelTest, WheelsStayWhereScrollingIsOffVerticalOrAnItemIsHeld) {
    // A bench that may not scroll.
    BenchLayer* still = makeBench(6, false);
    engine::Node* stillStrip = addStrip(still);
    drag(300, 100, 350, 100);
    settle();
    EXPECT_EQ(turnOf(stillStrip, 1), 0);
    still->removeFromParent();

    // A held tool: its moves turn nothing.
    BenchLayer* bench = makeBench();
    engine::Node* strip = addStrip(bench);
    bench->addTool(makeTool(80, 120), 20, 1, 100, 20);
    down(140, 80);
    move(140, 120);  // pick-up: this move went through the scroll layer's own test
    settle();
    const double afterPickUp = turnOf(strip, 1);
    move(200, 150);
    move(260, 150);
    up(260, 150);
    settle();
    EXPECT_EQ(turnOf(strip, 1), afterPickUp);
    bench->removeFromParent();

    // A vertical scroll layer.
    ScrollLayer* column = ScrollLayer::create();
    column->setContentSize({200, 300});
    column->paginated = false;
    column->direction = SCROLL_DIRECTION_VERTICAL;
    column->setupScroll();
    column->setPosition(100, 150);
    root->addChild(column);
    root->addToTouchResponders(column);
    engine::Node* columnStrip = addStrip(column);
    drag(100, 100, 120, 150);
    settle();
    EXPECT_EQ(turnOf(columnStrip, 1), 0);
}
