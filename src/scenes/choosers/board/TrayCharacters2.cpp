// The four-girl tray chooser `scene_characters2`: grey girls behind, the girl in front
// greeting and written to G::characterId as she comes to the front, one pulsing name
// plate whose press chooses her and leads to the map with an interstitial. Also the
// variant "tray" of `scene_characters14`, for a build that puts it between home and map.

#include <string>

#include "core/ModuleNames.h"
#include "scenes/choosers/board/TrayModule.h"

namespace {

using tray::PerDevice;
using V = engine::Vec2;

tray::TrayGirl girl(int id, const char* voice) {
    const std::string n = std::to_string(id);
    tray::TrayGirl g;
    g.id = id;
    g.picture = "images/selection/model/" + n + ".png";
    g.plate = "images/selection/brand/" + n + ".png";
    g.voice = voice;
    return g;
}

tray::TrayConfig makeConfig() {
    tray::TrayConfig c;
    c.numbers.items = 4;
    c.numbers.middleItem = 3;
    c.numbers.depthAtMiddle = 500;
    c.numbers.minScale = 0.6;
    c.numbers.maxScale = 0.7;
    c.numbers.translationOffset = 0;
    c.numbers.translationMarks = {-150, 0, 150, 300};
    c.numbers.lowestTranslation = -180;
    c.numbers.highestTranslation = 330;
    c.numbers.dragScale = 0.085;
    c.girls = {girl(2, "sfx/home/c2.mp3"), girl(1, "sfx/home/c3.mp3"), girl(3, "sfx/home/c1.mp3"),
               girl(4, "sfx/home/c4.mp3")};
    c.itemSize = {463, 853};
    c.itemHeightShare = 4.0 / 9.0;

    c.behind = tray::BehindLook::Tinted;
    c.greetsWhileBrowsing = true;
    c.delayedFirstGreeter = 3;
    c.firstGreetingDelay = 3.5;

    c.plate = tray::PlateKind::OnePulsingButton;
    c.platePlace = PerDevice<V>{V(240, 450), V(240, 500), V(305, 450)};
    c.plateLayoutScale = 0.9;
    c.firstPlate = "images/selection/brand/3.png";

    c.choice.target = module_names::kSceneMap;
    c.choice.preloadList = "map";
    c.choice.adType = "TP";
    c.choice.delay = 1.0;
    c.choice.chosenScale = PerDevice<double>{1.1, 1.2, 1.2};

    c.background = PerDevice<std::string>{"images/selection/background/1_iphone4.png",
                                          "images/selection/background/2_iphone5.png",
                                          "images/selection/background/1_ipad.png"};
    tray::TrayPicture light;
    light.image = "images/1.png";
    light.at = PerDevice<V>{V(8, -333), V(8, -313), V(72, -333)};
    c.light = light;
    c.lightSize = {646, 1596};

    c.music = "sfx/bgs/1.mp3";
    c.openingVoice = "sfx/charactor/1.mp3";
    c.stopEffectsOnEnter = true;
    c.hideBannerOnEnter = true;
    c.homeButton = true;
    c.clearDefaultTouchSound = true;
    c.trayLayerTag = 20;
    return c;
}

const tray::TrayConfig kConfig = makeConfig();

const bool registered = [] {
    tray::registerTrayModule(kConfig, module_names::kSceneCharacters2);
    shell::ModuleOptions tray;
    tray.variant = "tray";
    return tray::registerTrayModule(kConfig, module_names::kSceneCharacters14, tray);
}();

}  // namespace
