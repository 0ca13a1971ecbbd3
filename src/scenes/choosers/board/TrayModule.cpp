#include "scenes/choosers/board/TrayModule.h"

#include <map>
#include <memory>

#include "core/SceneModule.h"
#include "scenes/choosers/board/TrayChooser.h"

namespace tray {

namespace {

// A version's run while a loaded module holds it. The kept root's handlers hold the
// chooser, which holds the run: unloading lets the root go, so the run ends with it.
struct LoadedRun {
    std::shared_ptr<TrayRun> run;
    ~LoadedRun() { run->unload(); }
};

std::shared_ptr<LoadedRun> runOf(const TrayConfig& config) {
    static std::map<const TrayConfig*, std::weak_ptr<LoadedRun>> runs;
    std::weak_ptr<LoadedRun>& slot = runs[&config];
    if (std::shared_ptr<LoadedRun> loaded = slot.lock()) return loaded;
    auto loaded = std::make_shared<LoadedRun>();
    loaded->run = std::make_shared<TrayRun>(config);
    if (config.rootKeptForRun) TrayChooser::buildKeptRoot(*loaded->run);
    slot = loaded;
    return loaded;
}

}  // namespace

bool registerTrayModule(const TrayConfig& config, const std::string& name,
                        const shell::ModuleOptions& options) {
    return shell::registerModule(
        name,
        [&config] {
            std::shared_ptr<LoadedRun> loaded = runOf(config);
            return std::any(shell::SceneModule{[loaded](const shell::SceneArgs&) {
                return TrayChooser::createScene(loaded->run);
            }});
        },
        options);
}

}  // namespace tray
