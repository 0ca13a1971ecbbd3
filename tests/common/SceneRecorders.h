#pragma once
// Stand-ins that record what a scene hands on: a loading scene and scene modules,
// registered under a variant name that a test selects in the module registry in place
// of the real ones. Each makes an empty scene marked with its module's name ("recorded
// loading" for the loading scene).

#include <string>
#include <utility>
#include <vector>

#include "core/LoadResources.h"
#include "core/ModuleRegistry.h"
#include "core/SceneModule.h"
#include "engine/Scene.h"
#include "shell/SceneLoading.h"

namespace recording {

// What the loading scene was made with.
struct LoadingCall {
    std::vector<std::string> images, sounds, musics;
    bool imagesIsList = false, soundsIsList = false, musicsIsList = false;
    NextSceneCreateFunc next;
    std::string adType;
};

// A next scene that was made, with what it was made with.
struct MadeScene {
    std::string module;
    shell::SceneArgs args;
};

inline engine::Scene* recordedScene(const std::string& name) {
    engine::Scene* scene = engine::Scene::create();
    scene->setModuleName(name);
    return scene;
}

// Registers the recorders; for a static initializer. The vectors must live for the
// program.
inline bool registerRecorders(const std::string& variant, std::vector<LoadingCall>& loadings,
                              std::vector<MadeScene>& made,
                              const std::vector<std::string>& modules) {
    scene_loading::registerVariant(
        variant, [&loadings](const G::PreloadArg& images, const G::PreloadArg& sounds,
                             const G::PreloadArg& musics, NextSceneCreateFunc next,
                             const std::string& adType) {
            loadings.push_back({images.list(), sounds.list(), musics.list(), images.isList(),
                                sounds.isList(), musics.isList(), std::move(next), adType});
            return recordedScene("recorded loading");
        });
    shell::ModuleOptions options;
    options.variant = variant;
    for (const std::string& module : modules)
        shell::registerScene(
            module,
            [module, &made](const shell::SceneArgs& args) {
                made.push_back({module, args});
                return recordedScene(module);
            },
            options);
    return true;
}

// The runner's --variant pairs that put the recorders in place of the loading scene and
// the modules.
inline std::vector<std::pair<std::string, std::string>> recorderVariants(
    const std::string& variant, const std::vector<std::string>& modules) {
    std::vector<std::pair<std::string, std::string>> pairs{{scene_loading::kModule, variant}};
    for (const std::string& module : modules) pairs.push_back({module, variant});
    return pairs;
}

}  // namespace recording
