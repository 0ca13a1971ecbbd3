// The hit test: the content box grown, shrunk and shifted, the world point taken
// through every ancestor, and the two ways of passing through transparent parts.

#include "LayerFixture.h"

using engine::Vec2;

namespace {

// Asks single layers whether a world point hits them, over a table of boxes and then through
// turned ancestors, responders and transparent pixels. A case changes a fresh layer through setUp
// and is then asked about one point. Later tests replace the pixel lookup with a rule on x, so
// that the strict test has a known answer and its questions can be counted. The last test sends
// real taps to show that a miss goes on to the next responder.
struct HitCase {
    const char* what;
    std::function<void(Layer*)> setUp;  // on a listed 100 x 50 layer at the world origin
    Vec2 point;
    bool hit;
};

class HitTest : public LayerTest {};

}  // namespace

// Edges count as inside. Scaling works about the centre of the box: at 2.0 the 100 x 50 box covers
// x from -50 to 150 and y from -25 to 75, and at 0.5 it covers x from 25 to 75. The layer's own
// visibility is checked, but a hidden parent does not prevent a hit.
TEST_F(HitTest, TheHitRectangle) {
    auto scale2 = [](Layer* l) { l->setTouchHitScale(2.0, 2.0); };
    const std::vector<HitCase> cases = {
        {"inside", [](Layer*) {}, {50, 25}, true},
        {"bottom-left edge", [](Layer*) {}, {0, 0}, true},
        {"top-right edge", [](Layer*) {}, {100, 50}, true},
        {"just right of the box", [](Layer*) {}, {100.01, 25}, false},
        {"scale 2.0: 40 left of the box", scale2, {-40, 25}, true},
        {"scale 2.0: 60 left of the box", scale2, {-60, 25}, false},
        {"scale 2.0: left edge", scale2, {-50, 25}, true},
        {"scale 2.0: top edge", scale2, {50, 75}, true},
        {"scale 2.0: above the top edge", scale2, {50, 76}, false},
        {"scale 0.5: inside the shrunk box",
         [](Layer* l) { l->setTouchHitScale(0.5, 1.0); },
         {30, 25},
         true},
        {"scale 0.5: outside the shrunk box",
         [](Layer* l) { l->setTouchHitScale(0.5, 1.0); },
         {20, 25},
         false},
        {"offset (10, 0): shifted right",
         [](Layer* l) {
             // The shift moves the hit box and not the layer: x from 0 to 100 becomes 10 to 110,
             // so 105 hits and 5 misses.
             l->setTouchHitOffset({10, 0});
         },
         {105, 25},
         true},
        {"offset (10, 0): left part gone",
         [](Layer* l) {
             l->setTouchHitOffset({10, 0});
         },
         {5, 25},
         false},
        {"touch switched off", [](Layer* l) { l->setTouchEnabled(false); }, {50, 25}, false},
        {"hidden", [](Layer* l) { l->setVisible(false); }, {50, 25}, false},
        {"hidden parent", [](Layer* l) { l->getParent()->setVisible(false); }, {50, 25}, true},
        {"the layer's own position", [](Layer* l) { l->setPosition(200, 100); }, {250, 125}, true},
        {"the layer's own scale",
         [](Layer* l) {
             l->setPosition(200, 100);
             // With its corner at (200, 100) and doubled, the layer covers x from 200 to 400 and y
             // from 100 to 200, so (350, 125) is inside.
             l->setScale(2.0);
         },
         {350, 125},
         true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own parent and layer, so one case's changes cannot reach the next.
        engine::RefPtr<Layer> parent(Layer::create());
        Layer* layer = addResponder(parent.get(), {0, 0, 100, 50}, 0);
        c.setUp(layer);
        EXPECT_EQ(layer->touchHit(c.point.x, c.point.y), c.hit);
    }
}

TEST_F(HitTest, TheWorldPointIsTakenThroughATurnedAndScaledAncestor) {
    engine::RefPtr<Layer> ancestor(Layer::create());
    ancestor->setPosition(300, 300);
    ancestor->setRotation(90);
    ancestor->setScale(2.0);
    // A plain node sits between the two layers, so the conversion must pass through every kind of
    // parent and not only through layers.
    engine::Node* middle = engine::Node::create();
    middle->setPosition(20, 10);
    ancestor->addChild(middle);
    Layer* layer = Layer::create();
    layer->setContentSize({100, 50});
    layer->setTouchEnabled(true);
    middle->addChild(layer);

    for (const auto& [local, hit] : std::vector<std::pair<Vec2, bool>>{
             {{10, 10}, true}, {{99, 49}, true}, {{110, 10}, false}, {{10, -5}, false}}) {
        // The points are given in the layer's own coordinates, where 100 x 50 is easy to check by
        // eye, and are turned into world points for the call.
        const Vec2 world = layer->convertToWorldSpace(local);
        EXPECT_EQ(layer->touchHit(world.x, world.y), hit) << local.x << "," << local.y;
    }
}

TEST_F(HitTest, PassingThroughToResponders) {
    engine::RefPtr<Layer> holder(Layer::create());
    holder->setContentSize({300, 300});
    holder->setTouchEnabled(true);
    // In this mode the holder is hit only where one of its responders is: (120, 120) lies in the
    // box from 100 to 150, while (50, 50) is inside the holder but over no responder.
    holder->setTouchThroughTransparent(true);
    EXPECT_FALSE(holder->touchHit(50, 50)) << "no responders: never hit";

    addResponder(holder.get(), {100, 100, 50, 50}, 0);
    EXPECT_TRUE(holder->touchHit(120, 120));
    EXPECT_FALSE(holder->touchHit(50, 50));
    EXPECT_FALSE(holder->touchHit(400, 120)) << "the responder's box outside the holder's";
}

TEST_F(HitTest, TheStrictTestPassesOnlyOnAPixelThatIsNotTransparent) {
    engine::RefPtr<Layer> parent(Layer::create());
    parent->setPosition(100, 100);
    Layer* layer = addResponder(parent.get(), {0, 0, 100, 50}, 0);
    layer->setTouchThroughTransparentStrict(true);
    // The layer has no responders, so this looser form alone would refuse every point; the hit at
    // (180, 120) shows that the strict form overrides it.
    layer->setTouchThroughTransparent(true);  // the strict form decides
    // The left half counts as transparent. The parent stands at (100, 100), so world x 120 becomes
    // 20 and misses, while 180 becomes 80 and hits.
    transparentAt = [](const Vec2& local) { return local.x < 50; };

    EXPECT_FALSE(layer->touchHit(120, 120));
    EXPECT_TRUE(layer->touchHit(180, 120));
    ASSERT_EQ(strictAsked.size(), 2u);
    EXPECT_EQ(strictAsked[0], Vec2(20, 20)) << "asked in the layer's own coordinates";

    EXPECT_FALSE(layer->touchHit(500, 500));
    EXPECT_EQ(strictAsked.size(), 2u) << "not asked outside the rectangle";
}

// The shaped layer is asked first because of its higher priority. Its transparent half lets the
// tap at x = 20 through to the layer below, and its solid half keeps the tap at 80.
TEST_F(HitTest, ATransparentPixelPassesTheTouchToTheNextResponder) {
    Layer* root = runRoot();
    Layer* below = addResponder(root, {0, 0, 100, 100}, 1, "below");
    Layer* shaped = addResponder(root, {0, 0, 100, 100}, 2, "shaped");
    shaped->setTouchThroughTransparentStrict(true);
    transparentAt = [](const Vec2& local) { return local.x < 50; };
    std::vector<std::string> began;
    for (Layer* l : {below, shaped})
        l->setTouchBeganHandler([&](Layer* s, double, double) { began.push_back(s->name()); });
    tap(20, 20);
    tap(80, 20);
    EXPECT_EQ(began, (std::vector<std::string>{"below", "shaped"}));
}
