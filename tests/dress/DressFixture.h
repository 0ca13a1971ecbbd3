#pragma once
// The dressing station running live, with the live model builder, on the map's
// fixture: the loading scene and the show are still recorded, so a test reads what the
// station hands on. Helpers open the station, pick items and read the girl.

#include <string>

#include "../figure/FigureFixture.h"
#include "core/ModuleNames.h"
#include "engine/ParticleSystem.h"
#include "kit/DressBench.h"
#include "kit/Sidebar.h"
#include "layers/MenuLayer.h"
#include "scenes/figure/Wardrobe.h"
#include "scenes/wardrobe/DressStation.h"
#include "scenes/wardrobe/GarmentEffects.h"

namespace dress_test {

using figure_test::kDevices;
using map_test::Device;
using map_test::kIpad;
using map_test::kIphone4;
using map_test::kIphone5;

// Garment tags by name.
constexpr int kShort = 11, kLong = 12, kCapeTag = 13, kHeadTag = 14, kEarTag = 15;
constexpr int kBraceletTag = 17, kHairTag = 31, kBackPiece = 39;

class DressTest : public figure_test::FigureTest {
  public:
    static scene_dress::DressLayer* station() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<scene_dress::DressLayer*>(child)) return layer;
        return nullptr;
    }

  protected:
    // Starts as the device with the live station and builder.
    void startStation(const Device& device = kIphone5) {
        startAs(device, true, {}, {scene_dress::kModule});
        shell::ModuleRegistry::instance().select(model_builder::kModule, "");
    }

    // Makes the station through its module, as the loading scene does, and runs it.
    scene_dress::DressLayer* open(int characterId = 1, engine::Node* makeup = nullptr,
                                  engine::Node* model = nullptr) {
        shell::SceneArgs args;
        args.characterId = characterId;
        args.layerMakeup = makeup;
        args.layerModel = model;
        G::characterId = characterId;
        engine::Director::instance().replaceScene(shell::createScene(scene_dress::kModule, args));
        step();
        if (!station()) {
            engine::Scene* running = engine::Director::instance().getRunningScene();
            ADD_FAILURE() << "running: " << (running ? running->getModuleName() : "none")
                          << " children " << (running ? running->getChildrenCount() : 0);
        }
        return station();
    }

    static engine::Node* child(int tag) { return station()->model()->getChildByTag(tag); }
    static bool shown(int tag) { return child(tag) && child(tag)->isVisible(); }
    static int zOf(int tag) { return child(tag)->getLocalZOrder(); }
    static std::string worn(int tag) { return pictureOf(station()->model(), tag); }

    // Picks an item of a category as a tap on the sidebar does, and lets it settle.
    void pick(int bench, int id, bool settle = true) {
        station()->itemPicked(bench, id, 300, 500);
        if (settle) advance(0.6);
    }

    // Leaves the opening's timeline behind: touches are taken again.
    void pastEntry() { advance(2.1); }

    // The world centre of a node.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // The sidebar's item with the tag (the no-dress item shares tag 7 with item 7:
    // `last` takes the one added last).
    static Layer* sidebarItem(int tag, bool last = false) {
        Layer* found = nullptr;
        for (engine::Node* node : station()->sidebar()->container->getChildren())
            if (node->getTag() == tag) {
                found = dynamic_cast<Layer*>(node);
                if (!last) return found;
            }
        return found;
    }
};

}  // namespace dress_test
