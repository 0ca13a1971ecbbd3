/*
 * Passes the making of a loading scene to the table the module registry holds, and lets a loading
 * module register such a table under a variant name.
 */
#include "shell/SceneLoading.h"

#include "core/ModuleRegistry.h"

namespace scene_loading {

engine::Scene* create(const G::PreloadArg& images, const G::PreloadArg& sounds,
                      const G::PreloadArg& musics, NextSceneCreateFunc nextSceneCreateFunc,
                      const std::string& adType) {
    // Looked up on each call, so no table is kept from one scene change to the next.
    const SceneLoadingTable& module =
        shell::ModuleRegistry::instance().table<SceneLoadingTable>(kModule);
    return module.create(images, sounds, musics, std::move(nextSceneCreateFunc), adType);
}

bool registerVariant(const std::string& variant, decltype(SceneLoadingTable::create) create) {
    shell::ModuleOptions options;
    options.variant = variant;
    return shell::registerModule(
        kModule, [create] { return std::any(SceneLoadingTable{create}); }, options);
}

}  // namespace scene_loading
