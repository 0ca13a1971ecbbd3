#pragma once
// Log lines for resource files that cannot be used. Each path is reported once per
// run (the tray choosers ask for their pictures every frame), as
//   "missing file: PATH (picture)"  or  "broken file: PATH (picture: REASON)".

#include <string>

namespace engine {

void logMissingFile(const std::string& path, const char* kind);
void logBrokenFile(const std::string& path, const char* kind, const std::string& reason);
// Forgets what was reported (a fresh start of the game).
void resetResourceLog();

}  // namespace engine
