// The stroke painter and the enhanced render texture as the scratch layers use them:
// transparent shares after reset, erasing by degrees and at once, painting in, and
// strokes without gaps.

#include <cmath>

#include "../common/TestNames.h"
#include "../engine/PixelFixture.h"
#include "engine/Sprite.h"
#include "engine/TransparencyCounter.h"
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

// The painter writes its tiles when the picture is next read or drawn: a stroke still
// under way is seen at once by a read of the pixels, a draw of the texture and the
// transparent share, and the share it keeps up as it writes is the full scan's.
class PaintingLarge : public Painting {
  protected:
    void SetUp() override {
        Painting::SetUp();
        big = EnhancedRenderTexture::create(300, 200);  // tiles of 64: some cut at the edge
        big->retain();
        big->clear(1, 1, 1, 1);
    }
    void TearDown() override {
        big->release();
        Painting::TearDown();
    }
    size_t scanned(double threshold) const {
        return TransparencyCounter::scanBelow(big->image(),
                                              TransparencyCounter::alphaLimitFor(threshold));
    }
    double share(double threshold) {
        return static_cast<double>(scanned(threshold)) / (300.0 * 200.0);
    }
    EnhancedRenderTexture* big = nullptr;
};

TEST_F(PaintingLarge, AStrokeUnderWayIsSeenByEveryRead) {
    Scribble painter(brush);
    painter.setBrushType(native::eScribbleBrushTypeEaser, false);
    painter.getBrush()->setOpacity(0);
    painter.paint(picture, big, big->convertToWorldSpace({70, 100}));
    EXPECT_EQ(big->image().alphaAt(70, 100), 0) << "a read of the pixels";
    painter.paint(picture, big, big->convertToWorldSpace({150, 100}));
    Image frame(300, 200);
    {
        SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(200));
        big->getSprite()->setAnchorPoint({0, 0});
        big->getSprite()->visit(renderer, Affine::identity(), 1.0);
    }
    EXPECT_EQ(frame.alphaAt(150, 100), 0) << "a draw of the texture";
    EXPECT_EQ(frame.alphaAt(150, 20), 255);
    painter.paint(picture, big, big->convertToWorldSpace({230, 100}));
    EXPECT_NEAR(big->getPercentageTransparent(), share(0.1), 1e-12) << "the share";
    EXPECT_EQ(big->image().alphaAt(230, 100), 0);
}

TEST_F(PaintingLarge, TheShareKeptWhilePaintingIsTheFullScans) {
    struct Step {
        native::ScribbleBrushType type;
        double opacity;
        bool blending;
        std::vector<Vec2> points;
    };
    const Step steps[] = {
        {native::eScribbleBrushTypeEaser, 0.0, false, {{10, 10}, {290, 190}}},
        {native::eScribbleBrushTypeEaser, 0.9, false, {{20, 180}, {280, 20}, {150, 100}}},
        {native::eScribbleBrushTypeBrush, 0.7, false, {{0, 100}, {300, 100}}},
        {native::eScribbleBrushTypeBrush, 0.5, true, {{60, 0}, {60, 200}, {250, 130}}},
        {native::eScribbleBrushTypeEaser, 0.3, false, {{299, 199}, {128, 64}, {5, 195}}},
    };
    for (const Step& s : steps) {
        Scribble painter(brush);
        painter.getBrush()->setOpacity(static_cast<int>(255 * s.opacity));
        painter.setBrushType(s.type, s.blending);
        if (s.blending) painter.saveCanvasTexture(big);
        for (const Vec2& p : s.points) {
            painter.paint(picture, big, big->convertToWorldSpace(p));
            // Asked mid-stroke too, at the threshold the stations use.
            EXPECT_DOUBLE_EQ(big->getPercentageTransparent(), share(0.1));
        }
        for (double threshold : {0.1, 0.5, 0.95})
            EXPECT_DOUBLE_EQ(big->transparentShare(threshold), share(threshold))
                << "threshold " << threshold;
    }
}

TEST_F(PaintingLarge, APaintThatCannotPaintLeavesTheStrokeSoFar) {
    Scribble painter(brush);
    painter.setBrushType(native::eScribbleBrushTypeBrush, false);
    painter.paint(picture, big, big->convertToWorldSpace({150, 100}));
    // Painting in without a picture paints nothing, and takes nothing back.
    painter.paint(nullptr, big, big->convertToWorldSpace({160, 100}));
    EXPECT_TRUE(colourNear(big->image(), 150, 100, {220, 120, 160, 255}));
    EXPECT_NEAR(big->getPercentageTransparent(), share(0.1), 1e-12);
}

// A tool dragged toward a point far off the texture: only the part of the move that can
// reach the texture is stamped, so the move costs no more than one across the texture,
// and no far coordinate is cast where it does not fit.
struct FarMove {
    const char* name;
    Vec2 to;         // in the texture's pixels, rows from the top as the painter takes them
    Vec2 crossedAt;  // a pixel on the way, erased
};

void PrintTo(const FarMove& c, std::ostream* out) {
    *out << c.name;
}

class PaintingFarMove : public PaintingLarge, public ::testing::WithParamInterface<FarMove> {};

TEST_P(PaintingFarMove, StampsOnlyWhereTheMoveCanReachTheTexture) {
    auto stamps = [this](Vec2 from, Vec2 to) {
        Scribble painter(brush);
        painter.setBrushType(native::eScribbleBrushTypeEaser, false);
        painter.getBrush()->setOpacity(0);
        // The painter's rows run from the top; the texture's node space from the bottom.
        auto world = [this](Vec2 p) { return big->convertToWorldSpace({p.x, 200 - p.y}); };
        painter.paint(picture, big, world(from));
        painter.paint(picture, big, world(to));
        return painter.stampsLaid();
    };
    const size_t across = stamps({0, 0}, {300, 200});
    big->clear(1, 1, 1, 1);
    const size_t far = stamps({150, 100}, GetParam().to);
    EXPECT_LE(far, across);
    const Vec2 on = GetParam().crossedAt;
    EXPECT_EQ(big->image().alphaAt(static_cast<int>(on.x), static_cast<int>(on.y)), 0);
    EXPECT_EQ(big->image().alphaAt(150, 100), 0) << "where the stroke began";
}

INSTANTIATE_TEST_SUITE_P(Moves, PaintingFarMove,
                         ::testing::Values(FarMove{"down to 3e9", {150, 3e9}, {150, 195}},
                                           FarMove{"up to minus 3e9", {150, -3e9}, {150, 3}},
                                           FarMove{"to 1e15 each way", {1e15, 1e15}, {200, 150}},
                                           FarMove{"to minus 1e15 across", {-1e15, 100}, {5, 100}},
                                           FarMove{"to 1e300", {1e300, 100}, {295, 100}}),
                         [](const auto& info) { return test_names::readable(info.param.name); });
