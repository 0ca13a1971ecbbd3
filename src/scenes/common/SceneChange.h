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

// The girl choosers' way on: the loading scene with the map's list and no ad, towards
// the map for `G::characterId` as it stands when the loading scene goes on.
engine::Scene* loadingSceneForChosenGirlsMap();

// A chooser's way on: the loading scene with the map's list towards `nextScene`, made
// for the chosen partner (`G::partnerId`) or girl (`G::characterId`) as it stands when
// the loading scene goes on.
engine::Scene* loadingSceneForChoice(const std::string& nextScene, bool partner,
                                     const std::string& adType);

}  // namespace navigation
