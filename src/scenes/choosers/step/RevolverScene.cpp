// The revolver partner choice `scene_characters`: one revolver in the middle of the
// canvas; its opening turn goes once round, and a choice sets the partner and leads,
// through the loading scene with the partner girl's preload list and without an ad,
// to her wardrobe. Play never reaches it; it stands in for the partner choice
// `scene_characters8` when that module's variant "scene_characters" is selected.

#include "core/Canvas.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "native/AdsPopupManager.h"
#include "scenes/choosers/step/CharactersRevolver.h"
#include "scenes/common/SceneChange.h"

namespace revolver {

namespace {

constexpr int kRevolverZ = 10;
constexpr double kOpeningSeconds = 2.3;
constexpr double kOpeningAngle = 360;

void onChosen(int partner) {
    cclog("++++++++++++++++++++++character %d chosen", partner);
    G::partnerId = partner;
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        "ladybro", [] { return shell::createScene(module_names::kSceneDressWoman); }, ""));
}

engine::Scene* create(const shell::SceneArgs&) {
    Layer* root = Layer::create();
    CharactersRevolver* revolver = createCharactersRevolver(&onChosen);
    revolver->setPosition(G::canvasCenter);
    root->addChild(revolver, kRevolverZ);
    root->addToTouchResponders(revolver);
    root->enableTouchDispatching(true);
    root->enableKeypadHandling(true);

    root->onEnter = [] {
        native::AdsPopupManager::sharedManager()->hideBannerAd();
        sound::stopMusic();
        sound::playMusic("sfx/bgs/girlbedroom.mp3", true);
        sound::playEffect("sfx/baby/1.mp3");
    };
    const engine::WeakRef<CharactersRevolver> self(revolver);
    root->onEnterTransitionFinish = [self] {
        if (CharactersRevolver* r = self.get()) r->revolveWithAngle(kOpeningSeconds, kOpeningAngle);
    };

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    return scene;
}

const bool registered = shell::registerModule(module_names::kSceneCharacters, [] {
    shell::ModuleRegistry::instance().load(module_names::kConfigCharactersRevolver);
    return std::any(shell::SceneModule{&create});
});

// Selected in place of the partner choice, it makes the revolver by its own name.
const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters8,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters); },
    {module_names::kSceneCharacters, 0});

}  // namespace

}  // namespace revolver
