#pragma once
// A fresh game state for the loading scene tests: the engine, the native side and the
// game-wide globals rebuilt for one device profile; an ad service that notes when
// each call came; pictures that need no files; and the texture cache's steps noted
// in order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/Media.h"
#include "core/ModuleRegistry.h"
#include "core/World.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "layers/LayerServices.h"
#include "native/AdsPopupManager.h"
#include "native/NativeHost.h"
#include "native/Utils.h"
#include "shell/AdEvents.h"
#include "shell/Common.h"
#include "shell/SceneLoading.h"

namespace loading_test {

// A stand-in picture: a node of a fixed size that names its file.
class TestPicture : public engine::Node {
  public:
    explicit TestPicture(std::string path) : path_(std::move(path)) { setContentSize({100, 50}); }
    std::string picturePath() const override { return path_; }

  private:
    std::string path_;
};

struct AdCall {
    double time;
    std::string call;
};

// The simulated ad service, noting the game time of every request and banner call.
class TimedAds : public native::SimulatedAds {
  public:
    explicit TimedAds(std::vector<AdCall>& calls) : calls_(calls) {}
    void showInterstitial() override {
        note("showInterstitial");
        SimulatedAds::showInterstitial();
    }
    void showInterstitialCrossPromote() override {
        note("showInterstitialCrossPromote");
        SimulatedAds::showInterstitialCrossPromote();
    }
    void hideBannerAd() override {
        note("hideBannerAd");
        SimulatedAds::hideBannerAd();
    }

  private:
    void note(const char* call) {
        calls_.push_back({engine::Director::instance().getTotalTime(), call});
    }
    std::vector<AdCall>& calls_;
};

struct Device {
    engine::OsKind os = engine::OsKind::Ios;
    engine::IosTarget target = engine::IosTarget::Iphone;
    engine::Size frame{640, 1136};
};

inline const Device kIphone4{engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 960}};
inline const Device kIphone5{engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 1136}};
inline const Device kIpad{engine::OsKind::Ios, engine::IosTarget::Ipad, {1536, 2048}};
inline const Device kAndroid{engine::OsKind::Android, engine::IosTarget::Iphone, {1080, 1920}};
inline const Device kDesktop{engine::OsKind::Desktop, engine::IosTarget::Iphone, {640, 1136}};
inline const Device kIphone5Landscape{engine::OsKind::Ios, engine::IosTarget::Iphone, {1136, 640}};

class LoadingTest : public ::testing::Test {
  protected:
    void SetUp() override { startAs(kIphone5); }

    void TearDown() override {
        G::resetWorld();
        engine::setLogSink(nullptr);
    }

    // The game's globals and data as they are on this device, at game time 0.
    void startAs(const Device& device, bool adsAlwaysExist = false) {
        G::resetWorld();
        engine::Platform& platform = engine::Platform::instance();
        platform.setProfile({device.os, device.target, device.frame});
        // The host's fixed-width policy for the design size of the device class.
        const bool landscape = device.frame.width > device.frame.height;
        const G::DeviceClass deviceClass =
            device.os == engine::OsKind::Android
                ? G::DeviceClass::Iphone5
                : G::deviceClassOf(G::deviceFlagsFor(platform.profile()));
        const engine::Size design = G::designSizeFor(deviceClass, landscape);
        platform.setDesignResolutionSize(design.width, design.height);
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
        G::loadCommon();
        G::adsAlwaysExist = adsAlwaysExist;

        adCalls.clear();
        native::AdsPopupManager::replaceShared(std::make_unique<TimedAds>(adCalls));
        native::AdsPopupManager::sharedManager()->registerScriptCallback(shell::onAdEvent);

        layerServices().makeSprite = [](const std::string& path) -> engine::Node* {
            return new TestPicture(path);
        };
        textureSteps.clear();
        shell::media().removeUnusedTextures = [this] { textureSteps.push_back("free"); };
        shell::media().addImage = [this](const std::string& path) -> engine::Ref* {
            textureSteps.push_back("add " + path);
            return path.find("missing") == std::string::npos ? texture_.get() : nullptr;
        };
    }

    // A loading scene of the module in force whose next scene is a plain one.
    engine::Scene* newLoadingScene(const std::string& adType, const G::PreloadArg& images = {},
                                   const G::PreloadArg& sounds = {},
                                   const G::PreloadArg& musics = {}) {
        return scene_loading::create(images, sounds, musics, nextScene(), adType);
    }

    NextSceneCreateFunc nextScene() {
        return [this] {
            madeAt.push_back(now());
            engine::Scene* scene = engine::Scene::create();
            scene->setModuleName("scene_next");
            return scene;
        };
    }

    // Steps to `until` seconds of game time; ad events are delivered from the native
    // side at their times (between two steps, as the runner does).
    void runUntil(double until, std::vector<std::pair<double, std::string>> events = {}) {
        engine::Director& director = engine::Director::instance();
        size_t next = 0;
        for (int guard = 0; guard < 100000 && director.getTotalTime() < until - 1e-9; ++guard) {
            while (next < events.size() && events[next].first <= director.getTotalTime() + 1e-9)
                native::AdService::instance().deliver(events[next++].second);
            director.step();
        }
    }

    double now() const { return engine::Director::instance().getTotalTime(); }

    std::vector<AdCall> requests() const {
        std::vector<AdCall> found;
        for (const AdCall& call : adCalls)
            if (call.call != "hideBannerAd") found.push_back(call);
        return found;
    }
    int bannerHides() const {
        int count = 0;
        for (const AdCall& call : adCalls) count += call.call == "hideBannerAd";
        return count;
    }
    bool logged(const std::string& text) const {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> log;
    std::vector<AdCall> adCalls;
    std::vector<double> madeAt;
    std::vector<std::string> textureSteps;

  private:
    engine::RefPtr<engine::Ref> texture_{new engine::Ref()};
};

// Half a frame at 60 frames a second: the tolerance of a time seen between steps.
inline constexpr double kHalfFrame = 0.5 / 60;

}  // namespace loading_test
