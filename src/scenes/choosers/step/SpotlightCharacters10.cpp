// The spotlight girl chooser `scene_characters10`: one girl at a time under the stars,
// the effect "lizi" coming on with her; the plate chooses her and leads to the map.
// Its earlier copy, variant "scene_charcters10-1", has arrows without a pause between
// taps and no effect. Play never reaches either; they stand in for the window chooser
// `scene_characters14` when that module's variant "scene_characters10" is selected.

#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/step/Spotlight.h"

namespace spotlight {

namespace {

ModelFiles girlModel(int n) {
    const std::string name = "mainchoose" + std::to_string(11 * n);
    const std::string stem = "images/animation/choose/" + name + "/" + name;
    return {name, stem + "0.png", stem + "0.plist", stem + ".ExportJson"};
}

SpotlightLook makeCharacters10Look() {
    SpotlightLook look;
    look.background = {"images/selection/background/1_iphone4.png",
                       "images/selection/background/1_iphone5.png",
                       "images/selection/background/1_ipad.png"};
    // The decoration, placed from the stage record.
    StagePicture decoration;
    decoration.tag = 32025;
    decoration.z = 800;
    decoration.picture = {"images/selection/others/1_iphone5.png",
                          "images/selection/others/1_ipad.png"};
    decoration.table = "selection";
    decoration.index = 3;
    decoration.dx = {0, -140, -200};
    decoration.dy = {0, 50, 50};
    decoration.shownAt = 1.0;
    look.pictures = {decoration};
    look.particles = {{"particles/starlight.plist", {836, 1000, 900}}};
    look.effect = true;

    look.models = {girlModel(1), girlModel(2), girlModel(3), girlModel(4)};
    look.modelX = {330, 330, 390};
    look.modelY = {ByDevice{600, 530, 480}, {600, 390, 370}, {600, 510, 480}, {600, 440, 420}};
    look.modelScale = {1, 1.1, 1.03};
    look.visibleWhenBuilt = {false, false, false, false};
    look.reveal = Reveal::FadeWithEffect;

    look.scaleModel = {1, 1, 0.9};
    look.rightArrow = {{500, 540, 620}, {560, 460, 520}};
    look.leftArrow = {{80, 40, 80}, {560, 460, 520}};
    look.clickInterval = 1;
    look.plate = {{220, 220, 280}, {540, 455, 515}};
    look.plateGroup = "brand";
    look.swipeThreshold = 50;

    look.revealAt = 1.0;
    look.plateShownAt = 1.0;
    look.effectShownAt = 0.8;

    look.voices = {"sfx/charactor/c1.mp3", "sfx/charactor/c2.mp3", "sfx/charactor/c3.mp3",
                   "sfx/charactor/c4.mp3"};
    look.openingVoice = "sfx/charactor/1.mp3";
    look.openingVoiceAt = 0.5;
    look.music = "sfx/bgs/dressup.mp3";

    look.confirmScale = {1, 1.1, 1};
    look.chosen = Chosen::Character;
    look.logsChoice = false;
    look.nextScene = module_names::kSceneMap;
    look.adType = "";
    return look;
}

const SpotlightLook& earlierLook() {
    static const SpotlightLook look = [] {
        SpotlightLook look = characters10Look();
        look.clickInterval = 0;
        look.effect = false;
        look.reveal = Reveal::Fade;
        return look;
    }();
    return look;
}

const bool registered =
    shell::registerScene(module_names::kSceneCharacters10,
                         [](const shell::SceneArgs&) { return createScene(characters10Look()); });

const bool earlierRegistered =
    shell::registerScene(module_names::kSceneCharacters10,
                         [](const shell::SceneArgs&) { return createScene(earlierLook()); },
                         {module_names::kSceneCharcters10Earlier, 0});

// Selected in place of the window chooser, it makes the spotlight by its own name, so
// its own variant applies.
const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters14,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters10); },
    {module_names::kSceneCharacters10, 0});

}  // namespace

const SpotlightLook& characters10Look() {
    static const SpotlightLook look = makeCharacters10Look();
    return look;
}

}  // namespace spotlight
