#pragma once
// The live loading scene, built with the values in which its first alternative
// differs: which art the background shows and where the blank progress slot sits.

#include <string>

#include "engine/Geometry.h"
#include "shell/SceneLoading.h"

namespace engine {
class Scene;
}

struct LoadingLook {
    std::string art;
    engine::Vec2 slot;
};

// The live module's look: the studio art of the orientation, the slot per device.
LoadingLook liveLoadingLook();

engine::Scene* createLoadingScene(const LoadingLook& look, const G::PreloadArg& images,
                                  const G::PreloadArg& sounds, const G::PreloadArg& musics,
                                  NextSceneCreateFunc nextSceneCreateFunc,
                                  const std::string& adType);
