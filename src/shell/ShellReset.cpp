// The shell's part of the one reset: its seams onto the layers, the first scene and
// the feed pointer as a fresh process has them.

#include "core/World.h"
#include "shell/LayerBridge.h"
#include "shell/MoreGamesData.h"
#include "shell/Startup.h"

namespace {

const bool reset = G::registerWorldReset(G::WorldPart::Shell, [] {
    shell::resetLayerHooks();
    shell::setFirstScene("");
    G::moreGamesData = nullptr;  // the feed itself stays with its module's owner
});

}  // namespace
