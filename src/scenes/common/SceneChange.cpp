/*
 * Builds loading scenes from a named preload list and a callback that creates the scene to follow.
 * Both choice functions use the "map" list and differ in the scene they create and the id they
 * pass.
 */
#include "scenes/common/SceneChange.h"

#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "core/SceneModule.h"

namespace navigation {

engine::Scene* loadingSceneFor(const std::string& listName, NextSceneCreateFunc next,
                               const std::string& adType) {
    const shell::PreloadList& list = shell::ModuleRegistry::instance().table<shell::PreloadTable>(
        shell::kPreloadListsModule)[listName];
    return scene_loading::create(list.images, list.sounds, list.musics, std::move(next), adType);
}

engine::Scene* loadingSceneForChosenGirlsMap() {
    return loadingSceneFor(
        "map",
        [] {
            // The id is read when the callback runs, not when the loading scene is built.
            shell::SceneArgs args;
            args.characterId = G::characterId;
            return shell::createScene(module_names::kSceneMap, args);
        },
        "");
}

engine::Scene* loadingSceneForChoice(const std::string& nextScene, bool partner,
                                     const std::string& adType) {
    // nextScene is captured by value because the caller's string may be gone when the callback
    // runs.
    return loadingSceneFor(
        "map",
        [nextScene, partner] {
            shell::SceneArgs args;
            if (partner)
                args.partnerId = G::partnerId;
            else
                args.characterId = G::characterId;
            return shell::createScene(nextScene, args);
        },
        adType);
}

}  // namespace navigation
