/*
 * Wraps a scene's create function in a registry table, then fetches that table by name to make and
 * check a scene.
 */
#include "core/SceneModule.h"

#include <stdexcept>

#include "engine/Scene.h"

namespace shell {

bool registerScene(const std::string& name, std::function<engine::Scene*(const SceneArgs&)> create,
                   const ModuleOptions& options) {
    return registerModule(
        name, [create] { return std::any(SceneModule{create}); }, options);
}

engine::Scene* createScene(const std::string& name, const SceneArgs& args) {
    const SceneModule& module = ModuleRegistry::instance().table<SceneModule>(name);
    if (!module.create) throw std::runtime_error("scene module " + name + " has no create");
    engine::Scene* scene = module.create(args);
    if (!scene) throw std::runtime_error("scene module " + name + " made no scene");
    // A name that create has set itself is kept.
    if (scene->getModuleName().empty()) scene->setModuleName(name);
    return scene;
}

}  // namespace shell
