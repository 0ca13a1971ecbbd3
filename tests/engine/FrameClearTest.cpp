// The frame's clear is left out when the first draw covers the frame with opaque
// pixels: the frame must come out as it does with the clear, whatever the first draw.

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
    {"OpaquePictureOffByHalfAPixel", [] { return cornerSprite(opaquePicture(kW, kH), 0.5, 0); },
     false},
    {"OpaquePictureScaledOver",
     [] {
         Sprite* s = cornerSprite(opaquePicture(kW / 2, kH / 2));
         s->setScale(2);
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
