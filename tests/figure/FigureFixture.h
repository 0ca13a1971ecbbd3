#pragma once
// The map's fixture with the live model builder in place of its recorder: the game
// started as one device with the generated resources, the loading scene and the
// stations' scenes still recorded. Helpers build the girl and read her children.

#include <string>
#include <vector>

#include "../map/MapFixture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "layers/ScratchLayer.h"
#include "layers/SpriteLayer.h"
#include "scenes/figure/ModelBuilder.h"
#include "scenes/makeup/MakeupLayer.h"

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

    // Runs the deferred releases now, as the end of a frame does.
    static void drain() { engine::AutoreleasePool::instance().drain(); }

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

// Stand-in stations: a running scene whose root holds the station's model, and the
// makeup station's road with the face.
class StationTest : public FigureTest {
  protected:
    struct Station {
        engine::Scene* scene = nullptr;
        Layer* model = nullptr;
    };

    Station openStation() {
        Station s;
        s.scene = engine::Scene::create();
        Layer* root = Layer::create();
        s.model = Layer::create();
        root->addChild(s.model);
        s.scene->addChild(root);
        engine::Director::instance().replaceScene(s.scene);
        return s;
    }

    // The first opening: the face built at creation, its scratch layers on entering.
    SpriteLayer* firstBuild(Station& s) {
        SpriteLayer* makeup = makeup_layer::buildMakeupLayer(s.model);
        step();
        small = engine::Sprite::create("menu/other/dot-small.png");
        medium = engine::Sprite::create("menu/other/dot-medium.png");
        makeup_layer::addFaceScratchLayers(makeup, small.get(), medium.get());
        return makeup;
    }

    // Leaves the running scene for an empty one and lets the frame end.
    void leaveStation() {
        engine::Director::instance().replaceScene(engine::Scene::create());
        step(2);
    }

    static ScratchLayer* scratch(engine::Node* makeup, int tag) {
        return dynamic_cast<ScratchLayer*>(makeup->getChildByTag(tag));
    }

    // A dab of paint in the middle of a scratch layer's render texture.
    static void paint(ScratchLayer* layer) {
        engine::RefPtr<engine::Sprite> dab(engine::Sprite::create("menu/other/dot-medium.png"));
        dab->setPosition(layer->getContentSize().width / 2, layer->getContentSize().height / 2);
        layer->renderTexture->begin();
        layer->renderTexture->drawNode(dab.get());
        layer->renderTexture->end();
    }

    engine::RefPtr<engine::Sprite> small, medium;
};

}  // namespace figure_test
