// The turned-picture drawing gives pixman's very pixels: over a table of turns,
// scales, flips, half-pixel and fractional offsets, pictures cut out of a wider
// one, pictures of one texel's width, samples falling off every edge (read as clear,
// or as the edge texels), opacities and both blends, and over a seeded sweep of random
// transforms; four pixels at a time and one at a time; tinted as the texels are read.

#include <gtest/gtest.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "PixelNoise.h"
#include "engine/BilinearAffine.h"
#include "engine/Image.h"

using namespace engine;

namespace {

// Draws each case twice over the same noisy background, once with pixman and once with the
// engine's own bilinear code, and demands equal pixels with no tolerance. A case becomes a
// destination-to-texel matrix that both sides share. Pixman gets a picture tinted beforehand,
// while the engine tints as it reads, so tinting is compared as well. The hand-written table
// covers named edge cases, and three seeded sweeps feed random cases through the same comparison.
// A last test covers the check that must pass before the engine's code may be used.
struct Turn {
    std::string name;
    // A negative scale flips the picture. Neither scale may be 0, since the matrix is inverted.
    double angleDegrees, scaleX, scaleY;
    double tx, ty;   // destination position of the picture's corner
    int cutW, cutH;  // the picture: a rectangle cut out of a wider sheet
    // At 255 pixman draws without a mask; any lower value goes through one.
    uint8_t opacity;
    CombineOp op;
    uint32_t tint = 0xffffff;  // 0xRRGGBB
    Edge edge = Edge::Clear;   // Clamp: pixman's REPEAT_PAD
};

// The picture as a tinted copy holds it: colour channels times the tint's, rounded.
Image tintedCopy(const Image& image, uint32_t tint) {
    // Works on a copy, since the untinted sheet is still needed for the engine's own drawing.
    Image out = image;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const uint32_t p = out.pixel(x, y);
            // Takes one channel out, multiplies it and puts it back in place. Adding 127 before
            // dividing by 255 rounds to nearest: 200 times 200 is 40000, and 40127 / 255 gives 157
            // where plain division would give 156. A tint channel of 255 leaves the value
            // unchanged.
            auto ch = [p](int shift, uint32_t m) {
                return ((((p >> shift) & 0xff) * m + 127) / 255) << shift;
            };
            out.setPixel(x, y,
                         (p & 0xff000000u) | ch(16, tint >> 16 & 0xff) | ch(8, tint >> 8 & 0xff) |
                             ch(0, tint & 0xff));
        }
    return out;
}

void PrintTo(const Turn& c, std::ostream* out) {
    *out << c.name;
}

// Destination to texel, in pixman's 16.16 fixed point.
pixman_transform_t toTexel(const Turn& c) {
    const double r = c.angleDegrees * M_PI / 180;
    // Texel to destination: scale, turn, move; inverted here.
    const double a = std::cos(r) * c.scaleX, b = std::sin(r) * c.scaleX;
    const double cc = -std::sin(r) * c.scaleY, d = std::cos(r) * c.scaleY;
    // Equals scaleX times scaleY, because the turn itself cancels out. It is negative for a
    // flipped picture.
    const double det = a * d - b * cc;
    // The inverse of the two-by-two part. With no turn and a scale of 2, ia and id are 0.5: one
    // pixel to the right is half a texel.
    const double ia = d / det, ib = -b / det, ic = -cc / det, id = a / det;
    // Moves the corner back to texel 0,0. With scale 2 and a corner at (10.5, 3.25) the offsets
    // are -5.25 and -1.625, and 10.5 times 0.5 minus 5.25 is 0.
    const double itx = -(ia * c.tx + ic * c.ty), ity = -(ib * c.tx + id * c.ty);
    pixman_transform_t t;
    t.matrix[0][0] = pixman_double_to_fixed(ia);
    t.matrix[0][1] = pixman_double_to_fixed(ic);
    t.matrix[0][2] = pixman_double_to_fixed(itx);
    t.matrix[1][0] = pixman_double_to_fixed(ib);
    t.matrix[1][1] = pixman_double_to_fixed(id);
    t.matrix[1][2] = pixman_double_to_fixed(ity);
    // A last row of 0, 0, 1 keeps the transform affine, which the engine's code requires.
    t.matrix[2][0] = t.matrix[2][1] = 0;
    t.matrix[2][2] = pixman_fixed_1;
    return t;
}

// Draws the case both ways over the same background and reports the first pixel
// that differs.
void expectSameAsPixman(const Turn& c, uint32_t seed) {
    const int W = 96, H = 80;
    // The sheet is 7 wider and 5 higher than the picture cut from it at (3, 2), so there is noise
    // on all four sides of the cut. Any read past the picture's edge brings in a wrong colour and
    // shows up as a difference.
    Image sheet = noisyPicture(c.cutW + 7, c.cutH + 5, seed);
    const Image tintedSheet = tintedCopy(sheet, c.tint);
    const int cutX = 3, cutY = 2;
    // Both start from the same background. Pixman draws into one; the other stays untouched as the
    // start for each of the engine's passes.
    Image theirs = noisyPicture(W, H, seed + 1), ours = theirs;
    pixman_transform_t t = toTexel(c);
    // The box: where the picture may land, clipped to the frame, as the renderer asks.
    const PixelRect box{0, 0, W, H};
    // Points into the sheet without copying. The stride is the sheet's width in texels, not the
    // cut's, while pixman below takes its stride in bytes.
    const SourcePixels src{sheet.row(cutY) + cutX, c.cutW, c.cutH, sheet.width()};

    // pixman draws the tinted copy; ours tints as it reads.
    pixman_image_t* s = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, c.cutW, c.cutH, const_cast<uint32_t*>(tintedSheet.row(cutY) + cutX),
        tintedSheet.strideBytes());
    pixman_image_set_transform(s, &t);
    pixman_image_set_filter(s, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Outside the picture, NONE reads clear texels and PAD repeats the nearest edge texel,
    // matching Edge::Clear and Edge::Clamp.
    pixman_image_set_repeat(s, c.edge == Edge::Clamp ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    // Pixman's colours have 16 bits per channel. Multiplying by 257 maps 0 to 0 and 255 to 65535
    // exactly; 128 becomes 32896.
    pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(c.opacity * 257)};
    pixman_image_t* mask = c.opacity < 255 ? pixman_image_create_solid_fill(&alpha) : nullptr;
    // Wraps the memory of the image, so compositing writes straight into it. Releasing the wrapper
    // afterwards leaves the pixels in place for the comparison.
    pixman_image_t* d =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, W, H, theirs.data(), theirs.strideBytes());
    pixman_image_composite32(c.op == CombineOp::Over ? PIXMAN_OP_OVER : PIXMAN_OP_ADD, s, mask, d,
                             0, 0, 0, 0, 0, 0, W, H);
    pixman_image_unref(d);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(s);

    // The drawing call below needs this to hold. The assertion leaves the function, so a case that
    // does not fit is never drawn.
    ASSERT_TRUE(bilinearAffineFits(t, box, 0, 0));
    // Four pixels at a time (where the processor can) and one at a time.
    for (bool wide : {true, false}) {
        // The call returns the earlier setting, which is put back right after drawing so that
        // other tests are not affected.
        const bool before = useWideBilinear(wide);
        // A fresh background for each pass; otherwise the second would blend over the first one's
        // result.
        Image drawn = ours;
        compositeBilinearAffine(drawn, box, src, t, 0, 0, c.opacity, c.op, c.tint, c.edge);
        useWideBilinear(before);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (drawn.pixel(x, y) != theirs.pixel(x, y)) {
                    ADD_FAILURE() << c.name << (wide ? " (wide)" : " (one by one)") << ": pixel "
                                  << x << "," << y << " is " << std::hex << drawn.pixel(x, y)
                                  << ", pixman gives " << theirs.pixel(x, y);
                    // One report per case is enough: a wrong transform could differ in all 7680
                    // pixels of the frame.
                    return;
                }
    }
}

// Tint and edge are left out where the defaults, white and clear, apply. The case "far_off" lands
// wholly outside the frame, so its background must come through unchanged; with a clamped edge
// even pixels outside the picture are painted.
const Turn kTurns[] = {
    {"slight_turn", 0.57, 1, 1, 20.3, 10.6, 40, 50, 255, CombineOp::Over},
    {"quarter_turn", 90, 1, 1, 70, 8, 30, 40, 255, CombineOp::Over},
    {"turn_and_grow", 33, 1.7, 1.7, 40.5, 2.5, 24, 20, 255, CombineOp::Over},
    {"turn_and_shrink_uneven", -61, 0.45, 0.8, 30.25, 40.75, 60, 44, 255, CombineOp::Over},
    {"flipped_turn", 12, -1.2, 1, 80, 9, 36, 30, 255, CombineOp::Over},
    {"upside_down", 180, 1, 1, 90.5, 75.5, 50, 40, 255, CombineOp::Over},
    {"half_opacity", 25, 1.3, 1.3, 30, 4, 30, 30, 128, CombineOp::Over},
    {"faint", 25, 1.3, 1.3, 30, 4, 30, 30, 1, CombineOp::Over},
    {"additive", 47, 0.9, 0.9, 40, 10, 40, 40, 255, CombineOp::Add},
    {"additive_faded", 200, 2, 2, 50, 60, 16, 16, 90, CombineOp::Add},
    {"one_texel_wide", 30, 3, 3, 30, 10, 1, 12, 255, CombineOp::Over},
    {"one_texel", 10, 9, 9, 40, 30, 1, 1, 255, CombineOp::Over},
    {"off_the_left_and_top", 20, 1.5, 1.5, -30, -25, 50, 50, 255, CombineOp::Over},
    {"off_the_right_and_bottom", -15, 1.5, 1.5, 70, 60, 50, 50, 200, CombineOp::Over},
    {"larger_than_the_frame", 5, 4, 4, -100, -90, 60, 60, 255, CombineOp::Over},
    {"far_off", 45, 1, 1, 5000, -3000, 20, 20, 255, CombineOp::Over},
    {"unturned_scaled", 0, 2, 2, 10.5, 3.25, 30, 30, 255, CombineOp::Over},
    {"unturned_unscaled_fraction", 0, 1, 1, 10.5, 3.25, 30, 30, 255, CombineOp::Over},
    {"sliding_unscaled_wide", 0, 1, 1, 3.3, 2.6, 85, 60, 255, CombineOp::Over},
    {"sliding_unscaled_faded_additive", 0, 1, 1, -7.75, 30.5, 90, 40, 77, CombineOp::Add},
    {"sliding_unscaled_flipped", 0, -1, 1, 88.2, 1.1, 80, 60, 255, CombineOp::Over},
    {"scaled_down_uneven", 0, 0.37, 0.8, 12.3, 7.9, 70, 50, 255, CombineOp::Over},
    {"scaled_flipped", 0, -1.6, 1.3, 90.5, 4.5, 40, 40, 200, CombineOp::Over},
    {"scaled_upside_down_additive", 180, 2.2, 2.2, 80, 70, 30, 25, 255, CombineOp::Add},
    {"scaled_one_texel_wide", 0, 5, 2, 30, 10, 1, 30, 255, CombineOp::Over},
    {"scaled_two_texels", 0, 20, 20, 10, 10, 2, 2, 255, CombineOp::Over},
    {"scaled_off_every_edge", 0, 3, 3, -40, -35, 60, 50, 90, CombineOp::Over},
    {"tinted", 33, 1.4, 1.4, 40, 5, 30, 30, 255, CombineOp::Over, 0xfa78c8},
    {"tinted_particle_additive_faded", 120, 0.1, 0.1, 40, 30, 60, 60, 40, CombineOp::Add, 0x40ff10},
    {"tinted_off_the_edges", 70, 2.5, 2.5, 90, -20, 40, 40, 255, CombineOp::Over, 0x000000},
    // The edge clamped: every pixel of the frame reads the picture, its edge repeated.
    {"clamped_twice_the_size", 0, 2, 2, 0, 0, 30, 30, 255, CombineOp::Over, 0xffffff, Edge::Clamp},
    {"clamped_uneven_off_the_edges", 0, 2.7, 1.3, -12.3, -7.9, 40, 30, 255, CombineOp::Over,
     0xffffff, Edge::Clamp},
    {"clamped_sliding", 0, 1, 1, 3.3, 2.6, 85, 60, 255, CombineOp::Over, 0xffffff, Edge::Clamp},
    {"clamped_sliding_faded_additive", 0, 1, 1, -7.75, 30.5, 90, 40, 77, CombineOp::Add, 0xffffff,
     Edge::Clamp},
    {"clamped_shrunk", 0, 0.37, 0.8, 12.3, 7.9, 70, 50, 255, CombineOp::Over, 0xffffff,
     Edge::Clamp},
    {"clamped_flipped", 0, -1.6, 1.3, 90.5, 4.5, 40, 40, 200, CombineOp::Over, 0xffffff,
     Edge::Clamp},
    {"clamped_upside_down", 180, 2.2, 2.2, 80, 70, 30, 25, 255, CombineOp::Add, 0xffffff,
     Edge::Clamp},
    {"clamped_one_texel_wide", 0, 5, 2, 30, 10, 1, 30, 255, CombineOp::Over, 0xffffff, Edge::Clamp},
    {"clamped_one_texel_high", 0, 2, 5, 30, 10, 30, 1, 255, CombineOp::Over, 0xffffff, Edge::Clamp},
    {"clamped_one_texel", 0, 9, 9, 40, 30, 1, 1, 255, CombineOp::Over, 0xffffff, Edge::Clamp},
    {"clamped_turned", 33, 1.7, 1.7, 40.5, 2.5, 24, 20, 255, CombineOp::Over, 0xffffff,
     Edge::Clamp},
    {"clamped_turned_tinted", 33, 1.4, 1.4, 40, 5, 30, 30, 255, CombineOp::Over, 0xfa78c8,
     Edge::Clamp},
};

class BilinearAffineTable : public ::testing::TestWithParam<Turn> {};

// Every row uses the same seed, so rows of equal cut size draw the same picture and differ only in
// how it is placed and blended.
TEST_P(BilinearAffineTable, GivesPixmansPixels) {
    expectSameAsPixman(GetParam(), 7);
}

// The row's name becomes the test's name, so names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Turns, BilinearAffineTable, ::testing::ValuesIn(kTurns),
                         [](const auto& info) { return info.param.name; });

TEST(BilinearAffineSweep, RandomTransformsGivePixmansPixels) {
    // A fixed seed makes each run produce the same cases, so a failing one can be found again by
    // its number.
    std::mt19937 rng(2024);
    auto uniform = [&rng](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    // Stops at the first failing case, since one wrong rule would fail many of the 300.
    for (int i = 0; i < 300 && !::testing::Test::HasFailure(); ++i) {
        // Braces evaluate their values from left to right, so the draws are always used in the
        // same order; adding or moving a field changes all later cases. One case in five is
        // flipped, and one in three is faded with an opacity from 1 to 254. Scales stay at 0.2 or
        // more in size, so the matrix can be inverted. The edge is left at clear.
        Turn c{"random_" + std::to_string(i),
               uniform(-180, 180),
               uniform(0.2, 3) * (rng() % 5 == 0 ? -1 : 1),
               uniform(0.2, 3),
               uniform(-40, 120),
               uniform(-40, 110),
               1 + static_cast<int>(rng() % 70),
               1 + static_cast<int>(rng() % 70),
               static_cast<uint8_t>(rng() % 3 == 0 ? 1 + rng() % 254 : 255),
               rng() % 4 == 0 ? CombineOp::Add : CombineOp::Over,
               rng() % 3 == 0 ? static_cast<uint32_t>(rng() & 0xffffff) : 0xffffffu};
        expectSameAsPixman(c, static_cast<uint32_t>(i));
    }
}

TEST(BilinearAffineSweep, RandomScalesWithoutATurnGivePixmansPixels) {
    std::mt19937 rng(77);
    auto uniform = [&rng](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    for (int i = 0; i < 300 && !::testing::Test::HasFailure(); ++i) {
        // Only 0 and 180 degrees occur. The tiny sine that 180 degrees gives in floating point
        // becomes 0 in 16.16, so the matrix has no cross terms and each row of pixels reads along
        // a row of texels. Odd cases clamp the edge and even ones read clear.
        Turn c{"scaled_" + std::to_string(i),
               rng() % 4 == 0 ? 180.0 : 0.0,
               uniform(0.15, 4) * (rng() % 4 == 0 ? -1 : 1),
               uniform(0.15, 4),
               uniform(-40, 120),
               uniform(-40, 110),
               1 + static_cast<int>(rng() % 90),
               1 + static_cast<int>(rng() % 70),
               static_cast<uint8_t>(rng() % 3 == 0 ? 1 + rng() % 254 : 255),
               rng() % 4 == 0 ? CombineOp::Add : CombineOp::Over,
               0xffffffu,
               i % 2 ? Edge::Clamp : Edge::Clear};
        // Starts at 1000 so that the noise differs from that of the sweep above.
        expectSameAsPixman(c, static_cast<uint32_t>(1000 + i));
    }
}

// Unscaled pictures at any fraction of a texel, whole texels across or down among
// them, as wide as eight and more pixels at a time.
TEST(BilinearAffineSweep, RandomSlidesGivePixmansPixels) {
    std::mt19937 rng(31);
    // Rounds about a third of the positions to whole numbers, since a fraction of exactly 0 is a
    // case that random values would hardly ever hit. The value is drawn before the choice to round
    // it.
    auto position = [&rng](double lo, double hi) {
        const double v = std::uniform_real_distribution<double>(lo, hi)(rng);
        return rng() % 3 == 0 ? std::round(v) : v;
    };
    for (int i = 0; i < 200 && !::testing::Test::HasFailure(); ++i) {
        // The x scale is always 1. One case in four is stretched to 1.5 down the picture, so the
        // steps across stay whole texels while those down do not. Widths go up to 95, close to the
        // frame's 96.
        Turn c{"slide_" + std::to_string(i),
               0.0,
               1.0,
               rng() % 4 == 0 ? 1.5 : 1.0,
               position(-30, 90),
               position(-30, 70),
               1 + static_cast<int>(rng() % 95),
               1 + static_cast<int>(rng() % 60),
               static_cast<uint8_t>(rng() % 3 == 0 ? 1 + rng() % 254 : 255),
               rng() % 4 == 0 ? CombineOp::Add : CombineOp::Over,
               0xffffffu,
               i % 2 ? Edge::Clamp : Edge::Clear};
        expectSameAsPixman(c, static_cast<uint32_t>(5000 + i));
    }
}

TEST(BilinearAffineFits, RefusesProjectiveAndHugeCoordinates) {
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    // The plain identity must fit, so each refusal below comes from the one thing changed.
    EXPECT_TRUE(bilinearAffineFits(t, {0, 0, 100, 100}, 0, 0));
    pixman_transform_t projective = t;
    // A raw fixed-point 1 is 1/65536, the smallest step there is: even the slightest projective
    // part is refused.
    projective.matrix[2][0] = 1;
    EXPECT_FALSE(bilinearAffineFits(projective, {0, 0, 100, 100}, 0, 0));
    pixman_transform_t huge = t;
    // At 30000 texels per pixel, the second pixel is already at 60000, beyond the 32767 that 16.16
    // can hold.
    huge.matrix[0][0] = pixman_int_to_fixed(30000);
    EXPECT_FALSE(bilinearAffineFits(huge, {0, 0, 100, 100}, 0, 0));
    // The matrix is harmless here; the large offset alone is enough for a refusal.
    EXPECT_FALSE(bilinearAffineFits(t, {0, 0, 100, 100}, 30000, 0));
}

}  // namespace
