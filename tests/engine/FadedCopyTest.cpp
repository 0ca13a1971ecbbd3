// The faded untransformed copy gives pixman's very pixels: over a table of opacities
// (the faintest, either side of a half, nearly full, full without a mask) and both
// blends, every row width that leaves a different tail, source offsets that cut the
// picture on each side, and over a seeded sweep of random boxes and raw 32-bit pixels
// (saturating sums included); eight pixels at a time and four at a time.

#include <gtest/gtest.h>
#include <pixman.h>

#include <cstdint>
#include <random>
#include <string>

#include "PixelNoise.h"
#include "engine/FadedCopy.h"
#include "engine/Image.h"

using namespace engine;

namespace {

struct Copy {
    PixelRect box;
    int srcX, srcY;
    uint8_t opacity;
    CombineOp op;
};

std::string describe(const Copy& c) {
    return "box " + std::to_string(c.box.x0) + "," + std::to_string(c.box.y0) + " " +
           std::to_string(c.box.width()) + "x" + std::to_string(c.box.height()) + " from " +
           std::to_string(c.srcX) + "," + std::to_string(c.srcY) + " opacity " +
           std::to_string(c.opacity) + (c.op == CombineOp::Over ? " over" : " add");
}

// Draws the copy both ways over the same background, the source a picture cut out of
// a wider sheet, and reports the first pixel that differs.
void expectSameAsPixman(const Copy& c, uint32_t seed, bool raw = false) {
    const int W = 48, H = 20, cutW = 23, cutH = 11, cutX = 3, cutY = 2;
    const Image sheet = noisyPicture(cutW + 7, cutH + 5, seed, raw);
    const Image background = noisyPicture(W, H, seed + 1, raw);
    const SourcePixels src{sheet.row(cutY) + cutX, cutW, cutH, sheet.width()};

    Image theirs = background;
    pixman_image_t* s = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, cutW, cutH, const_cast<uint32_t*>(src.bits), sheet.strideBytes());
    // The mask as the renderer makes it: one a8 pixel, repeated.
    uint32_t maskBits = c.opacity;
    pixman_image_t* mask = nullptr;
    if (c.opacity < 255) {
        mask = pixman_image_create_bits(PIXMAN_a8, 1, 1, &maskBits, 4);
        pixman_image_set_repeat(mask, PIXMAN_REPEAT_NORMAL);
    }
    pixman_image_t* d =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, W, H, theirs.data(), theirs.strideBytes());
    pixman_image_composite32(c.op == CombineOp::Over ? PIXMAN_OP_OVER : PIXMAN_OP_ADD, s, mask, d,
                             c.srcX, c.srcY, 0, 0, c.box.x0, c.box.y0, c.box.width(),
                             c.box.height());
    pixman_image_unref(d);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(s);

    for (bool wide : {true, false}) {
        const bool before = useWideFadedCopy(wide);
        Image ours = background;
        compositeFadedCopy(ours, c.box, src, c.srcX, c.srcY, c.opacity, c.op);
        useWideFadedCopy(before);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (ours.pixel(x, y) != theirs.pixel(x, y)) {
                    ADD_FAILURE() << describe(c) << (wide ? " (eight at a time)" : " (four)")
                                  << ": pixel " << x << "," << y << " is " << std::hex
                                  << ours.pixel(x, y) << ", pixman gives " << theirs.pixel(x, y);
                    return;
                }
    }
}

struct Fade {
    std::string name;
    uint8_t opacity;
    CombineOp op;
};

void PrintTo(const Fade& f, std::ostream* out) {
    *out << f.name;
}

class FadedCopyTable : public ::testing::TestWithParam<Fade> {};

// Widths 1..17 leave every tail after the eight- and four-pixel runs; the offsets put
// the box inside the picture, past its left and top, and past its right and bottom.
TEST_P(FadedCopyTable, GivesPixmansPixelsForEveryWidthAndOffset) {
    const Fade& f = GetParam();
    const struct { int srcX, srcY; } offsets[] = {{0, 0}, {3, 1}, {-5, -2}, {12, 6}};
    for (int width = 1; width <= 17 && !HasFailure(); ++width)
        for (const auto& at : offsets)
            expectSameAsPixman({{5, 3, 5 + width, 15}, at.srcX, at.srcY, f.opacity, f.op},
                               static_cast<uint32_t>(width));
}

const Fade kFades[] = {
    {"faintest_over", 1, CombineOp::Over},      {"two_over", 2, CombineOp::Over},
    {"below_half_over", 127, CombineOp::Over},  {"half_over", 128, CombineOp::Over},
    {"nearly_full_over", 254, CombineOp::Over}, {"full_over", 255, CombineOp::Over},
    {"faintest_add", 1, CombineOp::Add},        {"two_add", 2, CombineOp::Add},
    {"below_half_add", 127, CombineOp::Add},    {"half_add", 128, CombineOp::Add},
    {"nearly_full_add", 254, CombineOp::Add},   {"full_add", 255, CombineOp::Add},
};

INSTANTIATE_TEST_SUITE_P(Fades, FadedCopyTable, ::testing::ValuesIn(kFades),
                         [](const auto& info) { return info.param.name; });

TEST(FadedCopySweep, RandomCopiesGivePixmansPixels) {
    std::mt19937 rng(2025);
    auto between = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    for (int i = 0; i < 400 && !::testing::Test::HasFailure(); ++i) {
        const int x0 = between(0, 47), y0 = between(0, 19);
        const Copy c{{x0, y0, between(x0 + 1, 48), between(y0 + 1, 20)},
                     between(-30, 30),
                     between(-15, 15),
                     static_cast<uint8_t>(rng() % 3 == 0 ? 255 : between(0, 254)),
                     rng() % 3 == 0 ? CombineOp::Add : CombineOp::Over};
        expectSameAsPixman(c, static_cast<uint32_t>(i), /*raw=*/i % 4 == 0);
    }
}

}  // namespace
