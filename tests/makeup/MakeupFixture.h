#pragma once
// The makeup station played on the simulated clock: the game started as one device
// with the generated resources and the live model builder, the loading scene and the
// other stations recorded, and a live `scene_makeup` opened as the map opens it.
// Helpers drive a bench tool's own touches (the bench's pick-up gesture is the
// layers' business) and read the face's parts and the share logs.

#include <cstdio>
#include <string>
#include <vector>

#include "../figure/FigureFixture.h"
#include "core/ModuleNames.h"
#include "engine/Audio.h"
#include "layers/ToolLayer.h"
#include "scenes/makeup/MakeupStation.h"
#include "shell/Startup.h"

namespace makeup_test {

using figure_test::kAndroid;
using figure_test::kIpad;
using figure_test::kIphone4;
using figure_test::kIphone5;
using scene_makeup::MakeupStation;

class MakeupTest : public figure_test::StationTest {
  protected:
    // Starts the game as the device and opens the station for the girl.
    void openLive(const map_test::Device& device, int girl = 1, bool firstVisit = true) {
        startLive(device);
        // The start-up has loaded the recorded station: start again with the live one.
        shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
        modules.select(module_names::kSceneMakeup, "");
        modules.unloadAll();
        shell::startGame();
        step();
        map_test::recorders() = map_test::Recorders{};
        G::characterId = girl;
        G::firstToMakeup = firstVisit;
        openAgain();
    }

    // Opens the station again with whatever face G::MakeupLayer carries.
    void openAgain() {
        shell::SceneArgs args;
        args.characterId = G::characterId;
        args.layerMakeup = G::MakeupLayer.get();
        step();  // a scene change already asked for in this step would win
        engine::Director::instance().replaceScene(
            shell::createScene(module_names::kSceneMakeup, args));
        step();
    }

    MakeupStation* station() const {
        return scene_makeup::stationOf(engine::Director::instance().getRunningScene());
    }
    SpriteLayer* face() const { return station()->makeup.get(); }
    ToolLayer* tool(int page, int n) const {
        return dynamic_cast<ToolLayer*>(station()->bench->getTool(page, n));
    }
    ScratchLayer* part(int tag) const {
        return dynamic_cast<ScratchLayer*>(face()->getChildByTag(tag));
    }
    SpriteLayer* sprite(int tag) const {
        return dynamic_cast<SpriteLayer*>(face()->getChildByTag(tag));
    }
    static std::string scratchPicture(ScratchLayer* layer) {
        return layer && layer->scratchSprite ? layer->scratchSprite->picturePath() : "";
    }

    // Past the entry's touch block, with the bench turned to the page as a swipe does.
    void settle() { advance(2.1); }
    void turnTo(int page) {
        BenchLayer* bench = station()->bench;
        const int previous = bench->currentPage;
        bench->currentPage = page;
        bench->scrollView->setContentOffset(
            engine::Vec2(-(page - 1) * bench->getContentSize().width, 0));
        if (bench->onPagingDone) bench->onPagingDone(bench, page, previous);
        step();
    }

    static engine::Vec2 worldCentre(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // A touch of the tool where it lies, released at once (a tap on a static tool).
    void touchTool(ToolLayer* t) {
        const engine::Vec2 at = worldCentre(t);
        t->onTouch(engine::TouchPhase::Began, at.x, at.y);
        step();
        t->onTouch(engine::TouchPhase::Ended, at.x, at.y);
        step(15);
    }

    // Lifts the tool, brings its tip over the target (world) and rubs it to and fro.
    void strokeOver(ToolLayer* t, const engine::Vec2& target) {
        engine::Vec2 finger = worldCentre(t);
        t->onTouch(engine::TouchPhase::Began, finger.x, finger.y);
        step(15);
        for (int i = 0; i < 4; ++i) {
            t->onTouch(engine::TouchPhase::Moved, finger.x, finger.y);
            const engine::Vec2 tip = t->toolPoint.value_or(finger);
            finger = finger + (target - tip);
            step();
        }
        for (int dx = -60; dx <= 60; dx += 6) {
            t->onTouch(engine::TouchPhase::Moved, finger.x + dx, finger.y);
            step();
        }
        t->onTouch(engine::TouchPhase::Ended, finger.x, finger.y);
        step(15);
    }

    // Taps the sidebar's item with the tag once the sidebar has slid in and scrolled.
    void tapItem(int tag) {
        advance(0.5);
        engine::Node* item = station()->sidebar->container->getChildByTag(tag);
        ASSERT_NE(item, nullptr) << "no sidebar item " << tag;
        // Scrolled to the middle of the view, where a tap reaches it.
        Sidebar* sidebar = station()->sidebar;
        sidebar->scrollView->setContentOffset(
            engine::Vec2(0, sidebar->viewSize().height / 2 - item->getPositionY()));
        step();
        tap(worldCentre(item));
        step();
    }

    static void clearAudioCalls() { engine::AudioEngine::instance().clearCalls(); }

    // The shares logged at the ends of strokes, in order.
    std::vector<double> shares() {
        std::vector<double> out;
        for (const std::string& line : logLines()) {
            double share = 0;
            if (std::sscanf(line.c_str(), "%lf transparent of scratch layer", &share) == 1 &&
                line.find("transparent of scratch layer") != std::string::npos)
                out.push_back(share);
        }
        return out;
    }
};

}  // namespace makeup_test
