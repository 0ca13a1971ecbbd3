#pragma once
// The window player: the game in a desktop window, in real time, driven by the mouse.

#include "player/Options.h"

namespace player {

// Starts the game in a window and runs until it closes, or until the run of the
// script or --seconds is over; returns the exit code (1 without a display).
int runWindow(const Options& options);

}  // namespace player
