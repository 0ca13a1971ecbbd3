// The growing-model spotlight chooser `scene_characters12`: the girls stand small, the
// one shown grows as she comes on and the one left behind goes back small. Play never
// reaches it; it stands in for the window chooser `scene_characters14` when that
// module's variant "scene_characters12" is selected.

#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/step/Spotlight.h"

namespace spotlight {

namespace {

const SpotlightLook& growingLook() {
    static const SpotlightLook look = [] {
        SpotlightLook look = characters10Look();
        look.effect = false;
        look.modelY = {ByDevice{600, 490, 480}, {600, 410, 370}, {600, 510, 480}, {600, 440, 420}};
        look.modelScale = {0.3, 0.3, 0.3};
        look.visibleWhenBuilt = {true, false, false, false};
        look.reveal = Reveal::FadeAndGrow;
        // Girl 1 stands from the start and grows at once; nothing brings her back later.
        look.revealAt.reset();
        look.growFirstAtOnce = true;
        look.swipeThreshold = 100;
        return look;
    }();
    return look;
}

const bool registered =
    shell::registerScene(module_names::kSceneCharacters12,
                         [](const shell::SceneArgs&) { return createScene(growingLook()); });

const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters14,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters12); },
    {module_names::kSceneCharacters12, 0});

}  // namespace

}  // namespace spotlight
