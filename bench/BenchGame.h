#pragma once
// The game as a benchmark plays it: a fresh headless start on one device class, the
// first scene by module name, a script played on the simulated clock, one step at a
// time. Everything it logs is dropped.

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "core/World.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "native/NativeHost.h"
#include "player/Options.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"
#include "player/Startup.h"

namespace bench {

struct Device {
    const char* name;
    engine::IosTarget target;
    engine::Size frame;
};

inline const Device kDevices[] = {
    {"640x1136", engine::IosTarget::Iphone, {640, 1136}},
    {"1536x2048", engine::IosTarget::Ipad, {1536, 2048}},
};

class Game {
  public:
    // Starts the game; `untilSeconds` of simulated time are played before it returns.
    Game(const Device& device, const char* firstScene, const char* script, double untilSeconds) {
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
        options.scene = firstScene;
        player::configureEngine(options);
        player::startGame();
        auto parsed = player::parseScript(script);
        player::RunSettings settings;
        settings.seconds = 86400;
        settings.errors = [](const std::string&) {};
        runner_.emplace(std::get<player::Script>(parsed), settings, [](const std::string&) {});
        while (runner_->stepsDone() < static_cast<uint64_t>(untilSeconds * 60)) step();
    }
    ~Game() {
        runner_.reset();
        engine::Director::instance().reset();
        native::resetAll();
        G::resetWorld();
        engine::setLogSink(nullptr);
        std::filesystem::remove_all(dir_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void step() {
        runner_->fireDue();
        engine::Director::instance().step();
        runner_->stepped();
    }
    uint64_t stepsDone() const { return runner_->stepsDone(); }

  private:
    std::filesystem::path dir_;
    std::optional<player::ScriptRunner> runner_;
};

}  // namespace bench
