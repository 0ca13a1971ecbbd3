// Bench placement, shadows, the two forms of getTool and the create arguments.

#include "WidgetFixture.h"

// Registers a shadow picture of 60 by 40 for these tests; its half size, 30 and 20, is the fixed
// part of the shadow centres expected below.
class BenchLayerTest : public WidgetTest {
  protected:
    // The base set-up runs first, so the picture is added to a fixture that is ready.
    void SetUp() override {
        WidgetTest::SetUp();
        pictures["shadow.png"] = {60, 40};
    }
};

// A tool is given by its page and its lower left corner, but positioned by its centre: x is (page
// - 1) * 640 + x + width / 2, y is y + height / 2. For page 3 that is 1280 + 100 + 40 = 1420 and
// 20 + 60 = 80.
TEST_F(BenchLayerTest, ToolsAreCentredOnTheirPage) {
    struct Case {
        int page;
        double x, y, width, height;
        engine::Vec2 centre;
    };
    const std::vector<Case> cases = {
        {3, 100, 20, 80, 120, {1420, 80}},
        {1, 0, 0, 50, 50, {25, 25}},
        {6, 600, 150, 40, 50, {3840 - 40 + 20, 175}},
    };
    BenchLayer* bench = makeBench();
    int tag = 1;
    for (const Case& c : cases) {
        ToolLayer* tool = makeTool(c.width, c.height);
        bench->addTool(tool, tag++, c.page, c.x, c.y);
        EXPECT_EQ(tool->getPosition(), c.centre) << c.page;
        EXPECT_EQ(tool->getParent(), bench->container.get());
        // The tool also has to know its bench, apart from having the container as its parent.
        EXPECT_EQ(tool->benchParent.get(), bench);
    }
}

// Both tools go on the same bench, so that their priorities, 1 by default and 5 as given, can be
// compared in the container's list.
TEST_F(BenchLayerTest, AddToolDefaultsAndGivenValues) {
    BenchLayer* bench = makeBench();
    ToolLayer* plain = makeTool(80, 120);
    bench->addTool(plain, 7, 2, 100, 20);
    EXPECT_EQ(plain->getTouchPriority(), 1);
    EXPECT_EQ(plain->getRotation(), 0);
    EXPECT_EQ(plain->getLocalZOrder(), 1);
    EXPECT_EQ(plain->getTag(), 7);
    EXPECT_TRUE(plain->isTouchEnabled());
    EXPECT_EQ(plain->touchDispatcher(), bench->container.get());

    ToolLayer* given = makeTool(80, 120);
    // The three empty arguments are the shadow picture and its corner; they have to be passed to
    // reach priority and rotation.
    bench->addTool(given, 8, 2, 300, 20, 4, {}, {}, {}, 5, 15);
    EXPECT_EQ(given->getTouchPriority(), 5);
    EXPECT_EQ(given->getRotation(), 15);
    EXPECT_EQ(given->getLocalZOrder(), 4);
    // The higher priority stands first in the container's list.
    EXPECT_EQ(bench->container->getTouchResponders().front(), given);
}

// The shadow is centred on its own half size from its corner, and a coordinate that is not given
// falls back to the tool's. On page 2 with only x given: 640 + 90 + 30 = 760 and 20 + 20 = 40. It
// shares the tool's rotation but lies at z -1.
TEST_F(BenchLayerTest, ShadowLiesBelowTheToolUnderItsOwnTag) {
    struct Case {
        const char* name;
        std::optional<double> shadowX, shadowY;
        engine::Vec2 centre;
    };
    const std::vector<Case> cases = {
        // At the tool's corner, centred on its own size: not on the tool's centre.
        {"at the tool's corner", {}, {}, {640 + 100 + 30, 20 + 20}},
        {"given corner", 110, 5, {640 + 110 + 30, 5 + 20}},
        {"only x given", 90, {}, {640 + 90 + 30, 20 + 20}},
    };
    int tag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BenchLayer* bench = makeBench();
        ToolLayer* tool = makeTool(80, 120);
        bench->addTool(tool, tag, 2, 100, 20, 1, "shadow.png", c.shadowX, c.shadowY, {}, -20);
        // The base plus the tool's tag keeps the shadow's tag apart from those of the tools.
        engine::Node* shadow = bench->container->getChildByTag(BENCH_SHADOW_TAG_BASE + tag);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->getPosition(), c.centre);
        EXPECT_EQ(shadow->getLocalZOrder(), -1);
        EXPECT_EQ(shadow->getRotation(), -20);
        // Not a responder: a touch on it alone reaches no item.
        for (Layer* responder : bench->container->getTouchResponders())
            EXPECT_NE(static_cast<engine::Node*>(responder), shadow);
        ++tag;
        bench->removeFromParent();
    }
}

// Two tools, only one of them with a shadow. Toggling an absent shadow must neither create a node
// nor affect the one that exists.
TEST_F(BenchLayerTest, ToggleToolShadowShowsAndHidesOnlyWhatExists) {
    BenchLayer* bench = makeBench();
    bench->addTool(makeTool(80, 120), 7, 1, 100, 20, 1, "shadow.png");
    bench->addTool(makeTool(80, 120), 8, 1, 300, 20);
    engine::Node* shadow = bench->container->getChildByTag(BENCH_SHADOW_TAG_BASE + 7);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getTag(), 246800007);

    bench->toggleToolShadow(7, false);
    EXPECT_FALSE(shadow->isVisible());
    bench->toggleToolShadow(7, true);
    EXPECT_TRUE(shadow->isVisible());
    // Taken before the two calls that have nothing to toggle, to show that they add and remove
    // nothing.
    const size_t children = bench->container->getChildrenCount();
    bench->toggleToolShadow(8, false);   // a tool without shadow
    bench->toggleToolShadow(99, false);  // no such tool
    EXPECT_EQ(bench->container->getChildrenCount(), children);
    EXPECT_TRUE(shadow->isVisible());
}

// A picture that cannot be found costs only the shadow; the tool is added all the same and can be
// looked up by its tag.
TEST_F(BenchLayerTest, MissingShadowPictureLeavesTheToolWithoutShadow) {
    BenchLayer* bench = makeBench();
    ToolLayer* tool = makeTool(80, 120);
    bench->addTool(tool, 7, 1, 100, 20, 1, "no such shadow.png");
    EXPECT_EQ(bench->getTool(7), tool);
    EXPECT_EQ(bench->container->getChildByTag(BENCH_SHADOW_TAG_BASE + 7), nullptr);
}

// With two arguments getTool takes a page and a place on it, both counted from 1 in the order of
// adding; with one it takes a tag. Tags 31, 12 and 40 are out of order on purpose: place 1 is tag
// 31 and not the lowest tag.
TEST_F(BenchLayerTest, GetToolByPagePositionAndByTag) {
    BenchLayer* bench = makeBench();
    std::vector<ToolLayer*> page2;
    bench->addTool(makeTool(10, 10), 50, 1, 0, 0);
    for (int tag : {31, 12, 40}) {
        page2.push_back(makeTool(10, 10));
        bench->addTool(page2.back(), tag, 2, 10.0 * tag, 0);
    }
    struct Case {
        int page, position;
        Layer* expected;
    };
    // Place 0, a place past the end, and the pages 0, 7 and -3 give null and must not read outside
    // the lists.
    const std::vector<Case> byPosition = {
        {2, 1, page2[0]}, {2, 3, page2[2]}, {2, 4, nullptr}, {2, 0, nullptr},
        {1, 2, nullptr},  {0, 1, nullptr},  {7, 1, nullptr}, {-3, -3, nullptr},
    };
    for (const Case& c : byPosition)
        EXPECT_EQ(bench->getTool(c.page, c.position), c.expected) << c.page << "," << c.position;

    EXPECT_EQ(bench->getTool(12), page2[1]);
    EXPECT_EQ(bench->getTool(999), nullptr);
}

// The page lists do not own their tools. Once the container lets a tool go and the pool is
// drained, looking up its place must give null and not a dangling pointer.
TEST_F(BenchLayerTest, ToolListsKeepNoToolAlive) {
    BenchLayer* bench = makeBench();
    ToolLayer* tool = makeTool(10, 10);
    bench->addTool(tool, 3, 1, 0, 0);
    tool->removeFromParent();
    drain();
    EXPECT_EQ(bench->getTool(1, 1), nullptr);
}

// Compares the defaults of a three-argument call with a vertical bench. The container grows along
// the scroll direction only: 9 * 640 wide for the first, 3 * 200 = 600 high for the second.
TEST_F(BenchLayerTest, CreateArguments) {
    BenchLayer* horizontal = BenchLayer::create(640, 200, 9);
    EXPECT_EQ(horizontal->direction, SCROLL_DIRECTION_HORIZONTAL);
    EXPECT_TRUE(horizontal->isScrollEnable);
    EXPECT_TRUE(horizontal->paginated);
    EXPECT_EQ(horizontal->pages, 9);
    EXPECT_EQ(horizontal->currentPage, 1);
    EXPECT_EQ(horizontal->_toolPages.size(), 9u);
    EXPECT_FALSE(horizontal->scrollView->isClippingToBounds());
    EXPECT_EQ(horizontal->container->getContentSize(), engine::Size(9 * 640, 200));

    BenchLayer* vertical = BenchLayer::create(640, 200, 3, true, true, false);
    EXPECT_EQ(vertical->direction, SCROLL_DIRECTION_VERTICAL);
    EXPECT_FALSE(vertical->isScrollEnable);
    EXPECT_TRUE(vertical->scrollView->isClippingToBounds());
    EXPECT_EQ(vertical->container->getContentSize(), engine::Size(640, 600));
    // Pages run upwards: a tool on page 2 sits one view higher.
    ToolLayer* tool = makeTool(80, 120);
    // Centre x is 100 + 40 = 140; y is one view of 200 plus 20 + 60, so 280.
    vertical->addTool(tool, 1, 2, 100, 20);
    EXPECT_EQ(tool->getPosition(), engine::Vec2(140, 200 + 80));
}

// A tool that has no picture must not swallow touches: the drag starts over the bench and still
// has to turn the page.
TEST_F(BenchLayerTest, ToolWithoutItsPictureIsNeverHitAndTheBenchStillScrolls) {
    BenchLayer* bench = makeBench();
    ToolLayer* tool = ToolLayer::create("no such tool.png");
    bench->addTool(tool, 1, 1, 0, 0);
    EXPECT_FALSE(tool->touchHit(300, 100));
    // 100 points to the left are enough to move the bench from page 1 to page 2.
    drag(400, 100, 300, 100);
    EXPECT_EQ(bench->currentPage, 2);
}
