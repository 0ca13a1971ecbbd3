// A very deep chain of nodes is entered, drawn and left only down to the engine's
// depth limit, with a log line, and is freed whole without running out of stack.

#include <algorithm>

#include "EngineFixture.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SoftwareRenderer.h"

using namespace engine;

namespace {

class DeepTree : public EngineTest {
  protected:
    // A chain of nodes, each the only child of the one before; returns the top.
    static Node* chain(int length, Node** bottom) {
        Node* top = Node::create();
        Node* at = top;
        for (int i = 1; i < length; ++i) {
            Node* child = Node::create();
            at->addChild(child);
            at = child;
        }
        *bottom = at;
        return top;
    }
    bool logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
};

TEST_F(DeepTree, AHundredThousandLevelsAreEnteredDrawnLeftAndFreedWithoutACrash) {
    Image frame(8, 8);
    SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(8));
    Director::instance().setRenderer(&renderer);
    Scene* scene = runNewScene();
    Node* bottom = nullptr;
    Node* top = chain(100000, &bottom);
    WeakRef<Node> weakBottom(bottom);
    scene->addChild(top);
    EXPECT_TRUE(logged("node tree deeper than 1000 levels: the nodes below are not entered"));
    EXPECT_FALSE(bottom->isRunning());
    steps(1);
    EXPECT_TRUE(logged("node tree deeper than 1000 levels: the nodes below are not drawn"));
    top->removeFromParent();
    steps(1);
    EXPECT_TRUE(weakBottom.expired());
    Director::instance().setRenderer(nullptr);
}

TEST_F(DeepTree, ATreeAtTheLimitIsEnteredWhole) {
    Scene* scene = runNewScene();
    Node* bottom = nullptr;
    scene->addChild(chain(Node::kMaxTreeDepth, &bottom));
    EXPECT_TRUE(bottom->isRunning());
    EXPECT_FALSE(logged("node tree deeper"));
}

}  // namespace
