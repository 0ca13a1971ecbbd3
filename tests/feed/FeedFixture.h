#pragma once
// A fresh engine and native side for the feed's tests, with a writable folder of the
// test's own, the native HTTP on the network, a loopback server and the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../common/SimulatedClock.h"
#include "../common/TempFolder.h"
#include "LoopbackServer.h"
#include "SolidPng.h"
#include "core/World.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PngCodec.h"
#include "engine/TextureCache.h"
#include "native/CurlTransport.h"
#include "native/NativeHost.h"
#include "native/Utils.h"
#include "shell/MoreGamesData.h"

class FeedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        G::resetWorld();
        // A fresh folder of its own for each test (a case's name may hold a '/').
        writable = makeTempFolder("makeover-feed");
        engine::FileUtils::instance().setWritablePath(writable.string() + "/");
        native::Http::instance().setTransport(native::curlTransport());
        // Every reply comes 0.1 s of game time after its request, however loaded the
        // machine is (the clock waits for a late one).
        native::Http::instance().setSimulatedDelivery(0.1, native::kCurlTimeoutSeconds);
        // Lines may come from the transport's worker threads too.
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard lock(logMutex);
            log.push_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        G::resetWorld();
        std::filesystem::remove_all(writable);
    }

    void steps(int n) { simulated::steps(n); }
    // Steps until the condition holds, for at most a minute of game time. Replies come
    // on game time, so this never depends on how fast the machine is.
    template <class Condition>
    bool stepUntil(Condition done) {
        const double end = engine::Director::instance().getTotalTime() + 60;
        while (!done() && engine::Director::instance().getTotalTime() < end) steps(1);
        return done();
    }
    // Steps until the feed's fetch and icon chain are over.
    void settle(const MoreGamesData& feed) {
        ASSERT_TRUE(stepUntil([&] { return !feed.isRefreshing(); })) << "the feed never finished";
    }

    static std::string pngBytes() { return solidPng(4, 4, 200, 40, 90); }
    // Serves a picture at a path.
    void serveIcon(const std::string& path) { server.answer(path, {200, "image/png", pngBytes()}); }
    std::string cachePath(const std::string& iconUrl) const {
        return (writable / MoreGamesData::iconFileName(iconUrl)).string();
    }

    bool logged(const std::string& line) {
        std::lock_guard lock(logMutex);
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    size_t count(const std::string& line) {
        std::lock_guard lock(logMutex);
        return std::count(log.begin(), log.end(), line);
    }

    // The app of the feed's document at an index.
    static const native::Json& app(const MoreGamesData& feed, size_t index) {
        return feed.getData()->find("apps")->asArray()->at(index);
    }

    std::filesystem::path writable;
    LoopbackServer server;
    std::mutex logMutex;
    std::vector<std::string> log;
};
