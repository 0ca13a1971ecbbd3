// The feed and the more-games button as modules of the game: the globals load the feed
// (which starts its first fetch), the start-up loads the button's table.

#include <any>

#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "shell/Common.h"
#include "shell/MoreGamesData.h"
#include "shell/MoreGamesUI.h"

namespace {

const bool feedModule = shell::registerModule(G::kFeedModule, [] {
    G::loadMoreGamesData();
    return std::any(G::moreGamesData);
});

const bool buttonModule = shell::registerModule(module_names::kMoreGamesUI, [] {
    return std::any(MoreGamesUITable{&MoreGamesUI::createButton});
});

}  // namespace
