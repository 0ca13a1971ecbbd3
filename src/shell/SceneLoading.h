#pragma once
// The loading scene module `scene_loading`, through which every scene change of the
// game passes. The start-up loads it from "loadings/OMU/scene_loading"; its
// alternatives register as variants of that module and stand in for it only when
// selected in the module registry.

#include <functional>
#include <string>

#include "core/LoadResources.h"
#include "shell/Startup.h"

namespace engine {
class Scene;
}

// Makes the next scene, ready to run; called once, when the loading scene goes on.
using NextSceneCreateFunc = std::function<engine::Scene*()>;

// The table a loading module registers.
struct SceneLoadingTable {
    std::function<engine::Scene*(
        const G::PreloadArg& images, const G::PreloadArg& sounds, const G::PreloadArg& musics,
        NextSceneCreateFunc nextSceneCreateFunc, const std::string& adType)>
        create;
};

namespace scene_loading {

// The module's name in the registry, and the variant names of its alternatives.
constexpr const char* kModule = shell::kLoadingSceneModule;
constexpr const char* kVariant1 = "loadings/OMU/scene_loading1";
constexpr const char* kVariant2 = "loadings/OMU/scene_loading2";
constexpr const char* kVariantTAV = "loadings/TAV/scene_loading";

// A new loading scene of the module in force, not yet running: the caller makes it
// the running scene. adType "TP" asks for an interstitial and "CBCP" for a
// cross-promotion one, where ads apply; anything else, the empty default included,
// means no ad.
engine::Scene* create(const G::PreloadArg& images, const G::PreloadArg& sounds,
                      const G::PreloadArg& musics, NextSceneCreateFunc nextSceneCreateFunc,
                      const std::string& adType = "");

// Registers a loading module's create under a variant name ("" for the live one).
bool registerVariant(const std::string& variant, decltype(SceneLoadingTable::create) create);

}  // namespace scene_loading
