#pragma once
// The show played on its own: the game started as one device with the live model
// builder and the live show, the loading scene and the other stations recorded.
// Helpers run a visit and read its nodes.

#include <string>

#include "../figure/FigureFixture.h"
#include "engine/Inspect.h"
#include "scenes/show/ShowScene.h"

namespace show_test {

using figure_test::kAndroid;
using figure_test::kDevices;
using figure_test::kIpad;
using figure_test::kIphone4;
using figure_test::kIphone5;
using map_test::Device;

class ShowTest : public figure_test::FigureTest {
  protected:
    // Starts as the device with the live builder and show: the start-up finds no
    // show (its recorder would be loaded), and the first visit loads the live one.
    void startShow(const Device& device) {
        startAs(device, true, {module_names::kSceneShow});
        shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
        modules.select(model_builder::kModule, "");
        modules.select(module_names::kSceneShow, "");
        clearLog();
    }

    // Makes a show through its module, as the loading scene does, and runs it entered.
    show::ShowLayer* visit() {
        engine::Director::instance().replaceScene(shell::createScene(module_names::kSceneShow));
        step();
        return show();
    }
    show::ShowLayer* show() const {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<show::ShowLayer*>(scene->getChildren().front());
    }
    const show::ShowLook& look() const { return show::showLook(); }

    engine::Node* rootChild(int tag) const { return show() ? show()->getChildByTag(tag) : nullptr; }
    engine::Node* stageChild(int tag) const {
        return show() && show()->stageLayer() ? show()->stageLayer()->getChildByTag(tag) : nullptr;
    }
    ButtonLayer* button(int tag) const { return dynamic_cast<ButtonLayer*>(rootChild(tag)); }
    static std::string buttonPicture(ButtonLayer* b) {
        return b && b->getSprite() ? b->getSprite()->picturePath() : "";
    }
    // A world point on the figure's body: its box's middle, a little below the centre.
    static engine::Vec2 onBody(engine::Node* figure) {
        const engine::Rect box = figure->boundingBoxInWorld();
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height * 0.45};
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Rect box = node->boundingBoxInWorld();
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    }
};

}  // namespace show_test
