#pragma once
// The bouncing-model partner chooser `scene_characters7`: the four partners stand as
// skeletal animations on a 2 x 2 grid, spin in one after another and bob in place; a
// tap on a partner's tap area chooses her or him (the choice step of GridChoice.h), and
// 1.5 s later the loading scene (map list, no ad) leads to the partner's wardrobe:
// partners 1 and 3 to `scene_dress_woman`, 2 and 4 to `scene_dress_man`. Play never
// reaches it; it stands in for the partner choice `scene_characters8` when that
// module's variant "scene_characters7" is selected.
//
// Every value the scene reads is in its look.

#include <array>
#include <string>

#include "core/ModuleNames.h"
#include "core/PerDevice.h"
#include "engine/Geometry.h"
#include "scenes/choosers/GridChoice.h"

namespace engine {
class Scene;
}

namespace bouncing_chooser {

// Model n's bob: a hop in place lasting `half` while turning by `sway` degrees
// (clockwise), then the same hop turning back, for ever.
struct Bob {
    double half = 0;
    double sway = 0;
};

struct BouncingLook {
    G::PerDevice<std::string> background{"images/selection1/background/1_iphone4.png",
                                         "images/selection1/background/1_iphone5.png",
                                         "images/selection1/background/1_ipad.png"};
    std::string tapAreaPicture = "images/selection/others/1.png";
    // Partner animation n: "images/animation/choosepartner/<name>/<name>..." with
    // name = animationPrefix + n.
    std::string animationFolder = "images/animation/choosepartner/";
    std::string animationPrefix = "partnerchoose";

    int backgroundTag = 3200;
    int tapAreaTag = 3300;  // + n
    int tapAreaZ = 103;
    std::array<int, 4> tapAreaPriorities{110, 111, 112, 112};
    // Bottom-left corners of the tap areas (layout points).
    std::array<G::PerDevice<engine::Vec2>, 4> tapAreas{{
        {{10, 450}, {-60, 480}, {10, 450}},
        {{340, 450}, {240, 480}, {340, 450}},
        {{10, 50}, {-60, 80}, {10, 50}},
        {{340, 50}, {240, 80}, {340, 50}},
    }};
    G::PerDevice<double> tapAreaScale{0.60, 0.61, 0.65};
    int sparkleZ = 103;
    int modelZ = 5;  // + n

    // Where the models stand (their anchor points), on phones and on an iPad.
    G::PhoneOrPad<grid_choice::GridPlaces> places{
        {290, 400, {{{-110, 50}, {-110, -70}, {-110, 50}, {-110, -70}}}},
        {320, 400, {{{-90, -50}, {-70, -100}, {-90, -50}, {-70, -100}}}},
    };
    double bobHeight = 30;
    std::array<Bob, 4> bobs{{{2, 10}, {3, -8}, {2.5, 10}, {2.2, -12}}};
    // The spin-in: model n starts (n - 1) * spinStep after the entry and makes one turn
    // while growing from 0.
    double spinStep = 1;
    double spinSeconds = 1;
    double spinTurn = 360;
    double spinScale = 0.8;
    double touchOnAt = 4;

    std::string press = "sfx/common/menu-item-click.mp3";
    std::string music = "sfx/bgs/girlbedroom.mp3";
    std::string greeting = "sfx/baby/1.mp3";
    double greetingDelay = 0.5;

    grid_choice::ChoiceLook choice;
    std::string preloadList = "map";
    std::string adType;
    // The wardrobe of partner n.
    std::array<std::string, 4> nextScenes{
        module_names::kSceneDressWoman, module_names::kSceneDressMan,
        module_names::kSceneDressWoman, module_names::kSceneDressMan};

    int tapAreaTagOf(int n) const { return tapAreaTag + n; }
    int modelTagOf(int n) const { return choice.modelTag + n; }
    std::string animationName(int n) const { return animationPrefix + std::to_string(n); }
    // One of the animation's three files: "0.png", "0.plist" or ".ExportJson".
    std::string animationFile(int n, const char* suffix) const {
        const std::string name = animationName(n);
        return animationFolder + name + "/" + name + suffix;
    }
};

// The look of `scene_characters7`.
const BouncingLook& characters7Look();

// A new chooser scene of the look, ready to run.
engine::Scene* createScene(const BouncingLook& look);

}  // namespace bouncing_chooser

namespace scene_characters7 {

// A new scene whose only child is the root layer, ready to run.
engine::Scene* create();

}  // namespace scene_characters7
