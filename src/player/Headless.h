#pragma once
// The headless runner: no window, simulated time as fast as it goes.

#include "player/Options.h"

namespace player {

// Reads and checks the script, starts the game and plays the script; returns the
// exit code (non-zero for an unreadable or malformed script, or no game).
int runHeadless(const Options& options);

}  // namespace player
