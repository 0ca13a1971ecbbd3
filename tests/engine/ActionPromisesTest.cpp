// Promises of the actions under late callers: a node given new work in the step its
// last action ended runs it at the normal pace, a kept handle of a freed node's action
// reads done with no target, a fade-in always starts from transparent, and work that
// takes no time never stalls a step.

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"

using namespace engine;

namespace {

class ActionPromises : public EngineTest {
  protected:
    int linesWith(const std::string& part) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
};

TEST_F(ActionPromises, ANodeGivenAnActionInTheStepItsLastOneEndedMovesAtTheNormalPace) {
    Scene* scene = runNewScene();
    Node* mover = Node::create();
    Node* caller = Node::create();
    scene->addChild(mover);
    scene->addChild(caller);
    mover->runAction(DelayTime::create(0.5));
    // Registered after the mover: its call comes in the same pass, after the delay ended.
    caller->scheduleOnce([mover] { mover->runAction(MoveBy::create(1.0, {100, 0})); }, 0.5);
    steps(30);  // 0.5 s: the delay ends and the move starts
    steps(30);  // half the move
    EXPECT_NEAR(mover->getPositionX(), 50, 2);
    EXPECT_EQ(Director::instance().countRunning().actions, 1u);
}

struct FreedCase {
    std::string name;
    std::function<void(Node* scene, Node* node)> letGo;
};

// A failing case names itself in the test output.
void PrintTo(const FreedCase& c, std::ostream* out) {
    *out << c.name;
}

class FreedNodeHandles : public ActionPromises, public ::testing::WithParamInterface<FreedCase> {};

TEST_P(FreedNodeHandles, ReadDoneWithNoTarget) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    RefPtr<Action> move(node->runAction(MoveBy::create(1.0, {10, 0})));
    RefPtr<Action> timer(node->schedule([](double) {}, 0.1));
    WeakRef<Node> weak(node);
    steps(2);
    GetParam().letGo(scene, node);
    steps(1);
    ASSERT_TRUE(weak.expired());
    for (Action* handle : {move.get(), timer.get()}) {
        EXPECT_TRUE(handle->isDone());
        EXPECT_EQ(handle->getTarget(), nullptr);
    }
    steps(2);  // nothing runs on the freed node
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FreedNodeHandles,
    ::testing::Values(FreedCase{"RemovedWithCleanup",
                                [](Node*, Node* node) { node->removeFromParentAndCleanup(true); }},
                      FreedCase{"RemovedWithoutCleanup",
                                [](Node*, Node* node) { node->removeFromParentAndCleanup(false); }},
                      FreedCase{"ItsSceneReplaced",
                                [](Node*, Node*) {
                                    Director::instance().replaceScene(Scene::create());
                                }}),
    [](const ::testing::TestParamInfo<FreedCase>& info) { return info.param.name; });

TEST_F(ActionPromises, AStoppedActionIsDoneWithNoTarget) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    RefPtr<Action> move(node->runAction(MoveBy::create(1.0, {10, 0})));
    node->stopAction(move.get());
    EXPECT_TRUE(move->isDone());
    EXPECT_EQ(move->getTarget(), nullptr);
}

TEST_F(ActionPromises, AFadeInStartsFromTransparentWhateverTheOpacity) {
    for (int opacity : {255, 100, 0}) {
        SCOPED_TRACE(opacity);
        Scene* scene = runNewScene();
        Node* node = Node::create();
        node->setOpacity(opacity);
        scene->addChild(node);
        node->runAction(FadeIn::create(1.0));
        EXPECT_EQ(node->getOpacity(), 0);
        steps(30);
        EXPECT_NEAR(node->getOpacity(), 128, 3);
        steps(31);
        EXPECT_EQ(node->getOpacity(), 255);
        Director::instance().reset();
    }
}

struct StallCase {
    std::string name;
    // Starts the work on the node; the work counts its runs.
    std::function<void(Node* node, int& runs)> start;
    bool capped;  // runs so often that the cap of runs per step applies
};

// A failing case names itself in the test output.
void PrintTo(const StallCase& c, std::ostream* out) {
    *out << c.name;
}

class WorkWithoutTime : public ActionPromises, public ::testing::WithParamInterface<StallCase> {};

TEST_P(WorkWithoutTime, NeverStallsAStep) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    int runs = 0;
    GetParam().start(node, runs);
    steps(1);  // started: runs from the next step
    for (int step = 0; step < 3; ++step) {
        const int before = runs;
        steps(1);
        EXPECT_GE(runs - before, 1);
        EXPECT_LE(runs - before, kMaxRunsPerStep);
    }
    EXPECT_EQ(linesWith("times in one step: the rest of the step's time is dropped"),
              GetParam().capped ? 1 : 0);
}

Action* counting(Action* delay, int& runs) {
    return Sequence::createWith(delay, CallFunc::create([&runs] { ++runs; }));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkWithoutTime,
    ::testing::Values(
        StallCase{"RepeatForeverOfAZeroDelay",
                  [](Node* n, int& runs) {
                      n->runAction(RepeatForever::create(counting(DelayTime::create(0), runs)));
                  },
                  false},
        StallCase{"RepeatForeverOfADelayBelowTheEpsilon",
                  [](Node* n, int& runs) {
                      n->runAction(RepeatForever::create(counting(DelayTime::create(1e-12), runs)));
                  },
                  false},
        StallCase{"RepeatForeverOfATinyDelay",
                  [](Node* n, int& runs) {
                      n->runAction(RepeatForever::create(counting(DelayTime::create(1e-7), runs)));
                  },
                  true},
        StallCase{"ABillionRepeatsOfATinyDelay",
                  [](Node* n, int& runs) {
                      n->runAction(
                          Repeat::create(counting(DelayTime::create(1e-7), runs), 1000000000));
                  },
                  true},
        StallCase{"AScheduleOfIntervalZero",
                  [](Node* n, int& runs) { n->schedule([&runs](double) { ++runs; }, 0); }, false},
        StallCase{"AScheduleBelowTheEpsilon",
                  [](Node* n, int& runs) { n->schedule([&runs](double) { ++runs; }, 1e-12); },
                  false},
        StallCase{"AScheduleOfATinyInterval",
                  [](Node* n, int& runs) { n->schedule([&runs](double) { ++runs; }, 1e-7); },
                  true}),
    [](const ::testing::TestParamInfo<StallCase>& info) { return info.param.name; });

}  // namespace
