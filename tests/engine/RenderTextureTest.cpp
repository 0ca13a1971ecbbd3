// Render textures: what is drawn into one matches what the frame shows, the
// transparent share stays right as it is painted, and photos are written.

#include <random>

#include "PixelFixture.h"
#include "engine/JpegCodec.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

using namespace engine;

// What a render texture holds is checked against a second source, such as a frame drawn from the
// same nodes, a full scan of its alpha, or the JPEG read back from disk. Nodes are placed with y
// upwards while pixel rows count down from the top.
class RenderTextures : public PixelTest {};

TEST_F(RenderTextures, ScaledAndOffsetSubtreeMatchesTheFrame) {
    writePng("p.png", solid(30, 20, {200, 80, 40, 255}, 3));
    Node* group = Node::create();
    group->setPosition(37.5, 21);
    group->setScale(0.75, 1.25);
    group->setRotation(10);
    Sprite* a = Sprite::create("p.png");
    a->setPosition(10, 10);
    group->addChild(a);
    Sprite* b = Sprite::create("p.png");
    b->setPosition(30, 25);
    b->setOpacity(128);
    // The order -1 puts this half-opaque sprite beneath the first although it is added later, so
    // the drawing order has to match too.
    group->addChild(b, -1);

    Image frame(80, 60);
    drawInto(frame, group);
    RenderTexture* rt = RenderTexture::create(80, 60);
    rt->begin();
    rt->drawNode(group);
    rt->end();
    ASSERT_EQ(rt->image().width(), 80);
    int differing = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) differing += rt->image().pixel(x, y) != frame.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(TransparencyCounter::scanBelow(rt->image(), 1), 0u) << "something left clear";
}

TEST_F(RenderTextures, TransparentShareFollowsEveryDraw) {
    RenderTexture* rt = RenderTexture::create(200, 150);
    EXPECT_DOUBLE_EQ(rt->transparentShare(0.1), 1.0);
    // The fixed seed repeats the same draws on each run. After each draw the reported share must
    // equal a full scan, at two thresholds in turn, so a count kept for one cannot pass for the
    // other.
    std::mt19937 gen(7);
    for (int i = 0; i < 30; ++i) {
        Image piece(1 + gen() % 60, 1 + gen() % 60);
        piece.fill(premultipliedPixel(255, 255, 255, static_cast<int>(gen() % 256)));
        Sprite* s = Sprite::createWithTexture(Texture2D::create(piece));
        s->setPosition(gen() % 220 - 10, gen() % 170 - 10);
        // Ten of the thirty pieces erase, multiplying what is there by 1 - alpha, so the
        // transparent share can grow as well as shrink.
        if (i % 3 == 0) s->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
        rt->drawNode(s);
        for (double threshold : {0.1, 0.5}) {
            int limit = TransparencyCounter::alphaLimitFor(threshold);
            double want = TransparencyCounter::scanBelow(rt->image(), limit) / (200.0 * 150.0);
            ASSERT_DOUBLE_EQ(rt->transparentShare(threshold), want) << "draw " << i;
        }
    }
    rt->clear(0, 0, 0, 1);
    EXPECT_DOUBLE_EQ(rt->transparentShare(0.1), 0.0);
}

TEST_F(RenderTextures, AlphaAtTheThresholdIsNotTransparent) {
    struct Case {
        double threshold;
        int alpha;
        bool transparent;
    };
    // A pixel is transparent when its alpha is strictly below threshold * 255. 0.1 gives 25.5, so
    // 25 counts and 26 does not; 0.2 gives 51, so 51 itself does not. At 0.0 not even alpha 0
    // counts.
    const Case cases[] = {{0.1, 25, true}, {0.1, 26, false}, {0.2, 51, false}, {0.2, 50, true},
                          {0.0, 0, false}, {0.5, 127, true}, {0.5, 128, false}};
    for (const Case& c : cases) {
        RenderTexture* rt = RenderTexture::create(2, 2);
        rt->clear(1, 1, 1, c.alpha / 255.0);
        EXPECT_DOUBLE_EQ(rt->transparentShare(c.threshold), c.transparent ? 1.0 : 0.0)
            << "alpha " << c.alpha << " at " << c.threshold;
    }
}

TEST_F(RenderTextures, SavesAJpegPhotoIntoTheWritableFolder) {
    writePng("bg.png", solid(64, 48, {30, 160, 90, 255}));
    RenderTexture* rt = RenderTexture::create(64, 48, PixelFormat::RGB888);
    Sprite* bg = Sprite::create("bg.png");
    bg->setPosition(32, 24);
    rt->beginWithClear(0, 0, 0, 1);
    rt->drawNode(bg);
    rt->end();
    ASSERT_TRUE(rt->saveToFile("screenshot.jpg"));
    // Opened straight from disk instead of through FileUtils, which shows that the name was
    // resolved against the writable path.
    std::ifstream in(dir / "writable" / "screenshot.jpg", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto photo = decodeJpeg(bytes);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 64);
    EXPECT_EQ(photo->height(), 48);
    EXPECT_TRUE(colourNear(*photo, 32, 24, {30, 160, 90, 255}, 8));
}

TEST_F(RenderTextures, ShownLikeASpriteAndDrawnIntoAnother) {
    RenderTexture* inner = RenderTexture::create(10, 10);
    inner->clear(1, 0, 0, 1);
    inner->setPosition(5, 5);
    RenderTexture* outer = RenderTexture::create(20, 20);
    outer->drawNode(inner);
    // The inner picture is centred on (5, 5) and so covers columns 0 to 9 of the bottom ten rows,
    // 10 to 19 from the top.
    EXPECT_EQ(outer->image().pixel(5, 15), 0xffff0000u);
    EXPECT_EQ(outer->image().pixel(15, 5), 0u);
    EXPECT_EQ(inner->alphaAt({5, 5}), 255);
}
