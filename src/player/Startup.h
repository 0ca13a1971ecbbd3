#pragma once
// Setting the engine and the native side up from the command line, and starting the
// game. Both the headless runner and the window player go through here.

#include <string>

#include "player/Options.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"

namespace player {

// Simulated seconds from an HTTP request to its reply in a headless run.
inline constexpr double kHeadlessReplyDelay = 0.1;

// "" when the folders the options name can be used: the assets folder exists, and the
// writable and screenshots folders exist or can be made and can be written; else what
// is wrong with the first one that cannot.
std::string checkFolders(const Options& options);

// What a run checks before the game starts: reads the script into `script` and checks
// the folders. False, with the reason on standard error, when the run cannot go on.
bool prepareRun(const Options& options, Script& script);

// A fresh engine and native side for the device, clock, files, seed, ads and feed
// that the options name.
void configureEngine(const Options& options);

// How a script is played under the options: frame rate, length, screenshots folder
// and the script's name in error lines.
RunSettings runSettingsOf(const Options& options);

// Runs the registered game entry under the error handler; false when the program
// holds no game.
bool startGame();

}  // namespace player
