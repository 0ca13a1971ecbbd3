#pragma once
// The partner girl's wardrobe running live on the map's fixture: the loading scene and
// the show are recorded, so a test reads what the wardrobe hands on. Helpers open the
// wardrobe for a partner, pick items and read the partner model layer.

#include <string>

#include "../figure/FigureFixture.h"
#include "core/ModuleNames.h"
#include "engine/ParticleSystem.h"
#include "kit/DressBench.h"
#include "kit/Sidebar.h"
#include "layers/MenuLayer.h"
#include "scenes/wardrobe/GarmentEffects.h"
#include "scenes/wardrobe/WardrobeLayer.h"
#include "scenes/wardrobe/WomanWardrobe.h"

namespace wardrobe_test {

using figure_test::kDevices;
using map_test::Device;
using map_test::kAndroid;
using map_test::kIpad;
using map_test::kIphone4;
using map_test::kIphone5;
using partner_wardrobe::WardrobeLayer;
namespace woman = scene_dress_woman;

// Garment tags in bench order.
constexpr int kLongTag = 11, kShortTag = 12, kCapeTag = 13, kShoesTag = 14, kHeadTag = 15,
              kNeckTag = 16, kAccessoryTag = 17, kHandTag = 18;

class WardrobeTest : public figure_test::FigureTest {
  public:
    static WardrobeLayer* wardrobe() { return partner_wardrobe::runningWardrobe(); }

  protected:
    void start(const Device& device = kIphone5) { startAs(device); }

    // Makes the wardrobe through its module, as the loading scene does, and runs it.
    WardrobeLayer* open(int partnerId = 1) {
        G::partnerId = partnerId;
        engine::Director::instance().replaceScene(shell::createScene(woman::kModule));
        step();
        if (!wardrobe()) ADD_FAILURE() << "no wardrobe runs";
        return wardrobe();
    }

    static engine::Node* child(int tag) { return wardrobe()->model()->getChildByTag(tag); }
    static bool shown(int tag) { return child(tag) && child(tag)->isVisible(); }
    static int zOf(int tag) { return child(tag)->getLocalZOrder(); }
    static std::string worn(int tag) { return pictureOf(wardrobe()->model(), tag); }
    static std::string garment(const char* key, int id) {
        return "images/dresswoman/clothes_layer/" + std::string(key) + "/" + std::to_string(id) +
               ".png";
    }

    // Picks an item of a category as a tap on the sidebar does, and lets it land.
    void pick(int bench, int id, bool land = true) {
        wardrobe()->itemPicked(bench, id, 300, 500);
        if (land) advance(0.6);
    }

    // Leaves the opening behind: touches are taken again.
    void pastEntry() { advance(2.1); }

    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

}  // namespace wardrobe_test
