// Node-event handlers that change the tree while it is walked: a handler of exit,
// cleanup or enter removes its own node, a later sibling or its parent, or moves its
// node elsewhere. The walk must touch no freed node and leave every node where the
// handler put it, counted once, running exactly when it is in the running scene.

#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"

using namespace engine;

namespace {

enum class Trigger { RemoveParent, RemoveNode, AddParent };
enum class Move { RemoveItself, RemoveLaterSibling, RemoveParent, MoveElsewhere };
enum class Where { InParent, InOther, InScene, Detached, Gone };

struct Case {
    std::string name;
    NodeEvent event;
    Trigger trigger;
    Move move;
    Where parent, node, sibling;
};

// A failing case names itself in the test output.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class TreeChangesInEvents : public EngineTest, public ::testing::WithParamInterface<Case> {};

// Where a node stands now, against the scene (s), the other holder (o) and the parent (p).
Where whereIs(const WeakRef<Node>& n, Node* s, Node* o, Node* p) {
    if (!n) return Where::Gone;
    Node* at = n->getParent();
    if (!at) return Where::Detached;
    if (at == s) return Where::InScene;
    if (at == o) return Where::InOther;
    return at == p ? Where::InParent : Where::Detached;
}

// The parent lists the node once, the node is owned once per parent (plus what the
// test keeps), and it runs exactly when it hangs in the running scene.
void expectSound(Node* n, Node* scene, int kept) {
    if (!n) return;
    SCOPED_TRACE(n->getTag());
    int owners = kept;
    if (Node* parent = n->getParent()) {
        auto children = parent->getChildren();
        EXPECT_EQ(std::count(children.begin(), children.end(), n), 1);
        ++owners;
    }
    EXPECT_EQ(n->getReferenceCount(), owners);
    const Node* root = n;
    while (root->getParent()) root = root->getParent();
    EXPECT_EQ(n->isRunning(), root == scene);
}

TEST_P(TreeChangesInEvents, LeaveEveryNodeWhereTheHandlerPutIt) {
    const Case& c = GetParam();
    Scene* scene = runNewScene();
    Node* other = Node::create();
    other->setTag(4);
    scene->addChild(other);
    RefPtr<Node> parent(Node::create());
    parent->setTag(1);
    Node* node = Node::create();
    node->setTag(2);
    Node* sibling = Node::create();
    sibling->setTag(3);
    parent->addChild(node);
    parent->addChild(sibling);
    if (c.trigger != Trigger::AddParent) scene->addChild(parent.get());
    steps(1);  // the deferred releases of creation have run

    WeakRef<Node> weakNode(node), weakSibling(sibling);
    Node* p = parent.get();
    node->setNodeEventHandler([&, p, node, sibling](NodeEvent e) {
        if (e != c.event) return;
        node->setNodeEventHandler(nullptr);  // once
        switch (c.move) {
            case Move::RemoveItself:
                node->removeFromParent();
                break;
            case Move::RemoveLaterSibling:
                sibling->removeFromParent();
                break;
            case Move::RemoveParent:
                p->removeFromParent();
                break;
            case Move::MoveElsewhere:
                node->retain();
                node->removeFromParent();
                other->addChild(node);
                node->release();
                break;
        }
    });
    switch (c.trigger) {
        case Trigger::RemoveParent:
            parent->removeFromParent();
            break;
        case Trigger::RemoveNode:
            node->removeFromParent();
            break;
        case Trigger::AddParent:
            scene->addChild(parent.get());
            break;
    }
    steps(1);

    EXPECT_EQ(whereIs(WeakRef<Node>(p), scene, other, p), c.parent);
    EXPECT_EQ(whereIs(weakNode, scene, other, p), c.node);
    EXPECT_EQ(whereIs(weakSibling, scene, other, p), c.sibling);
    expectSound(p, scene, 1);
    expectSound(weakNode.get(), scene, 0);
    expectSound(weakSibling.get(), scene, 0);
}

using E = NodeEvent;
using T = Trigger;
using M = Move;
using W = Where;
INSTANTIATE_TEST_SUITE_P(
    Handlers, TreeChangesInEvents,
    ::testing::Values(Case{"ExitRemovesItself", E::Exit, T::RemoveParent, M::RemoveItself,
                           W::Detached, W::Gone, W::InParent},
                      Case{"ExitRemovesALaterSibling", E::Exit, T::RemoveParent,
                           M::RemoveLaterSibling, W::Detached, W::InParent, W::Gone},
                      Case{"ExitRemovesItsParent", E::Exit, T::RemoveParent, M::RemoveParent,
                           W::Detached, W::InParent, W::InParent},
                      Case{"ExitMovesItselfWhileItsParentGoes", E::Exit, T::RemoveParent,
                           M::MoveElsewhere, W::Detached, W::InOther, W::InParent},
                      Case{"ExitMovesItselfWhileItIsRemoved", E::Exit, T::RemoveNode,
                           M::MoveElsewhere, W::InScene, W::InOther, W::InParent},
                      Case{"ExitRemovesItselfWhileItIsRemoved", E::Exit, T::RemoveNode,
                           M::RemoveItself, W::InScene, W::Gone, W::InParent},
                      Case{"CleanupRemovesItself", E::Cleanup, T::RemoveParent, M::RemoveItself,
                           W::Detached, W::Gone, W::InParent},
                      Case{"CleanupRemovesALaterSibling", E::Cleanup, T::RemoveParent,
                           M::RemoveLaterSibling, W::Detached, W::InParent, W::Gone},
                      Case{"CleanupMovesItselfWhileItIsRemoved", E::Cleanup, T::RemoveNode,
                           M::MoveElsewhere, W::InScene, W::InOther, W::InParent},
                      Case{"EnterRemovesItself", E::Enter, T::AddParent, M::RemoveItself,
                           W::InScene, W::Gone, W::InParent},
                      Case{"EnterRemovesALaterSibling", E::Enter, T::AddParent,
                           M::RemoveLaterSibling, W::InScene, W::InParent, W::Gone},
                      Case{"EnterRemovesItsParent", E::Enter, T::AddParent, M::RemoveParent,
                           W::Detached, W::InParent, W::InParent},
                      Case{"EnterMovesItselfElsewhere", E::Enter, T::AddParent, M::MoveElsewhere,
                           W::InScene, W::InOther, W::InParent}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
