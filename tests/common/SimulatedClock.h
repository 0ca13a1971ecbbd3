#pragma once
// Moves the game's simulated clock on for tests: whole director steps, or as many
// steps as a span of game time needs.

#include "engine/Director.h"

namespace simulated {

inline void steps(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().step();
}

// Steps until `seconds` of game time have passed since now.
inline void advance(double seconds) {
    engine::Director& director = engine::Director::instance();
    const double end = director.getTotalTime() + seconds - 1e-9;
    while (director.getTotalTime() < end) director.step();
}

}  // namespace simulated
