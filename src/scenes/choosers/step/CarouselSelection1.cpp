// The earlier partner carousel, variant "scene_selection1" of `scene_selection`: a
// circle turning by itself every 1.5 s until an arrow or the plate is touched, arrows
// the other way round, no pulse and no swipe; the plate's choice goes in the girl's
// global and leads to the second man's wardrobe, always made with 1.

#include <any>

#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/SceneModule.h"
#include "scenes/choosers/step/Carousel.h"

namespace carousel {

namespace {

const CarouselLook& earlierPartnerCarouselLook() {
    static const CarouselLook look = [] {
        CarouselLook look = partnerCarouselLook();
        look.background = {"images/selection/background/1_iphone4.png",
                           "images/selection/background/1_iphone5.png",
                           "images/selection/background/1_ipad.png"};
        look.scaleModel = {640.0 / 768, 1, 1};
        look.pictureTouch = 10;  // taken, and nothing happens
        look.openingEffects = {{0.5, "sfx/baby/1.mp3"}, {3, "sfx/baby/b1.mp3"}};
        look.music = "sfx/baby/2.mp3";
        look.a = 100;
        look.b = 100;
        look.rx = 100;
        look.ry = {50, 150, 100};
        look.stepDelay = 0.01;
        look.right.record = 6;
        look.right.turn = Turn::BringLeft;
        look.left = {{100, 60, 140}, 460, 5, Turn::BringRight};
        look.plateX = {220, 220, 300};
        look.plateY = 440;
        look.platePulse = false;
        look.swipe = false;
        look.automaticTurn = true;
        look.confirmShow = ConfirmShow::BouncePlate;
        look.chosen = Chosen::Character;
        look.logsChoice = false;
        look.leaveDelay = 1.0;
        look.nextScene = module_names::kSceneDressLadybro;
        // The wardrobe reads its own argument, the visibility flag, as the character
        // number: 1 shows the glasses.
        look.nextArgument = NextArgument::CharacterId;
        look.nextArgumentValue = 1;
        return look;
    }();
    return look;
}

engine::Scene* create(const shell::SceneArgs&) {
    return createScene(earlierPartnerCarouselLook());
}

const bool registered = shell::registerModule(module_names::kSceneSelection,
                                              [] {
                                                  // Its second layout table (which it reads nothing
                                                  // of) and the map's module.
                                                  shell::ModuleRegistry& modules =
                                                      shell::ModuleRegistry::instance();
                                                  modules.load(module_names::kDatabaseSelect1);
                                                  modules.load(module_names::kSceneMap);
                                                  return std::any(shell::SceneModule{&create});
                                              },
                                              {module_names::kSceneSelection1, 0});

}  // namespace

}  // namespace carousel
