// Tools: the tool point, pick-up scale, angle and state picture, the z raise, the
// action chains and the release with the shadow back 0.19 s later.

#include <cmath>

#include "WidgetFixture.h"

class ToolLayerTest : public WidgetTest {
  protected:
    void SetUp() override {
        // The base class creates the root that makeBench() adds the bench to, so it has to run
        // first.
        WidgetTest::SetUp();
        pictures["shadow.png"] = {80, 120};
        bench = makeBench();
    }

    // A tool on page 1 with its corner at (100, 20): centre (140, 80) in the world.
    ToolLayer* addTool(const ToolAttributes& attrs = {}, int tag = 1, int z = 3) {
        ToolLayer* tool = makeTool(80, 120, attrs);
        bench->addTool(tool, tag, 1, 100, 20, z, "shadow.png");
        return tool;
    }
    // The shadow is a child of the bench's container, not of the tool, and its tag is derived from
    // the tool's; it can therefore be looked up, and stay behind, without the tool.
    engine::Node* shadowOf(int tag) const {
        return bench->container->getChildByTag(BENCH_SHADOW_TAG_BASE + tag);
    }

    BenchLayer* bench = nullptr;
};

// The tool point is the touch point moved by the way from finger to tip, with the tool's scale and
// its pick-up angle applied. At scale 2 a finger 5 right of the tip in the tool's coordinates is
// 10 away in the world. Positive angles turn clockwise, so at 90 a finger 10 above the tip ends up
// 10 to its right.
TEST_F(ToolLayerTest, ToolPointFollowsTheTipWithPickUpAngleAndScale) {
    struct Case {
        const char* name;
        double rotateOnPickUp;
        double scale;
        engine::Vec2 local;               // where the finger lands, in the tool's own coordinates
        engine::Vec2 tip;                 // toolPointLocal
        engine::Vec2 toolPointFromTouch;  // toolPoint minus the touch point
    };
    const double s60 = std::sqrt(3.0) / 2;
    const std::vector<Case> cases = {
        {"10 right of the tip", 0, 1, {50, 60}, {40, 60}, {-10, 0}},
        {"10 right at scale 2", 0, 2, {45, 60}, {40, 60}, {-10, 0}},
        {"tip off centre", 0, 1, {40, 60}, {10, 100}, {-30, 40}},
        // Turned 60 degrees counter-clockwise, the 10 to the right points up and right.
        {"10 right, held at -60", -60, 1, {50, 60}, {40, 60}, {-5, -10 * s60}},
        {"10 up, held at 90", 90, 1, {40, 70}, {40, 60}, {-10, 0}},
    };
    int tag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tag for each case gives each tool a shadow tag of its own.
        ToolLayer* tool =
            addTool({.toolPointLocal = c.tip, .rotateOnPickUp = c.rotateOnPickUp}, tag++);
        tool->setScale(c.scale);
        // The tool is not turned here, so this point is that of the upright tool; the angle enters
        // only through rotateOnPickUp in the next call.
        const engine::Vec2 touchAt = tool->convertToWorldSpace(c.local);
        tool->updateToolPoint(touchAt.x, touchAt.y);
        ASSERT_TRUE(tool->toolPoint);
        EXPECT_NEAR(tool->toolPoint->x - touchAt.x, c.toolPointFromTouch.x, 1e-9);
        EXPECT_NEAR(tool->toolPoint->y - touchAt.y, c.toolPointFromTouch.y, 1e-9);
        tool->removeFromParent();
    }
}

TEST_F(ToolLayerTest, CreateDefaultsAndAttributes) {
    ToolLayer* tool = makeTool(80, 120);
    EXPECT_EQ(tool->getContentSize(), engine::Size(80, 120));
    // Without a given tip the tool point is the middle of the 80 x 120 picture.
    EXPECT_EQ(tool->toolPointLocal, engine::Vec2(40, 60));
    EXPECT_TRUE(tool->canPickUp);
    EXPECT_TRUE(tool->moveOnTouch);
    EXPECT_TRUE(tool->restoreOnTouchEnded);
    EXPECT_FALSE(tool->enableOnTouchAnimation);
    EXPECT_FALSE(tool->enableAutoState);
    EXPECT_FALSE(tool->dimOnPress);

    // A tool that cannot be picked up neither follows the finger nor has a place to return to, so
    // both flags go off with canPickUp although they are not given.
    ToolLayer* still = makeTool(80, 120, {.canPickUp = false, .touchSound = "sfx/tool.mp3"});
    EXPECT_FALSE(still->moveOnTouch);
    EXPECT_FALSE(still->restoreOnTouchEnded);
    EXPECT_EQ(still->touchSound, "sfx/tool.mp3");
}

TEST_F(ToolLayerTest, HeldToolRisesAboveTheBenchAndGetsItsZBackAtOnceOnRelease) {
    ToolLayer* tool = addTool({}, 1, 3);
    // Calling onTouch() directly gives the tool exactly these phases. No frame runs before the
    // last check, so the order of 3 must come back within the release itself and not with the
    // glide.
    tool->onTouch(engine::TouchPhase::Began, 140, 80);
    EXPECT_EQ(tool->getLocalZOrder(), TOOL_MAX_ZORDER);
    tool->onTouch(engine::TouchPhase::Ended, 140, 80);
    EXPECT_EQ(tool->getLocalZOrder(), 3);
}

TEST_F(ToolLayerTest, ShadowIsHiddenWhileHeldAndBack019SecondsAfterTheRelease) {
    struct Case {
        const char* name;
        bool canPickUp;
    };
    // The lifted tool needs a move before its shadow is checked, while the static one gets a plain
    // click and loses its shadow for the same time.
    for (const Case& c : {Case{"lifted", true}, Case{"static, clicked", false}}) {
        SCOPED_TRACE(c.name);
        ToolLayer* tool = addTool({.canPickUp = c.canPickUp}, 5);
        if (c.canPickUp) {
            down(140, 80);
            move(140, 120);
            EXPECT_FALSE(shadowOf(5)->isVisible());
            up(140, 120);
        } else {
            down(140, 80);
            up(140, 80);
        }
        EXPECT_FALSE(shadowOf(5)->isVisible());
        steps(11);  // 0.183 s
        EXPECT_FALSE(shadowOf(5)->isVisible());
        steps(1);  // 0.2 s
        EXPECT_TRUE(shadowOf(5)->isVisible());
        settle();
        tool->removeFromParent();
        // The shadow does not leave with the tool. The next case uses tag 5 again, and shadowOf(5)
        // could find the old one.
        shadowOf(5)->removeFromParent();
    }
}

// Releasing a tool that has a pick-up angle or scale sets its scale to 1, not to the 0.8 it was
// laid out at; only a tool with neither keeps 0.8. The angle alone does not change the scale while
// the tool is held.
TEST_F(ToolLayerTest, PickUpAngleAndScaleAreUndoneOnRelease) {
    struct Case {
        const char* name;
        ToolAttributes attrs;
        double heldScale, heldAngle;
        double restScale;  // after the release, for a tool laid out at 0.8
    };
    const std::vector<Case> cases = {
        {"angle", {.rotateOnPickUp = -60}, 0.8, -60, 1.0},
        {"scale", {.scaleOnPickUp = 1.3}, 1.3, 0, 1.0},
        {"neither keeps its scale", {}, 0.8, 0, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolLayer* tool = addTool(c.attrs, 9);
        tool->setScale(0.8);
        down(140, 80);
        move(140, 120);
        EXPECT_DOUBLE_EQ(tool->getScale(), c.heldScale);  // at once
        settle();
        EXPECT_NEAR(tool->getRotation(), c.heldAngle, 1e-9);
        up(140, 120);
        // Twelve frames are 0.2 s, enough for the glide home and the turn back.
        steps(12);
        EXPECT_NEAR(tool->getRotation(), 0, 1e-9);
        EXPECT_DOUBLE_EQ(tool->getScale(), c.restScale);
        EXPECT_EQ(tool->getPosition(), engine::Vec2(140, 80));
        tool->removeFromParent();
    }
}

TEST_F(ToolLayerTest, GlidingToolCannotBeHitUntilItIsHome) {
    ToolLayer* tool = addTool();
    down(140, 80);
    move(140, 120);
    up(140, 120);
    steps(3);
    // On its way from centre height 120 to 80 the 120 high tool covers y 100 at every moment, so a
    // miss here comes from the glide and not from the position.
    EXPECT_FALSE(tool->touchHit(140, 100));
    settle();
    EXPECT_TRUE(tool->touchHit(140, 80));
}

TEST_F(ToolLayerTest, ChainsRunInOrderWithTheToolPointOfTheirMoment) {
    ToolLayer* tool = addTool({.moveOnTouchAutoCenter = true});
    std::vector<std::string> calls;
    std::vector<engine::Vec2> points;
    auto note = [&](const char* name) {
        // Holds the name by value, since the parameter of note() is gone when the action runs; the
        // lists live as long as the test and can be held by reference.
        return [&, name](ToolLayer* sender, double x, double y) {
            EXPECT_EQ(sender, tool);
            calls.push_back(std::string(name) + " " + std::to_string(int(x)) + "," +
                            std::to_string(int(y)));
            points.push_back(*sender->toolPoint);
        };
    };
    tool->addTouchBeganAction(note("began 1"));
    tool->addTouchBeganAction(note("began 2"));
    tool->addTouchMovedAction(note("moved"));
    tool->addTouchEndedAction(note("ended"));

    // A quick tap 10 right of the centre: the tool has jumped under the finger first.
    tool->onTouch(engine::TouchPhase::Began, 150, 80);
    // A move: the tool point is still where the tip stood before this move.
    tool->onTouch(engine::TouchPhase::Moved, 170, 100);
    // By now the tool has followed the move, so the ended action sees the tip at the finger again.
    tool->onTouch(engine::TouchPhase::Ended, 170, 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"began 1 150,80", "began 2 150,80", "moved 170,100",
                                               "ended 170,100"}));
    EXPECT_EQ(points[0], engine::Vec2(150, 80));  // the centre sits under the finger
    EXPECT_EQ(points[2], engine::Vec2(150, 80));  // before the tool follows the move
    EXPECT_EQ(points[3], engine::Vec2(170, 100));

    calls.clear();
    // Emptying one chain leaves the others in place, so the next tap reports only its end.
    tool->_touchBeganActions.clear();
    settle();
    tool->onTouch(engine::TouchPhase::Began, 140, 80);
    tool->onTouch(engine::TouchPhase::Ended, 140, 80);
    EXPECT_EQ(calls, std::vector<std::string>{"ended 140,80"});
}

TEST_F(ToolLayerTest, PickUpStateIsShownWhileHeldAndIsTheTouchAreaThen) {
    ToolLayer* tool = addTool({.spriteStateOnPickUp = "pickup"});
    // The picture is stored under the name given in spriteStateOnPickUp, before the touch that
    // asks for it.
    tool->setStateSprite(picture(100, 150), "pickup");
    tool->onTouch(engine::TouchPhase::Began, 140, 80);
    EXPECT_EQ(tool->getState(), "pickup");
    EXPECT_EQ(tool->getContentSize(), engine::Size(100, 150));
    tool->onTouch(engine::TouchPhase::Ended, 140, 80);
    EXPECT_EQ(tool->getState(), "normal");
    EXPECT_EQ(tool->getContentSize(), engine::Size(80, 120));
}

TEST_F(ToolLayerTest, ClickHandlerRunsAtOnceOnTheBeganWithoutDimming) {
    ToolLayer* tool = addTool({.canPickUp = false});
    int clicks = 0;
    tool->clickHandler = [&](ButtonLayer*) { ++clicks; };
    tool->onTouch(engine::TouchPhase::Began, 140, 80);
    EXPECT_EQ(clicks, 1);
    tool->onTouch(engine::TouchPhase::Ended, 140, 80);
    // The release must not count as a second click.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dimsOf(tool).empty());
}

TEST_F(ToolLayerTest, LayoutEntryOfClassToolLayerTakesNoPicture) {
    pictures["tool.png"] = {80, 120};
    LayoutEntry entry;
    entry.x = 10;
    entry.y = 20;
    entry.z = 0;
    entry.tag = 3;
    // The entry asks for no touch and names a picture that exists, yet the tool takes touches and
    // has neither a sprite nor a "normal" state; a picture has to be set on it afterwards.
    entry.touch = 0;
    entry.cls = &ToolLayer::kClass;
    entry.image = "tool.png";
    root->layout({entry});
    auto* tool = dynamic_cast<ToolLayer*>(root->getChildByTag(3));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->getSprite(), nullptr);
    EXPECT_FALSE(tool->hasState("normal"));
    EXPECT_TRUE(tool->isTouchEnabled());
}
