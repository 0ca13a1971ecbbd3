/*
 * Plays the spa through scene changes, touches and frame steps. openSpa must run first, since it
 * fills the station_ pointer that the other helpers reach the bench and tools through. The
 * geometry helpers work in world coordinates: screenBox gives an area, rowsAcross spreads points
 * over it, and strokeTip drags a tool so that its tip visits them. Page turns, taps and strokes
 * end with a step, so a test reads the state after a frame has run.
 */
#include "SpaFixture.h"

#include "../common/SimulatedClock.h"

namespace spa_test {

void SpaTest::openSpa(const Device& device, int characterId) {
    startAs(device, true, {}, {module_names::kSceneSpa});
    shell::SceneArgs args;
    args.characterId = characterId;
    engine::Director::instance().replaceScene(shell::createScene(module_names::kSceneSpa, args));
    step();
    station_ = scene_spa::current();
    ASSERT_TRUE(station_);
}

void SpaTest::showPage(int page, bool turn) {
    BenchLayer* b = bench();
    const int previous = b->currentPage;
    // A glide still running would move the offset again at the next step, so it is stopped before
    // the page is set.
    b->scrollView->stopAllActions();
    b->currentPage = page;
    // Pages count from 1 and the content moves left: page 1 lies at 0, page 3 at minus two bench
    // widths.
    b->scrollView->setContentOffset({-(page - 1) * b->getContentSize().width, 0});
    if (turn && previous != page && b->onPagingDone) b->onPagingDone(b, page, previous);
    step();
}

engine::Vec2 SpaTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

engine::Rect SpaTest::screenBox(const engine::Node* node, double margin) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {a.x + margin, a.y + margin, b.x - a.x - 2 * margin, b.y - a.y - 2 * margin};
}

std::vector<std::vector<engine::Vec2>> SpaTest::rowsAcross(const engine::Rect& box, double step) {
    std::vector<std::vector<engine::Vec2>> rows;
    for (double y = box.origin.y; y <= box.origin.y + box.size.height; y += step) {
        std::vector<engine::Vec2> row;
        // Points lie half a step apart along a row, both edges included: a box 20 wide with step
        // 20 gives x offsets 0, 10 and 20.
        for (double x = box.origin.x; x <= box.origin.x + box.size.width; x += step / 2)
            row.push_back({x, y});
        rows.push_back(row);
    }
    return rows;
}

void SpaTest::tapTool(ToolLayer* tool) {
    tap(centreOf(tool));
    step();
}

void SpaTest::strokeTip(ToolLayer* tool, const std::vector<engine::Vec2>& points) {
    engine::Director& director = engine::Director::instance();
    // A tool let go glides home and takes no touch until it is there: a finger lifts it
    // again only then, as a child would.
    for (int i = 0; i < 60 && !tool->isTouchEnabled(); ++i) step();
    engine::Vec2 finger = centreOf(tool);
    director.dispatchTouch(engine::TouchPhase::Began, finger);
    finger.y += 40;  // across the bench: the tool is lifted
    director.dispatchTouch(engine::TouchPhase::Moved, finger);
    for (const engine::Vec2& target : points) {
        // Twice: the tool follows the first move, its chains see the tip at the second.
        for (int i = 0; i < 2; ++i) {
            const engine::Vec2 tip = tool->convertToWorldSpace(tool->toolPointLocal);
            // The finger moves by what the tip still lacks: a tip at (100, 200) with its target at
            // (130, 190) shifts it by (30, -10).
            finger = finger + (target - tip);
            director.dispatchTouch(engine::TouchPhase::Moved, finger);
        }
    }
    director.dispatchTouch(engine::TouchPhase::Ended, finger);
    step();
}

}  // namespace spa_test
