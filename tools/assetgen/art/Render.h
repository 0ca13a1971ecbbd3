#pragma once
// Draws a picture from its parameters with cairo: its frame and slot place the user
// space, its family's drawer draws. Thread-safe: every call has its own surface.

#include "art/Params.h"
#include "engine/Image.h"

namespace art {

// A picture of width x height. A DrawError when a parameter cannot be drawn or the
// size is not the slot's.
engine::Image renderPicture(const Params& params, int width, int height);

// The outline width of a frame's pictures, in pixels.
double frameLine(const std::string& frameName, double width, double height);

}  // namespace art
