// A stroke's pixels settle row by row, four at a time, blending or not, to the very
// pixels of the one-pixel formula: over every width up to the first groups and their
// tails, coverage that is none, full or in between, with and without a picture, and
// with the same alpha changes reported.

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "native/SettledRow.h"

namespace {

struct Change {
    int x, before, after;
    bool operator==(const Change&) const = default;
};

uint32_t randomPixel(std::mt19937& rng) {
    const uint32_t a = rng() % 3 == 0 ? 255 : rng() % 2 == 0 ? 0 : rng() % 256;
    auto channel = [&] { return a == 0 ? 0u : static_cast<uint32_t>(rng() % (a + 1)); };
    return a << 24 | channel() << 16 | channel() << 8 | channel();
}

uint8_t randomCoverage(std::mt19937& rng) {
    const uint32_t kind = rng() % 4;
    return static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : rng() % 256);
}

TEST(SettledRow, FourAtATimeGivesTheOnePixelFormulasPixelsAndChanges) {
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        const int width = 1 + round % 19;
        const bool blending = round % 2 == 0, withPicture = round % 3 != 0;
        std::vector<uint32_t> before(width), picture(width), out(width);
        std::vector<uint8_t> erased(width), painted(width);
        for (int x = 0; x < width; ++x) {
            before[x] = randomPixel(rng), picture[x] = randomPixel(rng), out[x] = randomPixel(rng);
            erased[x] = randomCoverage(rng), painted[x] = randomCoverage(rng);
            // Whole untouched groups of four too.
            if (round % 7 == 0 && x < 4) erased[x] = painted[x] = 0;
        }
        std::vector<uint32_t> expected = out;
        std::vector<Change> expectedChanges;
        for (int x = 0; x < width; ++x) {
            if (erased[x] == 0 && painted[x] == 0) continue;
            const uint32_t p = native::settledPixel(before[x], withPicture ? &picture[x] : nullptr,
                                                    erased[x], painted[x], blending);
            if ((p >> 24) != (expected[x] >> 24))
                expectedChanges.push_back(
                    {x, static_cast<int>(expected[x] >> 24), static_cast<int>(p >> 24)});
            expected[x] = p;
        }
        std::vector<Change> changes;
        native::settleRow(out.data(), before.data(), withPicture ? picture.data() : nullptr,
                          erased.data(), painted.data(), 0, width, blending,
                          [&](int x, int b, int a) {
                              changes.push_back({x, b, a});
                          });
        ASSERT_EQ(out, expected) << "round " << round << ", width " << width;
        ASSERT_EQ(changes, expectedChanges) << "round " << round;
    }
}

TEST(SettledRow, OnePixelFormulaKeepsWhatNoCoverageTouchesAndReplacesAtFullPaint) {
    const uint32_t before = 0xff336699u, picture = 0x80402010u;
    EXPECT_EQ(native::settledPixel(before, &picture, 0, 0, false), before);
    EXPECT_EQ(native::settledPixel(before, &picture, 0, 255, false), picture);
    EXPECT_EQ(native::settledPixel(before, nullptr, 255, 0, false), 0u) << "erased away";
    EXPECT_EQ(native::settledPixel(before, nullptr, 0, 255, false), before)
        << "no picture to paint in";
}

}  // namespace
