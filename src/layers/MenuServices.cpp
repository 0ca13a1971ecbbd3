#include "layers/MenuServices.h"

#include "engine/Log.h"
#include "shell/ModuleRegistry.h"
#include "shell/SceneModule.h"

namespace {

constexpr const char* kMapScene = "scene_map";

engine::Node* missing(const char* what) {
    engine::logf("++++++[MenuLayer] %s is not part of this build ++++++", what);
    return nullptr;
}

MenuServices defaults() {
    MenuServices s;
    s.startLoadingScene = [](const G::PreloadArg&, const G::PreloadArg&, const G::PreloadArg&,
                             SceneCreateFunc, const std::string&) { missing("the loading scene"); };
    s.mapPreloadList = [] {
        return shell::ModuleRegistry::instance().table<shell::PreloadTable>(
            shell::kPreloadListsModule)["map"];
    };
    // The map takes the girl from the game state, so it is made without arguments.
    s.createMapScene = [] { return shell::createScene(kMapScene); };
    s.createMoreGamesButton = []() -> ButtonLayer* {
        missing("the more-games button");
        return nullptr;
    };
    s.createRateUs = [](G::PopupDismiss) { return missing("the rate-us popup"); };
    s.createSaveImage = [](engine::Node*, G::PopupDismiss) {
        return missing("the save-photo popup");
    };
    s.renderScreenshot = [](engine::Node*, const engine::Size&) {
        return missing("a render texture");
    };
    return s;
}

}  // namespace

MenuServices& menuServices() {
    static MenuServices services = defaults();
    return services;
}

void resetMenuServices() {
    menuServices() = defaults();
}
