// The stroke painter and the enhanced render texture as the scratch layers use them:
// transparent shares after reset, erasing by degrees and at once, painting in, and
// strokes without gaps.

#include <cmath>

#include "../engine/PixelFixture.h"
#include "engine/Sprite.h"
#include "native/CountCenter.h"
#include "native/EnhancedRenderTexture.h"
#include "native/Scribble.h"
#include "native/Utils.h"

using namespace engine;
using native::EnhancedRenderTexture;
using native::Scribble;

class Painting : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        // The scratch picture: 100 x 80 with a 10-pixel clear margin (share 0.375).
        writePng("picture.png", solid(100, 80, {220, 120, 160, 255}, 10));
        writePng("brush.png", solid(20, 20, {255, 255, 255, 255}));
        picture = Sprite::create("picture.png");
        brush = Sprite::create("brush.png");
        picture->retain();
        brush->retain();
        rt = EnhancedRenderTexture::create(100, 80);
        rt->retain();
    }
    void TearDown() override {
        rt->release();
        picture->release();
        brush->release();
        PixelTest::TearDown();
    }
    // Scratch-out reset: the whole picture, centred.
    void resetOut() {
        picture->setPosition(50, 40);
        rt->beginWithClear(0, 0, 0, 0);
        rt->drawNode(picture);
        rt->end();
    }
    // One stroke (one painter) along points of the render texture's own space.
    void stroke(native::ScribbleBrushType type, double opacity, std::vector<Vec2> points,
                bool blending = false) {
        Scribble painter(brush);
        painter.getBrush()->setOpacity(static_cast<int>(255 * opacity));
        painter.setBrushType(type, blending);
        if (blending) painter.saveCanvasTexture(rt);
        for (const Vec2& p : points) painter.paint(picture, rt, rt->convertToWorldSpace(p));
    }
    // Strokes over every part of the texture.
    void coverAll(native::ScribbleBrushType type, double opacity) {
        std::vector<Vec2> points;
        for (int y = 0; y <= 80; y += 10)
            for (int x = 0; x <= 100; x += 10) points.push_back(Vec2(y % 20 ? 100 - x : x, y));
        stroke(type, opacity, points);
    }
    const double pictureShare = 1.0 - (80.0 * 60.0) / (100.0 * 80.0);

    Sprite* picture = nullptr;
    Sprite* brush = nullptr;
    EnhancedRenderTexture* rt = nullptr;
};

TEST_F(Painting, ScratchOutStartsAtThePicturesShareAndAnOpaqueEraserClearsIt) {
    resetOut();
    EXPECT_NEAR(rt->getPercentageTransparent(), pictureShare, 1e-9);
    coverAll(native::eScribbleBrushTypeEaser, 0.0);
    EXPECT_DOUBLE_EQ(rt->getPercentageTransparent(), 1.0);
}

TEST_F(Painting, ScratchInStartsClearAndFallsToThePicturesShare) {
    rt->clear(0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(rt->getPercentageTransparent(), 1.0);
    stroke(native::eScribbleBrushTypeBrush, 1.0, {{50, 40}});
    double partly = rt->getPercentageTransparent();
    EXPECT_LT(partly, 1.0);
    EXPECT_GT(partly, pictureShare);
    coverAll(native::eScribbleBrushTypeBrush, 1.0);
    EXPECT_NEAR(rt->getPercentageTransparent(), pictureShare, 1e-9);
    // Painted in fully: the texture shows the picture itself.
    EXPECT_TRUE(colourNear(rt->image(), 50, 40, {220, 120, 160, 255}));
}

TEST_F(Painting, EraserStrengthByOpacity) {
    struct Case {
        double opacity;
        int passesToClear;  // under the 0.1 threshold at the brush's centre
    };
    const Case cases[] = {{0.0, 1}, {0.9, 2}};
    for (const Case& c : cases) {
        resetOut();
        int passes = 0;
        while (rt->image().alphaAt(50, 40) >= 26 && passes < 10) {
            stroke(native::eScribbleBrushTypeEaser, c.opacity, {{50, 40}});
            ++passes;
        }
        EXPECT_EQ(passes, c.passesToClear) << "opacity " << c.opacity;
    }
}

TEST_F(Painting, OneStrokeIsOnePassHoweverOftenItCrossesASpot) {
    resetOut();
    stroke(native::eScribbleBrushTypeEaser, 0.9, {{50, 40}, {52, 40}, {50, 40}, {51, 41}});
    EXPECT_GE(rt->image().alphaAt(50, 40), 26) << "0.9 keeps some after one pass";
}

TEST_F(Painting, FastStrokeLeavesNoGap) {
    resetOut();
    stroke(native::eScribbleBrushTypeEaser, 0.0, {{12, 40}, {88, 40}});
    for (int x = 12; x < 88; ++x) EXPECT_EQ(rt->image().alphaAt(x, 40), 0) << "x " << x;
    EXPECT_EQ(rt->image().alphaAt(50, 20), 255) << "away from the stroke";
}

TEST_F(Painting, BlendedPaintMixesWithWhatIsThere) {
    rt->clear(0, 0, 1, 1);  // opaque blue
    stroke(native::eScribbleBrushTypeBrush, 0.6, {{50, 40}}, true);
    Color4 mixed = rt->image().colorAt(50, 40);
    EXPECT_NEAR(mixed.r, 220 * 0.6, 3);
    EXPECT_NEAR(mixed.b, 160 * 0.6 + 255 * 0.4, 3);
    EXPECT_EQ(mixed.a, 255);
}

TEST_F(Painting, VisibleCentreOfAnOffCentreShape) {
    Image art(100, 60);
    for (int y = 10; y < 30; ++y)  // rows from the top: the shape is high up
        for (int x = 60; x < 90; ++x) art.setPixel(x, y, 0xff00ff00u);
    writePng("shape.png", art);
    Sprite* sprite = Sprite::create("shape.png");
    native::CountCenter* finder = native::CountCenter::create();
    ASSERT_TRUE(finder->initWithSprite(sprite));
    EXPECT_NEAR(finder->getCenter().x, 75, 0.01);
    EXPECT_NEAR(finder->getCenter().y, 40, 0.01) << "y up from the bottom-left corner";
}

TEST_F(Painting, TransparentHitTestReadsThePictureOrTheCompositeAsDrawn) {
    struct Case {
        Vec2 local;
        bool transparent;
    };
    // The picture has a 10-pixel clear margin.
    const Case onPicture[] = {
        {{50, 40}, false}, {{5, 40}, true}, {{95, 75}, true}, {{200, 40}, true}};
    for (const Case& c : onPicture)
        EXPECT_EQ(native::Utils::transparentHitTest(picture, c.local), c.transparent)
            << c.local.x << "," << c.local.y;

    // A layer carrying two pictures side by side, the second one mirrored.
    Node* layer = Node::create();
    layer->setContentSize(Size(300, 100));
    Sprite* left = Sprite::create("picture.png");
    left->setPosition(50, 50);
    Sprite* right = Sprite::create("picture.png");
    right->setPosition(200, 50);
    right->setScaleX(-1);
    layer->addChild(left);
    layer->addChild(right);
    const Case onLayer[] = {
        {{50, 50}, false}, {{200, 50}, false}, {{125, 50}, true}, {{280, 50}, true}};
    for (const Case& c : onLayer)
        EXPECT_EQ(native::Utils::transparentHitTest(layer, c.local), c.transparent)
            << c.local.x << "," << c.local.y;
}
