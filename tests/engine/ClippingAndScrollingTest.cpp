// Clipping nodes with an alpha threshold, scroll views and progress timers.

#include "PixelFixture.h"
#include "engine/ClippingNode.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

using namespace engine;

// Draws small node trees into images a few hundred pixels wide at most and checks single pixels on
// both sides of an expected edge. The stencil test builds a fresh tree for each case and needs no
// scene. The scroll and progress tests put their nodes in a running scene, because their actions
// advance only when frames are stepped. Twelve steps make 0.2 s, so step counts stand for exact
// points along an action.
class Clipping : public PixelTest {};

TEST_F(Clipping, StencilAlphaThresholdDecidesWhereContentShows) {
    // Stencil 10 x 1: alpha rising 0, 25, 51 … 229 across columns.
    Image ramp(10, 1);
    // Integer division gives column 5 alpha 127, just under half of 255, and column 6 alpha 153,
    // so a threshold of 0.5 splits the ramp between them.
    for (int x = 0; x < 10; ++x)
        ramp.setPixel(x, 0, premultipliedPixel(255, 255, 255, x * 255 / 10));
    struct Case {
        double threshold;
        bool inverted;
        int firstShown, lastShown;  // columns where the content shows
    };
    // Threshold 1.0 shows the same columns as 0.0: every column but the fully clear one.
    const Case cases[] = {
        {0.5, false, 6, 9}, {0.5, true, 0, 5}, {1.0, false, 1, 9}, {0.0, false, 1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        Sprite* stencil = Sprite::createWithTexture(Texture2D::create(ramp));
        stencil->setAnchorPoint({0, 0});
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        clip->addChild(ColorLayer::create({0, 0, 0, 255}, 10, 1));
        Image target(10, 1);
        target.fill(0xffffffffu);
        drawInto(target, clip);
        for (int x = 0; x < 10; ++x) {
            // Only pure opaque black counts as shown, so a blend with the white ground reads as
            // hidden.
            bool shown = target.pixel(x, 0) == 0xff000000u;
            EXPECT_EQ(shown, x >= c.firstShown && x <= c.lastShown) << "column " << x;
        }
    }
}

TEST_F(Clipping, ScrollViewMovesItsContainerAndClipsToItsView) {
    Scene* scene = runNewScene();
    Node* container = Node::create();
    ColorLayer* strip = ColorLayer::create({255, 0, 0, 255}, 300, 20);
    container->addChild(strip);
    ScrollView* view = ScrollView::create(Size(100, 20), container);
    view->setPosition(10, 0);
    scene->addChild(view);
    view->setViewSize(Size(500, 500));
    EXPECT_EQ(view->getViewSize(), Size(100, 20)) << "fixed at the first setup";

    Image target(200, 20);
    drawInto(target, view);
    EXPECT_EQ(target.pixel(50, 10), 0xffff0000u);
    // The view covers x 10 to 109 while the strip runs on to 309, so only clipping can leave this
    // pixel clear.
    EXPECT_EQ(target.pixel(150, 10), 0u) << "outside the view";
    view->setClippingToBounds(false);
    Image unclipped(200, 20);
    drawInto(unclipped, view);
    EXPECT_EQ(unclipped.pixel(150, 10), 0xffff0000u);

    view->setContentOffsetInDuration(Vec2(-100, 0), 0.5);
    EXPECT_EQ(view->getNumberOfRunningActions(), 1u) << "the glide runs on the scroll view";
    // Fifteen steps are 0.25 s, half the glide, hence -50.
    steps(15);
    EXPECT_NEAR(view->getContentOffset().x, -50, 1.0);
    view->setContentOffset(Vec2(-20, 0));
    // Long enough for a glide still running to finish at -100.
    steps(30);
    EXPECT_EQ(view->getContentOffset(), Vec2(-20, 0)) << "a new offset stops the glide";
}

TEST_F(Clipping, ProgressBarFillsFromTheLeftEdge) {
    Image art(100, 10);
    art.fill(0xff00ff00u);
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(Texture2D::create(art)));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5});
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint({0, 0});
    Scene* scene = runNewScene();
    scene->addChild(bar);
    Image empty(100, 10);
    drawInto(empty, bar);
    EXPECT_EQ(empty.pixel(1, 5), 0u) << "empty at the start";
    bar->runAction(ProgressFromTo::create(0.5, 0, 100));
    steps(12);  // 0.2 s: 40 %
    Image part(100, 10);
    drawInto(part, bar);
    // The edge stands near x 40, so 30 and 50 leave room for a step's rounding.
    EXPECT_EQ(part.pixel(30, 5), 0xff00ff00u);
    EXPECT_EQ(part.pixel(50, 5), 0u);

    bar->setType(ProgressTimer::Type::Radial);
    bar->setMidpoint({0.5, 0.5});
    // No frame is stepped after this, so the unfinished action cannot overwrite the 25.
    bar->setPercentage(25);
    EXPECT_GT(bar->alphaAt({60, 9}), 0) << "first quarter, clockwise from twelve";
    EXPECT_EQ(bar->alphaAt({40, 9}), 0);
}
