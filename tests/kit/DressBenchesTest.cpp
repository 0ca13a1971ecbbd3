// The wardrobes' strips on every device class: item and next-button places for both
// builders, tap versus drag by travel (the scroll layer's rule for a plain tap, the
// child's own for a touch handed over by a vertical drag), the half turns of the
// turning strip, scanThroughAnimate, the next button's interval and press sound, and
// what a missing picture or a missing click does.

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/NumberedPath.h"

namespace {

using engine::Vec2;
using kit_test::Device;

// One builder of the strip family, held as a pointer to a member of the bench table and called
// with width, height and picture count. The next button takes the tag num + 1. The turning flag
// decides more than the rotation: the button's place and the start of the scan depend on it too.
struct Member {
    const char* name;
    DressBenchMember ConfigBenchTable::*member;
    const char* format;
    int num;
    bool turning;
};

// Tests pick rows by index: 0 is a turning strip of nine pictures and 4 is the only one that does
// not turn. Reordering the rows would silently change what those tests cover.
const Member kMembers[] = {
    {"girl", &ConfigBenchTable::createDressBench, "images/dress/dress/%d.png", 9, true},
    {"girl's wheels", &ConfigBenchTable::createDressBenchWheel, "images/dress/dress/w%d.png", 10,
     true},
    {"partner", &ConfigBenchTable::createDressWomanBench, "images/dresswoman/dressother/%d.png", 8,
     true},
    {"partner's wheels", &ConfigBenchTable::createDressWomanBenchWheel,
     "images/dresswoman/dressother/w%d.png", 9, true},
    {"man", &ConfigBenchTable::createDressManBench, "images/dressman/dressother/%d.png", 7, false},
    {"child", &ConfigBenchTable::createDressChildBench, "images/dresschild/dressother/%d.png", 9,
     true},
};

constexpr double kItemW = 150, kItemH = 110;
constexpr double kStripH = 236;

class DressBenches : public KitTest, public ::testing::WithParamInterface<Device> {
  protected:
    // The pictures must be registered before a builder runs, since the strips take their item
    // pictures from these paths. Numbering starts at 1, like the item tags.
    void SetUp() override {
        KitTest::SetUp();
        startAs(GetParam());
        for (const Member& m : kMembers)
            for (int i = 1; i <= m.num; ++i) pictures[numberedPath(m.format, i)] = {kItemW, kItemH};
    }

    // With the 130 points of an item this gives the pitch of the strip: 130 on the iPhone 4, 140
    // on the other devices.
    double gap() const { return pick(0, 10, 10); }
    Vec2 origin() const { return {pick(9, 9, 12), pick(100, 100, 92)}; }
    // Counts from 1. Item 3 on an iPhone 5 lies at x 9 + 80 + 2 * 140 = 369 and y 100 + 58.5 =
    // 158.5, in container coordinates.
    Vec2 itemCentre(int i) const {
        return {origin().x + 80 + (i - 1) * (130 + gap()), origin().y + 58.5};
    }

    // A strip across the foot of the canvas, listed as a responder of the root, every
    // child counting its clicks.
    DressBench* placed(const Member& m) {
        DressBench* strip = (benches().*m.member)(G::canvasSize.width, kStripH, m.num);
        strip->setPosition(G::canvasSize.width / 2, kStripH / 2);
        root->addChild(strip);
        root->addToTouchResponders(strip);
        // Runs one past the pictures so that the next button is counted as well.
        for (int tag = 1; tag <= m.num + 1; ++tag)
            strip->setOnClick(tag, [this](Layer* child) { clicks.push_back(child->getTag()); });
        return strip;
    }
    // A world point of the container (the strip shows its start).
    static Vec2 world(DressBench* strip, const Vec2& inContainer) {
        // Goes through the container, so the answer holds only for the scroll offset at the time
        // of the call.
        return strip->container->convertToWorldSpace(inContainer);
    }
    // Steps whole frames on the simulated clock. The tiny allowance keeps a rounding error in the
    // summed time from costing an extra frame.
    void waitSeconds(double seconds) {
        const double until = now() + seconds - 1e-9;
        while (now() < until) steps(1);
    }

    // Tags in the order of their clicks, which lets a test check both the count and the child.
    std::vector<int> clicks;
};

TEST_P(DressBenches, ItemsAndTheNextButtonStandWhereTheirBuilderPutsThem) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        DressBench* strip = (benches().*m.member)(G::canvasSize.width, kStripH, m.num);
        EXPECT_EQ(strip->getContentSize(), engine::Size(G::canvasSize.width, kStripH));
        EXPECT_FALSE(strip->paginated);
        EXPECT_EQ(strip->direction, SCROLL_DIRECTION_HORIZONTAL);
        EXPECT_TRUE(strip->scrollView->isClippingToBounds());
        // Room for the pictures and one more place for the button: nine pictures on an iPhone 5
        // give 10 * 140 = 1400.
        EXPECT_EQ(strip->container->getContentSize(),
                  engine::Size((m.num + 1) * (130 + gap()), kStripH));
        for (int i = 1; i <= m.num; ++i) {
            auto* item = dynamic_cast<SpriteLayer*>(strip->container->getChildByTag(i));
            ASSERT_NE(item, nullptr) << i;
            EXPECT_EQ(item->getPosition(), itemCentre(i)) << i;
            EXPECT_EQ(item->getLocalZOrder(), 1);
            EXPECT_EQ(item->getTouchPriority(), 0);
            EXPECT_TRUE(item->isTouchEnabled());
        }
        auto* next = dynamic_cast<ButtonLayer*>(strip->container->getChildByTag(m.num + 1));
        ASSERT_NE(next, nullptr);
        // The button follows a pitch of 160 plus the gap, pulled back by this term. For the girl
        // on an iPhone 5 that is 9 + 50 + 9 * 170 - 210 = 1379, not the 1349 a tenth item would
        // have.
        const double term = m.turning ? -210 : -180;
        EXPECT_EQ(next->getPosition(), Vec2(origin().x + 50 + m.num * (160 + gap()) + term,
                                            origin().y + 58.5 - 100.0 / 6));
        EXPECT_EQ(next->minClickInterval, 2);
        EXPECT_EQ(next->defaultTouchSound, "sfx/common/bottom icon click.mp3");
        EXPECT_TRUE(next->enableOnTouchAnimation);
        EXPECT_TRUE(next->dimOnPress);
        // Items and button are the only responders, so nothing else in the container competes for
        // a touch.
        EXPECT_EQ(strip->container->getTouchResponders().size(), static_cast<size_t>(m.num + 1));
    }
    // A plain button has no sound of its own, so the one checked above comes from the strip's
    // builder and does not leak into other buttons.
    EXPECT_FALSE(ButtonLayer::create()->defaultTouchSound);
}

TEST_P(DressBenches, APlainTapClicksAndASidewaysDragClicksOnlyWithinTheScrollLimit) {
    DressBench* strip = placed(kMembers[0]);
    const Vec2 item = world(strip, itemCentre(3));
    tap(item.x, item.y);
    EXPECT_EQ(clicks, std::vector<int>{3});
    // The last dimming recorded must be its removal, or the item would stay dark after the tap.
    EXPECT_EQ(dimsOf(strip->container->getChildByTag(3)).back(), false);

    clicks.clear();
    down(item.x, item.y);
    move(item.x + 25, item.y);
    up(item.x + 25, item.y);
    // 25 points: a tap on the iPad (30), a scroll only on iPhones (20).
    EXPECT_EQ(clicks, column == 2 ? std::vector<int>{3} : std::vector<int>{});
    // The strip follows the finger on every device, also on the iPad, where the same touch still
    // counted as a tap.
    EXPECT_NE(strip->contentOffset().x, 0);
}

TEST_P(DressBenches, AHandedOverTouchClicksWithinTheChildsOwnLimitAndTurnsTheItems) {
    // One turning and one still strip, so that the rotation check has both answers.
    for (const Member& m : {kMembers[0], kMembers[4]}) {
        SCOPED_TRACE(m.name);
        for (double sideways : {15.0, 30.0}) {
            clicks.clear();
            DressBench* strip = placed(m);
            const Vec2 item = world(strip, itemCentre(2));
            // From below the items straight up onto item 2: handed over at the finger,
            // with one move at once.
            down(item.x, item.y - 90);
            move(item.x, item.y);
            move(item.x + sideways, item.y);
            up(item.x + sideways, item.y);
            // 15 points click on every device, while 30 click only on the iPad, whose limit is 40.
            // These limits belong to the child and differ from the scroll layer's 20 and 30.
            const bool tapped = sideways <= pick(20, 20, 40);
            EXPECT_EQ(clicks, tapped ? std::vector<int>{2} : std::vector<int>{}) << sideways;
            // Long enough for both half turns to finish, since the angles below are compared at
            // rest.
            waitSeconds(1.6);
            // Two moves reached the child: two half turns on the turning strip.
            for (int i = 1; i <= m.num; ++i)
                EXPECT_DOUBLE_EQ(strip->container->getChildByTag(i)->getRotation(),
                                 m.turning ? -360 : 0)
                    << i;
            // The next button stays upright even when the items turn.
            EXPECT_EQ(strip->container->getChildByTag(m.num + 1)->getRotation(), 0);
            // The next pass places its strip on the same spot, so this one must be gone.
            strip->removeFromParent();
        }
    }
}

// Moves are counted, not distance: the hand-over move and two of only 2 points make three half
// turns, -540 degrees. Item 1 is touched and item 5 read, because the whole strip turns.
TEST_P(DressBenches, AnOddNumberOfMovesLeavesTheItemsUpsideDown) {
    DressBench* strip = placed(kMembers[0]);
    const Vec2 item = world(strip, itemCentre(1));
    down(item.x, item.y - 90);
    move(item.x, item.y);
    move(item.x + 2, item.y);
    move(item.x + 4, item.y);
    up(item.x + 4, item.y);
    waitSeconds(1.6);
    EXPECT_DOUBLE_EQ(strip->container->getChildByTag(5)->getRotation(), -540);
}

TEST_P(DressBenches, ScanThroughStartsAtTheBuildersOffsetAndGlidesToTheFirstItem) {
    for (const Member& m : {kMembers[0], kMembers[4]}) {
        SCOPED_TRACE(m.name);
        DressBench* strip = placed(m);
        // The offset that shows the strip's far end. With a canvas 640 wide and a pitch of 140,
        // nine pictures give 640 - 1400 = -760, and the turning strip starts 1300 further right,
        // at 540.
        const double far = G::canvasSize.width - (m.num + 1) * (130 + gap());
        const double start = m.turning ? far + 1300 : far;
        // The strip rests for 1 s and then glides for 3 s. The waits sample it at 1.0 s, still at
        // the start, at 2.5 s, on its way, and at 4.1 s, at rest on the first item.
        strip->scanThroughAnimate(1, 3);
        EXPECT_EQ(strip->contentOffset(), Vec2(start, 0));
        waitSeconds(1.0);
        EXPECT_EQ(strip->contentOffset(), Vec2(start, 0));
        waitSeconds(1.5);
        const double halfway = strip->contentOffset().x;
        EXPECT_NE(halfway, start);
        EXPECT_NE(halfway, 0);
        waitSeconds(1.6);
        EXPECT_EQ(strip->contentOffset(), Vec2(0, 0));
        strip->removeFromParent();
    }
}

TEST_P(DressBenches, AStripPulledPastAnEndGlidesBackInAFifthOfASecond) {
    DressBench* strip = placed(kMembers[0]);
    const double end = G::canvasSize.width - strip->container->getContentSize().width;
    const Vec2 item = world(strip, itemCentre(1));
    struct Pull {
        const char* name;
        double from, by, back;
    };
    for (const Pull& p :
         {Pull{"past the first item", 0, 100, 0}, Pull{"past the last", end, -100, end}}) {
        SCOPED_TRACE(p.name);
        // Puts the strip at the end under test directly, so the drag begins with nowhere left to
        // scroll.
        strip->scrollView->setContentOffset({p.from, 0});
        down(item.x, item.y);
        move(item.x + p.by / 2, item.y);
        move(item.x + p.by, item.y);
        up(item.x + p.by, item.y);
        // Past an end the strip still follows the finger point for point, without damping.
        EXPECT_EQ(strip->contentOffset().x, p.from + p.by);
        waitSeconds(0.1);
        EXPECT_NE(strip->contentOffset().x, p.back);
        waitSeconds(0.15);
        EXPECT_EQ(strip->contentOffset().x, p.back);
    }
    // A pull of 100 points is beyond the tap limit of every device.
    EXPECT_TRUE(clicks.empty());
}

TEST_P(DressBenches, TheNextButtonTakesOneTapInTwoSecondsAndClicksWithTheBenchSound) {
    DressBench* strip = placed(kMembers[0]);
    // The strip's far end in view, so that the next button is on screen.
    strip->scrollView->setContentOffset(
        {G::canvasSize.width - strip->container->getContentSize().width, 0});
    // The button stands partly past the strip's end; its left part is in view.
    const Vec2 next =
        world(strip, strip->container->getChildByTag(10)->getPosition() - Vec2(40, 0));
    // Drops sounds logged earlier, so the list below holds only those of these taps.
    engine::AudioEngine::instance().reset();
    tap(next.x, next.y);
    waitSeconds(1);
    // Refused, being 1 s after the first. The last tap comes 2.1 s after the first but only 1.1 s
    // after this one, so its click also shows that a refused tap does not restart the interval.
    // The refused tap plays no sound either.
    tap(next.x, next.y);
    waitSeconds(1.1);
    tap(next.x, next.y);
    EXPECT_EQ(clicks, (std::vector<int>{10, 10}));
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sfx/common/bottom icon click.mp3",
                                                         "sfx/common/bottom icon click.mp3"}));
}

TEST_P(DressBenches, AChildWithoutAClickOrWithoutAPictureDoesNothing) {
    // Must come before the builder runs, which is when the missing picture is noticed and logged.
    pictures.erase("images/dress/dress/4.png");
    // Built without placed(), because that would give every child a click.
    DressBench* strip = (benches().createDressBench)(G::canvasSize.width, kStripH, 9);
    strip->setPosition(G::canvasSize.width / 2, kStripH / 2);
    root->addChild(strip);
    root->addToTouchResponders(strip);
    // The item still exists under its tag, with no size, so the numbering of its neighbours is
    // unchanged.
    EXPECT_EQ(strip->container->getChildByTag(4)->getContentSize(), engine::Size(0, 0));
    bool logged = false;
    for (const std::string& line : log)
        logged = logged || line.find("images/dress/dress/4.png") != std::string::npos;
    EXPECT_TRUE(logged);
    const Vec2 item = world(strip, itemCentre(3));
    tap(item.x, item.y);  // no click was given: nothing happens
    const Vec2 empty = world(strip, itemCentre(4));
    tap(empty.x, empty.y);
    EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, DressBenches, ::testing::ValuesIn(kit_test::kDevices),
                         kit_test::deviceName);

}  // namespace
