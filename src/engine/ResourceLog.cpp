/*
 * Logs a resource path the first time it is reported and stays silent on repeats until
 * resetResourceLog empties the set.
 */
#include "engine/ResourceLog.h"

#include <set>

#include "engine/Log.h"

namespace engine {

namespace {
std::set<std::string>& reported() {
    static std::set<std::string> paths;
    return paths;
}
}  // namespace

void logMissingFile(const std::string& path, const char* kind) {
    // insert reports false for a known path. The set is shared with logBrokenFile, so a path
    // logged as missing is not logged as broken afterwards.
    if (!reported().insert(path).second) return;
    logf("missing file: %s (%s)", path.c_str(), kind);
}

void logBrokenFile(const std::string& path, const char* kind, const std::string& reason) {
    if (!reported().insert(path).second) return;
    logf("broken file: %s (%s: %s)", path.c_str(), kind, reason.c_str());
}

void resetResourceLog() {
    reported().clear();
}

}  // namespace engine
