#pragma once
// The 8-bit arithmetic of pixman's combiners, for the renderer's own blending code:
// x * a / 255 rounded (t = x * a + 0x80, then (t + t / 256) / 256), on one channel and
// in each 16-bit lane with SSE2 and AVX2. The two lane forms give the channel form's
// values exactly.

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

inline uint32_t mulUn8(uint32_t x, uint32_t a) {
    uint32_t t = x * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

#if defined(__SSE2__)
inline __m128i mulUn8x8(__m128i x, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)),
                           _mm_set1_epi16(0x101));
}
#endif

#if defined(MAKEOVER_HAS_AVX2_PATHS)
__attribute__((target("avx2"))) inline __m256i mulUn8x16(__m256i x, __m256i a) {
    return _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x101));
}

// Whether this processor runs the AVX2 paths.
inline bool processorHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace engine
