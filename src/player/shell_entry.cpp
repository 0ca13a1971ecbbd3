// The game's entry: the shell's start-up, which the player runs once it has set the
// engine up. Built with the game's objects so that its registration is never dropped.
#include "player/GameEntry.h"
#include "shell/Startup.h"

namespace {

player::GameEntryRegistration registration{shell::startGame};

}  // namespace
