#pragma once
// Per-frame time for nodes that animate themselves (particles, skeletal animations)
// without a node action: their playback must survive the game stopping a node's
// actions, and must not count among them. The tick runs while the owner is in the
// running scene and the game is not paused, hidden or not.

#include <functional>

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {

class FrameTicker {
  public:
    FrameTicker() = default;
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;
    ~FrameTicker() { stop(); }

    // Starts calling fn with each frame's time; the owner is held weakly.
    void start(Node* owner, std::function<void(double)> fn);
    void stop();
    bool isTicking() const { return handle_ != 0; }

  private:
    int handle_ = 0;
};

}  // namespace engine
