// A turned picture is read only inside the part of its rectangle that has any colour,
// since clear texels add nothing to over or add. The pixels must be pixman's for the
// whole picture, whatever its margins: colour without alpha (an additive glow) counts
// as colour, a texture's new pixels move the part, and a frame of a sheet is bounded
// within its own rectangle, not by its neighbours.

#include <gtest/gtest.h>
#include <pixman.h>

#include <algorithm>
#include <ostream>

#include "../common/TestNames.h"
#include "PixelFixture.h"
#include "PixmanTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace {

constexpr int kW = 40, kH = 30;
constexpr int kFrameW = 120, kFrameH = 100;

// Varied colour with soft alpha, clear outside the box [x0, x1) x [y0, y1).
Image paintedIn(int x0, int y0, int x1, int y1) {
    Image image(kW, kH);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            image.setPixel(x, y,
                           premultipliedPixel((x * 37) % 256, (y * 53) % 256, (x * y) % 256,
                                              40 + (x * 11 + y * 7) % 216));
    return image;
}

Image background() {
    Image image(kFrameW, kFrameH);
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x)
            image.setPixel(x, y, premultipliedPixel((x * 5) % 256, 90, (y * 3) % 256, 200));
    return image;
}

struct MarginCase {
    const char* name;
    PixelRect painted;  // the texels with colour
    bool glowOutside;   // colour without alpha just outside `painted`
    double rotation, scale;
    bool additive;
};

void PrintTo(const MarginCase& c, std::ostream* out) {
    *out << c.name;
}

const MarginCase kCases[] = {
    {"wide_margins", {12, 9, 27, 20}, false, 17, 1.3, false},
    {"margin_on_one_side", {0, 0, 31, kH}, false, 40, 1.0, false},
    {"no_margin", {0, 0, kW, kH}, false, 8, 0.9, false},
    {"one_texel_in_a_corner", {kW - 1, kH - 1, kW, kH}, false, 25, 2.0, false},
    {"nothing_painted", {0, 0, 0, 0}, false, 30, 1.0, false},
    {"glow_without_alpha_additive", {14, 10, 24, 18}, true, 12, 1.5, true},
    {"glow_without_alpha_over", {14, 10, 24, 18}, true, 200, 1.1, false},
    {"small_turn", {5, 3, 35, 27}, false, 0.6, 1.0, false},
};

// The picture of the case: painted, with a ring of colour without alpha around it.
Image pictureOf(const MarginCase& c) {
    Image image = paintedIn(c.painted.x0, c.painted.y0, c.painted.x1, c.painted.y1);
    if (c.glowOutside && !c.painted.empty()) {
        for (int x = c.painted.x0 - 2; x < c.painted.x1 + 2; ++x) {
            image.setPixel(x, c.painted.y0 - 2, 0x00203040u);
            image.setPixel(x, c.painted.y1 + 1, 0x00402010u);
        }
    }
    return image;
}

class ClearMargins : public PixelTest, public ::testing::WithParamInterface<MarginCase> {
  protected:
    static Sprite* spriteOf(Texture2D* texture, const MarginCase& c) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition({55.25, 47.5});
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale);
        sprite->setOpacity(230);
        if (c.additive) sprite->setBlendFunc({BlendFactor::SrcAlpha, BlendFactor::One});
        return sprite;
    }
    static Image drawn(Sprite* sprite) {
        Image frame = background();
        drawInto(frame, sprite);
        return frame;
    }
    // pixman drawing the whole picture with the sprite's transform (built at the corner
    // of the pixels it covers, all on the frame), bilinear, over those pixels.
    static Image pixmans(Sprite* sprite, const Image& picture, bool additive) {
        Image frame = background();
        const Affine view = SoftwareRenderer::flipView(kFrameH, 1);
        SoftwareRenderer renderer(frame, view);
        const PixelRect box =
            renderer.coveredPixels(sprite->nodeToParentTransform(), sprite->getContentSize());
        const Affine toTexel = Affine{1, 0, 0, -1, 0, static_cast<double>(picture.height())} *
                               (view * sprite->nodeToParentTransform()).inverse() *
                               Affine::translate(box.x0, box.y0);
        const pixman_transform_t t = pixmanTransformOf(toTexel);
        Image copy = picture;
        pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, copy.width(), copy.height(),
                                                       copy.data(), copy.strideBytes());
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameW, kFrameH,
                                                       frame.data(), frame.strideBytes());
        pixman_color_t fade{0, 0, 0, static_cast<uint16_t>(230 / 255.0 * 65535 + 0.5)};
        pixman_image_t* mask = pixman_image_create_solid_fill(&fade);
        pixman_image_composite32(additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0,
                                 0, box.x0, box.y0, box.width(), box.height());
        pixman_image_unref(mask);
        pixman_image_unref(dst);
        pixman_image_unref(src);
        return frame;
    }
    static void expectSame(const Image& got, const Image& want) {
        for (int y = 0; y < kFrameH; ++y)
            for (int x = 0; x < kFrameW; ++x)
                ASSERT_EQ(got.pixel(x, y), want.pixel(x, y)) << "at " << x << "," << y;
    }
};

TEST_P(ClearMargins, TurnedPicturesGivePixmansPixels) {
    const MarginCase& c = GetParam();
    const Image picture = pictureOf(c);
    Sprite* sprite = spriteOf(Texture2D::create(picture), c);
    const Image frame = drawn(sprite);
    expectSame(frame, pixmans(sprite, picture, c.additive));
    EXPECT_EQ(c.painted.empty(),
              std::equal(frame.data(), frame.data() + kFrameW * kFrameH, background().data()))
        << "a painted picture shows";
}

INSTANTIATE_TEST_SUITE_P(All, ClearMargins, ::testing::ValuesIn(kCases), test_names::ByCaseName());

TEST_F(ClearMargins, NewPixelsOfATextureMoveItsColouredPart) {
    const MarginCase c = kCases[0];
    Texture2D* texture = Texture2D::create(pictureOf(c));
    Sprite* sprite = spriteOf(texture, c);
    drawn(sprite);  // the first pixels' part worked out
    // Colour now reaches the corner the first pixels left clear.
    const Image moved = paintedIn(2, 1, 30, 28);
    texture->mutableImage() = moved;
    expectSame(drawn(sprite), pixmans(sprite, moved, false));
}

TEST_F(ClearMargins, AFrameOfASheetIsBoundedWithinItsOwnRectangle) {
    // Two frames side by side, the left one clear but for its last column, which
    // borders the right one's colour.
    Image sheet(2 * kW, kH);
    const Image right = paintedIn(0, 0, kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) sheet.setPixel(kW + x, y, right.pixel(x, y));
        sheet.setPixel(kW - 1, y, premultipliedPixel(200, 10, 10, 255));
    }
    Texture2D* texture = Texture2D::create(sheet);
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, kW, kH));
    sprite->setPosition({55.25, 47.5});
    sprite->setRotation(21);
    sprite->setOpacity(230);
    Image leftOnly(kW, kH);
    for (int y = 0; y < kH; ++y) leftOnly.setPixel(kW - 1, y, sheet.pixel(kW - 1, y));
    expectSame(drawn(sprite), pixmans(sprite, leftOnly, false));
}

}  // namespace
