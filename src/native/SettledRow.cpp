#include "native/SettledRow.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace native {

#if defined(__SSE2__)
namespace {

// t / 255 rounded down, for any 16-bit t in each lane.
inline __m128i divide255(__m128i t) {
    return _mm_srli_epi16(_mm_mulhi_epu16(t, _mm_set1_epi16(static_cast<int16_t>(0x8081))), 7);
}

// Two pixels' coverage (the low two bytes) spread over their channels' 16-bit lanes.
inline __m128i spread(uint32_t twoBytes) {
    __m128i c = _mm_cvtsi32_si128(static_cast<int>(twoBytes & 0xffff));
    c = _mm_unpacklo_epi8(c, _mm_setzero_si128());  // c0 c1
    c = _mm_unpacklo_epi16(c, c);                   // c0 c0 c1 c1
    return _mm_unpacklo_epi32(c, c);                // c0 four times, c1 four times
}

// Two pixels settled without blending, channels in 16-bit lanes.
inline __m128i settleTwo(__m128i before, __m128i picture, __m128i erased, __m128i painted) {
    const __m128i full = _mm_set1_epi16(255), round = _mm_set1_epi16(127);
    const __m128i left =
        divide255(_mm_add_epi16(_mm_mullo_epi16(before, _mm_sub_epi16(full, erased)), round));
    // left * (255 - cp) + picture * cp is at most 255 * 255: it stays in 16 bits.
    return divide255(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(left, _mm_sub_epi16(full, painted)),
                                    _mm_mullo_epi16(picture, painted)),
                      round));
}

}  // namespace

void settleFourUnblended(uint32_t result[4], const uint32_t* before, const uint32_t* picture,
                         const uint8_t* erased, const uint8_t* painted) {
    const __m128i zero = _mm_setzero_si128();
    uint32_t ce, cp;
    __builtin_memcpy(&ce, erased, 4);
    __builtin_memcpy(&cp, painted, 4);
    // Without a picture, painting keeps what the erasing left.
    if (!picture) cp = 0;
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before));
    const __m128i p = picture ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture)) : zero;
    const __m128i low =
        settleTwo(_mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(p, zero), spread(ce), spread(cp));
    const __m128i high = settleTwo(_mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(p, zero),
                                   spread(ce >> 16), spread(cp >> 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(result), _mm_packus_epi16(low, high));
}
#else
void settleFourUnblended(uint32_t result[4], const uint32_t* before, const uint32_t* picture,
                         const uint8_t* erased, const uint8_t* painted) {
    for (int k = 0; k < 4; ++k)
        result[k] =
            settledPixel(before[k], picture ? picture + k : nullptr, erased[k], painted[k], false);
}
#endif

}  // namespace native
