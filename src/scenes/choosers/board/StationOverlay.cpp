#include "scenes/choosers/board/StationOverlay.h"

#include <string>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "scenes/common/SceneChange.h"

namespace cards {

namespace {

constexpr int kMaskZ = -1;
constexpr int kButtonZ = 10;
constexpr int kButtonPriority = 1;
constexpr double kButtonClickInterval = 1;
constexpr int kMaskOpacity = 150;
// Half the station buttons' picture size: the places keep their centres on the marks.
constexpr double kHalfButton = 49;

struct Station {
    int tag;
    const char* picture;  // the G::menu.common record whose picture the button shows
    const char* preloadList;
    const char* module;
};

const Station kStations[] = {
    {kSpaButtonTag, "more", "spa", module_names::kSceneSpa},
    {kMakeupButtonTag, "menu", "makeup", module_names::kSceneMakeup},
    {kDressButtonTag, "close", "dress", module_names::kSceneDress},
};

// The arguments of a station, read when the loading scene asks for it: the carried
// layers are the ones in force then, not at the click.
shell::SceneArgs stationArgs(const Station& station, int girl) {
    shell::SceneArgs args;
    args.characterId = girl;
    args.fromMap = true;
    if (station.tag == kMakeupButtonTag) {
        args.layerMakeup = G::MakeupLayer.get();
    } else if (station.tag == kDressButtonTag) {
        args.layerMakeup = G::MakeupLayer.get();
        args.layerModel = G::Model.get();
        args.fromMakeup = args.layerMakeup != nullptr;
    }
    return args;
}

void goToStation(const Station& station, int girl) {
    // Every station's menu then carries the map button, though this road skipped it.
    G::version = 2;
    const std::string module = station.module;
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        station.preloadList,
        [station, girl, module] { return shell::createScene(module, stationArgs(station, girl)); },
        ""));
}

}  // namespace

StationPlaces visibleSizePlaces() {
    const double w = G::visibleSize.width;
    const double h = G::visibleSize.height;
    return {engine::Vec2(w / 2 - kHalfButton, 2 * h / 3 - kHalfButton),
            engine::Vec2(w / 3 - kHalfButton, h / 2 - kHalfButton),
            engine::Vec2(2 * w / 3 - kHalfButton, h / 2 - kHalfButton)};
}

void StationOverlay(Layer* parent, int girl, const StationPlaces& places, double growSeconds) {
    if (!parent) return;
    Layer* overlay = Layer::create();
    overlay->setPosition(0, 0);
    overlay->setAnchorPoint({0, 0});
    parent->addChild(overlay, kOverlayZ);

    const engine::Size& visible = G::visibleSize;
    engine::ColorLayer* mask =
        engine::ColorLayer::create({0, 0, 0, kMaskOpacity}, visible.width, visible.height);
    mask->setAnchorPoint({0, 0});
    mask->setPosition(0, 0);

    LayoutList buttons;
    for (size_t i = 0; i < std::size(kStations); ++i) {
        const Station& station = kStations[i];
        LayoutEntry entry = layoutEntry(ButtonLayer::kClass, places[i].x, places[i].y, kButtonZ,
                                        station.tag, kButtonPriority);
        entry.image = G::menu["common"][station.picture].text("image");
        entry.scale = 0;
        entry.attributes.minClickInterval = kButtonClickInterval;
        entry.attributes.enableOnTouchAnimation = true;
        entry.attributes.clickHandler = [station, girl](ButtonLayer*) {
            goToStation(station, girl);
        };
        buttons.push_back(std::move(entry));
    }
    overlay->layout(buttons);
    overlay->addChild(mask, kMaskZ);

    // Asked before the cards, the home and the more-games buttons: nothing beneath answers.
    parent->addToTouchResponders(overlay);
    overlay->setTouchPriority(kOverlayPriority);

    for (const Station& station : kStations)
        if (engine::Node* button = overlay->getChildByTag(station.tag))
            button->runAction(engine::ScaleTo::create(growSeconds, 1.0));
}

}  // namespace cards
