// The spa and makeup benches as the factory builds them on every device class: size
// and pages, the order of getTool and what it does not find, tool places, shadows,
// the showers' and the other tools' pick-up settings, press sounds, the next-scene
// button's interval, and a second build that is independent of the first.

#include <gtest/gtest.h>

#include <map>

#include "KitFixture.h"

namespace {

using engine::Vec2;
using kit_test::Device;

// Shared expected value: the default touch sound of the held tools, and the single effect that a
// tap on the cleanser bottle, the comb or the next-scene button must play.
const char* const kClick = "sfx/common/bottom icon click.mp3";

// The tags of each page, n = 1, 2, ...
const std::vector<std::vector<int>> kSpaPages = {
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12, 31, 32, 13}, {15, 16, 17}, {18, 19, 20}};
// The outer index plus one is the page and the inner index plus one is n, so page 3 with n = 4
// gives tag 12. The tags have gaps (21, and 36 to 40), so a tag can't be worked out from its
// neighbours.
const std::vector<std::vector<int>> kMakeupPages = {{1, 2},
                                                    {3, 4, 5, 6, 7, 8},
                                                    {9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                                                    {19, 20, 22, 23, 24, 25, 26, 27, 28, 29},
                                                    {30, 31, 41, 42, 43, 44, 45},
                                                    {32, 33, 46, 47, 48, 49, 50},
                                                    {34, 35, 51, 52, 53, 54, 55, 56, 57, 58},
                                                    {59, 60, 61, 62, 63, 64, 65, 66, 67, 68},
                                                    {91, 92, 93}};

class ToolBenches : public KitTest, public ::testing::WithParamInterface<Device> {
  protected:
    // The base fixture is set up before the device is chosen, and both come before the test body,
    // so the benches are built and the expected numbers picked with the device already in place.
    void SetUp() override {
        KitTest::SetUp();
        startAs(GetParam());
    }

    // Looks a tool up by tag and narrows it to ToolLayer. A missing tag or a layer of another type
    // records a failure and returns null. EXPECT is used because gtest's ASSERT macros can't stand
    // in a function that returns a value.
    ToolLayer* tool(BenchLayer* bench, int tag) {
        auto* found = dynamic_cast<ToolLayer*>(bench->getTool(tag));
        EXPECT_NE(found, nullptr) << "tag " << tag;
        return found;
    }
    // Where a tool's centre belongs: its bottom-left corner on its page.
    Vec2 centreOnPage(int page, double x, double y, double w, double h) const {
        // Pages lie side by side, one canvas width each, and are counted from 1. Spa tool 5 with x
        // = 201 and w = 94 has its centre at 201 + 47 = 248 plus one canvas width, and at y = 49 +
        // 45.5 = 94.5.
        return {(page - 1) * G::canvasSize.width + x + w / 2, y + h / 2};
    }
    // Checks the page count, then both forms of getTool against each other. It returns void
    // because the ASSERT macros need that; a failed ASSERT leaves this helper but not the test
    // that called it.
    static void expectOrder(BenchLayer* bench, const std::vector<std::vector<int>>& pages) {
        ASSERT_EQ(bench->pages, static_cast<int>(pages.size()));
        for (size_t p = 0; p < pages.size(); ++p) {
            const int page = static_cast<int>(p) + 1;
            for (size_t n = 0; n < pages[p].size(); ++n) {
                Layer* t = bench->getTool(page, static_cast<int>(n) + 1);
                ASSERT_NE(t, nullptr) << page << "/" << n + 1;
                EXPECT_EQ(t->getTag(), pages[p][n]) << page << "/" << n + 1;
                // The lookup by tag must give the very same layer as the lookup by page and n, not
                // merely an equal one.
                EXPECT_EQ(bench->getTool(pages[p][n]), t);
            }
            // Both ends of the range of n are closed: on a page of three tools, n = 4 and n = 0
            // must both find nothing, and neither may run over into a neighbouring page.
            EXPECT_EQ(bench->getTool(page, static_cast<int>(pages[p].size()) + 1), nullptr);
            EXPECT_EQ(bench->getTool(page, 0), nullptr);
        }
    }
    // Taps the world point of a page's point with the page in view.
    void tapOnPage(BenchLayer* bench, int page, const Vec2& onPage) {
        // Bringing the page into view first is what lets the tap add just the canvas origin, with
        // no page offset. The step afterwards lets the tap take effect before the caller looks at
        // the result.
        showPage(bench, page);
        tap(G::canvasOrigin.x + onPage.x, G::canvasOrigin.y + onPage.y);
        steps(1);
    }
};

TEST_P(ToolBenches, ShapesAndTheOrderOfGetTool) {
    BenchLayer* spa = benches().createSpaBench();
    EXPECT_EQ(spa->getContentSize(), engine::Size(G::canvasSize.width, pick(300, 320, 350)));
    expectOrder(spa, kSpaPages);
    // 14 and 30 fall in gaps between used tags, 21 lies just past the next-scene button's 20, and
    // 0 is below the first tag. Each must give null rather than a nearby tool.
    for (int missing : {14, 21, 30, 0}) EXPECT_EQ(spa->getTool(missing), nullptr) << missing;

    BenchLayer* makeup = benches().createMakeupBench();
    EXPECT_EQ(makeup->getContentSize(), engine::Size(G::canvasSize.width, pick(350, 370, 400)));
    expectOrder(makeup, kMakeupPages);
    for (int missing : {21, 36, 37, 38, 39, 40, 94})
        EXPECT_EQ(makeup->getTool(missing), nullptr) << missing;
    EXPECT_EQ(makeup->getTool(3, 4), makeup->getTool(12));
    for (BenchLayer* bench : {spa, makeup}) {
        EXPECT_EQ(bench->direction, SCROLL_DIRECTION_HORIZONTAL);
        // With clipping off, a tool lifted above the bench is not cut away at the edge of the
        // scroll view.
        EXPECT_FALSE(bench->scrollView->isClippingToBounds());
        EXPECT_TRUE(bench->isScrollEnable);
        EXPECT_EQ(bench->currentPage, 1);
    }
}

TEST_P(ToolBenches, ToolsStandWhereTheirRecordsAndShiftsPutThem) {
    BenchLayer* spa = benches().createSpaBench();
    BenchLayer* makeup = benches().createMakeupBench();
    // x and y are the bottom-left corner on the tool's own page, not on the whole bench;
    // centreOnPage turns them into the expected position. Draw order and touch priority are
    // separate columns because they can differ, as for tag 12 with 5 and 4.
    struct Place {
        BenchLayer* bench;
        int tag, page;
        double x, y, w, h;
        int z;
        int64_t priority;
    };
    // The terms added after a pick, + 40 on spa page 2 and + 30 on spa page 4, are shifts on top
    // of the record's x. Makeup tools 11 and 12 share one place, so their z of 2 and 1 decides
    // which is drawn on top.
    const Place places[] = {
        {spa, 1, 1, pick2(16, 42), 23, 228, 167, 1, 1},
        {spa, 5, 2, pick2(161, 203) + 40, 49, 94, 91, 2, 2},
        {spa, 12, 4, pick2(213, 278) + 30, 45, 214, 133, 5, 4},
        {spa, 13, 4, pick2(468, 574), 34, 121, 273, 1, 1},
        {spa, 20, 6, pick2(530, 620), 50, 100, 100, 1, 3},
        {makeup, 1, 1, pick(15, 45, 49), 25, 299, 171, 1, 1},
        {makeup, 30, 5, pick(2, -1, 0), 205, 124, 191, 1, 1},
        {makeup, 31, 5, pick2(18, 32), 220, 100, 102, 2, 2},
        {makeup, 11, 3, pick2(148, 185), 28, 66, 219, 2, 2},
        {makeup, 12, 3, pick2(148, 185), 28, 66, 219, 1, 1},
        {makeup, 67, 8, pick2(467, 568), 31, 68, 201, 2, 2},
        {makeup, 68, 8, pick2(533, 647), 26, 68, 215, 2, 2},
        {makeup, 93, 9, pick2(540, 660), pick2(45, 40), 100, 100, 1, 3},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.tag);
        ToolLayer* t = tool(p.bench, p.tag);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getPosition(), centreOnPage(p.page, p.x, p.y, p.w, p.h));
        EXPECT_EQ(t->getLocalZOrder(), p.z);
        EXPECT_EQ(t->getTouchPriority(), p.priority);
        EXPECT_EQ(t->getRotation(), 0);
        EXPECT_EQ(t->benchParent.get(), p.bench);
    }
    // Seven bottles and seven pads, one pair on each of pages 2 to 8, at one place.
    for (int page = 2; page <= 8; ++page) {
        Layer* bottle = makeup->getTool(page, 1);
        Layer* pad = makeup->getTool(page, 2);
        // Taking off the widths of the pages in between moves the bottle back to page 2 for the
        // comparison: three widths for page 5, none for page 2 itself.
        EXPECT_EQ(bottle->getPosition() - Vec2((page - 2) * G::canvasSize.width, 0),
                  makeup->getTool(2, 1)->getPosition());
        EXPECT_EQ(pad->getPosition() - Vec2((page - 2) * G::canvasSize.width, 0),
                  makeup->getTool(2, 2)->getPosition());
    }
}

TEST_P(ToolBenches, ShadowsLieUnderTheirTools) {
    BenchLayer* spa = benches().createSpaBench();
    struct Shadow {
        int tag, page;
        double x, y, w, h;
    };
    const Shadow shadows[] = {{5, 2, pick2(161, 203) + 40, 49, 94, 91},
                              {8, 3, pick2(211, 278), 55, 246, 102},
                              {9, 3, pick2(434, 543), 47, 211, 85},
                              {11, 4, pick2(85, 123) + 30, 33, 199, 64}};
    for (const Shadow& s : shadows) {
        // A shadow is a child of the same container as the tools, found under the base tag plus
        // its tool's tag.
        engine::Node* shadow = spa->container->getChildByTag(BENCH_SHADOW_TAG_BASE + s.tag);
        ASSERT_NE(shadow, nullptr) << s.tag;
        // A z of -1 keeps the shadow below the tools, whose own z values start at 1 in the places
        // checked above.
        EXPECT_EQ(shadow->getLocalZOrder(), -1);
        EXPECT_EQ(shadow->getPosition(), centreOnPage(s.page, s.x, s.y, s.w, s.h));
    }
    for (int without : {1, 2, 3, 7, 12, 17, 19, 20})
        EXPECT_EQ(spa->container->getChildByTag(BENCH_SHADOW_TAG_BASE + without), nullptr);
    BenchLayer* makeup = benches().createMakeupBench();
    for (const std::vector<int>& page : kMakeupPages)
        for (int tag : page)
            EXPECT_EQ(makeup->container->getChildByTag(BENCH_SHADOW_TAG_BASE + tag), nullptr);
}

TEST_P(ToolBenches, TheShowersAndTheOtherToolsAreHeldAsTheirTablesSay) {
    BenchLayer* spa = benches().createSpaBench();
    // Each Vec2 here is a pair of page and n, not a point, hence the casts back to int. The pairs
    // lead to tags 3, 6 and 13.
    for (const Vec2& pageAndN : {Vec2(1, 3), Vec2(2, 3), Vec2(4, 6)}) {
        auto* shower = dynamic_cast<ToolLayer*>(
            spa->getTool(static_cast<int>(pageAndN.x), static_cast<int>(pageAndN.y)));
        ASSERT_NE(shower, nullptr);
        EXPECT_TRUE(shower->canPickUp);
        EXPECT_EQ(shower->spriteStateOnPickUp, "pickup");
        ASSERT_NE(shower->getStateSprite("pickup"), nullptr);
        EXPECT_EQ(shower->getStateSprite("pickup")->getContentSize(), engine::Size(130, 850));
        EXPECT_EQ(shower->toolPointLocal, column == 0 ? Vec2(20, 1000) : Vec2(37, 948));
        EXPECT_EQ(shower->scaleOnPickUp, 1.1);
        EXPECT_EQ(shower->rotateOnPickUp, 0);
        EXPECT_TRUE(shower->moveOnTouchAutoCenter);
        EXPECT_EQ(shower->moveOnTouchCenterOffset, Vec2(50, 355));
        // The bounds depend on the device's column. The lower edge is the same for all, but the
        // upper edge is -1601 + 2405 = 804 in column 0 and -1601 + 2541 = 940 in the others.
        const engine::Rect bounds = column == 0   ? engine::Rect(-50, -1601, 640, 2405)
                                    : column == 1 ? engine::Rect(0, -1601, 650, 2541)
                                                  : engine::Rect(0, -1601, 770, 2541);
        // Must stay an ASSERT: the next lines dereference the bounds, which may be unset.
        ASSERT_TRUE(shower->moveBounds);
        EXPECT_EQ(shower->moveBounds->origin, bounds.origin);
        EXPECT_EQ(shower->moveBounds->size, bounds.size);
        EXPECT_EQ(shower->defaultTouchSound, "");
        EXPECT_FALSE(shower->touchSound);
    }
    EXPECT_NE(spa->getTool(1, 3), spa->getTool(2, 3));

    // A few of the others: tip, scale and angle while held, how they follow.
    struct Held {
        int tag;
        Vec2 tip;
        double scale, angle;
        std::optional<Vec2> offset;
        std::optional<std::string> sound;
        bool pickupState;
    };
    // An empty offset means the tool does not centre itself on the touch, and an empty sound means
    // it has none of its own. The last column says whether it changes to another sprite state
    // while held.
    const Held held[] = {
        {2, {69, 43}, 1.1, 0, {}, "sfx/spa/p1_sponge select.mp3", false},
        {5, {27, 62}, 1.5, 0, Vec2(20, -15), "sfx/spa/p2_scrub select.mp3", true},
        {7, {94, 133}, 1.0, 0, {}, "sfx/spa/p3_steam machine select.mp3", true},
        {8, {21, 55}, 1.3, 60, Vec2(-5, -40), "sfx/spa/p3_pimple tool select.mp3", false},
        {17, {50.5, 43.5}, 1.1, -60, {}, "sfx/spa/p6_powder sponge select.mp3", false},
        {31, {35.5, 34}, 1.5, 0, {}, "sfx/common/menu-item-click.mp3", false},
    };
    auto expectHeld = [this](BenchLayer* bench, const Held& h) {
        SCOPED_TRACE(h.tag);
        ToolLayer* t = tool(bench, h.tag);
        EXPECT_TRUE(t->canPickUp);
        EXPECT_TRUE(t->moveOnTouch);
        EXPECT_TRUE(t->restoreOnTouchEnded);
        EXPECT_EQ(t->toolPointLocal, h.tip);
        EXPECT_EQ(t->scaleOnPickUp, h.scale);
        EXPECT_EQ(t->rotateOnPickUp, h.angle);
        // One optional drives two checks: tool 5 must centre itself with the offset (20, -15),
        // while tool 2, with no offset, must have centring off and a default Vec2.
        EXPECT_EQ(t->moveOnTouchAutoCenter, h.offset.has_value());
        EXPECT_EQ(t->moveOnTouchCenterOffset, h.offset.value_or(Vec2()));
        EXPECT_EQ(t->touchSound, h.sound);
        EXPECT_EQ(t->spriteStateOnPickUp.has_value(), h.pickupState);
        // The click stays set as the default even on tools with a sound of their own. The sponge's
        // entry in the press test shows that the own sound is then played instead of the click,
        // not along with it.
        EXPECT_EQ(t->defaultTouchSound, kClick);
    };
    for (const Held& h : held) expectHeld(spa, h);

    BenchLayer* makeup = benches().createMakeupBench();
    const Held makeupHeld[] = {
        {4, {41, 41}, 1.1, 0, {}, {}, false},
        {6, {35, 217}, 1.1, -60, Vec2(40, -30), {}, false},
        {14, {52, 62}, 1.1, 135, Vec2(55, -60), {}, false},
        {29, {12, 81}, 1.3, 0, Vec2(20, -40), {}, false},
        {42, {31, 174}, 1.1, -30, Vec2(35, -75), {}, false},
        {50, {53, 103}, 1.1, -60, Vec2(40, -30), {}, false},
        {58, {40, 200}, 1.1, -30, Vec2(25, -50), {}, false},
        {61, {40, 200}, 1.1, -30, Vec2(45, -60), {}, false},
    };
    for (const Held& h : makeupHeld) expectHeld(makeup, h);
    // Tags count per bench: 2 is a tool to pick up on the spa bench, but here it stays where it
    // is.
    for (int still : {1, 2, 3, 11, 22, 28, 41, 91, 92, 93}) {
        ToolLayer* t = tool(makeup, still);
        EXPECT_FALSE(t->canPickUp) << still;
        EXPECT_FALSE(t->moveOnTouch) << still;
    }
}

TEST_P(ToolBenches, PressSoundsAndNothingLeftForLaterButtons) {
    BenchLayer* spa = placeBench(benches().createSpaBench());
    // A plain button made after the build must have no default sound, which shows that the click
    // given to the bench's tools does not carry over to buttons created later.
    EXPECT_FALSE(ButtonLayer::create()->defaultTouchSound);
    struct Press {
        int page;
        Vec2 at;  // on the page, inside one tool only
        std::vector<std::string> effects;
    };
    const Press presses[] = {
        {1, {pick2(30, 56), 40}, {kClick}},                             // cleanser bottle
        {1, {pick2(100, 126), 150}, {"sfx/spa/p1_sponge select.mp3"}},  // sponge
        {1, {pick2(528, 634), 250}, {}},                                // shower
        {4, {pick2(528, 634), 250}, {}},                                // shower
        {6, {pick2(580, 670), 100}, {kClick}},                          // next-scene button
    };
    for (const Press& p : presses) {
        // Clearing the record before each tap makes the list below hold the effects of that tap
        // alone, so an empty list proves that a shower is silent.
        engine::AudioEngine::instance().reset();
        tapOnPage(spa, p.page, p.at);
        EXPECT_EQ(effectsPlayed(), p.effects) << p.at.x << "," << p.at.y;
    }
    BenchLayer* makeup = placeBench(benches().createMakeupBench());
    // The spa bench leaves the scene so that the next tap can reach the makeup bench alone.
    spa->removeFromParent();
    engine::AudioEngine::instance().reset();
    tapOnPage(makeup, 1, {pick(100, 130, 130), 100});  // comb
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kClick});
}

TEST_P(ToolBenches, TheNextSceneButtonTakesNoTapWithinTwoSecondsOfARelease) {
    BenchLayer* spa = placeBench(benches().createSpaBench());
    int taps = 0;
    spa->getTool(20)->setTapHandler([&taps](Layer*) { ++taps; });
    const Vec2 at(pick2(580, 670), 100);
    tapOnPage(spa, 6, at);
    EXPECT_EQ(taps, 1);
    for (int i = 0; i < 60; ++i) steps(1);  // one second
    tapOnPage(spa, 6, at);
    EXPECT_EQ(taps, 1);
    // With the 60 steps before, these 70 make 130, past two seconds since the first release. They
    // are only about 1.2 seconds by themselves, so this also checks that the refused tap did not
    // start the wait again.
    for (int i = 0; i < 70; ++i) steps(1);  // past two seconds since the first release
    tapOnPage(spa, 6, at);
    EXPECT_EQ(taps, 2);
}

TEST_P(ToolBenches, AHeldToolsShadowHidesAndComesBackJustAfterTheRelease) {
    BenchLayer* spa = placeBench(benches().createSpaBench());
    showPage(spa, 2);
    engine::Node* shadow = spa->container->getChildByTag(BENCH_SHADOW_TAG_BASE + 5);
    // A vertical drag from the scrub brush lifts it.
    const Vec2 brush(G::canvasOrigin.x + pick2(161, 203) + 40 + 47, G::canvasOrigin.y + 94);
    // The x is the brush's left edge plus 47, half its width of 94, and the y of 94 is just below
    // its centre at 94.5, so the press lands in the middle of the brush.
    down(brush.x, brush.y);
    move(brush.x, brush.y + 40);
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_EQ(spa->getTool(5)->getScale(), 1.5);
    up(brush.x, brush.y + 40);
    const double released = now();
    // The shadow must still be hidden at the first step that reaches 0.18 seconds. At 60 steps a
    // second that is step 11, at about 0.183; two steps later, at about 0.217, it must be back.
    while (now() < released + 0.18) {
        steps(1);
        EXPECT_FALSE(shadow->isVisible());
    }
    steps(2);
    EXPECT_TRUE(shadow->isVisible());
}

TEST_P(ToolBenches, EachBuildIsANewBenchAlikeAndTheTagsAreLogged) {
    log.clear();
    BenchLayer* first = benches().createSpaBench();
    std::vector<std::string> tags;
    for (const std::vector<int>& page : kSpaPages)
        for (int tag : page) tags.push_back(std::to_string(tag));
    // Takes just the last 21 lines, one for each spa tag, so whatever was logged earlier in the
    // build doesn't matter. The copy has to be made before the second build, which may add lines
    // of its own.
    std::vector<std::string> logged(log.end() - static_cast<long>(tags.size()), log.end());
    BenchLayer* second = benches().createSpaBench();
    EXPECT_NE(first, second);
    for (const std::vector<int>& page : kSpaPages)
        for (int tag : page) {
            // Different layers at equal positions: the second build neither reuses the first one's
            // tools nor shifts them.
            EXPECT_NE(first->getTool(tag), second->getTool(tag));
            EXPECT_EQ(first->getTool(tag)->getPosition(), second->getTool(tag)->getPosition());
        }
    // Table order, not page order: the page-4 shower (13) follows the cucumbers.
    std::vector<std::string> expected = {"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                         "8",  "9",  "10", "11", "12", "31", "32",
                                         "13", "15", "16", "17", "18", "19", "20"};
    EXPECT_EQ(logged, expected);
}

TEST_P(ToolBenches, AToolWhosePictureCannotBeMadeIsEmptyAndNeverHit) {
    const std::string cucumber = database::spa_bench["_4_3_a"].text("image");
    // The picture has to go before the bench is built, since the build is what tries to make it.
    pictures.erase(cucumber);
    log.clear();
    BenchLayer* spa = placeBench(benches().createSpaBench());
    Layer* missing = spa->getTool(31);
    // The tool still exists and is found by its tag; it just has no size, so no touch can fall
    // inside it.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), engine::Size(0, 0));
    size_t lines = 0;
    // Adds one for each line that names the picture, so the check below demands that the failure
    // is logged exactly once.
    for (const std::string& line : log) lines += line.find(cucumber) != std::string::npos;
    EXPECT_EQ(lines, 1u);
    // Its place is taken by what lies below it: the cucumber dish.
    int dishTaps = 0;
    spa->getTool(12)->setTapHandler([&dishTaps](Layer*) { ++dishTaps; });
    // With the first pick the point is (326, 109), inside the dish, which spans 243 to 457 across
    // and 45 to 178 up.
    tapOnPage(spa, 4, {pick2(261, 321) + 30 + 35, 75 + 34});
    EXPECT_EQ(dishTaps, 1);
}

// Runs every test above once for each device in kDevices, with the device's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Devices, ToolBenches, ::testing::ValuesIn(kit_test::kDevices),
                         kit_test::deviceName);

}  // namespace
