#include "player/Headless.h"

#include <fstream>
#include <sstream>

#include "engine/Director.h"
#include "engine/Log.h"
#include "native/NativeHost.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"
#include "player/Startup.h"

namespace player {

namespace {

// The script, or an error line when it cannot be read or parsed.
std::variant<Script, std::string> loadScript(const std::string& path) {
    if (path.empty()) return Script{};
    std::ifstream in(path, std::ios::binary);
    if (!in) return "script: cannot read \"" + path + "\"";
    std::ostringstream text;
    text << in.rdbuf();
    ScriptParse parsed = parseScript(text.str());
    if (auto* error = std::get_if<ScriptError>(&parsed)) return error->text();
    return std::get<Script>(std::move(parsed));
}

}  // namespace

int runHeadless(const Options& options) {
    auto script = loadScript(options.script);
    if (auto* error = std::get_if<std::string>(&script)) {
        engine::logLine(*error);
        return 1;
    }
    configureEngine(options);
    if (!startGame()) return 1;
    RunSettings settings;
    settings.interval = 1.0 / options.fps;
    settings.seconds = options.seconds;
    settings.screenshotsDir = options.screenshots;
    ScriptRunner runner(std::get<Script>(std::move(script)), settings, engine::logLine);
    int code = runner.runHeadless();
    // Ending the run lets go of every scene, so their nodes get exit and cleanup and
    // are freed as when the app quits.
    engine::Director::instance().reset();
    native::resetAll();
    return code;
}

}  // namespace player
