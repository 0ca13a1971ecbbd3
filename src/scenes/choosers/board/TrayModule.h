#pragma once
// Registers a tray version as a scene module. The run's tray is made when the module
// loads (with the kept root of a version that keeps one) and shared by every
// registration of that version, so a variant entry and the module's own name move one
// tray; a fresh start, which loads the modules again, starts a fresh tray.

#include <string>

#include "core/ModuleRegistry.h"
#include "scenes/choosers/board/TrayConfig.h"

namespace tray {

// For a static initializer; `config` must live for the program.
bool registerTrayModule(const TrayConfig& config, const std::string& name,
                        const shell::ModuleOptions& options = {});

}  // namespace tray
