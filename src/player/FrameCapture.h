#pragma once
// The frame as the player sees it: the running scene drawn by the software renderer.
// Screenshots, photos and the window are drawn at the frame's pixel size; SDL scales
// the window's picture to the window.

#include <functional>
#include <string>

#include "engine/Image.h"
#include "engine/PixelRect.h"

namespace player {

// A picture of the frame's size at `scale` pixels per design point (the frame's own
// scale when 0), its pixels not set: renderFrame draws all over it.
engine::Image framePicture(double scale = 0);
// The running scene at `scale` pixels per design point (the frame's own scale when 0).
engine::Image captureFrame(double scale = 0);
// Draws the running scene into `frame` at `scale` (as captureFrame) over black;
// `drawn`, when given, is told every box of pixels a draw after the clear touched.
void renderFrame(engine::Image& frame, double scale,
                 const std::function<void(const engine::PixelRect&)>& drawn = {});
// Writes the frame as a PNG; "" on success, else the reason.
std::string writeFramePng(const std::string& path);
// Makes the runner's "screenshot NAME" write real frames.
void installScreenshotWriter();

}  // namespace player
