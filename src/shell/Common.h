#pragma once
// The globals module `common`, the first module the start-up loads. Its steps run in
// a fixed order: the pickers exist before any table is built, the Android form of the
// pickers is in place before the game state and the data module, and the data module
// comes last. Loading it again (a fresh start under another platform profile)
// rebuilds every value from the engine's current profile.

#include "core/ModuleNames.h"

namespace G {

// The module that creates the cross-promotion feed and starts its first fetch, loaded
// while the globals load when it is registered.
constexpr const char* kFeedModule = module_names::kMoreGamesData;

void loadCommon();

}  // namespace G
