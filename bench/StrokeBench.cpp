// A tool's stroke on a face-sized scratch layer of 1024 x 1024, as the stations paint:
// a touch of 100 moves through the tool behaviour, with each kind of brush (erasing,
// painting in, painting in with blending), and the transparent share that the
// behaviour reads at the release after such a stroke.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TransparencyCounter.h"
#include "kit/ConfigTools.h"
#include "layers/ScratchLayer.h"
#include "layers/ToolLayer.h"

namespace {

using engine::Vec2;

constexpr int kSide = 1024;
constexpr int kPoints = 100;

engine::Sprite* solidPicture(int side, uint32_t pixel) {
    engine::Image image(side, side);
    image.fill(pixel);
    return engine::Sprite::createWithTexture(engine::Texture2D::create(std::move(image)));
}

// A soft round brush of 64 pixels, the size of the stations' larger brushes.
engine::Sprite* softBrush() {
    constexpr int side = 64;
    engine::Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x - side / 2.0 + 0.5, dy = y - side / 2.0 + 0.5;
            const double a =
                std::clamp(1.0 - std::sqrt(dx * dx + dy * dy) / (side / 2.0), 0.0, 1.0);
            image.setPixel(x, y,
                           engine::premultipliedPixel(255, 255, 255, static_cast<int>(a * 255)));
        }
    return engine::Sprite::createWithTexture(engine::Texture2D::create(std::move(image)));
}

enum Kind { kErase, kPaint, kBlend };

struct Stroke {
    engine::RefPtr<ScratchLayer> layer{ScratchLayer::create()};
    engine::RefPtr<ToolLayer> tool{ToolLayer::create()};
    engine::RefPtr<engine::Sprite> brush{softBrush()};
    double share = 0;

    // reportShare: the behaviour reads the share at the release, as the stations ask.
    Stroke(Kind kind, bool reportShare) {
        layer->scratchOut = kind == kErase;
        layer->scratchSprite = solidPicture(kSide, engine::premultipliedPixel(200, 120, 90, 255));
        layer->setupScratch();
        layer->reset();
        layer->setPosition(0, 0);  // the texture covers world 0..1024, where the strokes go
        tool->setContentSize({20, 20});
        tool->toolPointLocal = Vec2(10, 10);
        config_tools::performScratch(
            tool.get(), layer.get(), kind == kErase, brush.get(),
            reportShare ? config_tools::PercentageCallback([this](double s) { share = s; })
                        : config_tools::PercentageCallback(),
            kind == kBlend ? std::optional<double>(0.6) : std::nullopt);
    }
    // A touch across the layer: began, 100 moves along a diagonal wave, ended.
    void run(int round) {
        const Vec2 start(100 + round % 7 * 10, 100);
        tool->setPosition(start);
        tool->onTouchBegan(start.x, start.y);
        for (int i = 1; i <= kPoints; ++i) {
            const Vec2 p(100 + i * 8, 100 + i * 8 + ((i / 10) % 2 ? 40 : -40) + round % 5);
            tool->onTouchMoved(p.x, p.y);
        }
        tool->onTouchEnded(900, 900);
    }
};

// The stroke with the share at its end, as a station asks for it.
void BM_StrokeOf100Points(benchmark::State& state) {
    Stroke stroke(static_cast<Kind>(state.range(0)), true);
    int round = 0;
    for (auto _ : state) {
        stroke.run(++round);
        benchmark::DoNotOptimize(stroke.share);
    }
}
BENCHMARK(BM_StrokeOf100Points)
    ->ArgName("erase0_paint1_blend2")
    ->Arg(kErase)
    ->Arg(kPaint)
    ->Arg(kBlend)
    ->Unit(benchmark::kMillisecond);

// The share alone, right after such a stroke (the stroke itself reads none), timed by
// hand around the query only: pausing the benchmark's clock costs more than the query.
void BM_ShareAfterStroke(benchmark::State& state) {
    Stroke stroke(static_cast<Kind>(state.range(0)), false);
    int round = 0;
    for (auto _ : state) {
        stroke.run(++round);
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(stroke.layer->getPercentageTransparent());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}
BENCHMARK(BM_ShareAfterStroke)
    ->ArgName("erase0_paint1_blend2")
    ->Arg(kErase)
    ->Arg(kPaint)
    ->Arg(kBlend)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same count by a scan of every pixel, for the ratio.
void BM_ShareByFullScanAfterStroke(benchmark::State& state) {
    Stroke stroke(kErase, false);
    int round = 0;
    const int limit = engine::TransparencyCounter::alphaLimitFor(0.1);
    for (auto _ : state) {
        stroke.run(++round);
        const engine::Image& image = stroke.layer->renderTexture->image();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(engine::TransparencyCounter::scanBelow(image, limit));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}
BENCHMARK(BM_ShareByFullScanAfterStroke)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
