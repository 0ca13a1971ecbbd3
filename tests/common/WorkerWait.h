#pragma once
// Waits for work on the native side's worker threads in tests of the real-time HTTP
// delivery: steps the game until the condition holds, for as long as a request may
// take before its own time-out. Only a hang fails, never a loaded machine.

#include <chrono>
#include <thread>

#include "engine/Director.h"

template <class Condition>
bool stepUntilWorkersAnswer(Condition done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Director::instance().step();
    }
    return done();
}
