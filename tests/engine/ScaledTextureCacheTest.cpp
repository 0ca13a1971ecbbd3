// Drawing from kept pictures (tinted copies, pictures scaled without a turn) and from
// tinted copies of only the texels a draw reads gives the very pixels of the direct
// draw of the whole picture, at every scale, turn, offset, opacity, clip and blend
// pair; a texture whose pixels change is drawn with its new pixels; the budget holds.

#include <gtest/gtest.h>

#include <ostream>

#include "../common/TestNames.h"
#include "PixelFixture.h"
#include "engine/RenderTexture.h"
#include "engine/ScaledTextureCache.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace {

// The frame's own picture before a draw: the quad blends over something real.
Image background(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, premultipliedPixel((x * 5) % 256, 90, (y * 3) % 256, 200));
    return image;
}

struct DrawCase {
    const char* name;
    double viewScale;  // pixels per point, as an iPad frame draws at 2
    double scaleX, scaleY;
    Vec2 position;
    double opacity;  // 0..255
    Color3 color;
    BlendFunc blend;
    bool linear;
    double rotation = 0;
};

void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

const BlendFunc kOver{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
const BlendFunc kAdd{BlendFactor::SrcAlpha, BlendFactor::One};
const BlendFunc kErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
const Color3 kWhite{255, 255, 255};
const Color3 kPink{250, 120, 200};

const DrawCase kCases[] = {
    {"ipad_double", 2, 1, 1, {40, 30}, 255, kWhite, kOver, true},
    {"ipad_double_odd_pixel", 2, 1, 1, {40.5, 30.5}, 255, kWhite, kOver, true},
    {"ipad_double_fraction", 2, 1, 1, {40.3, 30.7}, 255, kWhite, kOver, true},
    {"scaled_0_65", 1, 0.65, 0.65, {41, 33}, 255, kWhite, kOver, true},
    {"scaled_1_3_uneven", 1, 1.3, 0.8, {41.25, 33}, 255, kWhite, kOver, true},
    {"flipped", 2, -1, 1, {60, 30}, 255, kWhite, kOver, true},
    {"half_opacity", 2, 1, 1, {40, 30}, 128, kWhite, kOver, true},
    {"tinted_unscaled", 1, 1, 1, {40, 30}, 255, kPink, kOver, true},
    {"tinted_scaled_faded", 2, 1.1, 1.1, {40, 30}, 90, kPink, kOver, true},
    {"additive", 2, 1, 1, {40, 30}, 255, kWhite, kAdd, true},
    {"erasing", 2, 1, 1, {40, 30}, 255, kWhite, kErase, true},
    {"nearest", 2, 1.5, 1.5, {40, 30}, 255, kWhite, kOver, false},
    {"partly_off_the_frame", 2, 1, 1, {2, 3}, 255, kWhite, kOver, true},
    {"tinted_partly_off_the_frame", 1, 1, 1, {3, 110}, 255, kPink, kOver, true},
    {"particle_tiny_turned_tinted_additive",
     1,
     0.08,
     0.08,
     {50.3, 40.6},
     40,
     kPink,
     kAdd,
     true,
     33},
    {"turned_tinted", 2, 1.2, 1.2, {40, 30}, 200, kPink, kOver, true, 15},
    {"turned_tinted_partly_off_the_frame", 2, 1.2, 1.2, {4, 57}, 200, kPink, kOver, true, 15},
    {"turned_tinted_nearest", 1, 0.7, 0.9, {40, 30}, 255, kPink, kOver, false, 100},
};

class KeptPictures : public EngineTest, public ::testing::WithParamInterface<DrawCase> {
  protected:
    static constexpr int kFrameW = 160, kFrameH = 120;
    // Draws the sprite into a fresh copy of the background.
    Image drawn(Sprite* sprite, double viewScale) {
        Image frame = background(kFrameW, kFrameH);
        SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(kFrameH, viewScale));
        sprite->visit(renderer, Affine::identity(), 1.0);
        return frame;
    }
    static bool same(const Image& a, const Image& b) {
        return a.width() == b.width() && a.height() == b.height() &&
               std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
    }
};

// The picture with its colour channels multiplied by the tint, as a tinted sprite shows.
Image tintedArt(const Image& image, const Color3& c) {
    Image out = image;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const uint32_t p = out.pixel(x, y);
            auto ch = [p](int shift, int m) {
                return static_cast<uint32_t>((((p >> shift) & 0xff) * m + 127) / 255) << shift;
            };
            out.setPixel(x, y, (p & 0xff000000u) | ch(16, c.r) | ch(8, c.g) | ch(0, c.b));
        }
    return out;
}

Sprite* spriteOf(const Image& image, const DrawCase& c, const Color3& color) {
    Texture2D* texture = Texture2D::create(image);
    if (!c.linear) texture->setAliasTexParameters();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    sprite->setPosition(c.position);
    sprite->setOpacity(static_cast<int>(c.opacity));
    sprite->setColor(color);
    sprite->setBlendFunc(c.blend);
    return sprite;
}

TEST_P(KeptPictures, DrawTheSamePixelsAsTheDirectDraw) {
    const DrawCase& c = GetParam();
    const Image picture = art(37, 29);
    Sprite* sprite = spriteOf(picture, c, c.color);

    // The direct draw: nothing kept, and a tint already in the texture's pixels.
    ScaledTextureCache& cache = ScaledTextureCache::instance();
    cache.setByteBudget(0);
    const Image direct = drawn(spriteOf(tintedArt(picture, c.color), c, kWhite), c.viewScale);
    cache.setByteBudget(ScaledTextureCache::kDefaultByteBudget);
    // The first draw asks, the second keeps, the third reads what was kept.
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(same(drawn(sprite, c.viewScale), direct)) << "round " << round;
    if (c.rotation == 0) {
        EXPECT_GT(cache.pictures(), 0u) << "the draw was served from a kept picture";
    }
}

INSTANTIATE_TEST_SUITE_P(All, KeptPictures, ::testing::ValuesIn(kCases), test_names::ByCaseName());

class KeptPictureLife : public EngineTest {};

TEST_F(KeptPictureLife, ARenderTextureDrawnAfterItsPixelsChangedShowsTheNewPixels) {
    RenderTexture* rt = RenderTexture::create(20, 20);
    rt->retain();
    rt->clear(1, 0, 0, 1);
    Sprite* shown = Sprite::createWithTexture(rt->getTexture());
    shown->retain();
    shown->setAnchorPoint({0, 0});
    Image frame(40, 40);
    auto draw = [&] {
        SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(40, 2));
        renderer.clear(0);
        shown->visit(renderer, Affine::identity(), 1.0);
    };
    draw();
    draw();
    draw();
    EXPECT_EQ(frame.pixel(5, 35), 0xffff0000u);
    ASSERT_GT(ScaledTextureCache::instance().pictures(), 0u);
    rt->clear(0, 0, 1, 1);
    draw();
    EXPECT_EQ(frame.pixel(5, 35), 0xff0000ffu) << "the kept red picture is not drawn again";
    shown->release();
    rt->release();
}

TEST_F(KeptPictureLife, APictureLargerThanTheCacheKeepsIsKeptWhereItLands) {
    // Scaled ten times, the picture lands far past a 160x120 frame: more than the
    // largest picture kept, while the part on the frame is less.
    const DrawCase c{"background_past_the_frame", 1, 10, 10, {80, 60}, 255, kWhite, kOver, true};
    ScaledTextureCache& cache = ScaledTextureCache::instance();
    const size_t frameBytes = 160u * 120u * 4u;
    auto draw = [&](Sprite* sprite) {
        Image frame = background(160, 120);
        SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(120));
        sprite->visit(renderer, Affine::identity(), 1.0);
        return frame;
    };
    const Image picture = art(37, 29);
    cache.setByteBudget(0);
    const Image direct = draw(spriteOf(picture, c, kWhite));
    cache.setByteBudget(2 * ScaledTextureCache::kLargestShare * frameBytes);
    Sprite* sprite = spriteOf(picture, c, kWhite);
    for (int round = 0; round < 3; ++round) {
        const Image frame = draw(sprite);
        EXPECT_TRUE(std::equal(frame.data(), frame.data() + 160 * 120, direct.data()))
            << "round " << round;
    }
    EXPECT_EQ(cache.pictures(), 1u);
    EXPECT_EQ(cache.bytes(), frameBytes) << "only the part on the frame is kept";
}

TEST_F(KeptPictureLife, AScaleThatComesBackLaterMakesNoPictureWhileTwoScalesInTurnAreKept) {
    ScaledTextureCache& cache = ScaledTextureCache::instance();
    Image frame(200, 200);
    auto draw = [&](Sprite* s) {
        SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(200, 1));
        s->visit(renderer, Affine::identity(), 1.0);
    };
    Sprite* pulsing = Sprite::createWithTexture(Texture2D::create(art(50, 50)));
    pulsing->retain();
    pulsing->setPosition(100, 100);
    // A pulse of eight scales, three times over.
    for (int frameNo = 0; frameNo < 24; ++frameNo) {
        pulsing->setScale(1.1 + 0.05 * (frameNo % 8));
        draw(pulsing);
    }
    EXPECT_EQ(cache.pictures(), 0u) << "each scale came back eight draws later";

    // One picture of a sheet drawn at two scales in every frame.
    Texture2D* sheet = Texture2D::create(art(40, 40));
    Sprite* big = Sprite::createWithTexture(sheet);
    Sprite* small = Sprite::createWithTexture(sheet);
    big->retain();
    small->retain();
    big->setScale(1.5), small->setScale(1.25);
    big->setPosition(60, 60), small->setPosition(140, 140);
    for (int frameNo = 0; frameNo < 3; ++frameNo) {
        draw(big);
        draw(small);
    }
    EXPECT_EQ(cache.pictures(), 2u);
    pulsing->release();
    big->release();
    small->release();
}

TEST_F(KeptPictureLife, ATexturesPicturesGoWithItAndTheBudgetHolds) {
    ScaledTextureCache& cache = ScaledTextureCache::instance();
    Image frame(400, 400);
    auto drawTwice = [&](Sprite* s) {
        for (int i = 0; i < 2; ++i) {
            SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(400, 2));
            s->visit(renderer, Affine::identity(), 1.0);
        }
    };
    Texture2D* texture = Texture2D::create(art(50, 50));
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->retain();
    sprite->setPosition(100, 100);
    drawTwice(sprite);
    EXPECT_EQ(cache.bytes(), 100u * 100u * 4u);
    sprite->release();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(cache.bytes(), 0u) << "freed with its texture";

    // A budget of four such pictures keeps the four drawn last.
    cache.setByteBudget(4 * 100 * 100 * 4);
    std::vector<RefPtr<Sprite>> sprites;
    for (int i = 0; i < 6; ++i) {
        Texture2D* t = Texture2D::create(art(50, 50));
        sprites.emplace_back(Sprite::createWithTexture(t));
        sprites.back()->setPosition(100, 100);
        drawTwice(sprites.back().get());
    }
    EXPECT_EQ(cache.pictures(), 4u);
    EXPECT_LE(cache.bytes(), 4u * 100u * 100u * 4u);
}

}  // namespace
