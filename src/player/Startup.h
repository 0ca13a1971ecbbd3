#pragma once
// Setting the engine and the native side up from the command line, and starting the
// game. Both the headless runner and the window player go through here.

#include "player/Options.h"

namespace player {

// Simulated seconds from an HTTP request to its reply in a headless run.
inline constexpr double kHeadlessReplyDelay = 0.1;

// A fresh engine and native side for the device, clock, files, seed, ads and feed
// that the options name.
void configureEngine(const Options& options);

// Runs the registered game entry under the error handler; false when the program
// holds no game.
bool startGame();

}  // namespace player
