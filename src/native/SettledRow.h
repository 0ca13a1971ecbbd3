#pragma once
// A painted canvas's pixels as a stroke settles them: what the erasing coverage leaves
// of the pixels from before the stroke, then the picture in proportion to the painting
// coverage (replacing what is there, or over it when blending). A pixel neither erased
// nor painted is left as it is. Rows go four pixels at a time.

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace native {

// One pixel: `before` erased by `ce` (0..255), then `*picture` (nullptr: none) painted
// in at `cp` (0..255), over what is left when blending.
inline uint32_t settledPixel(uint32_t before, const uint32_t* picture, int ce, int cp,
                             bool blending) {
    const int keep = 255 - ce;
    // Each premultiplied channel alike: what the erasing leaves, then the picture in
    // proportion to the paint's coverage.
    auto left = [before, keep](int shift) {
        return (static_cast<int>((before >> shift) & 0xff) * keep + 127) / 255;
    };
    uint32_t result = 0;
    if (cp == 0 || !picture) {
        for (int shift = 0; shift <= 24; shift += 8)
            result |= static_cast<uint32_t>(left(shift)) << shift;
    } else if (!blending) {
        const uint32_t p = *picture;
        const int stays = 255 - cp;
        for (int shift = 0; shift <= 24; shift += 8) {
            const int pc = static_cast<int>((p >> shift) & 0xff);
            result |= static_cast<uint32_t>((left(shift) * stays + pc * cp + 127) / 255) << shift;
        }
    } else {
        const uint32_t p = *picture;
        // The picture, at this coverage, over what is there.
        const int under = 255 * 255 - static_cast<int>(p >> 24) * cp;
        for (int shift = 0; shift <= 24; shift += 8) {
            const int pc = static_cast<int>((p >> shift) & 0xff);
            const int value = (pc * cp + left(shift) * under / 255 + 127) / 255;
            result |= static_cast<uint32_t>(std::clamp(value, 0, 255)) << shift;
        }
    }
    return result;
}

// Four pixels settled without blending into `result`, as settledPixel gives them.
void settleFourUnblended(uint32_t result[4], const uint32_t* before, const uint32_t* picture,
                         const uint8_t* erased, const uint8_t* painted);

// Four pixels blended onto what the erasing left, with a picture, into `result`, as
// settledPixel gives them.
void settleFourBlended(uint32_t result[4], const uint32_t* before, const uint32_t* picture,
                       const uint8_t* erased, const uint8_t* painted);

// Settles pixels [x0, x1) of a row into `out`; each pixel whose alpha changes is
// reported to alphaChanged(x, alpha before, alpha after).
template <class AlphaChanged>
void settleRow(uint32_t* out, const uint32_t* before, const uint32_t* picture,
               const uint8_t* erased, const uint8_t* painted, int x0, int x1, bool blending,
               AlphaChanged&& alphaChanged) {
    auto write = [&](int x, uint32_t result) {
        if ((result >> 24) != (out[x] >> 24))
            alphaChanged(x, static_cast<int>(out[x] >> 24), static_cast<int>(result >> 24));
        out[x] = result;
    };
    int x = x0;
    for (; x + 4 <= x1; x += 4) {
        uint32_t ce, cp;
        std::memcpy(&ce, erased + x, 4);
        std::memcpy(&cp, painted + x, 4);
        if ((ce | cp) == 0) continue;
        uint32_t result[4];
        // Blending needs a picture, and a pixel it does not paint settles unblended.
        if (blending && picture && cp != 0)
            settleFourBlended(result, before + x, picture + x, erased + x, painted + x);
        else
            settleFourUnblended(result, before + x, picture ? picture + x : nullptr, erased + x,
                                painted + x);
        for (int k = 0; k < 4; ++k)
            if (erased[x + k] != 0 || painted[x + k] != 0) write(x + k, result[k]);
    }
    for (; x < x1; ++x)
        if (erased[x] != 0 || painted[x] != 0)
            write(x, settledPixel(before[x], picture ? picture + x : nullptr, erased[x], painted[x],
                                  blending));
}

}  // namespace native
