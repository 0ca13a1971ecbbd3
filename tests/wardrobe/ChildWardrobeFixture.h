#pragma once
// The child partner's wardrobe running live on the map's fixture, as the partner girl's
// wardrobe tests run hers: open it for a partner, pick, and read the model layer.

#include <string>

#include "WardrobeFixture.h"
#include "scenes/wardrobe/ChildWardrobe.h"

namespace wardrobe_test {

namespace child = scene_dress_child;

// Garment tags in bench order.
constexpr int kChildTop = 11, kChildBottom = 12, kChildDress = 13, kChildCape = 14, kChildTail = 15,
              kChildHead = 16, kChildNeck = 17, kChildGloves = 18, kChildHand = 19;

class ChildWardrobeTest : public WardrobeTest {
  protected:
    // Makes the child's wardrobe through its module, as the loading scene does.
    WardrobeLayer* openChild(int partnerId = 1) {
        G::partnerId = partnerId;
        engine::Director::instance().replaceScene(shell::createScene(child::kModule));
        step();
        if (!wardrobe() || wardrobe()->look().name != child::kModule)
            ADD_FAILURE() << "no child wardrobe runs";
        return wardrobe();
    }

    static std::string childGarment(const char* key, int id) {
        return "images/dresschild/clothes_layer/" + std::string(key) + "/" + std::to_string(id) +
               ".png";
    }
};

}  // namespace wardrobe_test
