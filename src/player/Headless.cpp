#include "player/Headless.h"

#include "engine/Director.h"
#include "native/NativeHost.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"
#include "player/Startup.h"

namespace player {

int runHeadless(const Options& options) {
    Script script;
    if (!prepareRun(options, script)) return 1;
    configureEngine(options);
    if (!startGame()) return 1;
    ScriptRunner runner(std::move(script), runSettingsOf(options), nullptr);
    int code = runner.runHeadless();
    // Ending the run lets go of every scene, so their nodes get exit and cleanup and
    // are freed as when the app quits.
    engine::Director::instance().reset();
    native::resetAll();
    return code;
}

}  // namespace player
