// Scratch layers on real pixels: the transparent share after a reset, rubbing out and
// painting in, one stamp per touch event, a second set-up, the tick switch, and the
// brush texture that the exit lets go.

#include <algorithm>

#include "WidgetFixture.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "layers/ScratchLayer.h"

namespace {

// A picture whose left half (or the given share of columns) is opaque red, the rest
// transparent.
engine::Sprite* halfPicture(int width, int height, double opaqueShare = 0.5, int alpha = 255) {
    engine::Image image(width, height);
    // The cast drops any fraction: 40 columns at 0.5 give 20 opaque ones, columns 0 to 19.
    const int opaqueColumns = static_cast<int>(width * opaqueShare);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < opaqueColumns; ++x)
            image.setPixel(x, y, engine::premultipliedPixel(255, 0, 0, alpha));
    return engine::Sprite::createWithTexture(engine::Texture2D::create(std::move(image)));
}

// With a share of 1.0 every column is opaque, so a brush of side 8 stamps a full 64 pixels.
engine::Sprite* solidBrush(int side) {
    return halfPicture(side, side, 1.0);
}

}  // namespace

// Most tests here count pixels on one layout: a 40 x 40 picture has 1600 pixels, 800 of them
// opaque, and an 8 x 8 brush covers 64. The expected shares follow from these numbers.
class ScratchLayerTest : public WidgetTest {
  protected:
    // The switch is global and outlives the layer. Clearing it here, and not at the end of the
    // test that sets it, also covers a test that stops early; otherwise later tests would paint by
    // frame instead of by touch.
    void TearDown() override {
        DO_SCRATCH_IN_TICK = false;
        WidgetTest::TearDown();
    }

    // A 40 x 40 layer centred at (100, 100): its box covers world 80..120.
    ScratchLayer* makeScratch(bool scratchOut, int tag = 4) {
        ScratchLayer* layer = ScratchLayer::create();
        // The mode has to be set before setupScratch(true), because that call prepares the brush
        // and its blend function depends on whether the layer rubs out or paints in.
        layer->scratchOut = scratchOut;
        layer->scratchSprite = halfPicture(40, 40);
        layer->brushSprite = solidBrush(8);
        layer->setupScratch(true);
        layer->reset();
        // The position is the layer's centre, so world (100, 100) is (20, 20) in the layer's own
        // coordinates and world (80, 80) is its corner.
        layer->setPosition(100, 100);
        root->addChild(layer, 0, tag);
        root->addToTouchResponders(layer);
        return layer;
    }

    // Stamps over the whole layer, a brush width apart.
    static void stampEverywhere(ScratchLayer* layer) {
        // The centres fall at 4, 12, 20, 28 and 36 on both axes. That makes 25 stamps of 64
        // pixels, which is 1600: the whole layer, with no gap and no overlap.
        for (double y = 4; y < 40; y += 8)
            for (double x = 4; x < 40; x += 8) {
                // The point is in layer coordinates and is set directly, so this path needs no
                // touch and no hit test.
                layer->scratchPoint = engine::Vec2(x, y);
                layer->doScratch();
            }
    }
};

TEST_F(ScratchLayerTest, SharesAfterResetAndAfterCoveringEverything) {
    struct Case {
        const char* name;
        bool scratchOut;
        double afterReset, afterCovering;
    };
    const std::vector<Case> cases = {
        // Rubbing out everything leaves nothing; painting in everything gives back the
        // image, with its own transparent half.
        {"scratch-out", true, 0.5, 1.0},
        {"scratch-in", false, 1.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchLayer* layer = makeScratch(c.scratchOut);
        EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), c.afterReset);
        stampEverywhere(layer);
        EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), c.afterCovering);
        // A reset has to undo the stamps in both modes, giving back the full picture for rubbing
        // out and an empty texture for painting in.
        layer->reset();
        EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), c.afterReset);
        // The layer leaves the scene before the next case builds another at the same place.
        layer->removeFromParent();
    }
}

TEST_F(ScratchLayerTest, PaintedInPixelsAreTheImagesOwn) {
    ScratchLayer* layer = makeScratch(false);
    stampEverywhere(layer);
    const engine::Image& painted = layer->renderTexture->image();
    // The brush is the same opaque red as the picture, so column 5 alone could not tell them
    // apart. Column 35 does: the brush is opaque there, yet the result stays transparent like the
    // picture.
    EXPECT_EQ(painted.alphaAt(5, 20), 255);
    EXPECT_EQ(painted.colorAt(5, 20).r, 255);
    EXPECT_EQ(painted.alphaAt(35, 20), 0);
}

TEST_F(ScratchLayerTest, DefaultThresholdIsOneTenth) {
    ScratchLayer* layer = ScratchLayer::create();
    // Alpha 20 of 255 is about 0.078. Under the default threshold the faint left half therefore
    // counts as transparent too, giving 1.0; at 0.05 only the empty right half counts, giving 0.5.
    layer->scratchSprite = halfPicture(10, 10, 0.5, 20);  // alpha 20: under 0.1, over 0.05
    layer->setupScratch();
    layer->reset();
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), 1.0);
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(0.1), 1.0);
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(0.05), 0.5);
}

TEST_F(ScratchLayerTest, TouchPaintsOneStampPerEvent) {
    struct Case {
        const char* name;
        bool scratchOut;
        std::vector<engine::Vec2> moves;
        double share;
    };
    // One stamp is 0.04 of the layer, so a tap leaves 0.96 when painting in and 0.54 when rubbing
    // out, and three separate stamps leave 0.88.
    const double stamp = 64.0 / 1600.0;  // an 8 x 8 brush on 40 x 40
    const std::vector<Case> cases = {
        // Stamps on the opaque half, away from each other.
        {"tap, painting in", false, {}, 1.0 - stamp},
        {"tap, rubbing out", true, {}, 0.5 + stamp},
        {"tap and two moves", false, {{90, 110}, {90, 100}}, 1.0 - 3 * stamp},
        // A fast move leaves a gap: two stamps, not a line.
        {"fast move", false, {{90, 115}}, 1.0 - 2 * stamp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchLayer* layer = makeScratch(c.scratchOut);
        // World (90, 85) is (10, 5) in the layer, so the stamp covers columns 6 to 13 and rows 1
        // to 8, all on the opaque half. The moves keep x at 90 and shift y by at least 10, more
        // than a brush side, so no pixel is counted twice.
        down(90, 85);
        for (const engine::Vec2& p : c.moves) move(p.x, p.y);
        // The release comes where the finger last was, so it brings no new pixels under the brush.
        up(c.moves.empty() ? 90 : c.moves.back().x, c.moves.empty() ? 85 : c.moves.back().y);
        EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), c.share);
        EXPECT_FALSE(layer->scratchBegan);
        layer->removeFromParent();
    }
}

TEST_F(ScratchLayerTest, TouchHandlersOfLayerStillRun) {
    ScratchLayer* layer = makeScratch(true);
    int ended = 0;
    layer->setTouchEndedHandler([&](Layer*, double, double) { ++ended; });
    down(100, 100);
    EXPECT_TRUE(layer->scratchBegan);
    EXPECT_EQ(layer->scratchPoint, engine::Vec2(20, 20));
    up(100, 100);
    EXPECT_EQ(ended, 1);
}

TEST_F(ScratchLayerTest, SecondSetupKeepsTheRenderTexture) {
    ScratchLayer* layer = makeScratch(true);
    // The raw pointer is noted before the second set-up, so the comparison below shows that the
    // same object is still in use, not an equal one made anew.
    native::EnhancedRenderTexture* texture = layer->renderTexture.get();
    layer->scratchSprite = halfPicture(60, 20);
    layer->setupScratch();
    EXPECT_EQ(layer->getContentSize(), engine::Size(60, 20));
    EXPECT_EQ(layer->renderTexture.get(), texture);
    // The content size follows the new 60 x 20 picture, but the texture keeps the size and the
    // centre of the first one: 40 x 40 at (20, 20).
    EXPECT_EQ(texture->getPixelsWide(), 40);
    EXPECT_EQ(texture->getPixelsHigh(), 40);
    EXPECT_EQ(texture->getPosition(), engine::Vec2(20, 20));
}

TEST_F(ScratchLayerTest, SetupWithoutItsFlagLeavesTheBrushAlone) {
    ScratchLayer* layer = ScratchLayer::create();
    layer->scratchSprite = halfPicture(40, 40);
    engine::RefPtr<engine::Sprite> brush(solidBrush(8));
    const engine::BlendFunc before = brush->getBlendFunc();
    layer->brushSprite = brush.get();
    layer->setupScratch();
    EXPECT_EQ(brush->getBlendFunc(), before);
    // The brush size is optional and stays empty until the brush has been prepared.
    EXPECT_FALSE(layer->brushSize);
    layer->setupScratch(true);
    // With a source factor of zero the brush adds no colour of its own. It scales what is there by
    // one minus its alpha, so an opaque brush pixel leaves nothing behind.
    EXPECT_EQ(brush->getBlendFunc(), (engine::BlendFunc{engine::BlendFactor::Zero,
                                                        engine::BlendFactor::OneMinusSrcAlpha}));
    EXPECT_EQ(layer->brushSize, engine::Size(8, 8));
}

TEST_F(ScratchLayerTest, SharedBrushDrawsAsTheLayerThatPreparedItLast) {
    engine::RefPtr<engine::Sprite> brush(solidBrush(8));
    brush->setScale(2);
    ScratchLayer* out = ScratchLayer::create();
    ScratchLayer* in = ScratchLayer::create();
    in->scratchOut = false;
    // Both calls write the blend function to the same sprite, so their order decides the result:
    // the painting-in layer comes last and its blend function stays.
    out->resetBrush(brush.get());
    in->resetBrush(brush.get());
    EXPECT_EQ(brush->getBlendFunc(), (engine::BlendFunc{engine::BlendFactor::SrcAlpha,
                                                        engine::BlendFactor::OneMinusSrcAlpha}));
    // The brush's size counts its scale, and so does the stamp texture.
    EXPECT_EQ(in->brushSize, engine::Size(16, 16));
    ASSERT_TRUE(in->brushTexture);
    EXPECT_EQ(in->brushTexture->getPixelsWide(), 16);
}

TEST_F(ScratchLayerTest, PaintingInAfterAnExitNeedsTheBrushPreparedAgain) {
    ScratchLayer* layer = makeScratch(false);
    // Removal drops the parent's reference, so the test holds its own to go on using the layer.
    engine::RefPtr<ScratchLayer> keep(layer);
    layer->removeFromParent();  // exit: the stamp texture goes
    EXPECT_FALSE(layer->brushTexture);
    root->addChild(layer);
    root->addToTouchResponders(layer);
    // The touch reaches the layer again, but without a stamp texture it paints nothing and the
    // share stays at 1.0.
    down(90, 85);
    up(90, 85);
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), 1.0);

    // Preparing the brush again rebuilds the stamp texture, and the same tap now paints.
    layer->resetBrush(layer->brushSprite.get());
    down(90, 85);
    up(90, 85);
    EXPECT_LT(layer->getPercentageTransparent(), 1.0);
}

TEST_F(ScratchLayerTest, StampNearTheEdgeTakesThePictureWhereItBelongs) {
    ScratchLayer* layer = makeScratch(false);
    // Half the brush lies left of the picture: the four columns inside are painted.
    layer->scratchPoint = engine::Vec2(0, 20);
    // The stamp spans x from -4 to 4 and y from 16 to 24. Four columns of eight rows lie inside,
    // which is 32 of the 1600 pixels.
    layer->doScratch();
    const engine::Image& painted = layer->renderTexture->image();
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), 1.0 - 32.0 / 1600.0);
    EXPECT_EQ(painted.alphaAt(0, 20), 255);
    EXPECT_EQ(painted.alphaAt(3, 20), 255);
    // The picture is opaque at column 4 as well, so the edge seen here is that of the stamp.
    EXPECT_EQ(painted.alphaAt(4, 20), 0);
}

TEST_F(ScratchLayerTest, EntryAndExitAreLoggedAlsoWithTheTickSwitchOff) {
    ScratchLayer* layer = makeScratch(true, 17);
    layer->removeFromParent();
    EXPECT_NE(std::find(log.begin(), log.end(), "register scratch tick callback for layer tag 17"),
              log.end());
    EXPECT_NE(
        std::find(log.begin(), log.end(), "unregister scratch tick callback for layer tag 17"),
        log.end());
}

TEST_F(ScratchLayerTest, WithTheTickSwitchOnTheFramePaintsWhileATouchIsDown) {
    // The switch is turned on before the layer is built and enters the scene.
    DO_SCRATCH_IN_TICK = true;
    ScratchLayer* layer = makeScratch(false);
    down(90, 85);
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), 1.0);  // the handler only notes
    steps(1);
    const double afterFrame = layer->getPercentageTransparent();
    EXPECT_LT(afterFrame, 1.0);
    up(90, 85);
    // With the touch over, neither this move nor the three frames after it may add a stamp.
    move(90, 110);
    steps(3);
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), afterFrame);
    layer->removeFromParent();
    steps(1);  // the callback is gone with the exit
}
