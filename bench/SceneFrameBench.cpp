// A frame of each scene at the phone and tablet sizes, against the floor: pixman
// compositing the same boxes with no transform after the same clear, in the same run.
//
// The game runs on the simulated clock to the scene's moment; each iteration makes one
// step (not timed) and draws the frame at its pixel size as a screenshot does (timed).
// The boxes the draw touched are then composited once more by pixman from a picture
// of the frame's size, untransformed: that is the least any renderer pays for them.
// Counters: floor_ms (the floor's mean), ratio (our frame over the floor) and allocs
// (heap allocations a frame's draw makes; the recording of the boxes adds none once
// its list has grown).

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchGame.h"
#include "engine/PngCodec.h"
#include "engine/SoftwareRenderer.h"
#include "native/NativeHost.h"
#include "player/FrameCapture.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::Device;
using bench::kDevices;

struct SceneMoment {
    const char* name;
    const char* firstScene;   // "" for the home screen
    const char* script;       // what leads to the moment
    double from;              // simulated seconds at the first measured step
    int steps;                // steps measured (the scene's moment lasts at least that long)
    const char* shows = "";   // a line the run has written by then, when the moment needs it
    const char* absent = "";  // and one it must not have written
    bool feed = false;        // the cross-promotion feed is served
};

// Home's Play (tag 10) starts the cross-fade into the loading scene about 2.2 s later;
// the fade lasts 1.75 s and the loading scene shows for about 0.75 s.
constexpr SceneMoment kMoments[] = {
    {"home", "", "", 2.0, 60},
    {"characters", "scene_characters14", "", 3.0, 60},
    {"map", "scene_map", "", 3.0, 60},
    {"crossfade", "", "at 3 tap-tag 10\n", 5.4, 60},
    {"loading", "", "at 3 tap-tag 10\n", 7.1, 30},
    {"spa", "scene_spa", "", 3.0, 60},
    {"makeup", "scene_makeup", "", 3.0, 60},
    {"dress", "scene_dress", "", 3.0, 60},
    {"show", "scene_show", "", 3.0, 60},
    // Home's more-games button (tag 3) opens the popup over the home screen once the
    // feed is in; its opening zoom is over a second later.
    {"moregames", "", "at 3 tap-tag 3\n", 4.5, 60, "MoreGamesButton",
     "native alert: \"More Games\"", true},
};

// The feed of two apps and their icons, answered at once in place of the network.
constexpr const char* kFeedUrl = "http://feed.example/feed?app=1";

native::HttpReply feedReply(const std::string& url) {
    static const std::string icon = [] {
        engine::Image image(170, 170);
        image.fill(engine::premultipliedPixel(230, 30, 30, 255));
        return *engine::encodePng(image);
    }();
    auto endsWith = [&](const std::string& tail) {
        return url.size() >= tail.size() &&
               url.compare(url.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith("/feed?app=1&format=json"))
        return {true, 200,
                R"({"apps": [{"name": "Alpha", "icon": "http://feed.example/icons/alpha.png",)"
                R"( "url": "https://example.com/alpha"}, {"name": "Beta", "icon":)"
                R"( "http://feed.example/icons/beta.png", "url": "https://example.com/beta"}]})",
                "Content-Type: application/json\r\n"};
    if (endsWith(".png")) return {true, 200, icon, "Content-Type: image/png\r\n"};
    return {true, 404, "", ""};
}

// The floor's source: a picture of the frame's size with soft alpha, so OVER does
// the work it does for real art.
engine::Image floorSource(int w, int h) {
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           engine::premultipliedPixel(40 + x % 200, 90, 160, 128 + (y % 128)));
    return image;
}

void BM_SceneFrame(benchmark::State& state, const Device& device, const SceneMoment& moment) {
    bench::Extras extras;
    if (moment.feed) extras = {kFeedUrl, feedReply};
    bench::Game game(device, moment.firstScene, moment.script, moment.from, extras);
    if ((*moment.shows && !game.logged(moment.shows)) ||
        (*moment.absent && game.logged(moment.absent))) {
        state.SkipWithError("the run did not reach the moment");
        return;
    }
    const int w = static_cast<int>(device.frame.width), h = static_cast<int>(device.frame.height);
    engine::Image frame(w, h);
    engine::Image source = floorSource(w, h);
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, frame.data(), frame.strideBytes());
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, source.data(), source.strideBytes());
    std::vector<engine::PixelRect> boxes;
    boxes.reserve(1 << 14);
    double ours = 0, floor = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        game.step();
        boxes.clear();
        const uint64_t before = bench::allocationsSoFar();
        auto t0 = Clock::now();
        player::renderFrame(frame, 0, [&](const engine::PixelRect& r) { boxes.push_back(r); });
        auto t1 = Clock::now();
        allocations += bench::allocationsSoFar() - before;
        // The floor: the same clear, then each box copied over untransformed.
        pixman_color_t black{0, 0, 0, 0xffff};
        pixman_box32_t all{0, 0, w, h};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &black, 1, &all);
        for (const engine::PixelRect& r : boxes)
            pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, r.x0, r.y0, 0, 0, r.x0,
                                     r.y0, r.width(), r.height());
        benchmark::DoNotOptimize(frame.data());
        auto t2 = Clock::now();
        const double mine = std::chrono::duration<double>(t1 - t0).count();
        ours += mine;
        floor += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(mine);
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / n * 1000;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    state.counters["allocs"] = static_cast<double>(allocations) / n;
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const SceneMoment& moment : kMoments)
        for (const Device& device : kDevices)
            benchmark::RegisterBenchmark(
                (std::string("BM_SceneFrame/") + moment.name + "/" + device.name).c_str(),
                [&](benchmark::State& s) { BM_SceneFrame(s, device, moment); })
                ->Iterations(moment.steps)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
