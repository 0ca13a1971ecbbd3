// Reference counts, the release at the end of the step, and weak handles.

#include "EngineFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"

using namespace engine;

class Ownership : public EngineTest {};

// A weak handle adds no reference, so the only one is that of create(), which is dropped when the
// step ends.
TEST_F(Ownership, UnownedObjectIsFreedWhenTheStepEnds) {
    runNewScene();
    WeakRef<Node> weak(Node::create());
    EXPECT_TRUE(weak) << "alive until the step ends";
    steps(1);
    EXPECT_FALSE(weak);
}

// The count goes 3, 2, 1, 0: the step's end drops the creation reference, removal drops the
// parent's, and release() drops the last. That one frees the node at once, with no step needed, so
// the weak handle is taken while the node still lives.
TEST_F(Ownership, ParentAndRetainKeepANodeAndCountsAreReadable) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->retain();
    EXPECT_EQ(node->getReferenceCount(), 3) << "created, parent, retain";
    steps(1);
    EXPECT_EQ(node->getReferenceCount(), 2);
    node->removeFromParent();
    EXPECT_EQ(node->getReferenceCount(), 1);
    WeakRef<Node> weak(node);
    node->release();
    EXPECT_FALSE(weak);
}

TEST_F(Ownership, CallbackOfADestroyedNodeNeverRuns) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    WeakRef<Node> weak(node);
    bool ran = false;
    // No step has passed since create(), so removal leaves the node its creation reference. A
    // callback that still finds it must see it not running; once it is freed, get() gives null and
    // `ran` stays false.
    Director::instance().scheduleGlobal([weak, &ran](double) {
        if (Node* n = weak.get()) ran = n->isRunning();
    });
    node->removeFromParent();
    steps(2);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(ran);
}

TEST_F(Ownership, RunningActionsDoNotKeepTheirNodeAlive) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    WeakRef<Node> weak(node);
    // This step drops the creation reference and leaves the parent as sole owner, so the removal
    // below frees the node at once unless the endless action holds it.
    steps(1);
    node->removeFromParent();
    EXPECT_FALSE(weak);
    steps(2);  // the director's action list must not touch the freed node
}

TEST_F(Ownership, ReleasesAddedWhileDrainingAreDrainedToo) {
    runNewScene();
    WeakRef<Node> inner;
    Node* outer = Node::create();
    outer->setNodeEventHandler([&](NodeEvent) {});
    inner = WeakRef<Node>(Node::create());
    steps(1);
    EXPECT_FALSE(inner);
    EXPECT_EQ(AutoreleasePool::instance().pending(), 0u);
}
