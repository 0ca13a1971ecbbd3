// Paging of a 640-wide six-page bench: the 1/8 page rule, the swipe sounds, the scroll
// threshold, the 3/4 border limit and a bench that may not scroll.

#include <optional>
#include <utility>

#include "WidgetFixture.h"

namespace {

// Drags a six-page bench with simulated touches and checks the page, the content offset, the
// sounds and the paging callback. The offset is 0 on page 1 and falls by 640 a page, so page 6
// rests at -3200. A release settles the page number at once while the content glides there over
// later frames, so a test calls settle before it reads a resting offset. Loops remove their bench
// after each case, so the next one starts with a fresh bench.
struct PagingCase {
    const char* name;
    int startPage;
    double travel;  // along x, from the touch start to the release
    int endPage;
    std::vector<std::string> sounds;
    std::optional<std::pair<int, int>> pagingDone;  // (current, previous)
};

const char* const kLeft = "sfx/common/swipe left.mp3";
const char* const kRight = "sfx/common/swipe right.mp3";

}  // namespace

class ScrollPagingTest : public WidgetTest {};

TEST_F(ScrollPagingTest, ReleaseTurnsAPageOnlyPastAnEighthOfIt) {
    // An eighth of 640 is 80, and exactly 80 already turns the page. At either end a long swipe
    // still plays its sound, but the page stays and the callback is not run.
    const std::vector<PagingCase> cases = {
        {"left 80 turns", 2, -80, 3, {kLeft}, std::make_pair(3, 2)},
        {"left 79 snaps back", 2, -79, 2, {}, std::nullopt},
        {"right 80 turns back", 2, 80, 1, {kRight}, std::make_pair(1, 2)},
        {"right 79 snaps back", 2, 79, 2, {}, std::nullopt},
        {"last page stays", 6, -200, 6, {kLeft}, std::nullopt},
        {"first page stays", 1, 200, 1, {kRight}, std::nullopt},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The audio engine is one shared instance, so sounds of the case before would otherwise be
        // counted in this one.
        engine::AudioEngine::instance().clearCalls();
        BenchLayer* bench = makeBench();
        showPage(bench, c.startPage);
        std::vector<std::pair<int, int>> done;
        bench->onPagingDone = [&](ScrollLayer* scroll, int current, int previous) {
            EXPECT_EQ(scroll, bench);
            done.emplace_back(current, previous);
        };

        drag(400, 100, 400 + c.travel, 100);
        EXPECT_EQ(bench->currentPage, c.endPage);
        EXPECT_EQ(effectsPlayed(), c.sounds);
        if (c.pagingDone) {
            EXPECT_EQ(done, (std::vector<std::pair<int, int>>{*c.pagingDone}));
        } else {
            EXPECT_TRUE(done.empty());
        }
        settle();
        // Page 3, for example, rests at -(3 - 1) * 640 = -1280.
        EXPECT_DOUBLE_EQ(bench->contentOffset().x, -(c.endPage - 1) * kBenchWidth);
        bench->removeFromParent();
    }
}

TEST_F(ScrollPagingTest, PageGlideTakesTheSnapDuration) {
    BenchLayer* bench = makeBench();
    showPage(bench, 2);
    drag(400, 100, 300, 100);
    // The release leaves the content at -640 - 100 = -740, and the glide runs from there to -1280.
    // The checks only ask for a value between the two, so they hold for any easing; six more
    // frames must finish the glide.
    steps(6);  // 0.1 s: half way between the release offset and page 3
    const double halfWay = bench->contentOffset().x;
    EXPECT_LT(halfWay, -640 - 100);
    EXPECT_GT(halfWay, -1280);
    steps(6);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, -1280);
}

TEST_F(ScrollPagingTest, ScrollStartsBeyondFiveAndThenFollowsTheFinger) {
    BenchLayer* bench = makeBench();
    struct Step {
        double x;
        double offset;
    };
    // From a start at x 300 on page 1.
    const std::vector<Step> path = {
        {296, 0},   // 4 along: still
        {295, 0},   // 5 is not beyond 5: still
        {294, -6},  // 6: the scroll starts
        {298, -2},  // back within 5 of the start: still follows
        {300, 0},
    };
    down(300, 100);
    for (const Step& step : path) {
        move(step.x, 100);
        // Once the scroll starts, the offset is the whole travel from the start: at 294 it is 294
        // - 300 = -6, with the threshold not taken off.
        EXPECT_DOUBLE_EQ(bench->contentOffset().x, step.offset) << step.x;
    }
    // The finger is back at its start and the offset is 0, but the scroll counts as moving until
    // the release.
    EXPECT_TRUE(bench->isScrollMoving);
    up(300, 100);
    EXPECT_FALSE(bench->isScrollMoving);
    EXPECT_TRUE(bench->isScrollEnded);
}

TEST_F(ScrollPagingTest, DragPastThreeQuartersOfTheViewStopsTheContent) {
    struct BorderCase {
        const char* name;
        int page;
        double travel;
        double offset;  // where the content stops
    };
    const std::vector<BorderCase> cases = {
        {"first page, exactly 3/4 right", 1, 480, 480},
        {"first page, one more", 1, 481, 0},
        {"last page, exactly 3/4 left", 6, -480, -3200 - 480},
        {"last page, one more", 6, -481, -3200},
    };
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(c.name);
        BenchLayer* bench = makeBench();
        showPage(bench, c.page);
        down(320, 100);
        // Three quarters of 640 is 480. The whole travel comes in a single move, so a refused one
        // leaves the content where the page rests: 0 on page 1 and -3200 on page 6.
        move(320 + c.travel, 100);
        EXPECT_DOUBLE_EQ(bench->contentOffset().x, c.offset);
        up(320 + c.travel, 100);
        settle();
        bench->removeFromParent();
    }
}

TEST_F(ScrollPagingTest, BeyondTheBorderTheContentStaysWhereTheLastAllowedMovePutIt) {
    BenchLayer* bench = makeBench();
    down(100, 100);
    move(400, 100);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 300);
    move(700, 100);  // 600 wanted: refused, not clamped to 480
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 300);
    up(700, 100);
    // The swipe sound plays although page 1 has no page before it, and the content then glides
    // back from 300 to 0.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kRight});
    settle();
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 0);
    EXPECT_EQ(bench->currentPage, 1);
}

TEST_F(ScrollPagingTest, BenchThatMayNotScrollNeverMovesNorSnapsButStillClicks) {
    BenchLayer* bench = makeBench(6, false);
    ToolLayer* item = makeTool(80, 120, {.canPickUp = false});
    int clicks = 0;
    item->setTapHandler([&](Layer*) { ++clicks; });
    bench->addTool(item, 7, 1, 300, 20);

    // The drag starts beside the item, and its 400 to the left would turn a page on a bench that
    // scrolls.
    drag(500, 100, 100, 100);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 0);
    EXPECT_EQ(bench->currentPage, 1);
    EXPECT_TRUE(effectsPlayed().empty());

    // The item covers x 300 to 380 and y 20 to 140, so this tap hits its centre.
    down(340, 80);
    up(340, 80);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollPagingTest, SetPageGlidesWithoutSoundOrCallback) {
    BenchLayer* bench = makeBench();
    bool called = false;
    bench->onPagingDone = [&](ScrollLayer*, int, int) { called = true; };
    bench->setPage(4);
    // The page number changes at once; the offset reaches -3 * 640 = -1920 only when the glide is
    // over.
    EXPECT_EQ(bench->currentPage, 4);
    settle();
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, -3 * kBenchWidth);
    EXPECT_FALSE(called);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(ScrollPagingTest, EmptySpaceTouchIsOwnedByTheScrollLayer) {
    // A responder of lower priority under the bench does not get the touch.
    Layer* below = addResponder(root, engine::Rect(0, 0, 640, 200), -5, "below");
    bool belowTouched = false;
    below->setTouchBeganHandler([&](Layer*, double, double) {
        belowTouched = true;
        return true;
    });
    makeBench();
    // The point lies inside the lower responder's box too, so its handler would run if the bench
    // let the touch through.
    down(600, 150);
    up(600, 150);
    EXPECT_FALSE(belowTouched);
}
