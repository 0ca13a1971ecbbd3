// Start-up: from a fresh engine to the home screen's first frame drawn at the device's
// pixel size, as a player opening the game waits for it. Nothing is decoded before
// the start, so every picture of the home screen is read from its file.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchGame.h"
#include "player/FrameCapture.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_StartUpToFirstHomeFrame(benchmark::State& state, const bench::Device& device) {
    const int w = static_cast<int>(device.frame.width), h = static_cast<int>(device.frame.height);
    engine::Image frame(w, h);
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto game = std::make_unique<bench::Game>(device, "", "", 0);
        game->step();
        player::renderFrame(frame, 0);
        benchmark::DoNotOptimize(frame.data());
        auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        game.reset();  // the teardown is not the start-up's
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const bench::Device& device : bench::kDevices)
        benchmark::RegisterBenchmark(
            (std::string("BM_StartUpToFirstHomeFrame/") + device.name).c_str(),
            [&](benchmark::State& s) { BM_StartUpToFirstHomeFrame(s, device); })
            ->Iterations(20)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
