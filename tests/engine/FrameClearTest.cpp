// The frame's clear is left out when the first draw covers the frame with opaque
// pixels: the frame must come out as it does with the clear, whatever the first draw.
// A picture without a turn drawn over the whole frame at any scale (every picture of an
// iPad frame is drawn at twice its size) covers it to its outer row and column.

#include "../common/TestNames.h"
#include "PixelFixture.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

constexpr int kW = 8, kH = 6;

Image opaquePicture(int w, int h, int hole = -1) {
    Image image = art(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = image.pixel(x, y) | 0xff000000u;
            image.setPixel(x, y, x + y * w == hole ? 0x40202020u : p);
        }
    return image;
}

Sprite* cornerSprite(const Image& picture, double x = 0, double y = 0) {
    Sprite* s = Sprite::createWithTexture(Texture2D::create(picture));
    s->setAnchorPoint({0, 0});
    s->setPosition(x, y);
    return s;
}

struct ClearCase {
    const char* name;
    std::function<Node*()> scene;
    bool skipped;
};

void PrintTo(const ClearCase& c, std::ostream* out) {
    *out << c.name;
}

const ClearCase kCases[] = {
    {"OpaquePictureOfTheFrameSize", [] { return cornerSprite(opaquePicture(kW, kH)); }, true},
    {"OpaquePictureLargerThanTheFrame",
     [] { return cornerSprite(opaquePicture(kW + 4, kH + 4), -2, -2); }, true},
    {"TintedOpaquePicture",
     [] {
         Sprite* s = cornerSprite(opaquePicture(kW, kH));
         s->setColor({200, 120, 40});
         return s;
     },
     true},
    {"OpaqueColourLayer",
     [] {
         return ColorLayer::create({30, 60, 90, 255}, kW, kH);
     },
     true},
    {"PictureWithOneSoftPixel", [] { return cornerSprite(opaquePicture(kW, kH, 13)); }, false},
    {"OpaquePictureFaded",
     [] {
         Sprite* s = cornerSprite(opaquePicture(kW, kH));
         s->setOpacity(254);
         return s;
     },
     false},
    {"OpaquePictureShortOfTheFrame", [] { return cornerSprite(opaquePicture(kW, kH - 1)); }, false},
    // Its edge texels reach the pixels its box covers: the frame is covered.
    {"OpaquePictureOffByHalfAPixel", [] { return cornerSprite(opaquePicture(kW, kH), 0.5, 0); },
     true},
    {"OpaquePictureScaledOver",
     [] {
         Sprite* s = cornerSprite(opaquePicture(kW / 2, kH / 2));
         s->setScale(2);
         return s;
     },
     true},
    {"OpaquePictureShrunkOver",
     [] {
         Sprite* s = cornerSprite(opaquePicture(kW * 3, kH * 3));
         s->setScale(1.0 / 3);
         return s;
     },
     true},
    {"OpaquePictureScaledShortOfTheFrame",
     [] {
         Sprite* s = cornerSprite(opaquePicture(kW / 2, kH / 2));
         s->setScale(2, 1.6);
         return s;
     },
     false},
    {"SoftColourLayer",
     [] {
         return ColorLayer::create({30, 60, 90, 128}, kW, kH);
     },
     false},
    {"SmallPictureFirstThenACoveringOne",
     [] {
         Node* root = Node::create();
         root->addChild(cornerSprite(opaquePicture(2, 2), 1, 1), 0);
         root->addChild(cornerSprite(opaquePicture(kW, kH)), 1);
         return root;
     },
     false},
    {"NothingDrawn", [] { return Node::create(); }, false},
};

}  // namespace

class FrameClear : public PixelTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(FrameClear, TheFrameIsTheSameWithOrWithoutTheClear) {
    Node* scene = GetParam().scene();
    // Drawn twice, so that a second draw of a scaled picture takes the kept one.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        Image cleared(kW, kH), skipped(kW, kH);
        {
            SoftwareRenderer r(cleared, SoftwareRenderer::flipView(kH));
            r.clear(0xff000000u);
            scene->visit(r, Affine::identity(), 1.0);
        }
        skipped.fill(0x5a3c1e77u);  // what an unwritten frame may hold
        bool wasSkipped = false;
        {
            SoftwareRenderer r(skipped, SoftwareRenderer::flipView(kH));
            r.clearUnlessCovered(0xff000000u);
            scene->visit(r, Affine::identity(), 1.0);
            wasSkipped = r.clearSkipped();
        }
        EXPECT_EQ(wasSkipped, GetParam().skipped);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(skipped.pixel(x, y), cleared.pixel(x, y)) << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameClear, ::testing::ValuesIn(kCases), test_names::ByCaseName{});

namespace {

struct FullFrame {
    const char* name;
    double scale;
    int w, h;         // the picture's size; the frame is `scale` times it
    bool sheetFrame;  // the picture is a frame of a sheet, among frames of other colours
};

void PrintTo(const FullFrame& c, std::ostream* out) {
    *out << c.name;
}

class FullFramePicture : public PixelTest, public ::testing::WithParamInterface<FullFrame> {};

TEST_P(FullFramePicture, CoversTheFrameToItsLastRowAndColumn) {
    const FullFrame& c = GetParam();
    const int frameW = static_cast<int>(c.w * c.scale), frameH = static_cast<int>(c.h * c.scale);
    const Image picture = opaquePicture(c.w, c.h);
    Sprite* sprite;
    if (c.sheetFrame) {
        // The picture at (3, 2) of a sheet whose other texels are clear.
        Image sheet(c.w + 6, c.h + 4);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) sheet.setPixel(x + 3, y + 2, picture.pixel(x, y));
        sprite = Sprite::createWithTexture(Texture2D::create(sheet), Rect(3, 2, c.w, c.h));
        sprite->setAnchorPoint({0, 0});
    } else {
        sprite = cornerSprite(picture);
    }
    sprite->setScale(c.scale);
    // Twice: drawn directly, then from its kept picture.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        Image image(frameW, frameH);
        bool skipped = false;
        {
            SoftwareRenderer r(image, SoftwareRenderer::flipView(frameH));
            r.clearUnlessCovered(0xff000000u);
            sprite->visit(r, Affine::identity(), 1.0);
            skipped = r.clearSkipped();
            r.target();
        }
        for (int y = 0; y < frameH; ++y)
            for (int x = 0; x < frameW; ++x)
                ASSERT_EQ(image.alphaAt(x, y), 255) << "at " << x << "," << y;
        if (c.scale >= 1) {
            // The corners sample the corner texels alone.
            EXPECT_EQ(image.pixel(0, 0), picture.pixel(0, 0));
            EXPECT_EQ(image.pixel(frameW - 1, frameH - 1), picture.pixel(c.w - 1, c.h - 1));
        }
        if (frame == 1) {
            EXPECT_TRUE(skipped) << "the kept picture covers the frame";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FullFramePicture,
                         ::testing::Values(FullFrame{"TwiceItsSizeAsOnIpad", 2, 24, 32, false},
                                           FullFrame{"OneAndAHalf", 1.5, 24, 18, false},
                                           FullFrame{"Shrunk", 0.5, 48, 36, false},
                                           FullFrame{"AFrameOfASheetAtTwice", 2, 20, 16, true}),
                         test_names::ByCaseName{});

}  // namespace
