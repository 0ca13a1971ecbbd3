// The window player's two pictures: each frame drawn on the worker comes out whole and
// in order, while the caller reads the one before it untouched; a failed draw reaches
// the caller and the pipeline goes on; ending waits for a draw under way.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "player/FramePipeline.h"

namespace {

using player::FramePipeline;

constexpr int kSide = 64;

// Every pixel of `picture` is `value`.
bool filledWith(const engine::Image& picture, uint32_t value) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != value) return false;
    return true;
}

TEST(FramePipeline, EachFrameComesOutWholeAndInOrderWhileTheOneBeforeIsRead) {
    uint32_t next = 0;  // the game's state: only the worker touches it between begin/finish
    FramePipeline frames(engine::Image(kSide, kSide), engine::Image(kSide, kSide),
                         [&next](engine::Image& picture) { picture.fill(++next); });
    EXPECT_FALSE(frames.hasFrame());
    for (uint32_t frame = 1; frame <= 200; ++frame) {
        frames.begin();
        // The caller shows the frame before while this one is drawn.
        if (frame > 1) {
            EXPECT_TRUE(filledWith(frames.front(), frame - 1)) << frame;
        }
        frames.finish();
        ASSERT_TRUE(frames.hasFrame());
        EXPECT_TRUE(filledWith(frames.front(), frame)) << frame;
    }
}

TEST(FramePipeline, AFailedDrawReachesTheCallerAndTheNextFrameIsDrawn) {
    int calls = 0;
    FramePipeline frames(engine::Image(kSide, kSide), engine::Image(kSide, kSide),
                         [&calls](engine::Image& picture) {
                             if (++calls == 2) throw std::runtime_error("no picture");
                             picture.fill(static_cast<uint32_t>(calls));
                         });
    frames.begin();
    frames.finish();
    frames.begin();
    EXPECT_THROW(frames.finish(), std::runtime_error);
    // The failed frame is not shown: the front is still the first.
    EXPECT_TRUE(filledWith(frames.front(), 1));
    frames.begin();
    frames.finish();
    EXPECT_TRUE(filledWith(frames.front(), 3));
}

TEST(FramePipeline, OutOfTurnCallsAreRefused) {
    FramePipeline frames(engine::Image(kSide, kSide), engine::Image(kSide, kSide),
                         [](engine::Image&) {});
    EXPECT_THROW(frames.finish(), std::logic_error);
    frames.begin();
    EXPECT_THROW(frames.begin(), std::logic_error);
    frames.finish();
    EXPECT_THROW(frames.finish(), std::logic_error);
}

TEST(FramePipeline, EndingWaitsForTheDrawUnderWay) {
    std::atomic<bool> drawing{false}, drawn{false};
    {
        FramePipeline frames(engine::Image(kSide, kSide), engine::Image(kSide, kSide),
                             [&](engine::Image& picture) {
                                 drawing = true;
                                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                 picture.fill(7);
                                 drawn = true;
                             });
        frames.begin();
        while (!drawing) std::this_thread::yield();
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
