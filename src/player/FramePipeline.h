#pragma once
// The window player's two pictures: the game's next frame is drawn into one on a worker
// thread while the caller shows the other, the frame before it. A frame then takes the
// longer of drawing and showing rather than both, at the cost of being shown one loop
// later. Between begin() and finish() the caller leaves the game alone (no step, no
// touch, no drawing of its own), since the worker reads it.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/Image.h"

namespace player {

class FramePipeline {
  public:
    using Draw = std::function<void(engine::Image&)>;

    // `draw` fills a picture with the game's present frame; both pictures are given.
    FramePipeline(engine::Image first, engine::Image second, Draw draw);
    // Waits for a draw under way, then ends the worker.
    ~FramePipeline();
    FramePipeline(const FramePipeline&) = delete;
    FramePipeline& operator=(const FramePipeline&) = delete;

    // The worker starts drawing the next frame into the back picture. Once only until
    // finish().
    void begin();
    // Waits for the draw begun last, which becomes the front picture, and returns the
    // seconds it took. A failure of the draw is thrown here, on the caller's thread.
    double finish();
    // Whether a frame has been finished yet; until then front() has not been drawn.
    bool hasFrame() const { return finished_ > 0; }
    // The frame finished last.
    const engine::Image& front() const { return pictures_[frontIndex_]; }

  private:
    void work();

    engine::Image pictures_[2];
    Draw draw_;
    int frontIndex_ = 0;
    long finished_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool asked_ = false, done_ = false, stopping_ = false;
    double seconds_ = 0;
    std::exception_ptr failure_;
    std::thread worker_;  // last: it starts once everything above is set
};

}  // namespace player
