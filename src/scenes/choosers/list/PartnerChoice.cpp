// The partner choice `scene_characters8`: the list chooser for the partner girl. The
// side panel slides in, the four partners slide in over it one by one; a choice button
// sets the partner, and the plate leads, with an interstitial, to her wardrobe.

#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/list/ListChooser.h"

namespace list_chooser {

namespace {

// Also the base that the girl's chooser copies: a field which that copy does not set keeps its
// value from here or from the struct's defaults, such as the 0.5 s between thumbnails.
ListChooserLook makePartnerChoiceLook() {
    ListChooserLook look;
    look.chosen = Chosen::Partner;
    look.voiceFormat = "sfx/baby/b%d.mp3";
    look.openingEffect = "sfx/baby/1.mp3";
    look.music = "sfx/bgs/girlbedroom.mp3";

    look.background = {"images/selection1/background/1_iphone4.png",
                       "images/selection1/background/1_iphone5.png",
                       "images/selection1/background/1_ipad.png"};
    // A function rather than a stored record, so the table is read when a layer is built and not
    // when the look is made.
    look.panelRecord = []() -> const data::Table& { return database::images["selection1"][2]; };
    look.panelDx = {0, -50, 0};
    look.panelDy = {0, 110, 0};
    look.panelSlide = 250;
    look.plateRecord = []() -> const data::Table& { return database::images["selection1"][1]; };
    look.plateZ = 1000;

    look.buttonPicture = "images/selection/di.png";
    look.buttonZ = 1003;
    look.buttonScale = 0.9;
    look.buttonX = {430, 430, 558};
    // One entry for each choice, from the top down, as y grows upwards.
    look.buttonY = {ByDevice{865, 865, 765}, {530, 590, 520}, {345, 310, 270}, {160, 35, 25}};

    look.thumbnail = {"images/animation/choosepartner/partnerchoose%d/partnerchoose%d",
                      "partnerchoose%d"};
    look.thumbnailZ = 5;
    look.thumbnailX = {770, 770, 910};
    look.thumbnailY = {ByDevice{980, 980, 880}, {700, 700, 630}, {420, 420, 380}, {140, 140, 130}};
    // Both %d take the same number, so choice 2 shows "partnerchoose22" large beside its thumbnail
    // "partnerchoose2".
    look.preview = {"images/animation/choosepartner/partnerchoose%d%d/partnerchoose%d%d",
                    "partnerchoose%d%d"};
    look.previewPlace = {{240, 240, 300}, {500, 500, 480}};
    look.previewScale = 0.9;

    look.panelSlideAt = 0;
    look.thumbnailsSlideAt = 0.8;
    look.touchBackAt = 2.8;
    // Earlier than touchBackAt, so the buttons have joined but nothing reaches them until 2.8 s.
    look.respondersAt = 0.5;
    look.previewAt = 2.5;
    look.previewFadeSeconds = 0.5;
    look.pulseAt = 2.5;
    look.pulse = {1.1, 1.0, 0.9, 1.0};

    look.nextScene = module_names::kSceneDressWoman;
    look.adType = "TP";
    return look;
}

// The variable exists for its initialiser, which registers the scene at start-up; the look is not
// made until a look is first asked for.
const bool registered =
    shell::registerScene(module_names::kSceneCharacters8,
                         [](const shell::SceneArgs&) { return createScene(partnerChoiceLook()); });

}  // namespace

const ListChooserLook& partnerChoiceLook() {
    // Made once and kept until the program ends, which the layers need because they hold only a
    // reference.
    static const ListChooserLook look = makePartnerChoiceLook();
    return look;
}

}  // namespace list_chooser
