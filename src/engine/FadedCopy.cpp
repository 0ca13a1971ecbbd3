#include "engine/FadedCopy.h"

#include <algorithm>
#include <cstddef>

#include "engine/CombinerMath.h"

namespace engine {

namespace {

void blendRowOneByOne(uint32_t* d, const uint32_t* s, int n, uint32_t opacity, CombineOp op) {
    for (int i = 0; i < n; ++i) combineOne(d + i, s[i], opacity, op);
}

#if defined(__SSE2__)
// Two pixels on 16-bit channels: the faded source OVER or ADD the destination.
inline __m128i blendTwo(__m128i s, __m128i d, __m128i fade, bool faded, CombineOp op) {
    return combineLanes8(faded ? mulUn8x8(s, fade) : s, d, op);
}

// Four pixels at a time; a clear run of source leaves the destination as it is.
void blendRowFourAtATime(uint32_t* d, const uint32_t* s, int n, uint32_t opacity, CombineOp op) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i fade = _mm_set1_epi16(static_cast<int16_t>(opacity));
    const bool faded = opacity != 255;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xffff) continue;
        // Opaque and unfaded OVER: the source itself.
        if (!faded && op == CombineOp::Over &&
            (_mm_movemask_epi8(_mm_cmpeq_epi8(src, _mm_set1_epi8(-1))) & 0x8888) == 0x8888) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo =
            blendTwo(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), fade, faded, op);
        const __m128i hi =
            blendTwo(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), fade, faded, op);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
    blendRowOneByOne(d + i, s + i, n - i, opacity, op);
}
#else
void blendRowFourAtATime(uint32_t* d, const uint32_t* s, int n, uint32_t opacity, CombineOp op) {
    blendRowOneByOne(d, s, n, opacity, op);
}
#endif

#if defined(MAKEOVER_HAS_AVX2_PATHS)
bool& wideChoice() {
    static bool wide = processorHasAvx2();
    return wide;
}

// Four pixels on 16-bit channels: the faded source OVER or ADD the destination.
__attribute__((target("avx2"))) inline __m256i blendFour(__m256i s, __m256i d, __m256i fade,
                                                         bool faded, CombineOp op) {
    return combineLanes16(faded ? mulUn8x16(s, fade) : s, d, op);
}

// Eight pixels at a time. Unpacking and packing both work within each 128-bit half,
// so the pixels come back in their order.
__attribute__((target("avx2"))) void blendRowEightAtATime(uint32_t* d, const uint32_t* s, int n,
                                                          uint32_t opacity, CombineOp op) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i fade = _mm256_set1_epi16(static_cast<int16_t>(opacity));
    const bool faded = opacity != 255;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (_mm256_testz_si256(src, src)) continue;
        // Opaque and unfaded OVER: the source itself.
        if (!faded && op == CombineOp::Over &&
            _mm256_testc_si256(src, _mm256_set1_epi32(static_cast<int32_t>(0xff000000u)))) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), src);
            continue;
        }
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i lo = blendFour(_mm256_unpacklo_epi8(src, zero),
                                     _mm256_unpacklo_epi8(dst, zero), fade, faded, op);
        const __m256i hi = blendFour(_mm256_unpackhi_epi8(src, zero),
                                     _mm256_unpackhi_epi8(dst, zero), fade, faded, op);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
    }
    blendRowFourAtATime(d + i, s + i, n - i, opacity, op);
}
#endif

}  // namespace

bool useWideFadedCopy(bool wide) {
#if defined(MAKEOVER_HAS_AVX2_PATHS)
    const bool before = wideChoice();
    wideChoice() = wide && processorHasAvx2();
    return before;
#else
    (void)wide;
    return false;
#endif
}

void compositeFadedCopy(Image& target, const PixelRect& box, const SourcePixels& src, int srcX,
                        int srcY, uint8_t opacity, CombineOp op) {
    if (opacity == 0 || !src.bits) return;
    // The box where both the target and the source have pixels; a source pixel
    // outside reads as clear, which changes nothing.
    const auto inSource = [](int boxStart, int start, int size) {
        return static_cast<int>(std::clamp<long long>(
            static_cast<long long>(boxStart) - start + std::max(size, 0), INT32_MIN, INT32_MAX));
    };
    PixelRect area{std::max(box.x0, inSource(box.x0, srcX, 0)),
                   std::max(box.y0, inSource(box.y0, srcY, 0)),
                   std::min(box.x1, inSource(box.x0, srcX, src.width)),
                   std::min(box.y1, inSource(box.y0, srcY, src.height))};
    area = area.intersect({0, 0, target.width(), target.height()});
    if (area.empty()) return;
    const int n = area.width();
    for (int y = area.y0; y < area.y1; ++y) {
        uint32_t* d = target.row(y) + area.x0;
        const uint32_t* s = src.bits + static_cast<ptrdiff_t>(srcY + (y - box.y0)) * src.stride +
                            (srcX + (area.x0 - box.x0));
#if defined(MAKEOVER_HAS_AVX2_PATHS)
        if (wideChoice()) {
            blendRowEightAtATime(d, s, n, opacity, op);
            continue;
        }
#endif
        blendRowFourAtATime(d, s, n, opacity, op);
    }
}

}  // namespace engine
