#pragma once
// The map's fixture with the live model builder in place of its recorder: the game
// started as one device with the generated resources, the loading scene and the
// stations' scenes still recorded. Helpers build the girl and read her children.

#include <string>
#include <vector>

#include "../map/MapFixture.h"
#include "layers/SpriteLayer.h"
#include "scenes/dressing/ModelBuilder.h"

namespace figure_test {

using map_test::Device;
using map_test::kAndroid;
using map_test::kIpad;
using map_test::kIphone4;
using map_test::kIphone5;

inline const Device kDevices[] = {kIphone4, kIphone5, kIpad, kAndroid};

class FigureTest : public map_test::MapTest {
  protected:
    // Starts as the device with the live model builder.
    void startLive(const Device& device) {
        startAs(device);
        shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
        ASSERT_FALSE(modules.isLoaded(model_builder::kModule));
        modules.select(model_builder::kModule, "");
    }

    // A new model layer with the girl built in it, kept by the test.
    engine::RefPtr<SpriteLayer> buildGirl(int characterId) {
        G::characterId = characterId;
        engine::RefPtr<SpriteLayer> model(SpriteLayer::create());
        model_builder::createModelLayer(model.get());
        return model;
    }

    // The picture a child layer shows, or "" when it shows none.
    static std::string pictureOf(engine::Node* parent, int tag) {
        auto* layer = dynamic_cast<SpriteLayer*>(parent->getChildByTag(tag));
        return layer && layer->getSprite() ? layer->getSprite()->picturePath() : "";
    }

    // The bottom-left corner of a child's unscaled box in its parent.
    static engine::Vec2 cornerOf(engine::Node* child) {
        const engine::Size& size = child->getContentSize();
        return {child->getPositionX() - size.width / 2, child->getPositionY() - size.height / 2};
    }
};

}  // namespace figure_test
