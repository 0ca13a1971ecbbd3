/*
 * Hands one frame at a time between the caller and a worker thread. begin() sets asked_, the
 * worker draws and sets done_, and finish() clears asked_ and swaps the pictures. One mutex guards
 * these flags, and one condition variable wakes both sides, so each wait tests its own condition.
 */
#include "player/FramePipeline.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace player {

FramePipeline::FramePipeline(engine::Image first, engine::Image second, Draw draw)
    : pictures_{std::move(first), std::move(second)},
      draw_(std::move(draw)),
      worker_([this] { work(); }) {}

FramePipeline::~FramePipeline() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // A draw begun but never finished is waited for; its failure, if it had one, is dropped.
        changed_.wait(lock, [this] { return !asked_ || done_; });
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void FramePipeline::begin() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (asked_) throw std::logic_error("a frame is already being drawn");
        asked_ = true;
        done_ = false;
    }
    changed_.notify_all();
}

double FramePipeline::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!asked_) throw std::logic_error("no frame is being drawn");
    changed_.wait(lock, [this] { return done_; });
    // Cleared before the rethrow, so begin() works again after a failed draw, while the front
    // stays the last good frame.
    asked_ = false;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    frontIndex_ = 1 - frontIndex_;
    ++finished_;
    return seconds_;
}

void FramePipeline::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Testing done_ keeps the worker from drawing the same request twice before finish()
        // collects it.
        changed_.wait(lock, [this] { return stopping_ || (asked_ && !done_); });
        if (stopping_) return;
        // The back picture is the worker's alone until finish() swaps it to the front.
        engine::Image& back = pictures_[1 - frontIndex_];
        lock.unlock();
        const auto start = std::chrono::steady_clock::now();
        std::exception_ptr failure;
        try {
            draw_(back);
        } catch (...) {
            failure = std::current_exception();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        lock.lock();
        seconds_ = seconds;
        failure_ = failure;
        done_ = true;
        changed_.notify_all();
    }
}

}  // namespace player
