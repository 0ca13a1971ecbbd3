#pragma once
// The second male partner's wardrobe running live on the map's fixture: open it for a
// partner with create's argument, pick, and read the model layer.

#include <optional>
#include <string>

#include "WardrobeFixture.h"
#include "scenes/wardrobe/LadybroWardrobe.h"

namespace wardrobe_test {

namespace ladybro = scene_dress_ladybro;

// Garment tags in bench order.
constexpr int kBroTop = 11, kBroBottom = 12, kBroShoes = 13, kBroNecklace = 14, kBroHat = 15,
              kBroGlasses = 16, kBroHand = 17, kBroAccessory = 18;

class LadybroTest : public WardrobeTest {
  protected:
    // Makes the second man's wardrobe through its module, as the loading scene does.
    WardrobeLayer* openBro(int partnerId, std::optional<int> argument = 1) {
        G::partnerId = partnerId;
        shell::SceneArgs args;
        args.characterId = argument;
        engine::Director::instance().replaceScene(shell::createScene(ladybro::kModule, args));
        step();
        if (!wardrobe() || wardrobe()->look().name != ladybro::kModule)
            ADD_FAILURE() << "no second man's wardrobe runs";
        return wardrobe();
    }

    // Leaves the wardrobe for an empty scene and lets the frame end.
    void leaveForEmptyScene() {
        engine::Director::instance().replaceScene(engine::Scene::create());
        step(2);
    }

    static std::string broGarment(const std::string& key, int id) {
        return "images/dressman/clothes_layer/" + key + "/" + std::to_string(id) + ".png";
    }
};

}  // namespace wardrobe_test
