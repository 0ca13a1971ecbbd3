// World/node conversion through chains of scaled, turned and mirrored ancestors.

#include <ostream>
#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"

using namespace engine;

namespace {
// Builds a chain of nodes from plain numbers and checks that a point converts to world space and
// back through every ancestor. Each Frame becomes one node, added as a child of the one before,
// and the conversions are asked of the innermost. The tests after the table stand alone: a node
// scaled to zero, a node placed by its corner, and the order in which children are drawn and found
// by tag.
struct Frame {
    Vec2 position;
    Vec2 anchor;
    Size size;
    double scaleX, scaleY, rotation;
};
struct ConversionCase {
    const char* name;
    std::vector<Frame> chain;  // outermost first
    Vec2 local;                // a point in the innermost node
    Vec2 world;                // where it lies in the world
};

// A failing case names itself in the test output.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

class Conversion : public ::testing::TestWithParam<ConversionCase> {};
}  // namespace

TEST_P(Conversion, RoundTripsThroughEveryAncestor) {
    const auto& c = GetParam();
    std::vector<RefPtr<Node>> nodes;
    Node* parent = nullptr;
    for (const Frame& f : c.chain) {
        Node* n = Node::create();
        n->setPosition(f.position);
        n->setAnchorPoint(f.anchor);
        n->setContentSize(f.size);
        n->setScale(f.scaleX, f.scaleY);
        n->setRotation(f.rotation);
        if (parent) parent->addChild(n);
        // The vector keeps a reference to each node until the test ends, the outermost included,
        // which no parent holds.
        nodes.emplace_back(n);
        parent = n;
    }
    // After the loop parent is the innermost node. A case needs at least one frame, or this would
    // be a null pointer.
    Vec2 world = parent->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-9) << c.name;
    EXPECT_NEAR(world.y, c.world.y, 1e-9) << c.name;
    // Starts from the expected world point, not the computed one, so an error in one direction
    // cannot be hidden by the matching error in the other.
    Vec2 back = parent->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-9) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-9) << c.name;
}

// Each node subtracts anchor times size, scales, turns clockwise with y pointing up, then adds its
// position. For turnedAndScaledChain, local (2, 2) less the anchor's (2, 2) is (0, 0), and the
// inner position makes it (10, 0). The outer node doubles that to (20, 0), turns it to (0, -20)
// and adds (100, 100), giving (100, 80).
INSTANTIATE_TEST_SUITE_P(
    Chains, Conversion,
    ::testing::Values(
        ConversionCase{"plain", {{{100, 50}, {0, 0}, {10, 10}, 1, 1, 0}}, {1, 2}, {101, 52}},
        ConversionCase{
            "anchoredCentre", {{{100, 100}, {0.5, 0.5}, {20, 40}, 1, 1, 0}}, {0, 0}, {90, 80}},
        ConversionCase{"scaledParent",
                       {{{0, 0}, {0, 0}, {0, 0}, 2, 3, 0}, {{10, 10}, {0, 0}, {0, 0}, 1, 1, 0}},
                       {1, 1},
                       {22, 33}},
        ConversionCase{
            "clockwiseQuarterTurn", {{{0, 0}, {0, 0}, {0, 0}, 1, 1, 90}}, {10, 0}, {0, -10}},
        ConversionCase{"mirroredParent",
                       {{{200, 0}, {0, 0}, {0, 0}, -1, 1, 0}, {{50, 5}, {0, 0}, {0, 0}, 1, 1, 0}},
                       {10, 0},
                       {140, 5}},
        ConversionCase{
            "turnedAndScaledChain",
            {{{100, 100}, {0, 0}, {0, 0}, 2, 2, 90}, {{10, 0}, {0.5, 0.5}, {4, 4}, -1, 1, 0}},
            {2, 2},
            {100, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transforms, ShrunkToZeroIsNeverHit) {
    RefPtr<Node> n(Node::create());
    n->setContentSize({100, 100});
    // A zero scale has no inverse. The test does not fix which point comes back, only that it lies
    // outside the node's own box.
    n->setScale(0);
    Vec2 p = n->convertToNodeSpace({0, 0});
    EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(p));
}

TEST(Transforms, CornerPlacedLayerTurnsAroundItsAnchor) {
    RefPtr<Node> n(Node::create());
    n->setIgnoreAnchorPointForPosition(true);
    n->setContentSize({100, 50});
    n->setPosition(10, 20);
    EXPECT_EQ(n->convertToWorldSpace({0, 0}), Vec2(10, 20));
    n->setScale(2);
    // Scaling must pivot on the centre, which stays at (10 + 50, 20 + 25) = (60, 45). Pivoting on
    // the placed corner would move it to (110, 70).
    Vec2 centre = n->convertToWorldSpace({50, 25});
    EXPECT_NEAR(centre.x, 60, 1e-9);
    EXPECT_NEAR(centre.y, 45, 1e-9);
}

TEST(Tree, DrawOrderByZThenArrivalAndReorderBumps) {
    RefPtr<Node> parent(Node::create());
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1, 1);
    parent->addChild(b, 1, 2);
    parent->addChild(c, -1, 3);
    auto tags = [&] {
        std::vector<int> out;
        for (Node* n : parent->getChildrenInDrawOrder()) out.push_back(n->getTag());
        return out;
    };
    // Tag 3 has the lowest z and comes first; tags 1 and 2 share z 1 and keep the order they were
    // added in.
    EXPECT_EQ(tags(), (std::vector<int>{3, 1, 2}));
    a->setLocalZOrder(1);  // same z, but now the latest
    EXPECT_EQ(tags(), (std::vector<int>{3, 2, 1}));
}

TEST(Tree, ChildByTagIsTheFirstAdded) {
    RefPtr<Node> parent(Node::create());
    Node* first = Node::create();
    Node* second = Node::create();
    // The node named second is added first and with the higher z. The lookup must return it, so
    // neither draw order nor the variable names decide.
    parent->addChild(second, 5, 9);
    parent->addChild(first, -5, 9);
    EXPECT_EQ(parent->getChildByTag(9), second);
    EXPECT_EQ(parent->getChildByTag(10), nullptr);
}
