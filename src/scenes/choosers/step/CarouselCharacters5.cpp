// The girl carousel `scene_characters5`: the partner carousel with the four girls; the
// plate chooses the girl in front and leads to the map. Play never reaches it; it
// stands in for the window chooser `scene_characters14` when that module's variant
// "scene_characters5" is selected.

#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/step/Carousel.h"

namespace carousel {

namespace {

const CarouselLook& girlCarouselLook() {
    static const CarouselLook look = [] {
        CarouselLook look = partnerCarouselLook();
        look.background = {"images/selection/background/1_iphone4.png",
                           "images/selection/background/1_iphone5.png",
                           "images/selection/background/1_ipad.png"};
        look.pictureFormat = "images/selection/characters/%d.png";
        look.voiceFormat = "sfx/charactor/c%d.mp3";
        look.openingEffects = {{0.5, "sfx/charactor/1.mp3"}};
        look.music = "sfx/bgs/dressup.mp3";
        look.a = 160;
        look.b = 65;
        look.rx = 40;
        look.ry = {90, 90, 100};
        look.stepDelay = 0.006;
        look.right.y = 480;
        look.left.y = 480;
        look.plateX = {265, 265, 300};
        look.plateY = 500;
        look.plateGroup = "brand";
        look.chosen = Chosen::Character;
        look.logsChoice = false;
        look.nextScene = module_names::kSceneMap;
        look.nextArgument = NextArgument::CharacterId;
        return look;
    }();
    return look;
}

const bool registered =
    shell::registerScene(module_names::kSceneCharacters5,
                         [](const shell::SceneArgs&) { return createScene(girlCarouselLook()); });

// Selected in place of the window chooser, it makes the carousel by its own name.
const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters14,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters5); },
    {module_names::kSceneCharacters5, 0});

}  // namespace

}  // namespace carousel
