#pragma once
// A fresh engine, native side and shell for every test, with a log the test can read
// and a resource folder of its own. startAs() starts the game as a device.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "../common/SimulatedClock.h"
#include "core/Media.h"
#include "core/ModuleRegistry.h"
#include "core/World.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "layers/LayerServices.h"
#include "native/AdsPopupManager.h"
#include "native/Flurry.h"
#include "native/NativeHost.h"
#include "native/Utils.h"
#include "shell/LayerBridge.h"
#include "shell/Startup.h"

inline engine::PlatformProfile deviceProfile(engine::OsKind os, double w, double h,
                                             engine::IosTarget target = engine::IosTarget::Iphone) {
    engine::PlatformProfile p;
    p.os = os;
    p.target = target;
    p.frameSize = {w, h};
    return p;
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEverything();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "makeover-shell-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::filesystem::create_directories(dir / "res");
        std::filesystem::create_directories(dir / "writable");
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot((dir / "res").string());
        files.setWritablePath((dir / "writable").string());
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            log.push_back(line);
        });
    }

    void TearDown() override {
        resetEverything();
        engine::setLogSink(nullptr);
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }

    static void resetEverything() {
        G::resetWorld();
        shell::installMedia(defaultMediaForTests());
        shell::installLayerHooks(quietLayerHooks());
    }

    // Pictures "load" when their file exists in the resource folder.
    static shell::MediaHooks defaultMediaForTests();
    static shell::LayerHooks quietLayerHooks();

    void startAs(const engine::PlatformProfile& p) {
        engine::Platform::instance().setProfile(p);
        shell::startGame();
    }

    void writeResource(const std::string& path, const std::string& text) {
        std::filesystem::path full = dir / "res" / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }

    void steps(int n) { simulated::steps(n); }
    // Steps until `seconds` of game time have passed since now.
    void advance(double seconds) { simulated::advance(seconds); }

    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(logMutex);
        return log;
    }
    bool logged(const std::string& line) {
        auto lines = logLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int countLogged(const std::string& line) {
        auto lines = logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    void clearLog() {
        std::lock_guard<std::mutex> lock(logMutex);
        log.clear();
    }

    std::filesystem::path dir;
    std::mutex logMutex;
    std::vector<std::string> log;
};

// The home scene is a scene whose only child is a touch layer, and the global
// touch-intercepted flag starts clear.
class LayerHomeTest : public ShellTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};
