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

// floor(x / 255) in each 32-bit lane, for x below 2^24: x times 0x808081 over 2^31
// is off by less than the quotient's distance to the next whole number.
inline __m128i divide255Wide(__m128i x) {
    const __m128i m = _mm_set1_epi32(0x808081);
    const __m128i even = _mm_srli_epi64(_mm_mul_epu32(x, m), 31);
    const __m128i odd = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(x, 32), m), 31);
    return _mm_or_si128(even, _mm_slli_epi64(odd, 32));
}

// One pixel blended, from its channels' 16-bit products `left * under` (lo and hi
// halves) and `picture * cp`, in 32-bit lanes: (pc * cp + left * under / 255 + 127) / 255.
inline __m128i blendOne(__m128i productLo, __m128i productHi, __m128i paint) {
    const __m128i under = divide255Wide(_mm_unpacklo_epi16(productLo, productHi));
    const __m128i sum = _mm_add_epi32(_mm_add_epi32(paint, under), _mm_set1_epi32(127));
    return divide255Wide(sum);
}

// Two pixels blended: the picture at its coverage over what the erasing left, channels
// in 16-bit lanes (at most 255 after the clamp of the packing).
inline __m128i blendTwo(__m128i before, __m128i picture, __m128i erased, __m128i painted,
                        __m128i under) {
    const __m128i full = _mm_set1_epi16(255), round = _mm_set1_epi16(127);
    const __m128i zero = _mm_setzero_si128();
    const __m128i left =
        divide255(_mm_add_epi16(_mm_mullo_epi16(before, _mm_sub_epi16(full, erased)), round));
    const __m128i lo = _mm_mullo_epi16(left, under), hi = _mm_mulhi_epu16(left, under);
    const __m128i paint = _mm_mullo_epi16(picture, painted);  // at most 255 * 255
    const __m128i first = blendOne(lo, hi, _mm_unpacklo_epi16(paint, zero));
    const __m128i second =
        blendOne(_mm_srli_si128(lo, 8), _mm_srli_si128(hi, 8), _mm_unpackhi_epi16(paint, zero));
    return _mm_packs_epi32(first, second);
}

}  // namespace

void settleFourBlended(uint32_t result[4], const uint32_t* before, const uint32_t* picture,
                       const uint8_t* erased, const uint8_t* painted) {
    const __m128i zero = _mm_setzero_si128();
    uint32_t ce, cp;
    __builtin_memcpy(&ce, erased, 4);
    __builtin_memcpy(&cp, painted, 4);
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before));
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture));
    const __m128i pLow = _mm_unpacklo_epi8(p, zero), pHigh = _mm_unpackhi_epi8(p, zero);
    const __m128i cpLow = spread(cp), cpHigh = spread(cp >> 16);
    // What shows under the picture: 255 * 255 - its alpha * coverage, per pixel.
    auto under = [](__m128i pic, __m128i cover) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pic, 0xff), 0xff);
        return _mm_sub_epi16(_mm_set1_epi16(static_cast<int16_t>(65025)),
                             _mm_mullo_epi16(alpha, cover));
    };
    const __m128i low =
        blendTwo(_mm_unpacklo_epi8(b, zero), pLow, spread(ce), cpLow, under(pLow, cpLow));
    const __m128i high =
        blendTwo(_mm_unpackhi_epi8(b, zero), pHigh, spread(ce >> 16), cpHigh, under(pHigh, cpHigh));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(result), _mm_packus_epi16(low, high));
}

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
void settleFourBlended(uint32_t result[4], const uint32_t* before, const uint32_t* picture,
                       const uint8_t* erased, const uint8_t* painted) {
    for (int k = 0; k < 4; ++k)
        result[k] = settledPixel(before[k], picture + k, erased[k], painted[k], true);
}

void settleFourUnblended(uint32_t result[4], const uint32_t* before, const uint32_t* picture,
                         const uint8_t* erased, const uint8_t* painted) {
    for (int k = 0; k < 4; ++k)
        result[k] =
            settledPixel(before[k], picture ? picture + k : nullptr, erased[k], painted[k], false);
}
#endif

}  // namespace native
