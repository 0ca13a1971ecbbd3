// Pixels: a full iPad frame of 50 sprites of 256 px against pixman compositing the
// same pictures directly, and against the untransformed floor; one turned picture drawn
// by the renderer's own path and by pixman; a faded full-frame copy, ours and pixman's;
// the transparent share after a stroke against a plain scan of every pixel; one stroke
// of 100 points.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <random>
#include <vector>

#include "engine/BilinearAffine.h"
#include "engine/FadedCopy.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/TransparencyCounter.h"
#include "native/EnhancedRenderTexture.h"
#include "native/Scribble.h"

using namespace engine;

namespace {

// The iPad frame in pixels. Placements are in points at half this size, 768 x 1024, so a picture
// of 256 texels covers 128 points when it is drawn unscaled.
constexpr int kFrameW = 1536, kFrameH = 2048, kSprites = 50, kSide = 256;

// A 256 px picture: a round shape with soft edges, so blending does real work.
Texture2D* picture() {
    // The static reference keeps the texture alive between benchmarks, so callers borrow the
    // pointer and must not release it. The picture is built at the first call, which the
    // benchmarks make before their timed loops.
    static RefPtr<Texture2D> texture = [] {
        Image image(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                double dx = x - kSide / 2.0, dy = y - kSide / 2.0;
                // Alpha is 1 up to 119 pixels from the centre and 0 from 120 on, with a ramp one
                // pixel wide between: at 119.5 it is 0.5, stored as 127. The corners, about 181
                // away, are clear.
                double a = std::clamp(120.0 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
                image.setPixel(x, y,
                               premultipliedPixel(200, 100 + x / 4, 60, static_cast<int>(a * 255)));
            }
        return RefPtr<Texture2D>(Texture2D::create(std::move(image)));
    }();
    return texture.get();
}

struct Placement {
    int x, y;
};

// The fixed seed gives the same list at each call, which lets the renderer and the pixman
// benchmarks draw the same frame. x runs from 0 to 639 and y from 0 to 895, so a square of 128
// points stays inside 768 x 1024; scaled or turned pictures can hang over the edges.
std::vector<Placement> placements() {
    std::mt19937 gen(3);
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i)
        out.push_back(
            {static_cast<int>(gen() % (768 - 128)), static_cast<int>(gen() % (1024 - 128))});
    return out;
}

// kind 0: unscaled at whole points; 1: scaled 1.3; 2: turned 30 degrees.
Node* sceneOf(int kind) {
    Node* root = Node::create();
    // The caller takes over this reference and gives it back with release(), as BM_FrameOfSprites
    // does after its loop.
    root->retain();
    for (const Placement& p : placements()) {
        Sprite* s = Sprite::createWithTexture(picture());
        // Doubled, these are the factors 1.3 and 1.0 that the pixman benchmarks use, so both sides
        // cover the same pixels.
        s->setScale(kind == 1 ? 0.65 : 0.5);  // the frame draws at twice the design size
        s->setRotation(kind == 2 ? 30 : 0);
        // 64 is half of 128 points, the same shift compositeCentred adds to reach the centre.
        s->setPosition(p.x + 64, p.y + 64);
        root->addChild(s);
    }
    return root;
}

// The tree is built once. Each round makes a renderer on the same frame, clears it and walks the
// tree, so the time holds all three. Items are sprites, 50 a round, as in the pixman versions, so
// the rates compare directly.
void BM_FrameOfSprites(benchmark::State& state) {
    Node* root = sceneOf(static_cast<int>(state.range(0)));
    Image frame(kFrameW, kFrameH);
    for (auto _ : state) {
        SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(kFrameH, 2.0));
        renderer.clear(0xff000000u);
        root->visit(renderer, Affine::identity(), 1.0);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    root->release();
}
BENCHMARK(BM_FrameOfSprites)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void clearToBlack(pixman_image_t* dst) {
    // pixman colours have 16 bits a channel, so this is the same opaque black as the 0xff000000 in
    // BM_FrameOfSprites.
    pixman_color_t black{0, 0, 0, 0xffff};
    pixman_box32_t all{0, 0, kFrameW, kFrameH};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &black, 1, &all);
}

// A picture `side` pixels square, untransformed, centred where the sprite stands.
void compositeCentred(pixman_image_t* src, pixman_image_t* dst, const Placement& p, int side) {
    // From points to pixels, with y turned from upward to downward. Placement (0, 0) gives the
    // centre (128, 1920), and a side of 256 then covers x 0 to 256 and y 1792 to 2048, the bottom
    // left corner.
    int cx = (p.x + 64) * 2, cy = kFrameH - (p.y + 64) * 2;
    pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, cx - side / 2,
                             cy - side / 2, side, side);
}

// The floor: pixman's OVER of the same pictures with the same transforms, no nodes.
void BM_FrameOfSpritesPixmanOnly(benchmark::State& state) {
    int kind = static_cast<int>(state.range(0));
    Image frame(kFrameW, kFrameH);
    // pixman draws straight into the frame's memory and does not own it, so the frame must outlive
    // this image.
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameW, kFrameH, frame.data(),
                                                   frame.strideBytes());
    // pixman takes a writable pointer even for a source; the picture is only read here.
    Image& art = const_cast<Image&>(picture()->image());
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, art.data(), art.strideBytes());
    double scale = kind == 1 ? 1.3 : 1.0, turn = kind == 2 ? 30 * M_PI / 180 : 0;
    pixman_transform_t t;
    // Kind 0 sets neither transform nor filter, which leaves it a plain composite.
    if (kind != 0) {
        // Destination -> source about the picture's centre.
        double c = std::cos(turn) / scale, s = std::sin(turn) / scale;
        pixman_transform_init_identity(&t);
        // pixman maps frame pixels back to texels, hence the division by the scale: at 1.3, one
        // pixel to the right moves 1 / 1.3 = 0.769 texel. The offsets in the third column are
        // filled in by the loop.
        t.matrix[0][0] = pixman_double_to_fixed(c);
        t.matrix[0][1] = pixman_double_to_fixed(s);
        t.matrix[1][0] = pixman_double_to_fixed(-s);
        t.matrix[1][1] = pixman_double_to_fixed(c);
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
    std::vector<Placement> where = placements();
    // A square turned by 30 degrees spans cos 30 + sin 30 = 1.366 times its side, so 1.37 covers
    // it: 350 pixels. Kind 1 gives 332 and kind 0 keeps 256.
    int box = static_cast<int>(kSide * scale * (kind == 2 ? 1.37 : 1.0));
    for (auto _ : state) {
        clearToBlack(dst);
        for (const Placement& p : where) {
            int cx = (p.x + 64) * 2, cy = kFrameH - (p.y + 64) * 2;
            if (kind != 0) {
                // Re-centre: source centre = T(dest - dest centre) + picture centre.
                pixman_transform_t local = t;
                double c = std::cos(turn) / scale, s = std::sin(turn) / scale;
                double ox = -box / 2.0, oy = -box / 2.0;
                // The offsets count from the box's corner, because the composite call passes 0, 0
                // as the source origin. For kind 1, 166 * 0.769 = 127.7, so the box's left edge
                // reads at texel 0.3 and its right edge at 255.7. Without kSide / 2 the box's
                // centre would fall on the picture's corner.
                local.matrix[0][2] = pixman_double_to_fixed(c * ox + s * oy + kSide / 2.0);
                local.matrix[1][2] = pixman_double_to_fixed(-s * ox + c * oy + kSide / 2.0);
                pixman_image_set_transform(src, &local);
                pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0,
                                         cx - box / 2, cy - box / 2, box, box);
            } else {
                compositeCentred(src, dst, p, kSide);
            }
        }
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    pixman_image_unref(src);
    pixman_image_unref(dst);
}
BENCHMARK(BM_FrameOfSpritesPixmanOnly)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The untransformed floor: each picture as it lands (scaled or turned once, before the
// timing) composited over the frame with no transform, in the same boxes.
void BM_FrameOfSpritesPixmanUntransformed(benchmark::State& state) {
    int kind = static_cast<int>(state.range(0));
    double scale = kind == 1 ? 1.3 : 1.0, turn = kind == 2 ? 30 * M_PI / 180 : 0;
    int box = static_cast<int>(kSide * scale * (kind == 2 ? 1.37 : 1.0));
    Image landed(box, box);
    Image& art = const_cast<Image&>(picture()->image());
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, art.data(), art.strideBytes());
    pixman_image_t* to =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, box, box, landed.data(), landed.strideBytes());
    // The same mapping as in BM_FrameOfSpritesPixmanOnly, applied once here instead of in the
    // loop. For kind 0 the offsets cancel to 0 and it is the identity. A change to the scale,
    // angle or box there has to be made here too.
    double c = std::cos(turn) / scale, s = std::sin(turn) / scale;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(c);
    t.matrix[0][1] = pixman_double_to_fixed(s);
    t.matrix[1][0] = pixman_double_to_fixed(-s);
    t.matrix[1][1] = pixman_double_to_fixed(c);
    t.matrix[0][2] = pixman_double_to_fixed(c * -box / 2.0 + s * -box / 2.0 + kSide / 2.0);
    t.matrix[1][2] = pixman_double_to_fixed(-s * -box / 2.0 + c * -box / 2.0 + kSide / 2.0);
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // SRC writes the whole box, and places the turned picture does not reach come out transparent,
    // so the landed image needs no clearing first.
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, to, 0, 0, 0, 0, 0, 0, box, box);
    pixman_image_unref(src);

    Image frame(kFrameW, kFrameH);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameW, kFrameH, frame.data(),
                                                   frame.strideBytes());
    std::vector<Placement> where = placements();
    for (auto _ : state) {
        clearToBlack(dst);
        // The side passed is the landed box, 256, 332 or 350, so the pixels touched match the
        // transformed run.
        for (const Placement& p : where) compositeCentred(to, dst, p, box);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    pixman_image_unref(to);
    pixman_image_unref(dst);
}
BENCHMARK(BM_FrameOfSpritesPixmanUntransformed)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// One turned picture (the 256 px round shape, twice its size, turned by the argument
// in degrees) over an iPad frame: the renderer's own turned path, one pixel at a time
// and four at a time, against pixman's composite of the same.
struct TurnedDraw {
    // Both turned benchmarks build this same frame, transform and box from the angle, so they
    // differ only in who composites.
    Image frame{kFrameW, kFrameH};
    pixman_transform_t t;
    PixelRect box;
    explicit TurnedDraw(double degrees) {
        // Halved because the picture is drawn at twice its size: one frame pixel moves half a
        // texel.
        const double r = degrees * M_PI / 180, c = std::cos(r) / 2, s = std::sin(r) / 2;
        // The span of the turned square of 512 pixels: 512 at 0 degrees, 520 at 1 and 699 at 30.
        // From 400 the largest box ends at 1099, inside the frame.
        const int side =
            static_cast<int>(kSide * 2 * (std::fabs(std::cos(r)) + std::fabs(std::sin(r))));
        box = {400, 400, 400 + side, 400 + side};
        // Destination to texel about the box's centre and the picture's.
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(c);
        t.matrix[0][1] = pixman_double_to_fixed(s);
        t.matrix[1][0] = pixman_double_to_fixed(-s);
        t.matrix[1][1] = pixman_double_to_fixed(c);
        const double cx = 400 + side / 2.0, cy = 400 + side / 2.0;
        // Here the transform takes whole-frame coordinates, not ones counted from the box's
        // corner. At 0 degrees the centre is 656 and the offset 128 - 328 = -200, so pixel 400
        // maps to texel 0 and pixel 912 to texel 256.
        t.matrix[0][2] = pixman_double_to_fixed(kSide / 2.0 - (c * cx + s * cy));
        t.matrix[1][2] = pixman_double_to_fixed(kSide / 2.0 - (-s * cx + c * cy));
        frame.fill(0xff203040u);
    }
};

void BM_TurnedPicture(benchmark::State& state) {
    TurnedDraw draw(static_cast<double>(state.range(0)));
    // The second argument picks the path. The value returned here is handed back after the loop,
    // so that the choice does not carry over into later benchmarks.
    const bool before = useWideBilinear(state.range(1) != 0);
    const Image& art = picture()->image();
    const SourcePixels src = pixelsOf(art);
    for (auto _ : state) {
        // The box's corner goes in as the source origin too, since the transform expects frame
        // coordinates. The frame is not refilled between rounds, so the time is the composite
        // alone.
        compositeBilinearAffine(draw.frame, draw.box, src, draw.t, draw.box.x0, draw.box.y0, 255,
                                CombineOp::Over);
        benchmark::DoNotOptimize(draw.frame.data());
    }
    useWideBilinear(before);
    // Counts the 512 x 512 pixels of the enlarged picture at each angle, not the box, which at 30
    // degrees is 699 x 699. The pixman version counts alike.
    state.SetItemsProcessed(state.iterations() * kSide * kSide * 4);
}
BENCHMARK(BM_TurnedPicture)->ArgsProduct({{0, 1, 30}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_TurnedPicturePixman(benchmark::State& state) {
    TurnedDraw draw(static_cast<double>(state.range(0)));
    Image& art = const_cast<Image&>(picture()->image());
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, art.data(), art.strideBytes());
    pixman_image_set_transform(src, &draw.t);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameW, kFrameH,
                                                   draw.frame.data(), draw.frame.strideBytes());
    for (auto _ : state) {
        // The source origin is the box's corner, not 0, 0 as in the sprite benchmarks, because
        // draw.t already holds the shift for frame coordinates.
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, draw.box.x0, draw.box.y0, 0, 0,
                                 draw.box.x0, draw.box.y0, draw.box.width(), draw.box.height());
        benchmark::DoNotOptimize(draw.frame.data());
    }
    pixman_image_unref(dst);
    pixman_image_unref(src);
    state.SetItemsProcessed(state.iterations() * kSide * kSide * 4);
}
BENCHMARK(BM_TurnedPicturePixman)->Arg(0)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// A full iPad frame copied untransformed at the opacity of the argument (255: no mask),
// as a cross-fade draws each scene's picture: the renderer's own blend, eight pixels
// at a time and four at a time, against pixman's composite through a solid mask.
const Image& frameSizedPicture() {
    // Built once and shared by both faded-copy benchmarks. Every third pixel along a row has alpha
    // 160 and the others 255, so opaque runs are at most two pixels long and the blend cannot pass
    // over long opaque stretches.
    static const Image image = [] {
        Image out(kFrameW, kFrameH);
        for (int y = 0; y < kFrameH; ++y)
            for (int x = 0; x < kFrameW; ++x)
                out.setPixel(x, y,
                             premultipliedPixel(x & 0xff, y & 0xff, 90, (x + y) % 3 ? 255 : 160));
        return out;
    }();
    return image;
}

void BM_FadedFrameCopy(benchmark::State& state) {
    const auto opacity = static_cast<uint8_t>(state.range(0));
    // As in BM_TurnedPicture, the returned setting is put back after the loop.
    const bool before = useWideFadedCopy(state.range(1) != 0);
    const Image& art = frameSizedPicture();
    const SourcePixels src = pixelsOf(art);
    Image frame(kFrameW, kFrameH);
    frame.fill(0xff203040u);
    for (auto _ : state) {
        compositeFadedCopy(frame, {0, 0, kFrameW, kFrameH}, src, 0, 0, opacity, CombineOp::Over);
        benchmark::DoNotOptimize(frame.data());
    }
    useWideFadedCopy(before);
    state.SetItemsProcessed(state.iterations() * kFrameW * kFrameH);
}
BENCHMARK(BM_FadedFrameCopy)->ArgsProduct({{128, 255}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_FadedFrameCopyPixman(benchmark::State& state) {
    // Kept in a 32-bit variable because pixman wants rows of whole 32-bit words. The single a8
    // pixel is the first byte in memory, the low one on a little-endian machine. pixman reads it
    // in place, so it must outlive the mask.
    uint32_t maskBits = static_cast<uint32_t>(state.range(0));
    Image& art = const_cast<Image&>(frameSizedPicture());
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameW, kFrameH, art.data(), art.strideBytes());
    pixman_image_t* mask = nullptr;
    // At 255 the mask stays null and pixman does a plain OVER, the counterpart of the unfaded
    // copy.
    if (maskBits < 255) {
        mask = pixman_image_create_bits(PIXMAN_a8, 1, 1, &maskBits, 4);
        // Repeats the one pixel over the whole frame; without it the mask would be transparent
        // everywhere but at (0, 0).
        pixman_image_set_repeat(mask, PIXMAN_REPEAT_NORMAL);
    }
    Image frame(kFrameW, kFrameH);
    frame.fill(0xff203040u);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameW, kFrameH, frame.data(),
                                                   frame.strideBytes());
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, kFrameW,
                                 kFrameH);
        benchmark::DoNotOptimize(frame.data());
    }
    pixman_image_unref(dst);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(src);
    state.SetItemsProcessed(state.iterations() * kFrameW * kFrameH);
}
BENCHMARK(BM_FadedFrameCopyPixman)->Arg(128)->Arg(255)->Unit(benchmark::kMicrosecond);

// A scratch texture of a face layer's size, painted by one short stroke each round.
struct ScratchSetup {
    // The raw pointers are retained in the constructor and released in the destructor, so the
    // three objects last through all rounds of a benchmark.
    native::EnhancedRenderTexture* rt = native::EnhancedRenderTexture::create(512, 512);
    Sprite* brush = nullptr;
    Sprite* picture = nullptr;
    ScratchSetup() {
        rt->retain();
        // Starts out opaque white, so transparency found later comes from the strokes.
        rt->clear(1, 1, 1, 1);
        Image b(40, 40);
        b.fill(0xffffffffu);
        brush = Sprite::createWithTexture(Texture2D::create(b));
        brush->retain();
        Image p(512, 512);
        p.fill(premultipliedPixel(255, 0, 0, 255));
        picture = Sprite::createWithTexture(Texture2D::create(p));
        picture->retain();
    }
    ~ScratchSetup() {
        rt->release();
        brush->release();
        picture->release();
    }
    // Paints along a slanted line, 5 to the right and 3 up in y per point, wrapping at 470 so that
    // coordinates stay within 20 to 489. Round 1 starts at (57, 31) and goes on to (62, 34). The
    // round shifts the start by 37 and 11, so successive strokes fall on different places; the
    // texture is not cleared between them.
    void stroke(int points, int round) {
        native::Scribble painter(brush);
        painter.setBrushType(native::eScribbleBrushTypeEaser, false);
        painter.getBrush()->setOpacity(229);
        for (int i = 0; i < points; ++i)
            painter.paint(picture, rt,
                          Vec2(20 + (i * 5 + round * 37) % 470, 20 + (i * 3 + round * 11) % 470));
    }
};

// A new stroke of 10 points comes before each query, with the clock stopped, so the query meets a
// changed texture each time.
void BM_TransparentShareAfterStroke(benchmark::State& state) {
    ScratchSetup s;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.stroke(10, ++round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.rt->getPercentageTransparent(0.1));
    }
}
BENCHMARK(BM_TransparentShareAfterStroke)->Unit(benchmark::kMicrosecond);

// Starts from a fresh setup and the same round numbers as BM_TransparentShareAfterStroke, so both
// meet the same series of strokes. The limit comes from the same 0.1 and is worked out once,
// outside the timing.
void BM_TransparentShareFullScan(benchmark::State& state) {
    ScratchSetup s;
    int round = 0;
    int limit = TransparencyCounter::alphaLimitFor(0.1);
    for (auto _ : state) {
        state.PauseTiming();
        s.stroke(10, ++round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(TransparencyCounter::scanBelow(s.rt->image(), limit));
    }
}
BENCHMARK(BM_TransparentShareFullScan)->Unit(benchmark::kMicrosecond);

void BM_ScribbleStrokeOf100Points(benchmark::State& state) {
    ScratchSetup s;
    int round = 0;
    // The whole stroke is timed, including making the painter and setting its brush. The round
    // still moves on, so the strokes do not repeat one path.
    for (auto _ : state) s.stroke(100, ++round);
}
BENCHMARK(BM_ScribbleStrokeOf100Points)->Unit(benchmark::kMillisecond);

}  // namespace
