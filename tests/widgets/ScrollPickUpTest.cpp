// Pick-up of tools across the bench, clicks on items, the dimming of the pressed item
// and a touch that is cancelled while a tool is held.

#include "WidgetFixture.h"

namespace {

// What one tool saw of the touches that reached it.
struct ToolLog {
    std::vector<engine::Vec2> began, ended;
};

void record(Layer* tool, ToolLog& log) {
    tool->setTouchBeganHandler([&log](Layer*, double x, double y) {
        log.began.emplace_back(x, y);
        return true;
    });
    tool->setTouchEndedHandler(
        [&log](Layer*, double x, double y) { log.ended.emplace_back(x, y); });
}

}  // namespace

class ScrollPickUpTest : public WidgetTest {
  protected:
    // A draggable tool on page 1 whose box covers world x 100..180, y 20..140 (centre
    // (140, 80)), and a static one covering x 300..380, y 20..140 (centre (340, 80)).
    void SetUp() override {
        WidgetTest::SetUp();
        bench = makeBench();
        tool = makeTool(80, 120);
        bench->addTool(tool, 1, 1, 100, 20);
        record(tool, toolLog);
        staticTool = makeTool(80, 120, {.canPickUp = false});
        bench->addTool(staticTool, 2, 1, 300, 20);
        record(staticTool, staticLog);
    }

    bool toolHeld() const { return bench->hasContainerItemTouched(); }

    BenchLayer* bench = nullptr;
    ToolLayer* tool = nullptr;
    ToolLayer* staticTool = nullptr;
    ToolLog toolLog, staticLog;
};

TEST_F(ScrollPickUpTest, CrossTravelPicksUpOnlyWhenItDominatesAndAlongStaysWithinAnEighth) {
    struct Case {
        double dx, dy;
        bool pickedUp;
        double offset;  // where the content is after the move
        bool clicked;   // at the release, for a touch that neither picked up nor scrolled
    };
    const std::vector<Case> cases = {
        {0, 30, true, 0, false},     // 30 straight up
        {10, 30, true, 0, false},    // a little sideways
        {31, 30, false, 31, false},  // more along than across: a scroll
        {0, 29, false, 0, true},     // not far enough: a click at the release
        {80, 81, true, 0, false},    // along exactly 1/8 page
        {81, 82, false, 81, false},  // along past 1/8 page: a scroll
        {0, -30, true, 0, false},    // downwards too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        toolLog = {};
        down(140, 80);
        move(140 + c.dx, 80 + c.dy);
        EXPECT_EQ(toolHeld(), c.pickedUp);
        EXPECT_DOUBLE_EQ(bench->contentOffset().x, c.offset);
        if (c.pickedUp) {
            // The tool follows the finger, and the bench's own touch has ended.
            EXPECT_EQ(tool->getPosition(), engine::Vec2(140 + c.dx, 80 + c.dy));
            EXPECT_TRUE(bench->isScrollEnded);
            EXPECT_EQ(tool->getLocalZOrder(), TOOL_MAX_ZORDER);
        }
        up(140 + c.dx, 80 + c.dy);
        EXPECT_FALSE(toolHeld());
        EXPECT_EQ(toolLog.ended.size(), c.pickedUp || c.clicked ? 1u : 0u);
        settle();
        EXPECT_EQ(tool->getPosition(), engine::Vec2(140, 80));
        EXPECT_DOUBLE_EQ(bench->contentOffset().x, 0);
    }
}

TEST_F(ScrollPickUpTest, HeldToolFollowsLaterMovesAndIsReleasedAtTheEnd) {
    down(140, 80);
    move(140, 120);
    move(200, 300);
    move(500, 400);
    EXPECT_EQ(tool->getPosition(), engine::Vec2(500, 400));
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 0);  // nothing scrolls while it is held
    up(500, 400);
    ASSERT_EQ(toolLog.ended.size(), 1u);
    EXPECT_EQ(toolLog.ended[0], engine::Vec2(500, 400));
    EXPECT_EQ(tool->getTouchPriority(), 1);
    settle();
    EXPECT_EQ(tool->getPosition(), engine::Vec2(140, 80));
}

TEST_F(ScrollPickUpTest, DragFromEmptySpacePicksUpAtTheFirstSampledPointThatHits) {
    struct Case {
        double fromY, toY;
        double hitY;  // the tool's began comes at this sampled point
    };
    const std::vector<Case> cases = {
        {5, 50, 20},  // start and 1/3 (20, the tool's edge) : 1/3 hits
        {2, 35, 24},  // 2, 13, 24: the 2/3 point hits
        {0, 30, 20},  // 0, 10, 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromY);
        toolLog = {};
        down(140, c.fromY);
        move(140, c.toY);
        ASSERT_TRUE(toolHeld());
        ASSERT_EQ(toolLog.began.size(), 1u);
        EXPECT_DOUBLE_EQ(toolLog.began[0].y, c.hitY);
        // The tool keeps the grabbed point under the finger.
        EXPECT_DOUBLE_EQ(tool->getPositionY(), 80 + (c.toY - c.hitY));
        up(140, c.toY);
        settle();
    }
}

TEST_F(ScrollPickUpTest, CrossDragThatMeetsNoItemDoesNothing) {
    down(500, 10);
    move(500, 60);
    EXPECT_FALSE(toolHeld());
    EXPECT_FALSE(bench->containerTouched);
    up(500, 60);
    EXPECT_TRUE(toolLog.began.empty());
    EXPECT_TRUE(staticLog.began.empty());
}

TEST_F(ScrollPickUpTest, StaticItemIsNeverPickedUpButClickedWithinTheTravelLimit) {
    struct Case {
        bool ipad;
        double travel;  // summed along x, out and back
        bool clicked;
    };
    const std::vector<Case> cases = {
        {false, 20, true}, {false, 22, false}, {true, 30, true}, {true, 32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ipad ? "ipad " : "iphone ") << c.travel);
        layerServices().deviceValue = [ipad = c.ipad](double, double iphone5, double onIpad) {
            return ipad ? onIpad : iphone5;
        };
        staticLog = {};
        down(340, 80);
        move(340 + c.travel / 2, 80);
        move(340, 80);
        up(340, 80);
        EXPECT_EQ(staticLog.began.size(), c.clicked ? 1u : 0u);
        EXPECT_EQ(staticLog.ended.size(), c.clicked ? 1u : 0u);
        if (c.clicked) {
            EXPECT_EQ(staticLog.began[0], engine::Vec2(340, 80));
            EXPECT_EQ(staticLog.ended[0], engine::Vec2(340, 80));
        }
        settle();
    }
}

TEST_F(ScrollPickUpTest, StaticItemClickComesAtTheReleasePoint) {
    down(340, 80);
    move(340, 120);  // up 40: would pick a draggable tool up, not a static one
    EXPECT_FALSE(toolHeld());
    EXPECT_TRUE(staticLog.began.empty());
    up(345, 130);
    ASSERT_EQ(staticLog.began.size(), 1u);
    EXPECT_EQ(staticLog.began[0], engine::Vec2(345, 130));
}

TEST_F(ScrollPickUpTest, QuickTapOnDraggableToolRunsItsPickUpAndReleaseInPlace) {
    tool->moveOnTouchAutoCenter = true;
    down(150, 90);
    up(150, 90);
    ASSERT_EQ(toolLog.began.size(), 1u);
    ASSERT_EQ(toolLog.ended.size(), 1u);
    // It jumped under the finger and glides back.
    EXPECT_EQ(tool->getPosition(), engine::Vec2(150, 90));
    settle();
    EXPECT_EQ(tool->getPosition(), engine::Vec2(140, 80));
}

TEST_F(ScrollPickUpTest, PressedItemIsDimmedUntilPickUpOrRelease) {
    down(140, 80);
    EXPECT_EQ(dimsOf(tool), std::vector<bool>{true});
    move(140, 120);  // pick-up
    EXPECT_EQ(dimsOf(tool), (std::vector<bool>{true, false}));
    up(140, 120);
    EXPECT_EQ(dimsOf(tool), (std::vector<bool>{true, false}));

    down(340, 80);
    EXPECT_EQ(dimsOf(staticTool), std::vector<bool>{true});
    up(340, 80);
    EXPECT_EQ(dimsOf(staticTool), (std::vector<bool>{true, false}));
}

TEST_F(ScrollPickUpTest, CancelledTouchLeavesTheHeldToolWithTheContainerUntilTheNextEnd) {
    down(140, 80);
    move(140, 120);
    ASSERT_TRUE(toolHeld());
    cancel(140, 120);
    EXPECT_TRUE(toolHeld());
    EXPECT_TRUE(toolLog.ended.empty());

    // The next touch's moves go to the held tool, and its end releases it.
    down(400, 150);
    move(420, 160);
    EXPECT_EQ(tool->getPosition(), engine::Vec2(420, 160));
    up(420, 160);
    EXPECT_FALSE(toolHeld());
    EXPECT_EQ(toolLog.ended.size(), 1u);
    settle();
    EXPECT_EQ(tool->getPosition(), engine::Vec2(140, 80));
}

TEST_F(ScrollPickUpTest, CancelledPressGivesThePressedItemItsColourBack) {
    down(340, 80);
    cancel(340, 80);
    EXPECT_EQ(dimsOf(staticTool), (std::vector<bool>{true, false}));
    EXPECT_TRUE(staticLog.began.empty());
}
