/*
 * Carries out blend pairs on premultiplied pixels, either by finding the matching pixman operator
 * in a table or by computing a single pixel directly. Both ways pass the source factor through
 * effectiveSource() first, so they read a pair alike. A caller that gets no operator can fall back
 * on blendPixel().
 */
#include "engine/PixmanBlend.h"

#include <algorithm>

namespace engine {

namespace {

using F = BlendFactor;

// Premultiplied sources: SRC_ALPHA as a source factor acts as ONE.
F effectiveSource(F f) {
    // A premultiplied colour already carries its alpha, and applying it again would darken it:
    // white at alpha 128 is stored as 128 and would drop to 64.
    return f == F::SrcAlpha ? F::One : f;
}

struct OpEntry {
    F src, dst;
    pixman_op_t op;
};

// Sources are looked up after effectiveSource(), so a row with SrcAlpha as its source would never
// match.
constexpr OpEntry kOperators[] = {
    {F::Zero, F::Zero, PIXMAN_OP_CLEAR},
    {F::One, F::Zero, PIXMAN_OP_SRC},
    {F::Zero, F::One, PIXMAN_OP_DST},
    {F::One, F::OneMinusSrcAlpha, PIXMAN_OP_OVER},
    {F::OneMinusDstAlpha, F::One, PIXMAN_OP_OVER_REVERSE},
    {F::DstAlpha, F::Zero, PIXMAN_OP_IN},
    {F::Zero, F::SrcAlpha, PIXMAN_OP_IN_REVERSE},
    {F::OneMinusDstAlpha, F::Zero, PIXMAN_OP_OUT},
    {F::Zero, F::OneMinusSrcAlpha, PIXMAN_OP_OUT_REVERSE},
    {F::DstAlpha, F::OneMinusSrcAlpha, PIXMAN_OP_ATOP},
    {F::OneMinusDstAlpha, F::SrcAlpha, PIXMAN_OP_ATOP_REVERSE},
    {F::OneMinusDstAlpha, F::OneMinusSrcAlpha, PIXMAN_OP_XOR},
    {F::One, F::One, PIXMAN_OP_ADD},
};

// The factor for one channel, scaled to 0..255.
int factor(F f, int srcChannel, int srcAlpha, int dstChannel, int dstAlpha) {
    switch (f) {
        case F::Zero:
            return 0;
        case F::One:
            return 255;
        case F::SrcColor:
            return srcChannel;
        case F::OneMinusSrcColor:
            return 255 - srcChannel;
        case F::SrcAlpha:
            return srcAlpha;
        case F::OneMinusSrcAlpha:
            return 255 - srcAlpha;
        case F::DstAlpha:
            return dstAlpha;
        case F::OneMinusDstAlpha:
            return 255 - dstAlpha;
        case F::DstColor:
            return dstChannel;
        case F::OneMinusDstColor:
            return 255 - dstChannel;
    }
    return 0;
}

}  // namespace

std::optional<pixman_op_t> pixmanOperatorFor(const BlendFunc& blend) {
    F src = effectiveSource(blend.src);
    for (const OpEntry& e : kOperators)
        if (e.src == src && e.dst == blend.dst) return e.op;
    return std::nullopt;
}

bool leavesDestinationUnderClearSource(const BlendFunc& blend) {
    // With a clear source only the destination factor acts: it must be ONE there.
    F d = blend.dst;
    // A clear source has alpha and colour 0, so both OneMinus factors come to 255 - 0 = 255, the
    // same as One.
    return d == F::One || d == F::OneMinusSrcAlpha || d == F::OneMinusSrcColor;
}

uint32_t blendPixel(const BlendFunc& blend, uint32_t src, uint32_t dst) {
    F sf = effectiveSource(blend.src);
    int sa = static_cast<int>(src >> 24), da = static_cast<int>(dst >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        int s = static_cast<int>((src >> shift) & 0xff);
        int d = static_cast<int>((dst >> shift) & 0xff);
        // The alpha channel's colour factors read the alphas.
        int v = (s * factor(sf, s, sa, d, da) + d * factor(blend.dst, s, sa, d, da) + 127) / 255;
        // The 127 added before the division rounds to the nearest value. The two products can
        // exceed the range, One with One on 200 and 100 giving 300, and without the clamp the
        // excess would spill into the next channel.
        out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << shift;
    }
    return out;
}

}  // namespace engine
