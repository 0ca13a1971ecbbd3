// The window player's frame-rate log: one line a second of real time with the frames,
// the steps and the draw times of that second alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "player/FrameRateLog.h"

namespace {

using player::FrameRateLog;
using std::chrono::milliseconds;

TEST(FrameRateLog, OneLineASecondWithThatSecondsFigures) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    const FrameRateLog::Clock::time_point start{};
    FrameRateLog log(start);
    // First second: 50 frames 20 ms apart, one step each, drawn in 4 ms but one in 9 ms.
    for (int i = 1; i <= 50; ++i) {
        log.frameShown(i == 7 ? 0.009 : 0.004, 1, start + milliseconds(20 * i));
        EXPECT_EQ(lines.size(), i < 50 ? 0u : 1u) << "frame " << i;
    }
    // Second second: 100 frames 10 ms apart, a step every other frame, 2 ms each.
    for (int i = 1; i <= 100; ++i)
        log.frameShown(0.002, i % 2, start + milliseconds(1000 + 10 * i));
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "fps: 50.0 frames, 50.0 steps a second; a frame draws in 4.10 ms (at most 9.00 ms)");
    EXPECT_EQ(lines[1],
              "fps: 100.0 frames, 50.0 steps a second; a frame draws in 2.00 ms (at most 2.00 ms)");
}

}  // namespace
