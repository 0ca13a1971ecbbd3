#pragma once
// The window player's frame rate, logged once a second of real time when asked for
// (`--fps-log`): the frames shown, the game steps run, and how long a frame took to
// draw, on average and at most, so that a device class can be checked for holding its
// frame rate. The times come from the caller, so the log can be checked on made times.

#include <chrono>

namespace player {

class FrameRateLog {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FrameRateLog(Clock::time_point start) : since_(start) {}

    // A frame was drawn in `drawSeconds` after `steps` steps; `now` is after it was shown.
    // Logs "fps: F frames, S steps a second; a frame draws in M ms (at most X ms)" once at
    // least a second has passed since the last line.
    void frameShown(double drawSeconds, int steps, Clock::time_point now);

  private:
    Clock::time_point since_;
    int frames_ = 0, steps_ = 0;
    double drawTotal_ = 0, drawMost_ = 0;
};

}  // namespace player
