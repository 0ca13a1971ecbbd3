// A frame of each scene at the phone and tablet sizes, against the floor: pixman
// compositing the same boxes with no transform after the same clear, in the same run.
//
// The game runs on the simulated clock to the scene's moment; each iteration makes one
// step (not timed) and draws the frame at its pixel size as a screenshot does (timed).
// The boxes the draw touched are then composited once more by pixman from a picture
// of the frame's size, untransformed: that is the least any renderer pays for them.
// Counters: floor_ms (the floor's mean) and ratio (our frame over the floor).

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/World.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SoftwareRenderer.h"
#include "native/NativeHost.h"
#include "player/FrameCapture.h"
#include "player/Options.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"
#include "player/Startup.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Device {
    const char* name;
    engine::IosTarget target;
    engine::Size frame;
};

const Device kDevices[] = {
    {"640x1136", engine::IosTarget::Iphone, {640, 1136}},
    {"1536x2048", engine::IosTarget::Ipad, {1536, 2048}},
};

struct SceneMoment {
    const char* name;
    const char* firstScene;  // "" for the home screen
    const char* script;      // what leads to the moment
    double from;             // simulated seconds at the first measured step
    int steps;               // steps measured (the scene's moment lasts at least that long)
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
};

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

class Game {
  public:
    Game(const Device& device, const SceneMoment& moment) {
        dir_ = std::filesystem::temp_directory_path() /
               ("makeover-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::setLogSink([](const std::string&) {});
        player::Options options;
        options.headless = true;
        options.platform = engine::OsKind::Ios;
        options.target = device.target;
        options.frame = device.frame;
        options.assets = MAKEOVER_BUNDLE_DIR;
        options.writable = (dir_ / "w").string();
        options.scene = moment.firstScene;
        player::configureEngine(options);
        player::startGame();
        auto parsed = player::parseScript(moment.script);
        player::RunSettings settings;
        settings.seconds = 86400;
        settings.errors = [](const std::string&) {};
        runner_.emplace(std::get<player::Script>(parsed), settings, [](const std::string&) {});
        while (runner_->stepsDone() < static_cast<uint64_t>(moment.from * 60)) step();
    }
    ~Game() {
        runner_.reset();
        engine::Director::instance().reset();
        native::resetAll();
        G::resetWorld();
        engine::setLogSink(nullptr);
        std::filesystem::remove_all(dir_);
    }
    void step() {
        runner_->fireDue();
        engine::Director::instance().step();
        runner_->stepped();
    }

  private:
    std::filesystem::path dir_;
    std::optional<player::ScriptRunner> runner_;
};

void BM_SceneFrame(benchmark::State& state, const Device& device, const SceneMoment& moment) {
    Game game(device, moment);
    const int w = static_cast<int>(device.frame.width), h = static_cast<int>(device.frame.height);
    engine::Image frame(w, h);
    engine::Image source = floorSource(w, h);
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, frame.data(), frame.strideBytes());
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, source.data(), source.strideBytes());
    std::vector<engine::PixelRect> boxes;
    double ours = 0, floor = 0;
    for (auto _ : state) {
        game.step();
        boxes.clear();
        auto t0 = Clock::now();
        player::renderFrame(frame, 0, [&](const engine::PixelRect& r) { boxes.push_back(r); });
        auto t1 = Clock::now();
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
