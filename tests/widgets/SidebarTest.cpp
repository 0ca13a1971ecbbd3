// The item sidebar: stacking from the foot, the view after each addition, tap versus
// scroll, selection marking, scrolling a tapped item into view, the click sound and
// the callback with the release point.

#include "WidgetFixture.h"
#include "kit/Sidebar.h"

namespace {
// Compared with what effectsPlayed() returns, which has the "playEffect " prefix already cut off.
const char* const kClick = "sfx/common/right side icon click.mp3";

struct Clicked {
    Layer* item;
    double x, y;
};
}  // namespace

// The tests work in two coordinate systems: positions in the container, counted from the foot of
// the column, and touches in the world. World y is container y plus contentOffset().y, since the
// sidebar's box starts at world 0.
class SidebarTest : public WidgetTest {
  protected:
    // A 200 x 300 column whose box covers world (0, 0) to (200, 300); gap 10, items
    // centred 8 left of the middle (x 92).
    Sidebar* makeSidebar(bool noScale = false, bool noSound = false) {
        // The offset of -8 moves the items' middle line from 200 / 2 = 100 to x 92, which is why
        // most taps use x 92.
        Sidebar* sidebar = config_sidebar::createSidebar(200, 300, -8, 10, noScale, noSound);
        sidebar->setPosition(100, 150);
        root->addChild(sidebar);
        // Being a child only makes the sidebar part of the scene; as a touch responder of the root
        // it also gets the fingers sent by down(), move() and up().
        root->addToTouchResponders(sidebar);
        return sidebar;
    }

    Layer* addItem(Sidebar* sidebar, double height, int tag,
                   const std::optional<std::string>& bgFormat = {}) {
        SpriteLayer* item = SpriteLayer::create(picture(100, height));
        // Each callback adds to the shared clicks list, so a test that builds several sidebars has
        // to empty the list before each one.
        sidebar->addSubLayer(
            item, tag,
            [this](Layer* it, double x, double y) {
                clicks.push_back({it, x, y});
            },
            {}, bgFormat);
        return item;
    }

    // Five items of 100 with the top in view: item k (from the foot) is centred at
    // container y 110 k - 60, world y 110 k - 310.
    std::vector<Layer*> fillFive(Sidebar* sidebar) {
        // Five items with their gaps make 5 * 110 = 550, so showing the top means an offset of 300
        // - 550 = -250. Item 4 is then centred at 110 * 4 - 310 = 130 and item 5 at 240, the
        // heights the tests tap.
        std::vector<Layer*> items;
        for (int k = 1; k <= 5; ++k) items.push_back(addItem(sidebar, 100, k));
        return items;
    }

    static void tap(double x, double y) {
        down(x, y);
        up(x, y);
    }

    std::vector<Clicked> clicks;
};

// Each item takes its height plus one gap above it, and the next starts on top of that. The second
// item starts at 110, so its centre is 110 + 50 / 2 = 135 and the column grows to 170. The offset
// is 300 minus the column height in every step, positive while the column is shorter than the
// view.
TEST_F(SidebarTest, ItemsStackFromTheFootAndTheTopIsShownAfterEachAddition) {
    Sidebar* sidebar = makeSidebar();
    // Before the first item the container is as large as the view; from then on its height is that
    // of the items, even when this is less than 300.
    EXPECT_EQ(sidebar->container->getContentSize(), engine::Size(200, 300));
    struct Step {
        double height;
        double centreY, containerHeight, offsetY;
    };
    const std::vector<Step> steps = {
        {100, 50, 110, 190},  // a column shorter than the view: its top at the view's top
        {50, 135, 170, 130},
        {80, 210, 260, 40},
        {200, 360, 470, -170},  // now taller: still the top
    };
    int tag = 1;
    for (const Step& s : steps) {
        Layer* item = addItem(sidebar, s.height, tag++);
        EXPECT_EQ(item->getPosition(), engine::Vec2(92, s.centreY));
        EXPECT_EQ(item->getLocalZOrder(), 1);
        EXPECT_EQ(item->getParent(), sidebar->container.get());
        EXPECT_EQ(sidebar->container->getContentSize(), engine::Size(200, s.containerHeight));
        EXPECT_DOUBLE_EQ(sidebar->totalItemHeight, s.containerHeight);
        EXPECT_DOUBLE_EQ(sidebar->contentOffset().y, s.offsetY);
    }
    EXPECT_EQ(sidebar->container->getTouchResponders().size(), 4u);
}

TEST_F(SidebarTest, PlainLayerItemIsPlacedByItsCentreToo) {
    Sidebar* sidebar = makeSidebar();
    Layer* plain = Layer::create();  // placed by its corner
    plain->setContentSize({100, 40});
    sidebar->addSubLayer(plain, 1, nullptr);
    // The centre belongs at (92, 20) as for any item; a layer placed by its corner must therefore
    // be set half its size lower and further left, at (42, 0).
    EXPECT_EQ(plain->getPosition(), engine::Vec2(92 - 50, 0));
}

TEST_F(SidebarTest, TapSelectsScalesAndCallsBackWithTheReleasePoint) {
    Sidebar* sidebar = makeSidebar();
    std::vector<Layer*> items = fillFive(sidebar);
    // World 130 is container 380, the middle of item 4, which has index 3 because the tags start
    // at 1 and the vector at 0.
    tap(92, 130);  // item 4
    EXPECT_EQ(sidebar->lastItemSelected.get(), items[3]);
    EXPECT_DOUBLE_EQ(items[3]->getScale(), 1.1);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].item, items[3]);
    EXPECT_EQ(clicks[0].x, 92);
    EXPECT_EQ(clicks[0].y, 130);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kClick});

    tap(92, 240);  // item 5: item 4 goes back
    EXPECT_DOUBLE_EQ(items[3]->getScale(), 1.0);
    EXPECT_DOUBLE_EQ(items[4]->getScale(), 1.1);
    tap(92, 240);  // again: still selected, sound and callback again
    EXPECT_DOUBLE_EQ(items[4]->getScale(), 1.1);
    EXPECT_EQ(sidebar->lastItemSelected.get(), items[4]);
    EXPECT_EQ(clicks.size(), 3u);
    // The recorded effects are not cleared between the taps, so this counts all three, the
    // repeated tap on the selected item included.
    EXPECT_EQ(effectsPlayed().size(), 3u);
}

TEST_F(SidebarTest, WithoutMarkingOrSoundTheTapsStillSelectAndCallBack) {
    Sidebar* sidebar = makeSidebar(true, true);
    std::vector<Layer*> items = fillFive(sidebar);
    tap(92, 130);
    tap(92, 240);
    EXPECT_EQ(sidebar->lastItemSelected.get(), items[4]);
    for (Layer* item : items) EXPECT_DOUBLE_EQ(item->getScale(), 1.0);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(effectsPlayed().empty());
}

// A drag can scroll and still count as a tap: scrolling follows the finger in every case, and only
// the length of the vertical travel decides about the callback. The same 25 is a scroll on the
// iPhone and a tap on the iPad.
TEST_F(SidebarTest, VerticalTravelDecidesBetweenTapAndScroll) {
    struct Case {
        bool ipad;
        double travel;
        bool tapped;
    };
    // The iPhone cases must come first, because useIpad() replaces the device values and nothing
    // in the loop puts them back.
    const std::vector<Case> cases = {
        {false, 20, true}, {false, 25, false}, {true, 25, true}, {true, 31, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ipad ? "ipad " : "iphone ") << c.travel);
        if (c.ipad) useIpad();
        clicks.clear();
        Sidebar* sidebar = makeSidebar();
        std::vector<Layer*> items = fillFive(sidebar);
        // The content moves with the finger, so the finger is still over item 4 at the release,
        // and a missing click can only come from the travel.
        drag(92, 130, 92, 130 + c.travel);
        EXPECT_DOUBLE_EQ(sidebar->contentOffset().y, -250 + c.travel);  // it scrolled
        EXPECT_EQ(clicks.size(), c.tapped ? 1u : 0u);
        if (c.tapped) {
            EXPECT_EQ(clicks[0].item, items[3]);
        }
        settle();
        // The next case puts its sidebar in the same place, so this one has to leave the scene
        // first.
        sidebar->removeFromParent();
    }
}

TEST_F(SidebarTest, SidewaysSwipeHandsTheTouchToTheItemItCrosses) {
    struct Case {
        bool ipad;
        double finalY;  // the finger's height at the release
        bool tapped;
    };
    // The hand-over comes at the 2/3 point (140, 136.7); from there the finger travels
    // on up or down.
    const std::vector<Case> cases = {
        {false, 150, true},   // 13.3 in all
        {false, 160, false},  // 23.3: over the iPhone's 20
        {true, 160, true},    // under the iPad's 40
        {true, 180, false},   // 43.3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ipad ? "ipad " : "iphone ") << c.finalY);
        if (c.ipad) useIpad();
        clicks.clear();
        Sidebar* sidebar = makeSidebar();
        std::vector<Layer*> items = fillFive(sidebar);
        // The touch begins on the sidebar but 38 to the right of the item's edge at 142, so no
        // item has it yet.
        down(180, 130);  // beside item 4 (x 42..142)
        move(120, 140);
        // Without the hand-over the cases expecting no click would pass for the wrong reason, so
        // the test stops here if it did not happen.
        ASSERT_TRUE(sidebar->hasContainerItemTouched());
        move(120, c.finalY);
        up(120, c.finalY);
        EXPECT_EQ(clicks.size(), c.tapped ? 1u : 0u);
        if (c.tapped) {
            EXPECT_EQ(clicks[0].item, items[3]);
            EXPECT_EQ(clicks[0].y, c.finalY);
        }
        settle();
        sidebar->removeFromParent();
    }
}

// What is brought into view is the item with a gap on both sides. Item 3 fills 220 to 320, so its
// band is 210 to 330: an offset of -210 puts the lower end at the view's foot, and 300 - 330 = -30
// puts the upper end at its head.
TEST_F(SidebarTest, TappedItemScrollsFullyIntoViewInATenthOfASecond) {
    struct Case {
        const char* name;
        double startOffset;
        double tapY;  // world
        double endOffset;
    };
    const std::vector<Case> cases = {
        // Item 3 (container 220..320) partly under the foot: its band bottom 210 comes
        // to the view's foot.
        {"partly hidden at the foot", -250, 10, -210},
        // Showing the foot, item 3 pokes out of the top: its band top 330 comes to 300.
        {"partly hidden at the head", 0, 250, -30},
        // Item 4 with a gap to spare above and below stays.
        {"in view", -250, 130, -250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Sidebar* sidebar = makeSidebar();
        fillFive(sidebar);
        sidebar->scrollView->setContentOffset({0, c.startOffset});
        tap(92, c.tapY);
        EXPECT_EQ(clicks.size(), 1u);  // at once, before the glide ends
        // Six frames of a sixtieth of a second are the tenth of a second the glide takes.
        steps(6);
        EXPECT_NEAR(sidebar->contentOffset().y, c.endOffset, 1e-9);
        sidebar->removeFromParent();
    }
}

// Both backgrounds are children of the item and are found by their tags. Only the visibility of
// the selection picture changes with the taps; the other one stays visible throughout.
TEST_F(SidebarTest, BackgroundPicturesMarkTheSelectedItem) {
    pictures["bg/1.png"] = {90, 20};
    pictures["bg/2.png"] = {90, 30};
    Sidebar* sidebar = makeSidebar();
    Layer* first = addItem(sidebar, 100, 1, "bg/%d.png");
    Layer* second = addItem(sidebar, 100, 2, "bg/%d.png");
    engine::Node* selected = first->getChildByTag(Sidebar::kSelectedBackgroundTag);
    engine::Node* always = first->getChildByTag(Sidebar::kBackgroundTag);
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(always, nullptr);
    EXPECT_EQ(selected->getPosition(), engine::Vec2(50, 30));
    // The negative orders place both pictures behind the item, with the selection picture behind
    // the permanent one.
    EXPECT_EQ(selected->getLocalZOrder(), -2);
    EXPECT_FALSE(selected->isVisible());
    EXPECT_EQ(always->getPosition(), engine::Vec2(50, 40));
    EXPECT_EQ(always->getLocalZOrder(), -1);
    EXPECT_TRUE(always->isVisible());

    // Column of 220: offset 80, so the first item covers world 80..180.
    tap(92, 130);
    EXPECT_TRUE(selected->isVisible());
    // The second item fills container 110 to 210, which is world 190 to 290 at offset 80.
    tap(92, 240);
    EXPECT_FALSE(selected->isVisible());
    EXPECT_TRUE(second->getChildByTag(Sidebar::kSelectedBackgroundTag)->isVisible());
    EXPECT_TRUE(always->isVisible());
}

TEST_F(SidebarTest, WhileEatingTapsAreIgnoredButThePressStillDims) {
    Sidebar* sidebar = makeSidebar();
    std::vector<Layer*> items = fillFive(sidebar);
    sidebar->isEat = true;
    tap(92, 130);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(sidebar->lastItemSelected);
    EXPECT_DOUBLE_EQ(items[3]->getScale(), 1.0);
    EXPECT_TRUE(effectsPlayed().empty());
    // One dim for the press and one undim for the release, in that order; eating stops the
    // selection, the sound and the callback but not this feedback.
    EXPECT_EQ(dimsOf(items[3]), (std::vector<bool>{true, false}));
    steps(6);
    EXPECT_DOUBLE_EQ(sidebar->contentOffset().y, -250);
}

TEST_F(SidebarTest, ShortColumnSnapsBackToShowItsTop) {
    Sidebar* sidebar = makeSidebar();
    addItem(sidebar, 100, 1);
    addItem(sidebar, 100, 2);  // 220 in a view of 300: rests at offset 80
    // The same sidebar serves all three drags, each starting from the rest position that the one
    // before must have come back to. They cover both directions and a pull longer than the 80 of
    // free space.
    for (double travel : {50.0, -50.0, 200.0}) {
        SCOPED_TRACE(travel);
        drag(50, 150, 50, 150 + travel);
        settle();
        EXPECT_DOUBLE_EQ(sidebar->contentOffset().y, 80);
    }
}

TEST_F(SidebarTest, ClearStartsTheColumnAgainAtTheFoot) {
    Sidebar* sidebar = makeSidebar();
    std::vector<Layer*> items = fillFive(sidebar);
    // Gives clear() a selected item to forget, so that the check on lastItemSelected means
    // something.
    tap(92, 130);
    sidebar->clear();
    EXPECT_EQ(sidebar->container->getChildrenCount(), 0u);
    EXPECT_TRUE(sidebar->container->getTouchResponders().empty());
    EXPECT_EQ(sidebar->container->getContentSize(), engine::Size(200, 300));
    EXPECT_DOUBLE_EQ(sidebar->totalItemHeight, 0);
    EXPECT_FALSE(sidebar->lastItemSelected);
    EXPECT_DOUBLE_EQ(sidebar->contentOffset().y, -250);  // left where it was

    // The addition sets the offset anew from the column height of 60 + 10, so the old -250 has no
    // effect on where the new item appears.
    Layer* again = addItem(sidebar, 60, 9);
    EXPECT_EQ(again->getPosition(), engine::Vec2(92, 30));
    EXPECT_DOUBLE_EQ(sidebar->contentOffset().y, 300 - 70);
}

TEST_F(SidebarTest, ScanThroughShowsTheFootThenGlidesToTheTop) {
    Sidebar* sidebar = makeSidebar();
    fillFive(sidebar);
    sidebar->scanThroughAnimate(0.1, 0.3);
    EXPECT_DOUBLE_EQ(sidebar->contentOffset().y, 0);
    steps(6);
    EXPECT_GT(sidebar->contentOffset().y, -250);
    // With the six before, 26 frames or about 0.43 s have passed, more than the 0.1 and 0.3
    // together, so the glide must have ended.
    steps(20);
    EXPECT_NEAR(sidebar->contentOffset().y, -250, 1e-9);
}

// The attributes function runs after the sidebar has set its own touch handler, so it can override
// whatever the sidebar prepared.
TEST_F(SidebarTest, AddItemMakesAPictureItemAndAttributesComeLast) {
    pictures["item.png"] = {100, 60};
    Sidebar* sidebar = makeSidebar();
    int called = 0;
    sidebar->addItem(
        "item.png", 3, [&](Layer*, double, double) { ++called; },
        [](Layer* item) {
            item->setName("custom");
            item->setTouchEndedHandler(nullptr);  // replaces the sidebar's own
        });
    auto* item = dynamic_cast<SpriteLayer*>(sidebar->container->getChildByTag(3));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), engine::Size(100, 60));
    EXPECT_EQ(item->name(), "custom");
    // The item of 60 makes a column of 70 at offset 230 and covers world 230 to 290, so the tap
    // does hit it; the callback stays silent because the handler is gone.
    tap(92, 265);
    EXPECT_EQ(called, 0);
}

TEST_F(SidebarTest, MissingItemIsLoggedAndNothingIsAdded) {
    Sidebar* sidebar = makeSidebar();
    sidebar->addSubLayer(nullptr, 4, nullptr);
    sidebar->addItem("no such item.png", 5, nullptr);
    // Not even the gap is counted for a missing item, so later items would not start too high.
    EXPECT_DOUBLE_EQ(sidebar->totalItemHeight, 0);
    EXPECT_EQ(sidebar->container->getChildrenCount(), 0u);
}
