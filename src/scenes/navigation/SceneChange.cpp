/*
 * Finds the preload list stored under listName in the registry's table and passes its images,
 * sounds and musics to the loading scene, along with the function that makes the next scene.
 */
#include "scenes/navigation/SceneChange.h"

#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"

namespace navigation {

engine::Scene* loadingSceneFor(const std::string& listName, NextSceneCreateFunc next,
                               const std::string& adType) {
    const shell::PreloadList& list = shell::ModuleRegistry::instance().table<shell::PreloadTable>(
        shell::kPreloadListsModule)[listName];
    return scene_loading::create(list.images, list.sounds, list.musics, std::move(next), adType);
}

}  // namespace navigation
