#pragma once
// The whole game started afresh as one device and played on the simulated clock: the
// start-up runs the home screen, and a test steps time, touches world points and
// reads the running scene's nodes, the sounds and the advertising calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/SceneModule.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "native/AdsPopupManager.h"
#include "player/Options.h"
#include "player/Startup.h"

// Apart from the other areas' fixtures, whose device tables use the same names.
namespace home_test {

struct Device {
    const char* name;
    engine::OsKind os;
    engine::IosTarget target;
    engine::Size frame;
    int column;  // which member of an (iphone4, iphone5, ipad) triple it takes
};

// A failing case names itself in the test output.
inline void PrintTo(const Device& c, std::ostream* out) {
    *out << c.name;
}

inline const Device kIphone4{
    "iphone4", engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 960}, 0};
inline const Device kIphone5{
    "iphone5", engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 1136}, 1};
inline const Device kIpad{"ipad", engine::OsKind::Ios, engine::IosTarget::Ipad, {1536, 2048}, 2};
inline const Device kAndroid{
    "android", engine::OsKind::Android, engine::IosTarget::Iphone, {1080, 1920}, 1};

// A per-device value as the layout tables write it.
struct Triple {
    double iphone4, iphone5, ipad;
    double of(const Device& d) const {
        return d.column == 0 ? iphone4 : (d.column == 1 ? iphone5 : ipad);
    }
};

class GameTest : public ::testing::Test {
  protected:
    // The runner's options with the test's own writable folder, made at the first call.
    player::Options plainOptions() {
        if (writable.empty()) writable = makeTempFolder("makeover-game");
        player::Options options;
        options.writable = writable.string();
        return options;
    }
    // The same for the device, with scripted ads.
    player::Options optionsFor(const Device& device) {
        player::Options options = plainOptions();
        options.platform = device.os;
        options.target = device.target;
        options.frame = device.frame;
        options.ads = native::AdMode::Manual;
        return options;
    }
    // beforeStart runs once the world is fresh, just before the game starts (to select
    // variants in the module registry).
    void start(const Device& device, const std::function<void()>& beforeStart = {}) {
        device_ = device;
        player::configureEngine(optionsFor(device));
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
        if (beforeStart) beforeStart();
        player::startGame();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::setLogSink(nullptr);
        if (!writable.empty()) std::filesystem::remove_all(writable);
    }

    // Steps the clock until `seconds` of game time have passed since the start.
    void advanceTo(double seconds) {
        engine::Director& director = engine::Director::instance();
        while (director.getTotalTime() < seconds - 1e-9) director.step();
    }
    void advanceBy(double seconds) { advanceTo(now() + seconds); }
    double now() const { return engine::Director::instance().getTotalTime(); }

    // Runs a fresh scene of the module in place of the running one, entered at once.
    engine::Node* runScene(const std::string& module) {
        engine::Director::instance().replaceScene(shell::createScene(module));
        engine::Director::instance().step();
        return root();
    }

    engine::Scene* scene() const { return engine::Director::instance().getRunningScene(); }
    std::string sceneName() const {
        engine::Scene* running = scene();
        if (!running) return "none";
        return running->isTransition() ? "transition" : running->getModuleName();
    }
    engine::Node* root() const {
        engine::Scene* running = scene();
        if (!running || running->isTransition() || running->getChildrenCount() == 0) return nullptr;
        return running->getChildren().front();
    }
    engine::Node* child(int tag) const {
        engine::Node* r = root();
        return r ? r->getChildByTag(tag) : nullptr;
    }

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->boundingBoxInWorld();
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    }
    // The bottom-left corner of a centre-placed node's unscaled box, in its parent.
    static engine::Vec2 bottomLeftOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->getPosition() - engine::Vec2(size.width / 2, size.height / 2);
    }

    void press(const engine::Vec2& at) {
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Began, at);
    }
    void release(const engine::Vec2& at) {
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Ended, at);
    }
    // A began, one step, and the end, as the runner's `tap` does.
    void tap(const engine::Vec2& at) {
        press(at);
        engine::Director::instance().step();
        release(at);
    }
    void tapNode(int tag) {
        engine::Node* node = child(tag);
        ASSERT_NE(node, nullptr) << "no node with tag " << tag;
        tap(centreOf(node));
    }

    bool rootTakesTouches() const {
        return root() && engine::Director::instance().hasTouchListener(root());
    }

    // How often the audio engine was asked for exactly this call.
    static int audioCalls(const std::string& call) {
        const auto& calls = engine::AudioEngine::instance().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    static int adCalls(const std::string& call) {
        auto* ads = dynamic_cast<native::SimulatedAds*>(native::AdsPopupManager::sharedManager());
        if (!ads) return 0;
        return static_cast<int>(std::count(ads->calls().begin(), ads->calls().end(), call));
    }
    bool logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    Device device_ = kIphone5;
    std::vector<std::string> log;
    std::filesystem::path writable;  // the game's writable folder, made at the first start
};

}  // namespace home_test
