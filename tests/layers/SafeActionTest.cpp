// Actions run while the layer cannot be hit.

#include "LayerFixture.h"

namespace {
class SafeAction : public LayerTest {};
}  // namespace

TEST_F(SafeAction, TouchIsOffWhileTheActionRunsAndBackAfter) {
    Layer* root = runRoot();
    Layer* layer = addResponder(root, {0, 0, 100, 100}, 1);
    layer->runActionSafe(engine::DelayTime::create(0.5));
    // The flag goes down once the action has begun to run, not inside runActionSafe, so a frame or
    // two has to pass before it can be seen.
    steps(2);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->touchHit(50, 50));
    // With the two before, 42 frames; half a second takes 30.
    steps(40);
    EXPECT_TRUE(layer->isTouchEnabled());
}

TEST_F(SafeAction, ANewSafeActionStopsTheEarlierOneAndRestoresItsFlag) {
    Layer* root = runRoot();
    Layer* layer = addResponder(root, {0, 0, 100, 100}, 1);
    bool firstFinished = false;
    layer->runActionSafe(engine::Sequence::createWith(
        engine::DelayTime::create(1.0), engine::CallFunc::create([&] { firstFinished = true; })));
    steps(10);
    ASSERT_FALSE(layer->isTouchEnabled());
    // The first action is stopped within this call and its flag put back at once. Otherwise the
    // second would take the switched-off state for the normal one and leave the layer dead for
    // good.
    layer->runActionSafe(engine::DelayTime::create(0.5));
    EXPECT_TRUE(layer->isTouchEnabled()) << "restored from the stopped one";
    steps(2);
    EXPECT_FALSE(layer->isTouchEnabled());
    // 72 frames in all, past the full second at which the first action would have set its mark.
    steps(60);
    EXPECT_FALSE(firstFinished);
    EXPECT_TRUE(layer->isTouchEnabled()) << "what it was before the first one";
}

TEST_F(SafeAction, AFinishedSafeActionPutsNothingBackLater) {
    Layer* root = runRoot();
    Layer* layer = addResponder(root, {0, 0, 100, 100}, 1);
    layer->runActionSafe(engine::DelayTime::create(0.1));
    steps(20);
    ASSERT_TRUE(layer->isTouchEnabled());
    layer->setTouchEnabled(false);  // e.g. a tool that was used up
    layer->runActionSafe(engine::DelayTime::create(0.1));
    steps(20);
    // The second action restores the flag it found, which was off. A value left over from the
    // first would have switched the layer on again.
    EXPECT_FALSE(layer->isTouchEnabled());
}

TEST_F(SafeAction, ATouchTheLayerAlreadyOwnsGoesOn) {
    Layer* root = runRoot();
    Layer* layer = addResponder(root, {0, 0, 100, 100}, 1);
    int moves = 0;
    layer->setTouchMovedHandler([&](Layer*, double, double) { ++moves; });
    touch(engine::TouchPhase::Began, 50, 50);
    layer->runActionSafe(engine::DelayTime::create(1.0));
    // Gives the action time to switch touch off; the move below still arrives, as the flag is
    // asked when a touch begins.
    steps(2);
    touch(engine::TouchPhase::Moved, 60, 60);
    EXPECT_EQ(moves, 1);
}
