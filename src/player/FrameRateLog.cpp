/*
 * Adds up frames, steps and draw times until a second or more has passed, then logs the rates and
 * starts again from zero.
 */
#include "player/FrameRateLog.h"

#include <algorithm>

#include "engine/Log.h"

namespace player {

void FrameRateLog::frameShown(double drawSeconds, int steps, Clock::time_point now) {
    ++frames_;
    steps_ += steps;
    drawTotal_ += drawSeconds;
    drawMost_ = std::max(drawMost_, drawSeconds);
    const double elapsed = std::chrono::duration<double>(now - since_).count();
    if (elapsed < 1.0) return;
    // Divides by the real time passed: 90 frames in 1.5 seconds log as 60.0.
    engine::logf(
        "fps: %.1f frames, %.1f steps a second; a frame draws in %.2f ms (at most %.2f ms)",
        frames_ / elapsed, steps_ / elapsed, drawTotal_ / frames_ * 1000, drawMost_ * 1000);
    since_ = now;
    frames_ = steps_ = 0;
    drawTotal_ = drawMost_ = 0;
}

}  // namespace player
