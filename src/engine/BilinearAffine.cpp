#include "engine/BilinearAffine.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/CombinerMath.h"

namespace engine {

namespace {

constexpr int32_t kHalf = pixman_fixed_1 / 2;
// A turned picture's texels are fetched into the cache this many rows before they are
// drawn: its rows run across the picture's, so each row meets lines no row before it
// read, and waiting for each of them costs more than drawing (four to eight rows ahead
// hide the wait on this project's machines).
constexpr int kRowsAhead = 4;
// Coordinates are kept well inside 32 bits, so a row's running sums never wrap.
constexpr int64_t kCoordinateLimit = int64_t{1} << 30;

// The four texels at weights a (across) and b (down), each 0..127: the truncated
// sum with weights (128 - a, a) x (128 - b, b), per channel.
inline uint32_t interpolate(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t a,
                            uint32_t b) {
    const uint32_t wtl = (128 - a) * (128 - b), wtr = a * (128 - b);
    const uint32_t wbl = (128 - a) * b, wbr = a * b;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t v = ((tl >> shift) & 0xff) * wtl + ((tr >> shift) & 0xff) * wtr +
                     ((bl >> shift) & 0xff) * wbl + ((br >> shift) & 0xff) * wbr;
        out |= (v >> 14) << shift;
    }
    return out;
}

inline uint32_t texel(const SourcePixels& src, int x, int y) {
    if (x < 0 || y < 0 || x >= src.width || y >= src.height) return 0;
    return src.bits[static_cast<ptrdiff_t>(y) * src.stride + x];
}

// The texel at (x, y) with the coordinates pulled onto the picture: its edge repeated.
inline uint32_t edgeTexel(const SourcePixels& src, int x, int y) {
    x = std::clamp(x, 0, src.width - 1), y = std::clamp(y, 0, src.height - 1);
    return src.bits[static_cast<ptrdiff_t>(y) * src.stride + x];
}

// One bilinear sample at 16.16 coordinates less half a texel, the edge repeated.
inline uint32_t clampedSample(const SourcePixels& src, int32_t x, int32_t y) {
    const int tx = x >> 16, ty = y >> 16;
    return interpolate(edgeTexel(src, tx, ty), edgeTexel(src, tx + 1, ty),
                       edgeTexel(src, tx, ty + 1), edgeTexel(src, tx + 1, ty + 1),
                       static_cast<uint32_t>(x >> 9) & 0x7f, static_cast<uint32_t>(y >> 9) & 0x7f);
}

// The rows a sample at row ty (less half a texel) reads, edge repeated: the top one's
// offset and how far below it the other lies (0 past either edge).
inline void clampedRows(const SourcePixels& src, int ty, ptrdiff_t& top, ptrdiff_t& below) {
    const int upper = std::clamp(ty, 0, src.height - 1);
    const int lower = std::clamp(ty + 1, 0, src.height - 1);
    top = static_cast<ptrdiff_t>(upper) * src.stride;
    below = static_cast<ptrdiff_t>(lower - upper) * src.stride;
}

// Floor and ceiling of n / d for d > 0.
inline int64_t floorDiv(int64_t n, int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
inline int64_t ceilDiv(int64_t n, int64_t d) {
    return -floorDiv(-n, d);
}

// The steps i in [lo, hi) for which low <= start + i * step < high, within [lo, hi).
void keepWhereInside(int64_t start, int64_t step, int64_t low, int64_t high, int64_t& lo,
                     int64_t& hi) {
    if (step == 0) {
        if (start < low || start >= high) hi = lo;
        return;
    }
    int64_t first, end;
    if (step > 0) {
        first = ceilDiv(low - start, step);
        end = ceilDiv(high - start, step);
    } else {
        first = floorDiv(start - high, -step) + 1;
        end = floorDiv(start - low, -step) + 1;
    }
    lo = std::max(lo, first);
    hi = std::min(hi, end);
}

#if defined(__SSE2__)
// The sample of four texels inside, blended onto *d; channels in 16-bit lanes.
inline void sampleInsideOnto(uint32_t* d, const uint32_t* top, const uint32_t* bottom, uint32_t a,
                             uint32_t b, uint8_t opacity, CombineOp op) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i t =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i u =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    // Down first: at most 255 * 128 per lane.
    const __m128i v =
        _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(static_cast<int16_t>(128 - b))),
                      _mm_mullo_epi16(u, _mm_set1_epi16(static_cast<int16_t>(b))));
    // Left and right channel by channel, then across in 32 bits.
    const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    const __m128i across =
        _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int32_t>((a << 16) | (128 - a))));
    __m128i s = _mm_packs_epi32(_mm_srli_epi32(across, 14), zero);
    if (opacity != 255) s = mulUn8x8(s, _mm_set1_epi16(opacity));
    // A clear sample leaves the pixel as it is; an opaque one over it replaces it.
    const auto pixel = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(s, zero)));
    if (pixel == 0) return;
    if (op == CombineOp::Over && pixel >> 24 == 255) {
        *d = pixel;
        return;
    }
    const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*d)), zero);
    *d =
        static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(combineLanes8(s, dst, op), zero)));
}
#else
inline void sampleInsideOnto(uint32_t* d, const uint32_t* top, const uint32_t* bottom, uint32_t a,
                             uint32_t b, uint8_t opacity, CombineOp op) {
    combineOne(d, interpolate(top[0], top[1], bottom[0], bottom[1], a, b), opacity, op);
}
#endif

// A row's pixels [lo, hi) of `d`; pixel i samples at (x + i * ux, y + i * uy) less
// half a texel, which stays inside 32 bits.
struct Span {
    uint32_t* d;
    int64_t lo, hi;
    int64_t x, y, ux, uy;
    intptr_t aheadBytes = 0;  // from a pixel's texels to those kRowsAhead rows down
};

// Row `row` of the box: the pixels whose sample reaches the picture (its top-left
// texel in [-1, size - 1]; every pixel when the edge is clamped), pixel 0 at the box's
// left edge; false when the transform gives the row no point.
inline bool rowSpan(Image& target, const PixelRect& box, const SourcePixels& src,
                    const pixman_transform& t, int srcX, int srcY, int row, Edge edge, Span& span) {
    pixman_vector_t v{{pixman_int_to_fixed(srcX) + kHalf, pixman_int_to_fixed(srcY + row) + kHalf,
                       pixman_fixed_1}};
    if (!pixman_transform_point_3d(&t, &v)) return false;
    const int64_t x0 = v.vector[0], y0 = v.vector[1];
    const int64_t ux = t.matrix[0][0], uy = t.matrix[1][0];
    int64_t lo = 0, hi = box.width();
    if (edge == Edge::Clear) {
        keepWhereInside(x0, ux, -kHalf, int64_t{src.width} * pixman_fixed_1 + kHalf, lo, hi);
        keepWhereInside(y0, uy, -kHalf, int64_t{src.height} * pixman_fixed_1 + kHalf, lo, hi);
    }
    span = {target.row(box.y0 + row) + box.x0, lo, hi, x0 - kHalf, y0 - kHalf, ux, uy};
    return lo < hi;
}

// The pixel one at a time; past the edge, clear texels or the edge's (`E`, fixed for a
// whole draw, so the common case costs nothing for the other). The eight-pixel paths
// of pictures without a turn draw their edge pixels with it always inlined: called on
// its own from them, it cost those draws a third of their time.
template <Edge E>
[[gnu::always_inline]] inline void drawPixelInline(const Span& s, int64_t i,
                                                   const SourcePixels& src, uint8_t opacity,
                                                   CombineOp op) {
    const auto x = static_cast<int32_t>(s.x + i * s.ux);
    const auto y = static_cast<int32_t>(s.y + i * s.uy);
    const int tx = x >> 16, ty = y >> 16;
    if (static_cast<unsigned>(tx) < static_cast<unsigned>(src.width - 1) &&
        static_cast<unsigned>(ty) < static_cast<unsigned>(src.height - 1)) {
        const uint32_t* top = src.bits + static_cast<ptrdiff_t>(ty) * src.stride + tx;
        sampleInsideOnto(s.d + i, top, top + src.stride, static_cast<uint32_t>(x >> 9) & 0x7f,
                         static_cast<uint32_t>(y >> 9) & 0x7f, opacity, op);
    } else {
        combineOne(
            s.d + i,
            E == Edge::Clamp ? clampedSample(src, x, y) : bilinearSample(src, x + kHalf, y + kHalf),
            opacity, op);
    }
}

template <Edge E>
inline void drawPixel(const Span& s, int64_t i, const SourcePixels& src, uint8_t opacity,
                      CombineOp op) {
    drawPixelInline<E>(s, i, src, opacity, op);
}

template <Edge E>
void drawSpan(const Span& s, const SourcePixels& src, uint8_t opacity, CombineOp op) {
    for (int64_t i = s.lo; i < s.hi; ++i) drawPixel<E>(s, i, src, opacity, op);
}

// Each of the four texels tinted as it is read: the pixels of the draw of a tinted
// copy, for the few texels a small picture reads.
template <Edge E>
void drawSpanTinted(const Span& s, const SourcePixels& src, uint8_t opacity, CombineOp op,
                    uint32_t tint) {
    const uint32_t r = tint >> 16 & 0xff, g = tint >> 8 & 0xff, b = tint & 0xff;
    for (int64_t i = s.lo; i < s.hi; ++i) {
        const auto x = static_cast<int32_t>(s.x + i * s.ux);
        const auto y = static_cast<int32_t>(s.y + i * s.uy);
        const int tx = x >> 16, ty = y >> 16;
        auto at = [&](int dx, int dy) {
            return tintedPixel(
                E == Edge::Clamp ? edgeTexel(src, tx + dx, ty + dy) : texel(src, tx + dx, ty + dy),
                r, g, b);
        };
        combineOne(
            s.d + i,
            interpolate(at(0, 0), at(1, 0), at(0, 1), at(1, 1),
                        static_cast<uint32_t>(x >> 9) & 0x7f, static_cast<uint32_t>(y >> 9) & 0x7f),
            opacity, op);
    }
}

#if defined(MAKEOVER_HAS_AVX2_PATHS)
bool& wideDrawingChoice() {
    static bool wide = processorHasAvx2();
    return wide;
}
bool wideDrawing() {
    return wideDrawingChoice();
}

// Four samples (pixels 0, 1 | 2, 3 on 16-bit channels) faded by the opacity and
// blended onto the four pixels at d.
__attribute__((target("avx2"))) inline void blendFour(uint32_t* d, __m256i sample, uint8_t opacity,
                                                      CombineOp op) {
    if (opacity != 255) sample = mulUn8x16(sample, _mm256_set1_epi16(opacity));
    // Four clear samples leave the pixels as they are; four opaque ones over them
    // replace them (the inside and outside of most pictures).
    const __m128i pixels =
        _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(sample, sample), 0x08));
    if (_mm_testz_si128(pixels, pixels)) return;
    if (op == CombineOp::Over &&
        _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(pixels, _mm_set1_epi32(0x00ffffff)),
                                          _mm_set1_epi32(-1))) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), pixels);
        return;
    }
    const __m256i dst = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d)));
    const __m256i out = _mm256_packus_epi16(combineLanes16(sample, dst, op), dst);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                     _mm256_castsi256_si128(_mm256_permute4x64_epi64(out, 0x08)));
}

// Eight samples (pixels 0, 1 | 4, 5 and 2, 3 | 6, 7 on 16-bit channels) faded by the
// opacity and blended onto the eight pixels at d, as blendFour does four.
__attribute__((target("avx2"))) inline void blendEight(uint32_t* d, __m256i even, __m256i odd,
                                                       uint8_t opacity, CombineOp op) {
    if (opacity != 255) {
        const __m256i fade = _mm256_set1_epi16(opacity);
        even = mulUn8x16(even, fade), odd = mulUn8x16(odd, fade);
    }
    // Packed in order: each lane holds its four pixels.
    const __m256i pixels = _mm256_packus_epi16(even, odd);
    if (_mm256_testz_si256(pixels, pixels)) return;
    const __m256i ones = _mm256_set1_epi32(-1);
    if (op == CombineOp::Over &&
        _mm256_movemask_epi8(_mm256_cmpeq_epi32(
            _mm256_or_si256(pixels, _mm256_set1_epi32(0x00ffffff)), ones)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), pixels);
        return;
    }
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = combineLanes16(even, _mm256_unpacklo_epi8(dst, zero), op);
    const __m256i high = combineLanes16(odd, _mm256_unpackhi_epi8(dst, zero), op);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_packus_epi16(low, high));
}

// The texel pairs (left, right) at four offsets from `row`, as 64 bits apiece.
__attribute__((target("avx2"))) inline __m256i texelPairs(const uint32_t* row, __m128i at) {
    auto pair = [row](int32_t k) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + k));
    };
    const int32_t k0 = _mm_cvtsi128_si32(at), k1 = _mm_extract_epi32(at, 1);
    const int32_t k2 = _mm_extract_epi32(at, 2), k3 = _mm_extract_epi32(at, 3);
    return _mm256_set_m128i(_mm_unpacklo_epi64(pair(k2), pair(k3)),
                            _mm_unpacklo_epi64(pair(k0), pair(k1)));
}

// The channel factors of a tint for texel pairs interleaved channel by channel (left,
// right): blue, green and red twice over, alpha kept, on 16 bits.
__attribute__((target("avx2"))) inline __m256i pairTint(uint32_t tint) {
    const auto r = static_cast<int16_t>(tint >> 16 & 0xff),
               g = static_cast<int16_t>(tint >> 8 & 0xff);
    const auto b = static_cast<int16_t>(tint & 0xff);
    return _mm256_setr_epi16(b, b, g, g, r, r, 255, 255, b, b, g, g, r, r, 255, 255);
}

// Interleaved texel pairs with each colour channel multiplied by the tint, rounded as
// tintedPixel rounds.
__attribute__((target("avx2"))) inline __m256i tintedPairs(__m256i pairs, __m256i tint) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(mulUn8x16(_mm256_unpacklo_epi8(pairs, zero), tint),
                               mulUn8x16(_mm256_unpackhi_epi8(pairs, zero), tint));
}

// The samples at four coordinates (less half a texel) whose texels all lie inside:
// pixels 0, 1 | 2, 3 on 16-bit channels. Across first with a byte multiply-add (weights
// 127 - a and a, then the left texel once more: 128 - a in all), down with a 16-bit
// one, which gives the one-pixel sum exactly. Tinted, each texel is tinted as it is read.
template <bool Tinted>
__attribute__((target("avx2"))) inline __m256i turnedFour(const SourcePixels& src, __m128i x,
                                                          __m128i y, __m128i stride, __m256i tint) {
    // Within each pixel's eight bytes (left texel, right texel), channel by channel.
    const __m256i pairUp = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0,
                                            4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i lowBytes = _mm256_set1_epi16(0xff);
    const __m128i seven = _mm_set1_epi32(0x7f);
    const __m128i at =
        _mm_add_epi32(_mm_mullo_epi32(_mm_srai_epi32(y, 16), stride), _mm_srai_epi32(x, 16));
    __m256i top = _mm256_shuffle_epi8(texelPairs(src.bits, at), pairUp);
    __m256i bottom = _mm256_shuffle_epi8(texelPairs(src.bits + src.stride, at), pairUp);
    if constexpr (Tinted) top = tintedPairs(top, tint), bottom = tintedPairs(bottom, tint);
    // Across: bytes (127 - a, a) four times per pixel, as 64 bits per pixel.
    const __m128i a = _mm_and_si128(_mm_srai_epi32(x, 9), seven);
    const __m128i a16 = _mm_or_si128(_mm_slli_epi32(a, 8), _mm_sub_epi32(_mm_set1_epi32(127), a));
    __m256i across = _mm256_cvtepu32_epi64(_mm_or_si128(a16, _mm_slli_epi32(a16, 16)));
    across = _mm256_or_si256(across, _mm256_slli_epi64(across, 32));
    const __m256i up =
        _mm256_add_epi16(_mm256_maddubs_epi16(top, across), _mm256_and_si256(top, lowBytes));
    const __m256i low =
        _mm256_add_epi16(_mm256_maddubs_epi16(bottom, across), _mm256_and_si256(bottom, lowBytes));
    // Down: (128 - b, b) per pixel in each 32-bit lane.
    const __m128i b = _mm_and_si128(_mm_srai_epi32(y, 9), seven);
    const __m256i down = _mm256_castsi128_si256(
        _mm_or_si128(_mm_slli_epi32(b, 16), _mm_sub_epi32(_mm_set1_epi32(128), b)));
    const __m256i even = _mm256_srli_epi32(
        _mm256_madd_epi16(
            _mm256_unpacklo_epi16(up, low),
            _mm256_permutevar8x32_epi32(down, _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2))),
        14);
    const __m256i odd = _mm256_srli_epi32(
        _mm256_madd_epi16(
            _mm256_unpackhi_epi16(up, low),
            _mm256_permutevar8x32_epi32(down, _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3))),
        14);
    return _mm256_packs_epi32(even, odd);
}

// Two texel pairs (left, right) as 64 bits apiece, the first in the low half.
inline __m128i twoPairs(const uint32_t* first, const uint32_t* second) {
    return _mm_castpd_si128(
        _mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first))),
                     reinterpret_cast<const double*>(second)));
}

// Eight pixels' texel pairs from `row` at the offsets `at`: pixels 0, 1 | 4, 5 in
// `even` and 2, 3 | 6, 7 in `odd`, each pair's bytes interleaved channel by channel.
__attribute__((target("avx2"))) inline void texelPairsEight(const uint32_t* row, const int32_t* at,
                                                            __m256i& even, __m256i& odd) {
    const __m256i pairUp = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0,
                                            4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    even = _mm256_shuffle_epi8(
        _mm256_set_m128i(twoPairs(row + at[4], row + at[5]), twoPairs(row + at[0], row + at[1])),
        pairUp);
    odd = _mm256_shuffle_epi8(
        _mm256_set_m128i(twoPairs(row + at[6], row + at[7]), twoPairs(row + at[2], row + at[3])),
        pairUp);
}

// Whether eight pixels read texels one after the other along a row: each pixel's left
// texel the one after the pixel before's.
__attribute__((target("avx2"))) inline bool consecutiveTexels(__m256i offsets) {
    const __m256i expected =
        _mm256_add_epi32(_mm256_broadcastd_epi32(_mm256_castsi256_si128(offsets)),
                         _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(offsets, expected)) == -1;
}

// Eight pixels' texel pairs from texels in a row at `first`, as texelPairsEight gives
// them: the texels and the texels one on, interleaved.
__attribute__((target("avx2"))) inline void texelPairsInARow(const uint32_t* first, __m256i& even,
                                                             __m256i& odd) {
    const __m256i pairUp = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0,
                                            4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first));
    const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + 1));
    // Within each half: pixels 0, 1 (4, 5) low, 2, 3 (6, 7) high.
    even = _mm256_shuffle_epi8(_mm256_unpacklo_epi32(left, right), pairUp);
    odd = _mm256_shuffle_epi8(_mm256_unpackhi_epi32(left, right), pairUp);
}

// Pairs across on bytes: weights 127 - a and a, then the left texel once more.
__attribute__((target("avx2"))) inline __m256i acrossPairs(__m256i pairs, __m256i weights) {
    return _mm256_add_epi16(_mm256_maddubs_epi16(pairs, weights),
                            _mm256_and_si256(pairs, _mm256_set1_epi16(0xff)));
}

// Two pixels per lane (the first and second of each 128-bit half, on 16-bit channels)
// blended down from their rows' sums across: weights 128 - b and b in each 32-bit lane
// of `first` and `second`, truncated as the one-pixel sum is.
__attribute__((target("avx2"))) inline __m256i downEight(__m256i up, __m256i low, __m256i first,
                                                         __m256i second) {
    return _mm256_packs_epi32(
        _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(up, low), first), 14),
        _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(up, low), second), 14));
}

// The samples at eight coordinates (less half a texel) whose texels all lie inside,
// as blendEight takes them; the one-pixel sum exactly. Tinted, as turnedFour.
template <bool Tinted>
__attribute__((target("avx2"))) inline void turnedEight(const SourcePixels& src, __m256i x,
                                                        __m256i y, __m256i stride,
                                                        intptr_t aheadBytes, __m256i tint,
                                                        __m256i& even, __m256i& odd) {
    const __m256i offsets = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, 16), stride),
                                             _mm256_srai_epi32(x, 16));
    alignas(32) int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), offsets);
    __m256i topEven, topOdd, bottomEven, bottomOdd;
    if (consecutiveTexels(offsets)) {
        // A picture turned a little at its own size: eight texels in a row and the eight
        // after each, two loads a row.
        const uint32_t* top = src.bits + at[0];
        for (const uint32_t* ahead : {top, top + 8})
            _mm_prefetch(reinterpret_cast<const char*>(ahead) + aheadBytes, _MM_HINT_T0);
        texelPairsInARow(top, topEven, topOdd);
        texelPairsInARow(top + src.stride, bottomEven, bottomOdd);
    } else {
        // The texels a row further down reads at these pixels, fetched into the cache.
        for (int k = 0; k < 8; ++k)
            _mm_prefetch(reinterpret_cast<const char*>(
                             reinterpret_cast<uintptr_t>(src.bits + at[k]) + aheadBytes),
                         _MM_HINT_T0);
        texelPairsEight(src.bits, at, topEven, topOdd);
        texelPairsEight(src.bits + src.stride, at, bottomEven, bottomOdd);
    }
    if constexpr (Tinted) {
        topEven = tintedPairs(topEven, tint), topOdd = tintedPairs(topOdd, tint);
        bottomEven = tintedPairs(bottomEven, tint), bottomOdd = tintedPairs(bottomOdd, tint);
    }
    // Across: bytes (127 - a, a) four times over each pixel's 64 bits.
    const __m256i seven = _mm256_set1_epi32(0x7f);
    const __m256i a = _mm256_and_si256(_mm256_srai_epi32(x, 9), seven);
    const __m256i a16 =
        _mm256_or_si256(_mm256_slli_epi32(a, 8), _mm256_sub_epi32(_mm256_set1_epi32(127), a));
    const __m256i acrossEven =
        _mm256_shuffle_epi8(a16, _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0,
                                                  1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5));
    const __m256i acrossOdd = _mm256_shuffle_epi8(
        a16, _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8,
                              9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13));
    const __m256i upEven = acrossPairs(topEven, acrossEven), upOdd = acrossPairs(topOdd, acrossOdd);
    const __m256i lowEven = acrossPairs(bottomEven, acrossEven);
    const __m256i lowOdd = acrossPairs(bottomOdd, acrossOdd);
    // Down: (128 - b, b) per pixel, spread over its lane.
    const __m256i b = _mm256_and_si256(_mm256_srai_epi32(y, 9), seven);
    const __m256i down =
        _mm256_or_si256(_mm256_slli_epi32(b, 16), _mm256_sub_epi32(_mm256_set1_epi32(128), b));
    even = downEight(upEven, lowEven, _mm256_shuffle_epi32(down, 0x00),
                     _mm256_shuffle_epi32(down, 0x55));
    odd = downEight(upOdd, lowOdd, _mm256_shuffle_epi32(down, 0xaa),
                    _mm256_shuffle_epi32(down, 0xff));
}

// Four pixels at a time over the part of the span whose samples all read four texels
// inside: each pixel's texel pairs loaded, across first with a byte multiply-add
// (weights 127 - a and a, then the left texel once more: 128 - a in all), down with a
// 16-bit one, which gives the one-pixel sum exactly; then the blend on 16-bit channels.
// Tinted, each texel is tinted as it is read, as drawSpanTinted does.
template <bool Tinted, Edge E>
__attribute__((target("avx2"))) void drawSpanFourAtATime(const Span& s, const SourcePixels& src,
                                                         uint8_t opacity, CombineOp op,
                                                         uint32_t tint) {
    // The pixels [from, to) one at a time.
    auto onePixelAtATime = [&](int64_t from, int64_t to) {
        Span part = s;
        part.lo = from, part.hi = to;
        if constexpr (Tinted)
            drawSpanTinted<E>(part, src, opacity, op, tint);
        else
            drawSpan<E>(part, src, opacity, op);
    };
    int64_t lo = s.lo, hi = s.hi;
    if (src.width >= 2 && src.height >= 2) {
        keepWhereInside(s.x, s.ux, 0, int64_t{src.width - 1} << 16, lo, hi);
        keepWhereInside(s.y, s.uy, 0, int64_t{src.height - 1} << 16, lo, hi);
    } else {
        hi = lo;
    }
    if (lo >= hi) {
        onePixelAtATime(s.lo, s.hi);
        return;
    }
    onePixelAtATime(s.lo, lo);
    const __m256i tintFactors = Tinted ? pairTint(tint) : _mm256_setzero_si256();

    const __m128i stride = _mm_set1_epi32(static_cast<int32_t>(src.stride));
    const __m128i lane = _mm_setr_epi32(0, 1, 2, 3);
    // Coordinates run in 32 bits: inside the picture they never wrap.
    __m128i x = _mm_add_epi32(_mm_set1_epi32(static_cast<int32_t>(s.x + lo * s.ux)),
                              _mm_mullo_epi32(lane, _mm_set1_epi32(static_cast<int32_t>(s.ux))));
    __m128i y = _mm_add_epi32(_mm_set1_epi32(static_cast<int32_t>(s.y + lo * s.uy)),
                              _mm_mullo_epi32(lane, _mm_set1_epi32(static_cast<int32_t>(s.uy))));
    const __m128i stepX = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(4 * s.ux)));
    const __m128i stepY = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(4 * s.uy)));
    int64_t i = lo;
    if (i + 8 <= hi) {
        const __m256i wideStride = _mm256_set1_epi32(static_cast<int32_t>(src.stride));
        const __m256i eightX =
            _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(8 * s.ux)));
        const __m256i eightY =
            _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(8 * s.uy)));
        __m256i wideX = _mm256_set_m128i(_mm_add_epi32(x, stepX), x);
        __m256i wideY = _mm256_set_m128i(_mm_add_epi32(y, stepY), y);
        for (; i + 8 <= hi; i += 8) {
            __m256i even, odd;
            turnedEight<Tinted>(src, wideX, wideY, wideStride, s.aheadBytes, tintFactors, even,
                                odd);
            blendEight(s.d + i, even, odd, opacity, op);
            wideX = _mm256_add_epi32(wideX, eightX), wideY = _mm256_add_epi32(wideY, eightY);
        }
        x = _mm256_castsi256_si128(wideX), y = _mm256_castsi256_si128(wideY);
    }
    for (; i + 4 <= hi; i += 4, x = _mm_add_epi32(x, stepX), y = _mm_add_epi32(y, stepY))
        blendFour(s.d + i, turnedFour<Tinted>(src, x, y, stride, tintFactors), opacity, op);
    onePixelAtATime(i, s.hi);
}

// Two pixels' samples (one per lane) from their column pairs blended down (16-bit
// channels, left and right): across in 32 bits, truncated as the one-pixel sum is.
__attribute__((target("avx2"))) inline __m256i columnPairSample(__m128i first, __m128i second,
                                                                __m256i wordPairs,
                                                                __m256i weights) {
    return _mm256_srli_epi32(
        _mm256_madd_epi16(_mm256_shuffle_epi8(_mm256_set_m128i(second, first), wordPairs), weights),
        14);
}

// Memory kept between draws for the scaled path: a row's texels blended down, and
// each column's texel and weights.
struct ScaledScratch {
    std::vector<uint16_t> down;  // four channels per texel column
    std::vector<int32_t> column, across;
};
ScaledScratch& scaledScratch() {
    static thread_local ScaledScratch scratch;
    return scratch;
}

// A picture scaled without a turn, row by row: the two texel rows blended down once
// for every column the row reads (16-bit, exact), then each pixel across from its
// column pair; the columns and their weights are the same on every row. Rows whose
// samples leave the picture, and the columns at its edges, go pixel by pixel.
template <Edge E>
__attribute__((target("avx2"))) void drawScaledFourAtATime(Image& target, const PixelRect& box,
                                                           const SourcePixels& src,
                                                           const pixman_transform& t, int srcX,
                                                           int srcY, uint8_t opacity,
                                                           CombineOp op) {
    const int64_t ux = t.matrix[0][0];
    ScaledScratch& scratch = scaledScratch();
    bool columnsReady = false;
    int64_t columnsX = 0, inLo = 0, inHi = 0;
    int32_t firstColumn = 0;
    const __m256i wordPairs =
        _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3, 10,
                         11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i evenPixels = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2);
    const __m256i oddPixels = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
    for (int row = 0; row < box.height(); ++row) {
        Span span;
        if (!rowSpan(target, box, src, t, srcX, srcY, row, E, span)) continue;
        const int64_t lo = span.lo, hi = span.hi;
        const int32_t y = static_cast<int32_t>(span.y);
        const int ty = y >> 16;
        // The two texel rows; past the edge, clamped ones read as the same rows.
        ptrdiff_t topRow = static_cast<ptrdiff_t>(ty) * src.stride, below = src.stride;
        if (src.width < 2 || (E == Edge::Clear && (ty < 0 || ty > src.height - 2))) {
            drawSpan<E>(span, src, opacity, op);
            continue;
        }
        if constexpr (E == Edge::Clamp) clampedRows(src, ty, topRow, below);
        if (!columnsReady || columnsX != span.x) {
            // The pixels whose column pair lies inside, their columns and weights.
            inLo = lo, inHi = hi;
            keepWhereInside(span.x, ux, 0, int64_t{src.width - 1} << 16, inLo, inHi);
            if (inLo >= inHi) inLo = inHi = lo;
            const int64_t n = inHi - inLo;
            scratch.column.resize(static_cast<size_t>(n) + 4);
            scratch.across.resize(static_cast<size_t>(n) + 4);
            int32_t lowest = src.width, highest = 0;
            for (int64_t i = inLo; i < inHi; ++i) {
                const auto x = static_cast<int32_t>(span.x + i * ux);
                const int32_t a = (x >> 9) & 0x7f;
                scratch.column[static_cast<size_t>(i - inLo)] = x >> 16;
                scratch.across[static_cast<size_t>(i - inLo)] = (a << 16) | (128 - a);
                lowest = std::min(lowest, x >> 16), highest = std::max(highest, x >> 16);
            }
            firstColumn = lowest;
            for (int64_t k = 0; k < n; ++k) scratch.column[static_cast<size_t>(k)] -= lowest;
            // Two texels more than read, and room for four columns at a time.
            scratch.down.resize(static_cast<size_t>(std::max(highest - lowest + 2, 0) + 4) * 4);
            columnsX = span.x;
            columnsReady = true;
        }
        for (int64_t i = lo; i < inLo; ++i) drawPixelInline<E>(span, i, src, opacity, op);
        const int64_t n = inHi - inLo;
        if (n > 0) {
            // Down: every column the row reads, four at a time.
            const uint32_t b = static_cast<uint32_t>(y >> 9) & 0x7f;
            const __m256i wTop = _mm256_set1_epi16(static_cast<int16_t>(128 - b));
            const __m256i wBottom = _mm256_set1_epi16(static_cast<int16_t>(b));
            const uint32_t* top = src.bits + topRow + firstColumn;
            const uint32_t* bottom = top + below;
            const int columns = static_cast<int>(scratch.down.size() / 4) - 4;
            uint16_t* down = scratch.down.data();
            int c = 0;
            for (; c + 4 <= columns; c += 4) {
                const __m256i up = _mm256_cvtepu8_epi16(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + c)));
                const __m256i lower = _mm256_cvtepu8_epi16(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + c)));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(down + 4 * c),
                                    _mm256_add_epi16(_mm256_mullo_epi16(up, wTop),
                                                     _mm256_mullo_epi16(lower, wBottom)));
            }
            for (; c < columns; ++c)
                for (int ch = 0; ch < 4; ++ch)
                    down[4 * c + ch] =
                        static_cast<uint16_t>(((top[c] >> (8 * ch)) & 0xff) * (128 - b) +
                                              ((bottom[c] >> (8 * ch)) & 0xff) * b);
            // Across: four pixels at a time from their column pairs.
            const int32_t* column = scratch.column.data();
            const int32_t* across = scratch.across.data();
            auto pairAt = [down](int32_t k) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(down + 4 * k));
            };
            int64_t k = 0;
            // Eight pixels at a time as two independent halves: pixels 0, 1 | 4, 5 and
            // 2, 3 | 6, 7, each pixel's weights spread over its own lane.
            for (; k + 8 <= n; k += 8) {
                const __m256i weights =
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(across + k));
                const __m256i even = _mm256_packs_epi32(
                    columnPairSample(pairAt(column[k]), pairAt(column[k + 4]), wordPairs,
                                     _mm256_shuffle_epi32(weights, 0x00)),
                    columnPairSample(pairAt(column[k + 1]), pairAt(column[k + 1 + 4]), wordPairs,
                                     _mm256_shuffle_epi32(weights, 0x55)));
                const __m256i odd = _mm256_packs_epi32(
                    columnPairSample(pairAt(column[k + 2]), pairAt(column[k + 2 + 4]), wordPairs,
                                     _mm256_shuffle_epi32(weights, 0xaa)),
                    columnPairSample(pairAt(column[k + 3]), pairAt(column[k + 3 + 4]), wordPairs,
                                     _mm256_shuffle_epi32(weights, 0xff)));
                blendEight(span.d + inLo + k, even, odd, opacity, op);
            }
            for (; k + 4 <= n; k += 4) {
                const __m256i weights = _mm256_castsi128_si256(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(across + k)));
                const __m256i even = _mm256_shuffle_epi8(
                    _mm256_set_m128i(pairAt(column[k + 2]), pairAt(column[k])), wordPairs);
                const __m256i odd = _mm256_shuffle_epi8(
                    _mm256_set_m128i(pairAt(column[k + 3]), pairAt(column[k + 1])), wordPairs);
                const __m256i sumEven = _mm256_srli_epi32(
                    _mm256_madd_epi16(even, _mm256_permutevar8x32_epi32(weights, evenPixels)), 14);
                const __m256i sumOdd = _mm256_srli_epi32(
                    _mm256_madd_epi16(odd, _mm256_permutevar8x32_epi32(weights, oddPixels)), 14);
                blendFour(span.d + inLo + k, _mm256_packs_epi32(sumEven, sumOdd), opacity, op);
            }
            for (; k < n; ++k) drawPixelInline<E>(span, inLo + k, src, opacity, op);
        }
        for (int64_t i = std::max(inHi, lo); i < hi; ++i)
            drawPixelInline<E>(span, i, src, opacity, op);
    }
}

// One row's texel pairs side by side (columns c and c + 1 for eight pixels), across
// on bytes with weights `across`; the sums are doubled when the left weight is 128 and
// stands as 64. Pixels 0, 1 | 4, 5 land in `lo`, 2, 3 | 6, 7 in `hi`, on 16 bits.
__attribute__((target("avx2"))) inline void acrossEight(const uint32_t* at, __m256i across,
                                                        bool doubled, __m256i& lo, __m256i& hi) {
    const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
    lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(left, right), across);
    hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(left, right), across);
    if (doubled) lo = _mm256_add_epi16(lo, lo), hi = _mm256_add_epi16(hi, hi);
}

// Eight pixels' samples from one row pair (top, top + stride) of an unscaled picture:
// pixels 0, 1 | 4, 5 in `even`, 2, 3 | 6, 7 in `odd`, on 16-bit channels.
__attribute__((target("avx2"))) inline void slidingEight(const uint32_t* top, ptrdiff_t stride,
                                                         __m256i across, bool doubled, __m256i down,
                                                         __m256i& even, __m256i& odd) {
    __m256i upLo, upHi, lowLo, lowHi;
    acrossEight(top, across, doubled, upLo, upHi);
    acrossEight(top + stride, across, doubled, lowLo, lowHi);
    even = downEight(upLo, lowLo, down, down);
    odd = downEight(upHi, lowHi, down, down);
}

// The same four pixels at a time, as blendFour takes them (pixels 0, 1 | 2, 3).
__attribute__((target("avx2"))) inline void acrossFour(const uint32_t* at, __m128i across,
                                                       bool doubled, __m128i& lo, __m128i& hi) {
    const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    lo = _mm_maddubs_epi16(_mm_unpacklo_epi8(left, right), across);
    hi = _mm_maddubs_epi16(_mm_unpackhi_epi8(left, right), across);
    if (doubled) lo = _mm_add_epi16(lo, lo), hi = _mm_add_epi16(hi, hi);
}
__attribute__((target("avx2"))) inline __m128i downFour(__m128i up, __m128i low, __m128i down) {
    const __m128i first = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(up, low), down), 14);
    const __m128i second = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(up, low), down), 14);
    return _mm_packs_epi32(first, second);
}
__attribute__((target("avx2"))) inline __m256i slidingFour(const uint32_t* top, ptrdiff_t stride,
                                                           __m256i across, bool doubled,
                                                           __m256i down) {
    const __m128i weights = _mm256_castsi256_si128(across), vertical = _mm256_castsi256_si128(down);
    __m128i upLo, upHi, lowLo, lowHi;
    acrossFour(top, weights, doubled, upLo, upHi);
    acrossFour(top + stride, weights, doubled, lowLo, lowHi);
    return _mm256_set_m128i(downFour(upHi, lowHi, vertical), downFour(upLo, lowLo, vertical));
}

// A picture drawn unscaled across at a fraction of a texel (a sliding picture): every
// pixel of a row has the same weights and reads its own column and the next, so the
// texels are read eight side by side, straight from the picture's rows. Rows whose
// samples leave the picture, and the columns at its edges, go pixel by pixel.
template <Edge E>
__attribute__((target("avx2"))) void drawSlidingEightAtATime(Image& target, const PixelRect& box,
                                                             const SourcePixels& src,
                                                             const pixman_transform& t, int srcX,
                                                             int srcY, uint8_t opacity,
                                                             CombineOp op) {
    constexpr int64_t ux = pixman_fixed_1;
    for (int row = 0; row < box.height(); ++row) {
        Span span;
        if (!rowSpan(target, box, src, t, srcX, srcY, row, E, span)) continue;
        const int64_t lo = span.lo, hi = span.hi;
        const int ty = static_cast<int32_t>(span.y) >> 16;
        int64_t inLo = lo, inHi = hi;
        keepWhereInside(span.x, ux, 0, int64_t{src.width - 1} << 16, inLo, inHi);
        // The two texel rows; past the edge, clamped ones read as the same rows.
        ptrdiff_t topRow = static_cast<ptrdiff_t>(ty) * src.stride, below = src.stride;
        const bool rowsInside = ty >= 0 && ty <= src.height - 2;
        if (src.width < 2 || inLo >= inHi || (E == Edge::Clear && !rowsInside)) {
            drawSpan<E>(span, src, opacity, op);
            continue;
        }
        if constexpr (E == Edge::Clamp) clampedRows(src, ty, topRow, below);
        for (int64_t i = lo; i < inLo; ++i) drawPixelInline<E>(span, i, src, opacity, op);
        // One step a texel: every pixel's weights are the first one's.
        const auto a = static_cast<int32_t>(span.x & 0xffff) >> 9;
        const auto b = static_cast<int32_t>(span.y & 0xffff) >> 9;
        // Bytes (128 - a, a); a left weight of 128 does not fit a signed byte, so it
        // stands as 64 and the sums are doubled.
        const bool doubled = a == 0;
        const __m256i across =
            _mm256_set1_epi16(static_cast<int16_t>(doubled ? 64 : (a << 8) | (128 - a)));
        const __m256i down = _mm256_set1_epi32((b << 16) | (128 - b));
        const uint32_t* top = src.bits + topRow + ((span.x + inLo * ux) >> 16);
        uint32_t* d = span.d + inLo;
        const int64_t n = inHi - inLo;
        int64_t k = 0;
        for (; k + 8 <= n; k += 8) {
            __m256i even, odd;
            slidingEight(top + k, below, across, doubled, down, even, odd);
            blendEight(d + k, even, odd, opacity, op);
        }
        if (k + 4 <= n) {
            blendFour(d + k, slidingFour(top + k, below, across, doubled, down), opacity, op);
            k += 4;
        }
        for (; k < n; ++k) drawPixelInline<E>(span, inLo + k, src, opacity, op);
        for (int64_t i = inHi; i < hi; ++i) drawPixelInline<E>(span, i, src, opacity, op);
    }
}
#endif

}  // namespace

bool useWideBilinear(bool wide) {
#if defined(MAKEOVER_HAS_AVX2_PATHS)
    const bool before = wideDrawingChoice();
    wideDrawingChoice() = wide && processorHasAvx2();
    return before;
#else
    (void)wide;
    return false;
#endif
}

bool wideBilinearDrawing() {
#if defined(MAKEOVER_HAS_AVX2_PATHS)
    return wideDrawing();
#else
    return false;
#endif
}

uint32_t bilinearSample(const SourcePixels& src, int32_t x, int32_t y) {
    const int32_t x1 = x - kHalf, y1 = y - kHalf;
    const uint32_t a = static_cast<uint32_t>(x1 >> 9) & 0x7f;
    const uint32_t b = static_cast<uint32_t>(y1 >> 9) & 0x7f;
    const int tx = x1 >> 16, ty = y1 >> 16;
    return interpolate(texel(src, tx, ty), texel(src, tx + 1, ty), texel(src, tx, ty + 1),
                       texel(src, tx + 1, ty + 1), a, b);
}

bool bilinearAffineFits(const pixman_transform& t, const PixelRect& box, int srcX, int srcY) {
    if (t.matrix[2][0] != 0 || t.matrix[2][1] != 0 || t.matrix[2][2] != pixman_fixed_1)
        return false;
    // The source coordinates of the box's corners bound every sample of it.
    const int64_t xs[2] = {srcX, int64_t{srcX} + box.width()};
    const int64_t ys[2] = {srcY, int64_t{srcY} + box.height()};
    for (int64_t px : xs)
        for (int64_t py : ys)
            for (int row = 0; row < 2; ++row) {
                const int64_t v = int64_t{t.matrix[row][0]} * px + int64_t{t.matrix[row][1]} * py +
                                  int64_t{t.matrix[row][2]};
                if (std::llabs(v) > kCoordinateLimit) return false;
            }
    return true;
}

namespace {

// Any transform, row by row: the span of each row that reaches the picture.
template <Edge E>
void drawRows(Image& target, const PixelRect& box, const SourcePixels& src,
              const pixman_transform& t, int srcX, int srcY, uint8_t opacity, CombineOp op,
              uint32_t tint) {
    // Where the row kRowsAhead further down reads, from where this one does.
    auto rowsAhead = [](pixman_fixed_t step) {
        return static_cast<intptr_t>(std::lround(kRowsAhead * step / double{pixman_fixed_1}));
    };
    const intptr_t aheadBytes =
        (rowsAhead(t.matrix[1][1]) * src.stride + rowsAhead(t.matrix[0][1])) *
        static_cast<intptr_t>(sizeof(uint32_t));
    for (int row = 0; row < box.height(); ++row) {
        Span span;
        if (!rowSpan(target, box, src, t, srcX, srcY, row, E, span)) continue;
        span.aheadBytes = aheadBytes;
        const bool tinted = (tint & 0xffffff) != 0xffffff;
#if defined(MAKEOVER_HAS_AVX2_PATHS)
        if (wideDrawing()) {
            if (tinted)
                drawSpanFourAtATime<true, E>(span, src, opacity, op, tint);
            else
                drawSpanFourAtATime<false, E>(span, src, opacity, op, tint);
            continue;
        }
#endif
        if (tinted)
            drawSpanTinted<E>(span, src, opacity, op, tint);
        else
            drawSpan<E>(span, src, opacity, op);
    }
}

}  // namespace

void compositeBilinearAffine(Image& target, const PixelRect& box, const SourcePixels& src,
                             const pixman_transform& t, int srcX, int srcY, uint8_t opacity,
                             CombineOp op, uint32_t tint, Edge edge) {
    if (box.empty() || src.width <= 0 || src.height <= 0 || opacity == 0) return;
#if defined(MAKEOVER_HAS_AVX2_PATHS)
    if (wideDrawing() && t.matrix[0][1] == 0 && t.matrix[1][0] == 0 &&
        (tint & 0xffffff) == 0xffffff) {
        const bool sliding = t.matrix[0][0] == pixman_fixed_1;
        if (edge == Edge::Clamp && sliding)
            drawSlidingEightAtATime<Edge::Clamp>(target, box, src, t, srcX, srcY, opacity, op);
        else if (sliding)
            drawSlidingEightAtATime<Edge::Clear>(target, box, src, t, srcX, srcY, opacity, op);
        else if (edge == Edge::Clamp)
            drawScaledFourAtATime<Edge::Clamp>(target, box, src, t, srcX, srcY, opacity, op);
        else
            drawScaledFourAtATime<Edge::Clear>(target, box, src, t, srcX, srcY, opacity, op);
        return;
    }
#endif
    if (edge == Edge::Clamp)
        drawRows<Edge::Clamp>(target, box, src, t, srcX, srcY, opacity, op, tint);
    else
        drawRows<Edge::Clear>(target, box, src, t, srcX, srcY, opacity, op, tint);
}

}  // namespace engine
