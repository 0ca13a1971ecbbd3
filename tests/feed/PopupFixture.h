#pragma once
// A running scene with a root touch layer, pictures of known sizes in a resource
// folder of the test's own, the layers wired to the shell and the engine's pictures,
// a feed fed by a fake transport, and touches by world point.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../common/SimulatedClock.h"
#include "../common/TempFolder.h"
#include "core/Canvas.h"
#include "core/DeviceClass.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Media.h"
#include "core/World.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PngCodec.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "layers/Layer.h"
#include "layers/LayerServices.h"
#include "native/AdsPopupManager.h"
#include "native/NativeHost.h"
#include "native/Utils.h"
#include "shell/LayerBridge.h"
#include "shell/MoreGamesData.h"

class PopupTest : public ::testing::Test {
  protected:
    static constexpr double kWidth = 640, kHeight = 960;  // the iPhone 4 canvas

    void SetUp() override {
        G::resetWorld();
        // A fresh folder of its own for each test (a case's name may hold a '/').
        dir = makeTempFolder("makeover-popup");
        std::filesystem::create_directories(dir / "res");
        std::filesystem::create_directories(dir / "writable");
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot((dir / "res").string());
        files.setWritablePath((dir / "writable").string());
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard lock(logMutex);
            log.push_back(line);
        });

        // An iPhone 4 canvas, without the data module.
        G::isIPHONE = true;
        G::canvasSize = {kWidth, kHeight};
        G::canvasScaleFactor = 1;
        wireLayers();

        scene = engine::Scene::create();
        root = Layer::create();
        root->setContentSize({kWidth, kHeight});
        root->enableTouchDispatching(true);
        scene->addChild(root);
        engine::Director::instance().runWithScene(scene);
        // Every reply comes 0.1 s of game time after its request, however loaded the
        // machine is (the clock waits for a late one).
        native::Http::instance().setSimulatedDelivery(0.1, 30);
        steps(1);
    }

    void TearDown() override {
        engine::setLogSink(nullptr);
        if (HasFailure()) {
            for (const std::string& line : log) std::cout << "log: " << line << "\n";
        }
        G::resetWorld();
        std::filesystem::remove_all(dir);
    }

    // The layers make real sprites; the shell's presenter reaches real responder lists;
    // the photo writer draws into a render texture.
    static void wireLayers() {
        layerServices().makeSprite = [](const std::string& path) -> engine::Node* {
            return engine::Sprite::create(path);
        };
        shell::LayerHooks hooks;
        hooks.setTouchPriority = [](engine::Node* layer, int64_t priority) {
            if (auto* l = dynamic_cast<Layer*>(layer)) l->setTouchPriority(priority);
        };
        hooks.addToTouchResponders = [](engine::Node* parent, engine::Node* child) {
            auto* p = dynamic_cast<Layer*>(parent);
            auto* c = dynamic_cast<Layer*>(child);
            if (p && c) p->addToTouchResponders(c);
        };
        hooks.removeFromTouchResponders = [](engine::Node* parent, engine::Node* child) {
            auto* p = dynamic_cast<Layer*>(parent);
            auto* c = dynamic_cast<Layer*>(child);
            if (p && c) p->removeFromTouchResponders(c);
        };
        shell::installLayerHooks(hooks);
        shell::MediaHooks media;
        media.saveJpeg = [](engine::Node* node, int w, int h, const std::string& path) {
            engine::RefPtr<engine::RenderTexture> target(engine::RenderTexture::create(w, h));
            target->beginWithClear(0, 0, 0, 1);
            target->drawNode(node);
            target->end();
            return target->saveToFile(path);
        };
        shell::installMedia(media);
    }

    static std::string png(int w, int h, int r, int g, int b) {
        engine::Image image(w, h);
        image.fill(engine::premultipliedPixel(r, g, b, 255));
        return *engine::encodePng(image);
    }
    void writePicture(const std::string& path, int w, int h, int r = 200, int g = 200,
                      int b = 200) {
        const std::filesystem::path full = dir / "res" / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << png(w, h, r, g, b);
    }
    // The pictures of the more-games button and popup.
    void writeMoreGamesArt() {
        writePicture("moregames/more.png", 120, 100);
        writePicture("moregames/7.png", 100, 100);
        writePicture("moregames/6.png", 100, 100);
        writePicture("moregames/close.png", 60, 60);
        writePicture("moregames/OMU/ipad/bg.png", 760, 860);
        writePicture("moregames/OMU/ipad/entry.png", 500, 140);
        writePicture("moregames/OMU/ipad/free.png", 120, 60);
    }

    // A feed that is ready with these apps; each app's icon (if it has one) is a
    // picture of the given size served by the fake transport.
    struct App {
        App(std::string name, int iconWidth = 0, int iconHeight = 0, std::string clickCallback = "",
            std::string url = "")
            : name(std::move(name)),
              iconWidth(iconWidth),
              iconHeight(iconHeight),
              clickCallback(std::move(clickCallback)),
              url(std::move(url)) {}
        std::string name;
        int iconWidth, iconHeight;  // 0: no icon
        std::string clickCallback, url;
    };
    MoreGamesData& readyFeed(const std::vector<App>& apps) {
        std::string list;
        for (size_t i = 0; i < apps.size(); ++i) {
            const App& app = apps[i];
            const std::string icon = "http://icons.test/" + std::to_string(i) + ".png";
            if (app.iconWidth) answers[icon] = png(app.iconWidth, app.iconHeight, 30, 30 * i, 200);
            list += (i ? "," : "") + std::string("{\"name\": \"") + app.name + "\"";
            if (app.iconWidth) list += ", \"icon\": \"" + icon + "\"";
            if (!app.clickCallback.empty())
                list += ", \"click_callback\": \"" + app.clickCallback + "\"";
            if (!app.url.empty()) list += ", \"url\": \"" + app.url + "\"";
            list += "}";
        }
        answers["http://feed.test/?format=json"] = "{\"apps\": [" + list + "]}";
        installTransport();
        feed = std::make_unique<MoreGamesData>("http://feed.test/?format=json");
        feed->refresh();
        waitFor([&] { return !feed->isRefreshing(); });
        return *feed;
    }
    // Answers from `answers` (the feed as JSON); every request is noted.
    void installTransport() {
        native::Http::instance().setTransport([this](const std::string& url) {
            std::lock_guard lock(logMutex);
            requested.push_back(url);
            native::HttpReply reply;
            reply.ok = true;
            auto it = answers.find(url);
            reply.status = it == answers.end() ? 404 : 200;
            if (it != answers.end()) {
                reply.headers = "Content-Type: application/json\n";
                reply.body = it->second;
            }
            return reply;
        });
    }

    void steps(int n) { simulated::steps(n); }
    // Steps until `seconds` of game time have passed.
    void advance(double seconds) { simulated::advance(seconds); }
    // Steps until the condition holds, for at most a minute of game time (replies come
    // on game time, so this never depends on how fast the machine is).
    template <class Condition>
    void waitFor(Condition done) {
        const double end = engine::Director::instance().getTotalTime() + 60;
        while (!done() && engine::Director::instance().getTotalTime() < end) steps(1);
        ASSERT_TRUE(done());
    }
    void tap(const engine::Vec2& world) {
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Began, world);
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Ended, world);
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size& s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }

    size_t count(const std::string& line) {
        std::lock_guard lock(logMutex);
        return std::count(log.begin(), log.end(), line);
    }
    std::vector<std::string> requests() {
        std::lock_guard lock(logMutex);
        return requested;
    }
    // The popup the presenter put on the root layer, or null.
    engine::Node* popup() const {
        for (engine::Node* child : root->getChildren())
            if (child->getLocalZOrder() == 1000000) return child;
        return nullptr;
    }

    std::filesystem::path dir;
    engine::Scene* scene = nullptr;
    Layer* root = nullptr;
    std::unique_ptr<MoreGamesData> feed;
    std::map<std::string, std::string> answers;
    std::vector<std::string> requested;
    std::mutex logMutex;
    std::vector<std::string> log;
};
