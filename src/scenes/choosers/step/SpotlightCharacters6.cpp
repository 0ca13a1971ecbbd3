// The light-beam spotlight chooser `scene_characters6`: four beams swing over the
// stage, a girl stands in their light from the start and the plate answers from the
// first frame. Play never reaches it; it stands in for the window chooser
// `scene_characters14` when that module's variant "scene_characters6" is selected.

#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/step/Spotlight.h"

namespace spotlight {

namespace {

ModelFiles beamGirl(const std::string& name) {
    const std::string stem = "images/animation/choose/" + name + "/" + name;
    return {name, stem + "0.png", stem + "0.plist", stem + ".ExportJson"};
}

const SpotlightLook& beamsLook() {
    static const SpotlightLook look = [] {
        SpotlightLook look = characters10Look();
        look.background = {"images/background/7_iphone4.png", "images/background/7_iphone5.png",
                           "images/background/7_ipad.png"};
        // Beams 1 and 3, and 2 and 4, share their places on the iPhone 4 class.
        const char* const wide = "images/background/others/light5.png";
        const char* const narrow = "images/background/others/light6.png";
        look.beams = {
            {877815, wide, {{0, 60, 110}, {0, 410, 320}}, 0.8, 5},
            {877816, wide, {{65, 440, 490}, {330, 430, 340}}, 0.8, 6},
            {877817, narrow, {{0, 220, 270}, {0, 440, 350}}, 0.8, 7},
            {877818, narrow, {{65, 340, 390}, {330, 450, 360}}, 0.8, 8},
        };
        look.pictures.clear();
        look.particles = {{"particles/starlight.plist", {836, 1000, 900}},
                          {"particles/littlestar.plist", {836, 100, 100}}};
        look.effect = false;

        look.models = {beamGirl("daipeione"), beamGirl("dapeitwo"), beamGirl("dapeithree"),
                       beamGirl("dapeifour")};
        look.modelX = {330, 330, 390};
        look.modelY.fill({600, 600, 540});
        look.modelScale = {1, 1, 0.9};
        look.reveal = Reveal::Instant;
        look.revealFirstOnEntering = true;
        look.revealAt.reset();

        look.rightArrow = {{500, 500, 620}, {560, 560, 520}};
        look.leftArrow = {{80, 80, 80}, {560, 560, 520}};
        look.clickInterval = 0;
        look.plate = {{220, 220, 280}, {540, 555, 515}};
        look.plateShownAt.reset();
        look.swipeThreshold = 0;
        return look;
    }();
    return look;
}

const bool registered =
    shell::registerScene(module_names::kSceneCharacters6,
                         [](const shell::SceneArgs&) { return createScene(beamsLook()); });

const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters14,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters6); },
    {module_names::kSceneCharacters6, 0});

}  // namespace

}  // namespace spotlight
