#pragma once
// The 8-bit arithmetic of pixman's combiners, for the renderer's own blending code:
// x * a / 255 rounded (t = x * a + 0x80, then (t + t / 256) / 256), on one channel and
// in each 16-bit lane with SSE2 and AVX2 (the lane forms give the channel form's values
// exactly), and over and add built on it; with the rounding of a tinted copy.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Wider paths on processors that have AVX2, chosen when the program runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MAKEOVER_HAS_AVX2_PATHS 1
#include <immintrin.h>
#endif

namespace engine {

// How a source pixel meets the target: over it, or added to it (saturating).
enum class CombineOp : uint8_t { Over, Add };

inline uint32_t mulUn8(uint32_t x, uint32_t a) {
    uint32_t t = x * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

// Every channel of a pixel times a / 255, rounded.
inline uint32_t scalePixel(uint32_t p, uint32_t a) {
    return mulUn8(p & 0xff, a) | mulUn8((p >> 8) & 0xff, a) << 8 |
           mulUn8((p >> 16) & 0xff, a) << 16 | mulUn8(p >> 24, a) << 24;
}

inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v = ((a >> shift) & 0xff) + ((b >> shift) & 0xff);
        out |= (v < 255u ? v : 255u) << shift;
    }
    return out;
}

// The source IN the opacity, then over or added to *d.
inline void combineOne(uint32_t* d, uint32_t s, uint32_t opacity, CombineOp op) {
    if (opacity != 255) s = scalePixel(s, opacity);
    if (s == 0) return;
    if (op == CombineOp::Add) {
        *d = addSaturated(*d, s);
        return;
    }
    const uint32_t ia = 255 - (s >> 24);
    *d = ia == 0 ? s : addSaturated(scalePixel(*d, ia), s);
}

// A texel with its colour channels multiplied by a tint's (0..255), rounded: what a
// tinted copy of a picture holds.
inline uint32_t tintedPixel(uint32_t p, uint32_t r, uint32_t g, uint32_t b) {
    const uint32_t R = (((p >> 16) & 0xff) * r + 127) / 255;
    const uint32_t G = (((p >> 8) & 0xff) * g + 127) / 255;
    const uint32_t B = ((p & 0xff) * b + 127) / 255;
    return (p & 0xff000000u) | R << 16 | G << 8 | B;
}

#if defined(__SSE2__)
inline __m128i mulUn8x8(__m128i x, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)),
                           _mm_set1_epi16(0x101));
}

// Two (already faded) source pixels on 16-bit channels over or added to two target
// pixels; the sums saturate when packed back to bytes.
inline __m128i combineLanes8(__m128i s, __m128i d, CombineOp op) {
    if (op == CombineOp::Over) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        d = mulUn8x8(d, _mm_xor_si128(alpha, _mm_set1_epi16(0xff)));
    }
    return _mm_adds_epu16(s, d);
}
#endif

#if defined(MAKEOVER_HAS_AVX2_PATHS)
__attribute__((target("avx2"))) inline __m256i mulUn8x16(__m256i x, __m256i a) {
    return _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x101));
}

// Four pixels as combineLanes8 does two.
__attribute__((target("avx2"))) inline __m256i combineLanes16(__m256i s, __m256i d, CombineOp op) {
    if (op == CombineOp::Over) {
        const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
        d = mulUn8x16(d, _mm256_xor_si256(alpha, _mm256_set1_epi16(0xff)));
    }
    return _mm256_adds_epu16(s, d);
}

// Whether this processor runs the AVX2 paths.
inline bool processorHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace engine
