// The software renderer: every blend pair the game uses on known pixels, tint and
// opacity, transforms, culling and clipping.

#include <cmath>

#include "PixelFixture.h"
#include "engine/PixmanBlend.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// A sprite of one premultiplied pixel value, 4 x 4, placed by its corner at (0, 0).
Sprite* spriteOf(uint32_t pixel, int size = 4) {
    Image image(size, size);
    image.fill(pixel);
    Sprite* s = Sprite::createWithTexture(Texture2D::create(std::move(image)));
    // Position now means the bottom-left corner, and turning and scaling start from there too; a
    // test that turns the sprite about its middle sets the anchor again.
    s->setAnchorPoint({0, 0});
    return s;
}

using F = BlendFactor;

}  // namespace

// Small sprites or layers are drawn into a picture whose pixels are then read back. drawInto makes
// a renderer of its own for one node, so the test that needs a damage listener and a clip makes
// its renderer by hand. Positions count y upwards, pixel rows downwards from the top.
class Drawing : public PixelTest {};

TEST_F(Drawing, BlendPairsOnKnownPixels) {
    struct Case {
        const char* name;
        BlendFunc blend;
        uint32_t src, dst;
        Color4 want;  // straight
    };
    const uint32_t halfRed = premultipliedPixel(255, 0, 0, 128);
    const uint32_t blue = premultipliedPixel(0, 0, 255, 255);
    // The result is source * first factor + target * second factor, on premultiplied values. Half
    // red over blue keeps 128 red and 255 * 127 / 255 = 127 blue. SrcAlpha as first factor must
    // act like One, because the texels already carry their alpha; applied again it would give red
    // 64. For the picture piece alpha is 128 * 128 / 255 = 64, and red 64 at alpha 64 is 255 when
    // straight.
    const Case cases[] = {
        {"premultiplied over", {F::One, F::OneMinusSrcAlpha}, halfRed, blue, {128, 0, 127, 255}},
        {"normal blending", {F::SrcAlpha, F::OneMinusSrcAlpha}, halfRed, blue, {128, 0, 127, 255}},
        {"erasing brush", {F::Zero, F::OneMinusSrcAlpha}, halfRed, blue, {0, 0, 255, 127}},
        {"picture piece",
         {F::DstAlpha, F::Zero},
         halfRed,
         premultipliedPixel(0, 0, 255, 128),
         {255, 0, 0, 64}},
        {"additive", {F::SrcAlpha, F::One}, halfRed, blue, {128, 0, 255, 255}},
        {"multiply (fallback)",
         {F::DstColor, F::Zero},
         premultipliedPixel(200, 100, 50, 255),
         premultipliedPixel(128, 255, 0, 255),
         {100, 100, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image target(6, 6);
        target.fill(c.dst);
        Sprite* s = spriteOf(c.src);
        s->setBlendFunc(c.blend);
        // Covers columns and rows 1 to 4 of 6, which leaves a rim of one pixel untouched.
        s->setPosition(1, 1);
        drawInto(target, s);
        EXPECT_TRUE(colourNear(target, 2, 2, c.want));
        EXPECT_EQ(target.pixel(0, 0), c.dst) << "outside the sprite";
    }
}

// Four pairs are each drawn for 16 combinations of source and target and also worked out by
// blendPixel. Channels are compared one by one, with a difference of 1 allowed because the two
// ways may round differently.
TEST_F(Drawing, FallbackFormulaAgreesWithPixmanOperators) {
    const BlendFunc pairs[] = {{F::One, F::OneMinusSrcAlpha},
                               {F::Zero, F::OneMinusSrcAlpha},
                               {F::DstAlpha, F::Zero},
                               {F::One, F::One}};
    const uint32_t pixels[] = {premultipliedPixel(255, 0, 0, 128),
                               premultipliedPixel(10, 200, 90, 255),
                               premultipliedPixel(0, 0, 255, 40), 0u};
    for (const BlendFunc& pair : pairs) {
        for (uint32_t src : pixels) {
            for (uint32_t dst : pixels) {
                Image target(4, 4);
                target.fill(dst);
                Sprite* s = spriteOf(src);
                s->setBlendFunc(pair);
                drawInto(target, s);
                uint32_t byFormula = blendPixel(pair, src, dst);
                for (int shift = 0; shift <= 24; shift += 8)
                    EXPECT_NEAR(static_cast<int>((target.pixel(1, 1) >> shift) & 0xff),
                                static_cast<int>((byFormula >> shift) & 0xff), 1);
            }
        }
    }
}

TEST_F(Drawing, TintMultipliesTexelsAndOpacityFades) {
    struct Case {
        Color3 tint;
        int opacity;
        Color4 want;  // over opaque black
    };
    // Opaque black beneath keeps the resulting alpha at 255, so fading shows in the colour: white
    // at opacity 128 adds 128 to black's 0.
    const Case cases[] = {
        {{255, 255, 255}, 255, {255, 255, 255, 255}},
        {{255, 0, 0}, 255, {255, 0, 0, 255}},
        {{128, 128, 128}, 255, {128, 128, 128, 255}},
        {{255, 255, 255}, 128, {128, 128, 128, 255}},
        {{0, 255, 0}, 0, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        Image target(4, 4);
        target.fill(premultipliedPixel(0, 0, 0, 255));
        Sprite* s = spriteOf(0xffffffffu);
        s->setColor(c.tint);
        s->setOpacity(c.opacity);
        drawInto(target, s);
        EXPECT_TRUE(colourNear(target, 1, 1, c.want)) << "opacity " << c.opacity;
    }
}

// Setting a texture puts the tint back to white, so a caller who wants a tint sets it after the
// texture.
TEST_F(Drawing, NewPictureClearsTheTint) {
    Sprite* s = spriteOf(0xffffffffu);
    s->setColor({128, 128, 128});
    s->setTexture(Texture2D::create(Image(2, 2)));
    EXPECT_EQ(s->getColor(), (Color3{255, 255, 255}));
}

TEST_F(Drawing, TransformsPlacePixels) {
    // A 4 x 2 picture: left half red, right half green.
    Image art(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) art.setPixel(x, y, x < 2 ? 0xffff0000u : 0xff00ff00u);
    Texture2D* texture = Texture2D::create(art);
    // Takes the nearest texel instead of mixing red and green at their seam, so the scaled and
    // turned cases can be compared exactly.
    texture->setAliasTexParameters();
    struct Case {
        const char* name;
        double scale, rotation;
        Vec2 redAt, greenAt;  // pixel (column, row from the top)
    };
    // The picture is centred on (4, 4), so unturned it fills columns 2 to 5 of rows 3 and 4. A
    // clockwise quarter turn brings the left half to the top: columns 3 and 4, red in rows 2 and
    // 3, green in rows 4 and 5.
    const Case cases[] = {
        {"plain", 1, 0, {3, 3}, {5, 4}},
        {"scaled twice", 2, 0, {1, 3}, {6, 4}},
        {"quarter turn clockwise", 1, 90, {4, 2}, {4, 5}},
        {"half turn", 1, 180, {5, 4}, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image target(8, 8);
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(4, 4);
        s->setScale(c.scale);
        s->setRotation(c.rotation);
        drawInto(target, s);
        EXPECT_EQ(target.pixel(static_cast<int>(c.redAt.x), static_cast<int>(c.redAt.y)),
                  0xffff0000u);
        EXPECT_EQ(target.pixel(static_cast<int>(c.greenAt.x), static_cast<int>(c.greenAt.y)),
                  0xff00ff00u);
    }
}

TEST_F(Drawing, TurnedErasingPieceTouchesOnlyItsOwnPixels) {
    // (DST_ALPHA, ZERO) clears what lies under a clear source: turned, it must still
    // leave the corners of its bounding box alone.
    Image target(40, 40);
    target.fill(0xff0000ffu);
    Sprite* s = spriteOf(0xffff0000u, 20);
    s->setAnchorPoint({0.5, 0.5});
    s->setPosition(20, 20);
    s->setRotation(45);
    s->setBlendFunc({F::DstAlpha, F::Zero});
    drawInto(target, s);
    EXPECT_EQ(target.pixel(20, 20), 0xffff0000u);
    // Half the diagonal is 10 * 1.414 = 14.1, so the box starts near 5.9 and contains (8, 8). The
    // diamond ends where the two distances from the centre add up to 14.1, and here they add up to
    // about 24.
    EXPECT_EQ(target.pixel(8, 8), 0xff0000ffu) << "corner of the box, outside the diamond";
}

TEST_F(Drawing, OffTargetDrawsNothingAndClipLimits) {
    Image target(10, 10);
    SoftwareRenderer r(target, SoftwareRenderer::flipView(10));
    int draws = 0;
    // Counts the draws the renderer reports; a sprite wholly outside the target must not reach the
    // listener.
    r.setDamageListener([&](const PixelRect&) { ++draws; });
    Sprite* s = spriteOf(0xffffffffu);
    s->setPosition(50, 50);
    s->visit(r, Affine::identity(), 1.0);
    EXPECT_EQ(draws, 0);

    s->setPosition(0, 0);
    s->setScale(2.5);  // covers 10 x 10
    // Lets columns 0 to 4 through, so the two pixels checked lie on either side of its edge. It
    // stays in force until popped.
    r.pushClipRect(Affine::translate(0, 0), Size(5, 10));
    s->visit(r, Affine::identity(), 1.0);
    r.popClipRect();
    EXPECT_EQ(target.pixel(4, 5), 0xffffffffu);
    EXPECT_EQ(target.pixel(5, 5), 0u) << "right of the clip";
}

TEST_F(Drawing, ColourLayerFillsItsBoxTurnedOrNot) {
    Image target(20, 20);
    ColorLayer* layer = ColorLayer::create({0, 255, 0, 255}, 10, 10);
    layer->setPosition(5, 5);
    drawInto(target, layer);
    EXPECT_EQ(target.pixel(10, 10), 0xff00ff00u);
    EXPECT_EQ(target.pixel(2, 2), 0u);
    layer->setRotation(45);
    // A fresh picture, because the unturned layer has already filled column 5, row 14 of the first
    // one, the bottom-left pixel of its box.
    Image turned(20, 20);
    drawInto(turned, layer);
    EXPECT_EQ(turned.pixel(10, 10), 0xff00ff00u);
    EXPECT_EQ(turned.pixel(5, 14), 0u) << "the corner the turn left";
}
