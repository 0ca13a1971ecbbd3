#pragma once
// The frame as the player sees it: the running scene drawn by the software renderer.
// Screenshots and photos are drawn at the frame's pixel size; the window draws at
// the design size and lets SDL scale it.

#include <string>

#include "engine/Image.h"

namespace player {

// The running scene at `scale` pixels per design point (the frame's own scale when 0).
engine::Image captureFrame(double scale = 0);
// Writes the frame as a PNG; "" on success, else the reason.
std::string writeFramePng(const std::string& path);
// Makes the runner's "screenshot NAME" write real frames.
void installScreenshotWriter();

}  // namespace player
