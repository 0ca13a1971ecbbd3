/*
 * One generator shared through instance() feeds range and unit, so their draws come from a single
 * sequence that the seed fixes.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

Random& Random::instance() {
    static Random random;
    return random;
}

void Random::seed(uint64_t s) {
    gen_.seed(s);
}

void Random::seedFromClock() {
    if (locked_) return;
    gen_.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int Random::range(int lo, int hi) {
    // Swapped bounds are put in order, since the distribution requires lo <= hi.
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

double Random::unit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

}  // namespace engine
