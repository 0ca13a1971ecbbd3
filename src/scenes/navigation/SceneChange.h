#pragma once
// The way from one scene to the next: a loading scene for a named preload list of
// `config_preload`, which makes the next scene when it goes on.

#include <string>

#include "shell/SceneLoading.h"

namespace navigation {

// A new loading scene, not yet running, for the list `listName`; adType "TP", "CBCP"
// or "" (no ad).
engine::Scene* loadingSceneFor(const std::string& listName, NextSceneCreateFunc next,
                               const std::string& adType);

}  // namespace navigation
