/*
 * Builds two ShowLook values and registers each as a variant of one scene module. Both start from
 * earlierFrame(), which copies the live look and changes what the two share; each function then
 * sets its own differences. A look is built once, in a function-local static, so the reference it
 * returns stays valid for later callers. The registered lambdas fetch the look only when they run.
 */
#include "scenes/show/EarlierShows.h"

#include <any>

#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "scenes/figure/ManLayer.h"
#include "scenes/show/ShowScene.h"

namespace show {

namespace {

// The frame both earlier shows share, as a delta of the live look.
ShowLook earlierFrame() {
    // Works on a copy, so a field not set here or in the two functions below keeps the live value,
    // and a new default in ShowLook reaches both earlier shows too.
    ShowLook look = showLook();
    look.stage.on = false;
    look.stage.stageKeys = {"show1", "show2", "show3"};
    look.hints = false;
    look.mirroring = false;
    look.bandDrag = false;
    look.raiseTouched = false;
    look.showPartnerZ = 2;
    // Puts the dress-partner button under the show-partner one, 1 against 2; the live look has it
    // on top, 10 against 2.
    look.dressPartnerZ = 1;
    look.nextStageZ = 1;
    look.partnerButtonsCorner = {{530, 354}, {530, 384}, {660, 354}};
    look.nextStageCorner = {{530, 230}, {530, 260}, {660, 230}};
    look.placeholderPartner.scale = {0.85, 0.9, 0.95};
    look.partnerChoicePreload = "ladybro";
    look.dressOnBackAndForward = true;
    return look;
}

// The second man: his wardrobe's module loaded first, since the start-up loads the
// man's wardrobe, whose builder would otherwise be the one in force.
void buildSecondMan(SpriteLayer* layer) {
    shell::ModuleRegistry::instance().load(module_names::kSceneDressLadybro);
    man_layer::createManLayer(layer);
}

}  // namespace

const ShowLook& secondShowLook() {
    static const ShowLook look = [] {
        ShowLook l = earlierFrame();
        l.music = "sfx/bgs/2.mp3";
        l.stageMusic = {"sfx/bgs/2.mp3", "sfx/bgs/2.mp3", "sfx/bgs/2.mp3"};
        l.beginSound = "sfx/show/1.mp3";
        l.bannerAfter = 0;
        l.showPartnerClickInterval = l.dressPartnerClickInterval = l.nextStageClickInterval = 1;
        l.stagePriority = 10;
        l.figurePriority = 200;
        l.frontZ = 6;
        l.backZ = 5;
        l.girl = {{{240, 409}, {228, 534}, {243, 488}}, {0.85, 0.9, 0.95}};
        l.dressedPartner = {{{459, 419}, {476, 565}, {496, 505}}, {0.85, 0.9, 0.95}};
        l.placeholderPartner.position = l.dressedPartner.position;
        // makePlaceholder() tries the builder before the picture, so the picture path inherited
        // from the live look is not used here.
        l.placeholderBuilder = buildSecondMan;
        l.placeholderShown = false;
        l.partnerChoiceScene = module_names::kSceneDressLadybro;
        l.partnerChoiceArgument = 1;
        return l;
    }();
    return look;
}

const ShowLook& particleShowLook() {
    static const ShowLook look = [] {
        ShowLook l = earlierFrame();
        l.music = "sfx/bgs/show.mp3";
        l.beginSound = "sfx/show/show.mp3";
        l.bannerAfter = 2;
        l.showPartnerClickInterval = l.dressPartnerClickInterval = l.nextStageClickInterval = 0;
        l.stagePriority = 0;
        // With no value, setUpFigure() leaves the touch priority alone, so a carried figure keeps
        // the one it arrived with; the live look would set 0.
        l.figurePriority.reset();
        l.frontZ = 7;
        l.backZ = 6;
        l.girl = {{{200, 429}, {188, 554}, {213, 488}}, {0.85, 0.9, 0.95}};
        l.dressedPartner = {{{419, 259}, {436, 405}, {491, 345}}, {0.85, 0.70, 0.75}};
        l.placeholderPartner.position = l.dressedPartner.position;
        l.placeholderPartnerPicture.clear();  // an empty layer that draws nothing
        l.placeholderShown = true;
        l.partnerAlwaysShown = true;
        l.particleMenu.on = true;
        l.partnerChoiceScene = module_names::kSceneSelection2;
        return l;
    }();
    return look;
}

namespace {

shell::ModuleOptions variant(const char* name) {
    shell::ModuleOptions options;
    options.variant = name;
    return options;
}

// The constant exists for its initialiser, which performs the registration during static
// initialisation.
const bool second = shell::registerModule(
    module_names::kSceneShow, [] { return std::any(showModule(secondShowLook())); },
    variant("second"));
const bool particles = shell::registerModule(
    module_names::kSceneShow, [] { return std::any(showModule(particleShowLook())); },
    variant("particles"));

}  // namespace

}  // namespace show
