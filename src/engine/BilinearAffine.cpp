#include "engine/BilinearAffine.h"

#include <pixman.h>

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr int32_t kHalf = pixman_fixed_1 / 2;
// Coordinates are kept well inside 32 bits, so a row's running sums never wrap.
constexpr int64_t kCoordinateLimit = int64_t{1} << 30;

// x * a / 255 rounded, as pixman's combiners multiply 8-bit channels.
inline uint32_t mulUn8(uint32_t x, uint32_t a) {
    uint32_t t = x * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

inline uint32_t scalePixel(uint32_t p, uint32_t a) {
    return mulUn8(p & 0xff, a) | mulUn8((p >> 8) & 0xff, a) << 8 |
           mulUn8((p >> 16) & 0xff, a) << 16 | mulUn8(p >> 24, a) << 24;
}

inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t v = ((a >> shift) & 0xff) + ((b >> shift) & 0xff);
        out |= std::min(v, 255u) << shift;
    }
    return out;
}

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

// A sample blended onto *d.
inline void blendOne(uint32_t* d, uint32_t s, uint8_t opacity, BilinearOp op) {
    if (opacity != 255) s = scalePixel(s, opacity);
    if (s == 0) return;
    if (op == BilinearOp::Add) {
        *d = addSaturated(*d, s);
        return;
    }
    const uint32_t ia = 255 - (s >> 24);
    *d = ia == 0 ? s : addSaturated(scalePixel(*d, ia), s);
}

#if defined(__SSE2__)
// x * a / 255 rounded in each 16-bit lane, the same as mulUn8.
inline __m128i mulUn8x8(__m128i x, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)),
                           _mm_set1_epi16(0x101));
}

// The sample of four texels inside, blended onto *d; channels in 16-bit lanes.
inline void sampleInsideOnto(uint32_t* d, const uint32_t* top, const uint32_t* bottom, uint32_t a,
                             uint32_t b, uint8_t opacity, BilinearOp op) {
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
    const uint32_t sa = pixel >> 24;
    if (op == BilinearOp::Over && sa == 255) {
        *d = pixel;
        return;
    }
    __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*d)), zero);
    if (op == BilinearOp::Over) dst = mulUn8x8(dst, _mm_set1_epi16(static_cast<int16_t>(255 - sa)));
    *d = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_adds_epu16(s, dst), zero)));
}
#else
inline void sampleInsideOnto(uint32_t* d, const uint32_t* top, const uint32_t* bottom, uint32_t a,
                             uint32_t b, uint8_t opacity, BilinearOp op) {
    blendOne(d, interpolate(top[0], top[1], bottom[0], bottom[1], a, b), opacity, op);
}
#endif

}  // namespace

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

void compositeBilinearAffine(Image& target, const PixelRect& box, const SourcePixels& src,
                             const pixman_transform& t, int srcX, int srcY, uint8_t opacity,
                             BilinearOp op) {
    if (box.empty() || src.width <= 0 || src.height <= 0 || opacity == 0) return;
    const int64_t ux = t.matrix[0][0], uy = t.matrix[1][0];
    // A sample reaches the picture when its top-left texel lies in [-1, size - 1].
    const int64_t lowX = -kHalf, highX = int64_t{src.width} * pixman_fixed_1 + kHalf;
    const int64_t lowY = -kHalf, highY = int64_t{src.height} * pixman_fixed_1 + kHalf;
    for (int row = 0; row < box.height(); ++row) {
        pixman_vector_t v{{pixman_int_to_fixed(srcX) + kHalf,
                           pixman_int_to_fixed(srcY + row) + kHalf, pixman_fixed_1}};
        if (!pixman_transform_point_3d(&t, &v)) continue;
        const int64_t x0 = v.vector[0], y0 = v.vector[1];
        int64_t lo = 0, hi = box.width();
        keepWhereInside(x0, ux, lowX, highX, lo, hi);
        keepWhereInside(y0, uy, lowY, highY, lo, hi);
        uint32_t* d = target.row(box.y0 + row) + box.x0;
        for (int64_t i = lo; i < hi; ++i) {
            const int32_t x = static_cast<int32_t>(x0 + i * ux) - kHalf;
            const int32_t y = static_cast<int32_t>(y0 + i * uy) - kHalf;
            const int tx = x >> 16, ty = y >> 16;
            if (static_cast<unsigned>(tx) < static_cast<unsigned>(src.width - 1) &&
                static_cast<unsigned>(ty) < static_cast<unsigned>(src.height - 1)) {
                const uint32_t* top = src.bits + static_cast<ptrdiff_t>(ty) * src.stride + tx;
                sampleInsideOnto(d + i, top, top + src.stride, static_cast<uint32_t>(x >> 9) & 0x7f,
                                 static_cast<uint32_t>(y >> 9) & 0x7f, opacity, op);
            } else {
                blendOne(d + i, bilinearSample(src, x + kHalf, y + kHalf), opacity, op);
            }
        }
    }
}

}  // namespace engine
