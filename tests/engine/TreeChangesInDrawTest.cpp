// A draw should not change the tree, but one that does leaves the walk whole: a node
// whose draw removes (and so frees) itself, a sibling not drawn yet or one drawn
// already, or adds a sibling, is survived; what left before its turn is not drawn,
// and what was added shows from the next frame.

#include <functional>
#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "EngineFixture.h"
#include "engine/Image.h"
#include "engine/SoftwareRenderer.h"

using namespace engine;

namespace {

// A node that notes its draws and, once, does something to the tree as it draws.
class Meddler : public Node {
  public:
    Meddler(std::string name, std::vector<std::string>& drawn)
        : name_(std::move(name)), drawn_(drawn) {}
    std::function<void(Meddler&)> onDraw;
    void draw(Renderer&, const Affine&, double) override {
        drawn_.push_back(name_);
        if (auto change = std::exchange(onDraw, nullptr)) change(*this);
    }

  private:
    std::string name_;
    std::vector<std::string>& drawn_;
};

struct DrawChange {
    const char* name;
    // What the second of three children does to the tree while it draws.
    std::function<void(Meddler& self, Node& parent, Node& first, Node& third)> change;
    std::vector<std::string> firstFrame, secondFrame;
};

void PrintTo(const DrawChange& c, std::ostream* out) {
    *out << c.name;
}

class TreeChangesInDraw : public EngineTest, public ::testing::WithParamInterface<DrawChange> {};

TEST_P(TreeChangesInDraw, TheWalkGoesOnOverWhatIsStillThere) {
    std::vector<std::string> drawn;
    Node* parent = Node::create();
    parent->retain();
    Meddler* nodes[3];
    for (int i = 0; i < 3; ++i) {
        nodes[i] = new Meddler(std::string(1, static_cast<char>('a' + i)), drawn);
        parent->addChild(nodes[i], i);
    }
    nodes[1]->onDraw = [&](Meddler& self) {
        GetParam().change(self, *parent, *nodes[0], *nodes[2]);
    };
    steps(1);  // the children's deferred releases: the parent alone holds them now
    Image frame(4, 4);
    for (const auto& want : {GetParam().firstFrame, GetParam().secondFrame}) {
        drawn.clear();
        {
            SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(4));
            parent->visit(renderer, Affine::identity(), 1.0);
        }
        EXPECT_EQ(drawn, want);
    }
    parent->release();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TreeChangesInDraw,
    ::testing::Values(
        DrawChange{"RemovesItself",
                   [](Meddler& self, Node&, Node&, Node&) { self.removeFromParent(); },
                   {"a", "b", "c"},
                   {"a", "c"}},
        DrawChange{"RemovesTheSiblingStillToCome",
                   [](Meddler&, Node& parent, Node&, Node& third) { parent.removeChild(&third); },
                   {"a", "b"},
                   {"a", "b"}},
        DrawChange{"RemovesTheSiblingDrawnBefore",
                   [](Meddler&, Node& parent, Node& first, Node&) { parent.removeChild(&first); },
                   {"a", "b", "c"},
                   {"b", "c"}},
        DrawChange{"RemovesEveryChild",
                   [](Meddler&, Node& parent, Node&, Node&) { parent.removeAllChildren(); },
                   {"a", "b"},
                   {}},
        DrawChange{"AddsASiblingAndMovesOne",
                   [](Meddler&, Node& parent, Node& first, Node&) {
                       first.setLocalZOrder(5);
                       parent.addChild(Node::create(), -1);
                   },
                   {"a", "b", "c"},
                   {"b", "c", "a"}}),
    test_names::ByCaseName{});

}  // namespace
