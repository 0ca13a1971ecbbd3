// The list chooser for the girl, `scene_characters9`: the partner choice's list with
// the girls, a resting side panel, an animated background, a plate that grows before
// it pulses, and a confirm that lets the carried makeup layer go and opens the map
// without an ad. Play never reaches it; it stands in for the window chooser
// `scene_characters14` when that module's variant "scene_characters9" is selected.

#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/list/ListChooser.h"

namespace {

using list_chooser::ByDevice;
using list_chooser::ListChooserLook;

// The partner choice's look with the girl's differences.
ListChooserLook makeGirlLook() {
    ListChooserLook look = list_chooser::partnerChoiceLook();
    look.chosen = list_chooser::Chosen::Character;
    look.voiceFormat = "sfx/charactor/c%d.mp3";
    look.openingEffect = "sfx/charactor/1.mp3";
    look.music = "sfx/bgs/dressup.mp3";

    look.background = {"images/selections/background/1_iphone4.png",
                       "images/selections/background/1_iphone5.png",
                       "images/selections/background/1_ipad.png"};
    look.panelRecord = []() -> const data::Table& {
        return database::images["selections"]["man_bar"][1];
    };
    look.panelDx = {20, 20, 0};
    look.panelDy = {100, 100, 100};
    look.panelSlide = 0;  // it rests where it is built
    look.plateRecord = []() -> const data::Table& {
        return database::images["selections"]["choose_button"];
    };
    look.plateDx = {0, 60, 50};
    look.plateZ = 49;

    look.buttonPicture = "images/selections/di.png";
    look.buttonZ = 103;
    look.buttonScale = 1;
    look.buttonX = {430, 430, 555};
    look.buttonY = {ByDevice{860, 830, 750}, {590, 585, 510}, {305, 335, 265}, {30, 100, 25}};

    look.thumbnail = {"images/animation/mainmodel/mainchoose%d/mainchoose%d", "mainchoose%d"};
    look.thumbnailZ = 65;
    look.thumbnailX = {770, 770, 900};
    look.thumbnailY = {ByDevice{980, 960, 860}, {740, 720, 620}, {500, 480, 380}, {260, 240, 140}};
    look.preview = {"images/animation/mainmodel/mainmodel%d/mainmodel%d", "mainmodel%d"};
    look.previewPlace = {{180, 180, 220}, {568, 525, 450}};
    look.previewScale = 1;
    look.backgroundAnimation = ListChooserLook::BackgroundAnimation{
        "images/animation/bg_selections/bg_selections0.png",
        "images/animation/bg_selections/bg_selections0.plist",
        "images/animation/bg_selections/bg_selections.ExportJson",
        "bg_selections",
        {{276, 276, 384}, {568, 568, 460}}};

    look.thumbnailsSlideAt = 0.5;
    look.touchBackAt = 2.5;
    look.respondersAt = 3;
    look.previewAt = 2.8;
    look.previewFadeSeconds = 1;
    look.plateGrow = ListChooserLook::PlateGrow{2.8, 1, 1.0};
    look.pulseAt = 3;
    look.pulse = {0.9, 1.0, 1.1, 1.0};

    look.releasesMakeupLayer = true;
    look.nextScene = module_names::kSceneMap;
    look.adType = "";
    return look;
}

const ListChooserLook& girlLook() {
    static const ListChooserLook look = makeGirlLook();
    return look;
}

const bool registered = shell::registerScene(
    module_names::kSceneCharacters9,
    [](const shell::SceneArgs&) { return list_chooser::createScene(girlLook()); });

// Selected in place of the window chooser, it makes the list chooser by its own name.
const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters14,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters9); },
    {module_names::kSceneCharacters9, 0});

}  // namespace
