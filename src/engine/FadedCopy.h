#pragma once
// An untransformed picture drawn OVER or ADD with a constant opacity: pixel for pixel
// what pixman_image_composite32 gives with a solid mask of that alpha, in about half
// its time. pixman runs such a copy through its general fetch-combine-store path one
// scanline at a time; here each row is blended in place, eight pixels at a time where
// the processor has AVX2 and four at a time otherwise.
//
// The same integer arithmetic as pixman's combiners: the source IN the opacity (each
// channel x * m / 255 rounded as pixman rounds), then OVER (d * (255 - alpha) / 255
// rounded, plus the source, saturating) or ADD (saturating sum).

#include <cstdint>

#include "engine/BilinearAffine.h"
#include "engine/Image.h"
#include "engine/PixelRect.h"

namespace engine {

// Draws `src` onto `target` over `box`, as pixman_image_composite32(op, src, mask,
// target, srcX, srcY, 0, 0, box.x0, box.y0, w, h) with an unrepeated, untransformed
// source and a solid mask of alpha `opacity` (255: no mask). Pixels of the box whose
// source pixel lies outside `src` are left as they are; so are those outside `target`.
void compositeFadedCopy(Image& target, const PixelRect& box, const SourcePixels& src, int srcX,
                        int srcY, uint8_t opacity, CombineOp op);

// Blends eight pixels at a time where the processor can (the default), or four;
// returns the choice before. The pixels are the same either way.
bool useWideFadedCopy(bool wide);

}  // namespace engine
