// The partner spotlight chooser `scene_characters11`: the spotlight turned to the four
// partners; two lamps light up with a switch sound and a third picture comes with
// applause, and the plate leads, after an ad, to the man's wardrobe. Play never reaches
// it; it stands in for the partner choice `scene_characters8` when that module's
// variant "scene_characters11" is selected.

#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/step/Spotlight.h"

namespace spotlight {

namespace {

ModelFiles partnerModel(int n) {
    const std::string name = "partnerchoose" + std::to_string(n);
    const std::string stem = "images/animation/choosepartner/" + name + "/" + name;
    return {name, stem + "0.png", stem + "0.plist", stem + ".ExportJson"};
}

StagePicture stagePicture(int tag, int z, std::string picture, const char* table, int index,
                          ByDevice dx, ByDevice dy, double shownAt, bool dimmed) {
    StagePicture p;
    p.tag = tag;
    p.z = z;
    p.picture = {picture, picture};
    p.table = table;
    p.index = index;
    p.dx = dx;
    p.dy = dy;
    p.shownAt = shownAt;
    p.dimmed = dimmed;
    return p;
}

const SpotlightLook& partnerLook() {
    static const SpotlightLook look = [] {
        SpotlightLook look = characters10Look();
        look.background = {"images/selection1/background/1_iphone4.png",
                           "images/selection1/background/1_iphone5.png",
                           "images/selection1/background/1_ipad.png"};
        // The first two take their records' own pictures.
        look.pictures = {
            stagePicture(42011, 801, "", "selection1", 1, {0, 0, 0}, {0, 130, 130}, 0.5, false),
            stagePicture(42012, 799, "", "selection1", 2, {0, 0, 0}, {0, 80, 80}, 0.5, true),
            stagePicture(32013, 800, "images/selection1/others/3.png", "selection", 3, {0, 20, 20},
                         {0, 75, 75}, 1.0, false),
        };
        look.particles.clear();
        look.effect = false;

        look.models = {partnerModel(1), partnerModel(2), partnerModel(3), partnerModel(4)};
        look.modelY.fill({600, 540, 500});
        look.modelScale = {1, 1.1, 1};
        look.reveal = Reveal::Fade;

        look.clickInterval = 0;
        look.plateGroup = "brand1";
        look.swipeThreshold = 0;
        look.effects = {{0.5, "sfx/charactor/light open.mp3"}, {1.0, "sfx/charactor/applause.mp3"}};

        look.voices = {"sfx/baby/b1.mp3", "sfx/baby/b2.mp3", "sfx/baby/b3.mp3", "sfx/baby/b4.mp3"};
        look.openingVoice = "sfx/baby/1.mp3";
        look.music = "sfx/bgs/girlbedroom.mp3";

        look.chosen = Chosen::Partner;
        look.logsChoice = true;
        look.nextScene = module_names::kSceneDressMan;
        look.adType = "TP";
        return look;
    }();
    return look;
}

const bool registered =
    shell::registerScene(module_names::kSceneCharacters11,
                         [](const shell::SceneArgs&) { return createScene(partnerLook()); });

const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters8,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters11); },
    {module_names::kSceneCharacters11, 0});

}  // namespace

}  // namespace spotlight
