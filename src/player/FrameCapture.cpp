/*
 * Turns the running scene into pixels and, for screenshots, into a PNG file. framePicture sizes an
 * unset picture, renderFrame fills it through the Director, and captureFrame does both for
 * writeFramePng. Each of the first two replaces a scale of 0 or less by the platform's, so both
 * must be given the same scale for the drawing to fit the picture.
 */
#include "player/FrameCapture.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Platform.h"
#include "engine/PngCodec.h"
#include "engine/SoftwareRenderer.h"
#include "engine/WholeFile.h"
#include "player/Screenshot.h"

namespace player {

engine::Image framePicture(double scale) {
    engine::Platform& platform = engine::Platform::instance();
    if (scale <= 0) scale = platform.getScale();
    const engine::Size& visible = platform.getVisibleSize();
    // Rounded to the nearest pixel and never below 1: a width of 375 at scale 1.5 is 562.5 and
    // gives 563.
    int w = std::max(1, static_cast<int>(std::lround(visible.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(visible.height * scale)));
    // Drawn all over (the clear, or a first draw that covers it), so not cleared first.
    return engine::Image::uninitialized(w, h);
}

engine::Image captureFrame(double scale) {
    engine::Image frame = framePicture(scale);
    renderFrame(frame, scale);
    return frame;
}

void renderFrame(engine::Image& frame, double scale,
                 const std::function<void(const engine::PixelRect&)>& drawn) {
    if (scale <= 0) scale = engine::Platform::instance().getScale();
    engine::SoftwareRenderer renderer(frame,
                                      engine::SoftwareRenderer::flipView(frame.height(), scale));
    renderer.clearUnlessCovered(0xff000000u);
    // Set after the clear has been asked for, so the listener hears of draws only.
    if (drawn) renderer.setDamageListener(drawn);
    engine::Director::instance().render(renderer);
}

std::string writeFramePng(const std::string& path) {
    auto bytes = engine::encodePng(captureFrame());
    if (!bytes) return "cannot encode the frame";
    // Whole or not at all, as the game's own files.
    return engine::writeWholeFile(path, *bytes) ? "" : "cannot write " + path;
}

void installScreenshotWriter() {
    setScreenshotWriter(writeFramePng);
}

}  // namespace player
