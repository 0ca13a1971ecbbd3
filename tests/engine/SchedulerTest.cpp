// Delayed calls, repeating schedules and their timing against the frame clock.

#include <vector>

#include "EngineFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"

using namespace engine;

class Scheduler : public EngineTest {};

TEST_F(Scheduler, ZeroDelayRunsAtTheNextStepNeverInsideTheCall) {
    Scene* scene = runNewScene();
    int calls = 0;
    scene->scheduleOnce([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0);
    steps(1);
    EXPECT_EQ(calls, 1);
    steps(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduler, WorkStartedDuringAStepWaitsForTheNextStep) {
    Scene* scene = runNewScene();
    std::vector<uint64_t> ranAt;
    scene->scheduleOnce(
        [&] {
            ranAt.push_back(Director::instance().getStepIndex());
            // A zero delay asked for inside a step counts from that step. If it ran in the same
            // step, a call that schedules itself again would never let the step finish.
            scene->scheduleOnce([&] { ranAt.push_back(Director::instance().getStepIndex()); }, 0);
        },
        0);
    steps(3);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ranAt[1], ranAt[0] + 1);
}

TEST_F(Scheduler, DelayedCallIsCancelledByCleanup) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    bool ran = false;
    node->scheduleOnce([&] { ran = true; }, 0.1);
    node->removeFromParent();
    // Twenty steps are 0.33 s, well past the 0.1 s delay, so only the cleanup can explain the
    // silence.
    steps(20);
    EXPECT_FALSE(ran);
}

TEST_F(Scheduler, DelayedCallWaitsWhileItsNodeIsOffScene) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    // The node has no parent during the first twenty steps, so this retain keeps it alive.
    node->retain();
    bool ran = false;
    node->scheduleOnce([&] { ran = true; }, 0.1);
    steps(20);
    EXPECT_FALSE(ran) << "a node outside the running scene is paused";
    scene->addChild(node);
    // Seven steps are 0.117 s. The whole delay is still to be waited for here, as none of the time
    // off scene counted.
    steps(7);
    EXPECT_TRUE(ran);
    node->release();
}

TEST_F(Scheduler, RepeatingScheduleFirstRunsOneIntervalAfterStartAndCatchesUp) {
    Scene* scene = runNewScene();
    std::vector<double> times;
    Action* handle = scene->schedule([&](double) { times.push_back(now()); }, 0.1);
    // Five steps are 0.083 s, still short of the interval.
    steps(5);
    EXPECT_TRUE(times.empty());
    steps(2);  // 7/60 s > 0.1 s
    ASSERT_EQ(times.size(), 1u);
    // The time past each due moment is carried over. If every interval were rounded up to seven
    // whole steps, only eight runs would fit into sixty steps instead of ten.
    steps(53);  // one second in all
    EXPECT_EQ(times.size(), 10u);
    scene->unschedule(handle);
    steps(30);
    EXPECT_EQ(times.size(), 10u);
}

TEST_F(Scheduler, ShortTimerStepsRunAsOftenAsTheFrameAllows) {
    Scene* scene = runNewScene();
    int calls = 0;
    scene->schedule([&](double) { ++calls; }, 0.005);
    steps(60);
    // One second holds 200 intervals of 0.005 s, so a single 1/60 s step has to make three or four
    // calls.
    EXPECT_EQ(calls, 200);
}

TEST_F(Scheduler, SequenceOfShortStepsIsTimeAccurate) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    double endedAt = -1;
    // Ninety rounds of 0.005 s make 0.45 s and 90 degrees. Time left over by one action must pass
    // to the next within the same step; at one round a step this would take ninety steps, not 27.
    node->runAction(Sequence::createWith(
        Repeat::create(Sequence::createWith(RotateBy::create(0, 1), DelayTime::create(0.005)), 90),
        CallFunc::create([&] { endedAt = now(); })));
    steps(26);
    EXPECT_LT(endedAt, 0);
    steps(1);  // 27 steps of 1/60 s = 0.45 s
    EXPECT_NEAR(endedAt, 0.45, 1e-9);
    EXPECT_DOUBLE_EQ(node->getRotation(), 90);
}

TEST_F(Scheduler, CallsDueTogetherOnOneNodeRunInTheOrderScheduled) {
    Scene* scene = runNewScene();
    std::vector<int> order;
    // The index is captured by value because the loop changes it before the calls run.
    for (int i = 0; i < 5; ++i) scene->scheduleOnce([&order, i] { order.push_back(i); }, 0.05);
    steps(5);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Scheduler, PauseStopsTheClockOfTheWholeGame) {
    Scene* scene = runNewScene();
    int calls = 0;
    // An interval of 0 means one call a step. The final count of 10, not 20, shows that paused
    // steps are not made up for later.
    scene->schedule([&](double) { ++calls; }, 0);
    Director::instance().pause();
    steps(10);
    EXPECT_EQ(calls, 0);
    Director::instance().resume();
    steps(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(Scheduler, ActionThatRemovesItsOwnNodeEndsCleanly) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    bool after = false;
    // The delay of 0.02 s is longer than one step, so the removal falls in the second of the three
    // steps.
    node->runAction(Sequence::createWith(DelayTime::create(0.02), RemoveSelf::create(),
                                         CallFunc::create([&] { after = true; })));
    // A weak reference tells whether the node is gone without keeping it alive or touching a dead
    // pointer.
    WeakRef<Node> weak(node);
    steps(3);
    EXPECT_FALSE(weak) << "the node had no other owner";
    EXPECT_FALSE(after) << "the rest of the sequence ends with its node";
}

TEST_F(Scheduler, PerFrameCallbackSeesTheFrameTime) {
    Scene* scene = runNewScene();
    double total = 0;
    scene->scheduleUpdate([&](double dt) { total += dt; });
    steps(30);
    EXPECT_NEAR(total, 0.5, 1e-9);
}

TEST_F(Scheduler, GlobalCallbacksRunUntilUnscheduled) {
    int calls = 0;
    // No scene is run here: global callbacks belong to the director, and the returned handle is
    // the only means used to stop one.
    int handle = Director::instance().scheduleGlobal([&](double) { ++calls; });
    steps(3);
    Director::instance().unscheduleGlobal(handle);
    steps(3);
    EXPECT_EQ(calls, 3);
}
