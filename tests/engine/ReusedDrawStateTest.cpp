// What the renderer keeps between draws so that a steady frame allocates nothing: the
// opacity mask, the pixman views of pictures and the clipping nodes' frame-sized
// pictures. Each must give the pixels a fresh one gives.

#include <pixman.h>

#include "PixelFixture.h"
#include "engine/ClippingNode.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

Sprite* spriteOf(const Image& image) {
    Sprite* s = Sprite::createWithTexture(Texture2D::create(image));
    s->setAnchorPoint({0, 0});
    return s;
}

// The draw as pixman does it with a solid colour of that opacity as the mask: what the
// renderer did before it kept one mask for every draw. A scaled picture reads its edge
// past its edge, as every picture without a turn does.
Image referenceOver(const Image& picture, const pixman_transform_t* t, double opacity, int w,
                    int h) {
    Image target(w, h);
    target.fill(0xff202020u);
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, target.data(), target.strideBytes());
    Image copy = picture;
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, copy.width(), copy.height(),
                                                   copy.data(), copy.strideBytes());
    if (t) {
        pixman_image_set_transform(src, t);
        pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    }
    const auto a16 = static_cast<uint16_t>(opacity * 65535.0 + 0.5);
    pixman_color_t c{0, 0, 0, a16};
    pixman_image_t* mask = pixman_image_create_solid_fill(&c);
    pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_unref(mask);
    pixman_image_unref(src);
    pixman_image_unref(dst);
    return target;
}

}  // namespace

class ReusedDrawState : public PixelTest {};

TEST_F(ReusedDrawState, OpacityGivesWhatPixmansSolidColourGives) {
    const Image picture = art(8, 8);
    for (int opacity : {1, 37, 64, 127, 128, 129, 200, 254}) {
        for (bool scaled : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "opacity " << opacity << (scaled ? " scaled" : ""));
            const int side = scaled ? 16 : 8;
            Sprite* s = spriteOf(picture);
            s->setOpacity(opacity);
            if (scaled) s->setScale(2);
            Image target(side, side);
            target.fill(0xff202020u);
            drawInto(target, s);
            // Destination pixel to texel: half a texel a pixel when scaled twice.
            pixman_transform_t half;
            pixman_transform_init_scale(&half, pixman_double_to_fixed(0.5),
                                        pixman_double_to_fixed(0.5));
            // The picture's top row lands on the target's top row, as pixman places it.
            const Image want =
                referenceOver(picture, scaled ? &half : nullptr, opacity / 255.0, side, side);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    ASSERT_EQ(target.pixel(x, y), want.pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

TEST_F(ReusedDrawState, EachClippingNodeStartsFromClearPictures) {
    // Two clipping nodes drawn one after the other: the first's content covers the
    // whole target, the second's only its left half, and the second's stencil passes
    // everywhere. Had the second found the first's content, its right half would show.
    auto clipped = [](const Color4& colour, double width) {
        ClippingNode* clip = ClippingNode::create(ColorLayer::create({255, 255, 255, 255}, 8, 4));
        clip->addChild(ColorLayer::create(colour, width, 4));
        return clip;
    };
    Node* root = Node::create();
    root->addChild(clipped({255, 0, 0, 255}, 8));
    Node* second = Node::create();
    second->addChild(clipped({0, 0, 255, 255}, 4));
    Image first(8, 4);
    first.fill(0xff000000u);
    drawInto(first, root);
    Image target(8, 4);
    target.fill(0xff000000u);
    drawInto(target, second);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(target.pixel(x, 1), x < 4 ? 0xff0000ffu : 0xff000000u) << "column " << x;
    // Inside another clipping node, and the same tree drawn again, the same pixels.
    ClippingNode* outer = ClippingNode::create(ColorLayer::create({255, 255, 255, 255}, 6, 4));
    outer->addChild(root);
    outer->addChild(second);
    Image nested(8, 4), again(8, 4);
    nested.fill(0xff000000u);
    again.fill(0xff000000u);
    drawInto(nested, outer);
    drawInto(again, outer);
    for (int x = 0; x < 8; ++x) {
        const uint32_t want = x < 4 ? 0xff0000ffu : x < 6 ? 0xffff0000u : 0xff000000u;
        EXPECT_EQ(nested.pixel(x, 1), want) << "column " << x;
        EXPECT_EQ(again.pixel(x, 1), want) << "column " << x;
    }
}

TEST_F(ReusedDrawState, APictureDrawnAfterAnotherOfItsShapeShowsItsOwnPixels) {
    // Pictures made and freed in turn often take the same memory; each must still show
    // its own pixels, plain and scaled.
    for (uint32_t pixel : {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0x80800000u}) {
        for (double scale : {1.0, 2.0}) {
            Image picture(4, 4);
            picture.fill(pixel);
            Sprite* s = spriteOf(picture);
            s->setScale(scale);
            Image target(8, 8);
            drawInto(target, s);
            EXPECT_EQ(target.pixel(1, 6), pixel) << std::hex << pixel << " at " << scale;
            AutoreleasePool::instance().drain();
        }
    }
}
