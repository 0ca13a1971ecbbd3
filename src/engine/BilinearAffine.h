#pragma once
// A picture drawn through any affine transform with bilinear filtering and no
// repeat, OVER or ADD, with an optional constant opacity: pixel for pixel what
// pixman_image_composite32 gives for the same composite, in a fraction of its time.
// pixman samples a turned picture through a general fetcher into a scanline, then
// blends the scanline over the whole bounding box; here each row visits only the
// pixels whose sample can reach the picture, and a sample with all four texels
// inside reads them without a bounds check.
//
// The same integer arithmetic as pixman's: row starts through pixman's own
// transform of the pixel centre, 7-bit bilinear weights, truncating interpolation,
// and the 8-bit multiply with rounding of its combiners.

#include <cstddef>
#include <cstdint>

#include "engine/CombinerMath.h"
#include "engine/Image.h"
#include "engine/PixelRect.h"

struct pixman_transform;

namespace engine {

// Pixels read by a draw: premultiplied 0xAARRGGBB rows of `stride` pixels.
struct SourcePixels {
    const uint32_t* bits = nullptr;
    int width = 0, height = 0;
    ptrdiff_t stride = 0;
};

// The whole of a picture, as a draw reads it.
inline SourcePixels pixelsOf(const Image& image) {
    return {image.data(), image.width(), image.height(), image.width()};
}

// What a sample past the picture's edge reads: clear texels (pixman's REPEAT_NONE, for
// a turned picture, whose box reaches past it), or the edge texels (REPEAT_PAD, for a
// picture without a turn, whose box is the pixels whose centres lie on it: a picture
// drawn over the whole frame then covers it to the last row and column).
enum class Edge { Clear, Clamp };

// Whether a draw through `t` over `box` can be done here: an affine transform whose
// coordinates stay far inside 16.16 fixed point over the box.
bool bilinearAffineFits(const pixman_transform& t, const PixelRect& box, int srcX, int srcY);

// Draws `src` onto `target` over `box`, as pixman_image_composite32(op, src, mask,
// target, srcX, srcY, 0, 0, box.x0, box.y0, w, h) with a bilinear source transformed by
// `t`, unrepeated or padded as `edge` says, and a solid mask of alpha `opacity` (255: no
// mask); clamped, every pixel of the box is drawn. A tint
// (0xRRGGBB, white for none) multiplies each texel's colour channels as it is read,
// rounded, as a tinted copy of the picture would hold them. `box` lies inside the
// target; the caller checked bilinearAffineFits.
void compositeBilinearAffine(Image& target, const PixelRect& box, const SourcePixels& src,
                             const pixman_transform& t, int srcX, int srcY, uint8_t opacity,
                             CombineOp op, uint32_t tint = 0xffffff, Edge edge = Edge::Clear);

// Draws four pixels at a time where the processor can (the default), or one at a
// time; returns the choice before. The pixels are the same either way.
bool useWideBilinear(bool wide);
// Whether pixels are drawn four at a time: then a picture scaled without a turn is drawn
// faster here than by pixman too.
bool wideBilinearDrawing();

// One bilinear sample at 16.16 source coordinates (x, y), texels outside reading as
// clear: the reference the drawing follows.
uint32_t bilinearSample(const SourcePixels& src, int32_t x, int32_t y);

}  // namespace engine
