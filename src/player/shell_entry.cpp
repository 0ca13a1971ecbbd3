// The game's entry: the shell's start-up, which the player runs once it has set the
// engine up. Built with the game's objects so that its registration is never dropped.
// The variants the command line names are selected first, so that the start-up loads
// them in place of the live modules.
#include "core/ModuleRegistry.h"
#include "engine/Log.h"
#include "player/GameEntry.h"
#include "shell/Startup.h"

namespace {

void start() {
    const player::GameLaunch& launch = player::gameLaunch();
    shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    for (const auto& [name, variant] : launch.variants) {
        modules.select(name, variant);
        if (!modules.has(name))
            engine::logf("--variant %s=%s: no such variant is registered", name.c_str(),
                         variant.c_str());
    }
    shell::setFirstScene(launch.firstScene);
    shell::startGame();
}

player::GameEntryRegistration registration{start};

}  // namespace
