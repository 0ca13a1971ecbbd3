#pragma once
// The game's random source; seeded from the clock unless a test or the runner seeds it.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static Random& instance();
    void seed(uint64_t seed);
    void seedFromClock();
    // Uniform whole number in [lo, hi].
    int range(int lo, int hi);
    // Uniform in [0, 1).
    double unit();
    // Once seeded by a test or the runner, seedFromClock keeps that seed.
    void lockSeed(bool locked) { locked_ = locked; }

  private:
    std::mt19937_64 gen_{1};
    bool locked_ = false;
};

}  // namespace engine
