// `scene_selection2`: the single-model chooser of the four girls, whose plate leads to
// the second man's wardrobe with the chosen girl's number.

#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/step/SingleModelChooser.h"

namespace single_model {

namespace {

// The triples follow the order given for the backgrounds. Fields not set here keep the struct's
// defaults, among them the groups model1 and brand1, the arrow records 5 and 6 and the half-second
// delays.
SingleModelLook makeSelection2Look() {
    SingleModelLook look;
    look.background = {"images/selection/background/1_iphone4.png",
                       "images/selection/background/1_iphone5.png",
                       "images/selection/background/1_ipad.png"};
    look.pictureScale = {640.0 / 768, 1, 1};
    look.picture = {{90, 90, 170}, {80, 80, 68}};
    look.plate = {{220, 220, 300}, {440, 440, 440}};
    look.rightArrow = {{400, 420, 520}, {460, 460, 460}};
    look.leftArrow = {{90, 50, 130}, {460, 460, 460}};
    // Added to the plate and the arrows but not to the picture, so on the first device the plate's
    // corner lies at 440 - 60 = 380.
    look.down = {-60, 0, 0};
    look.snow = "particles/snow2-ipad.plist";
    look.snowY = {906, 1070, 970};
    look.voices = {"sfx/baby/b1.mp3", "sfx/baby/b2.mp3", "sfx/baby/b3.mp3", "sfx/baby/b4.mp3"};
    // Entry n - 1 belongs to girl n, as hair, eyebrow tool, eyebrow: confirming girl 2 records 5,
    // 2 and 1.
    look.defaults = {GirlDefaults{10, 1, 4}, GirlDefaults{5, 2, 1}, GirlDefaults{1, 3, 4},
                     GirlDefaults{6, 4, 2}};
    look.greeting = "sfx/baby/1.mp3";
    look.music = "sfx/bgs/dressup.mp3";
    look.confirmScale = {1.1, 1.2, 1.2};
    look.preloadList = "ladybro";
    look.nextScene = module_names::kSceneDressLadybro;
    return look;
}

const bool registered =
    shell::registerScene(module_names::kSceneSelection2,
                         [](const shell::SceneArgs&) { return createScene(selection2Look()); });

}  // namespace

// The layer keeps only a reference to the look, so it has to be this static and not a temporary.
const SingleModelLook& selection2Look() {
    static const SingleModelLook look = makeSelection2Look();
    return look;
}

}  // namespace single_model
