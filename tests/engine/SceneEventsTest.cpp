// The order in which node events reach scenes and their subtrees when scenes change.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Transition.h"

using namespace engine;

namespace {
// Records "<name>:<event>" for a node.
void record(Node* node, const std::string& name, std::vector<std::string>& out) {
    // The name is copied into the handler, since callers pass temporaries such as "a.child" that
    // are gone before the first event. The vector is only referenced, so it has to outlive the
    // events of the node.
    node->setNodeEventHandler(
        [name, &out](NodeEvent e) { out.push_back(name + ":" + nodeEventName(e)); });
}

class SceneEvents : public EngineTest {
  protected:
    // A scene with one child, both recorded.
    Scene* makeScene(const std::string& name) {
        Scene* scene = Scene::create();
        Node* child = Node::create();
        scene->addChild(child);
        // Both handlers are set before the scene is run, so the very first enter is recorded.
        record(scene, name, events);
        record(child, name + ".child", events);
        return scene;
    }
    // One list shared by every recorded node, so the order between a scene and its child can be
    // compared, not just the order within each.
    std::vector<std::string> events;
};
}  // namespace

TEST_F(SceneEvents, PlainReplaceTearsDownTheOldSceneBeforeTheNewOneEnters) {
    Director::instance().runWithScene(makeScene("a"));
    // Drops the enter events of "a", leaving only what the change itself causes.
    events.clear();
    Director::instance().replaceScene(makeScene("b"));
    EXPECT_TRUE(events.empty()) << "the change waits for the step";
    steps(1);
    // One event reaches the whole subtree, parent first, before the next event begins. No
    // exitTransitionStart is sent, as no transition scene is used.
    EXPECT_EQ(events,
              (std::vector<std::string>{"a:exit", "a.child:exit", "a:cleanup", "a.child:cleanup",
                                        "b:enter", "b.child:enter", "b:enterTransitionFinish",
                                        "b.child:enterTransitionFinish"}));
}

TEST_F(SceneEvents, CrossFadeOrderAndRunningSceneDuringTheFade) {
    Director::instance().runWithScene(makeScene("a"));
    events.clear();
    Scene* b = makeScene("b");
    Director::instance().replaceScene(TransitionCrossFade::create(0.5, b));
    steps(1);
    // Both scenes are alive during the fade: "b" has entered, while the exit and cleanup of "a"
    // are held back until the fade is over.
    EXPECT_EQ(events,
              (std::vector<std::string>{"a:exitTransitionStart", "a.child:exitTransitionStart",
                                        "b:enter", "b.child:enter"}));
    EXPECT_TRUE(Director::instance().isInTransition());
    // Until the fade ends the running scene is the transition itself, neither "a" nor "b".
    EXPECT_TRUE(Director::instance().getRunningScene()->isTransition());
    events.clear();
    steps(30);  // 0.5 s at 60 steps a second
    EXPECT_EQ(events, (std::vector<std::string>{"a:exit", "a.child:exit", "a:cleanup",
                                                "a.child:cleanup", "b:enterTransitionFinish",
                                                "b.child:enterTransitionFinish"}));
    EXPECT_EQ(Director::instance().getRunningScene(), b);
}

TEST_F(SceneEvents, FirstChangeAskedForInAStepWins) {
    runNewScene();
    Scene* first = Scene::create();
    first->setModuleName("first");
    Scene* second = Scene::create();
    second->setModuleName("second");
    Director::instance().replaceScene(first);
    Director::instance().replaceScene(second);
    steps(1);
    EXPECT_EQ(Director::instance().getRunningScene()->getModuleName(), "first");
}

TEST_F(SceneEvents, ReplacedSceneLetsGoOfItsChildrenButRetainedOnesSurvive) {
    Scene* a = runNewScene();
    Node* carried = Node::create();
    a->addChild(carried);
    carried->retain();  // the game carries this one into the next scene
    Director::instance().replaceScene(Scene::create());
    steps(1);
    EXPECT_EQ(carried->getParent(), nullptr);
    // The parent's hold is gone, so the one reference left is the retain above.
    EXPECT_EQ(carried->getReferenceCount(), 1);
    EXPECT_FALSE(carried->isRunning());
    carried->release();
}

TEST_F(SceneEvents, NodeAddedToTheRunningSceneLaterGetsEnterEvents) {
    Scene* scene = runNewScene();
    Node* late = Node::create();
    record(late, "late", events);
    // No step is taken in this test: adding to and removing from a running scene send their events
    // inside the call.
    scene->addChild(late);
    late->removeFromParent();
    EXPECT_EQ(events,
              (std::vector<std::string>{"late:enter", "late:enterTransitionFinish",
                                        "late:exitTransitionStart", "late:exit", "late:cleanup"}));
}

TEST_F(SceneEvents, PushAndPopReturnToTheSceneBelow) {
    Scene* bottom = runNewScene();
    Director::instance().pushScene(Scene::create());
    steps(1);
    EXPECT_FALSE(bottom->isRunning());
    EXPECT_EQ(Director::instance().getSceneStackDepth(), 2u);
    // The push above was given a step, but the pop is checked at once, with no step between.
    Director::instance().popScene();
    EXPECT_EQ(Director::instance().getRunningScene(), bottom);
    EXPECT_TRUE(bottom->isRunning());
    // Level 0 leaves no scene on the stack, and that ends the director.
    Director::instance().popToSceneStackLevel(0);
    EXPECT_TRUE(Director::instance().hasEnded());
}
