#pragma once
// The game as a benchmark plays it: a fresh headless start on one device class, the
// first scene by module name, a script played on the simulated clock, one step at a
// time. What it logs is kept for the benchmark to check where the run stands.

#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

// What a run may have besides the device, the first scene and the script: the
// cross-promotion address and the network that answers it (in place of curl).
struct Extras {
    std::string feedUrl;
    native::Http::Transport transport;
};

class Game {
  public:
    // Starts the game; `untilSeconds` of simulated time are played before it returns.
    Game(const Device& device, const char* firstScene, const char* script, double untilSeconds,
         const Extras& extras = {}) {
        dir_ = std::filesystem::temp_directory_path() /
               ("makeover-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::setLogSink([this](const std::string& line) { keep(line); });
        player::Options options;
        options.headless = true;
        options.platform = engine::OsKind::Ios;
        options.target = device.target;
        options.frame = device.frame;
        options.assets = MAKEOVER_BUNDLE_DIR;
        options.writable = (dir_ / "w").string();
        options.scene = firstScene;
        options.feedUrl = extras.feedUrl;
        player::configureEngine(options);
        if (extras.transport) native::Http::instance().setTransport(extras.transport);
        player::startGame();
        auto parsed = player::parseScript(script);
        player::RunSettings settings;
        settings.seconds = 86400;
        settings.errors = [](const std::string&) {};
        runner_.emplace(std::get<player::Script>(parsed), settings,
                        [this](const std::string& line) { keep(line); });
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
    // Whether the game or the runner wrote a line holding `part` so far.
    bool logged(const std::string& part) {
        std::lock_guard lock(mutex_);
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

  private:
    void keep(const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    }

    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::filesystem::path dir_;
    std::optional<player::ScriptRunner> runner_;
};

}  // namespace bench
