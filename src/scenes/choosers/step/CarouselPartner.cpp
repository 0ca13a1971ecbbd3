// The carousel partner choice `scene_selection`: the four partners on a carousel; the
// plate chooses the one in front and leads, without an ad, to the man's wardrobe. Play
// never reaches it; it stands in for the partner choice `scene_characters8` when that
// module's variant "scene_selection" is selected.

#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/step/Carousel.h"

namespace carousel {

namespace {

CarouselLook makePartnerCarouselLook() {
    CarouselLook look;
    look.background = {"images/selection/background1/1_iphone4.png",
                       "images/selection/background1/1_iphone5.png",
                       "images/selection/background1/1_ipad.png"};
    look.scaleModel = {640.0 / 768, 1, 0.9};
    look.pictureFormat = "images/selection/model1/%d.png";
    look.pictureTouch = -1;

    look.voiceFormat = "sfx/baby/b%d.mp3";
    look.music = "sfx/bgs/girlbedroom.mp3";
    look.openingEffects = {{0.5, "sfx/baby/1.mp3"}};

    look.a = 150;
    look.b = 50;
    look.rx = 130;
    look.ry = {90, 90, 50};
    look.shift = {0, 40, 80};
    look.down = {-60, 0, 0};
    look.stepDelay = 0.005;

    look.right = {{440, 480, 560}, 460, 5, Turn::BringRight};
    look.left = {{20, 20, 20}, 460, 6, Turn::BringLeft};
    look.plateX = {220, 250, 300};
    look.plateY = 460;
    look.plateGroup = "brand1";
    look.platePulse = true;
    look.swipe = true;
    look.automaticTurn = false;

    look.confirmShow = ConfirmShow::FadePlateGrowPicture;
    look.chosenPictureScale = {1.1, 1.2, 1.2};
    look.chosen = Chosen::Partner;
    look.logsChoice = true;
    look.leaveDelay = 0.5;
    look.nextScene = module_names::kSceneDressMan;
    look.nextArgument = NextArgument::PartnerId;
    return look;
}

const bool registered = shell::registerScene(
    module_names::kSceneSelection,
    [](const shell::SceneArgs&) { return createScene(partnerCarouselLook()); });

// Selected in place of the partner choice, it makes the carousel by its own name.
const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters8,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneSelection); },
    {module_names::kSceneSelection, 0});

}  // namespace

const CarouselLook& partnerCarouselLook() {
    static const CarouselLook look = makePartnerCarouselLook();
    return look;
}

}  // namespace carousel
