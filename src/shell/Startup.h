#pragma once
// The start-up module `main`: loads the globals, the sound wrapper, the configuration
// reader and the preload lists, then runs the main function under the error handler:
// canvas, search path, configuration, first resources, lifecycle hooks, scene modules,
// the first scene and the advertising set-up.

#include <memory>
#include <string>
#include <vector>

#include "core/ModuleNames.h"

class ConfigCSV;

namespace shell {

constexpr const char* kConfigFile = "app.csv";
constexpr const char* kResourceArchive = "assets.pak";
constexpr const char* kLoadingSceneModule = module_names::kSceneLoading;
constexpr const char* kHomeSceneModule = module_names::kSceneHome;
constexpr double kAdPreloadDelay = 2.0;

// The modules the main function loads, in order, after the canvas is set.
const std::vector<std::string>& startupModules();

// Starts the game afresh for the engine's current platform profile: everything fixed
// while the game loads is built again. Then calls the launch hook, as the host does
// once the start-up has run.
void startGame();

// The module of the scene the start-up runs first; "" (the default) for the home
// scene. The runner's --scene sets it, so a scene no play reaches can be scripted.
void setFirstScene(const std::string& module);
const std::string& firstScene();

// The configuration the start-up read (none on Android), kept for the whole run.
std::shared_ptr<const ConfigCSV> startupConfig();

}  // namespace shell
