#pragma once
// How blend pairs are carried out on premultiplied pixels: the pixman operator of a
// pair when one exists, and the per-pixel formula that serves every pair.

#include <pixman.h>

#include <cstdint>
#include <optional>

#include "engine/BlendFunc.h"

namespace engine {

// The operator with the same result as the pair, if pixman has one.
std::optional<pixman_op_t> pixmanOperatorFor(const BlendFunc& blend);
// Whether a transparent source leaves the destination as it is; only such operators
// may be given a box larger than what they should touch.
bool leavesDestinationUnderClearSource(const BlendFunc& blend);
// result = src * F(src factor) + dst * F(dst factor), per channel, clamped.
uint32_t blendPixel(const BlendFunc& blend, uint32_t src, uint32_t dst);

}  // namespace engine
