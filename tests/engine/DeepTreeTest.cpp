// A very deep chain of nodes is entered, drawn and left only down to the engine's
// depth limit, with a log line, and is freed whole without running out of stack. The
// walks outside drawing (the runner's dump and tap-tag, the strict hit test, the press
// dimming) keep the same limit or need none.

#include <algorithm>
#include <functional>

#include "../common/TestNames.h"
#include "EngineFixture.h"
#include "engine/Image.h"
#include "engine/Inspect.h"
#include "engine/Node.h"
#include "engine/PixelProbe.h"
#include "engine/SoftwareRenderer.h"
#include "native/Utils.h"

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

// A walk over a chain far deeper than the stack allows, and what it must show.
struct DeepWalk {
    const char* name;
    std::function<void(Node* top, Node* bottom)> walkAndCheck;
    const char* logged;  // the end of its log line; null for a walk with no limit
};

void PrintTo(const DeepWalk& c, std::ostream* out) {
    *out << c.name;
}

class DeepTreeWalk : public DeepTree, public ::testing::WithParamInterface<DeepWalk> {};

TEST_P(DeepTreeWalk, StopsAtTheLimitOrNeedsNone) {
    Node* bottom = nullptr;
    Node* top = chain(400000, &bottom);
    bottom->setTag(7);
    GetParam().walkAndCheck(top, bottom);
    if (GetParam().logged) {
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& line) {
                                    return line.find("node tree deeper than 1000 levels") !=
                                           std::string::npos;
                                }),
                  1);
        EXPECT_TRUE(logged(GetParam().logged));
    } else {
        EXPECT_TRUE(log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, DeepTreeWalk,
    ::testing::Values(DeepWalk{"dump tree",
                               [](Node* top, Node*) {
                                   const std::string dump = dumpTree(top);
                                   EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'),
                                             Node::kMaxTreeDepth);
                               },
                               "the nodes below are not dumped"},
                      DeepWalk{
                          "find by tag",
                          [](Node* top, Node*) { EXPECT_EQ(findVisibleByTag(top, 7), nullptr); },
                          "the nodes below are not searched"},
                      DeepWalk{"sampled alpha",
                               [](Node* top, Node*) {
                                   EXPECT_EQ(sampledAlphaAt(*top, {0, 0}), 0);
                               },
                               "the nodes below are not sampled"},
                      DeepWalk{"press dimming",
                               [](Node* top, Node* bottom) {
                                   native::Utils::sharedUtils()->setColorDim(top, true);
                                   EXPECT_LT(bottom->getColor().r, 255);
                                   native::Utils::sharedUtils()->setColorDim(top, false);
                                   EXPECT_EQ(bottom->getColor().r, 255);
                               },
                               nullptr}),
    test_names::ByCaseName{});

}  // namespace
