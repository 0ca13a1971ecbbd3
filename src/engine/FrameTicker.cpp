/*
 * Runs a callback from the Director's global schedule, one per ticker at most, and skips ticks
 * while the owner is gone or not running.
 */
#include "engine/FrameTicker.h"

#include "engine/Director.h"

namespace engine {

void FrameTicker::start(Node* owner, std::function<void(double)> fn) {
    stop();
    WeakRef<Node> weak(owner);
    handle_ = Director::instance().scheduleGlobal([weak, fn = std::move(fn)](double dt) {
        Node* node = weak.get();
        if (node && node->isRunning()) fn(dt);
    });
}

void FrameTicker::stop() {
    if (handle_ != 0) Director::instance().unscheduleGlobal(handle_);
    handle_ = 0;
}

}  // namespace engine
