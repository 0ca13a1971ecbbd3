#include "layers/MenuServices.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "shell/ConfigPopup.h"
#include "shell/ModuleRegistry.h"
#include "shell/MoreGamesData.h"
#include "shell/MoreGamesUI.h"
#include "shell/SceneModule.h"

namespace {

constexpr const char* kMapScene = "scene_map";

engine::Node* missing(const char* what) {
    engine::logf("++++++[MenuLayer] %s is not part of this build ++++++", what);
    return nullptr;
}

// The photo: the node in its current state, drawn into an opaque texture of the size.
engine::RenderTexture* renderInto(engine::Node* node, const engine::Size& size) {
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    if (!node || width <= 0 || height <= 0) {
        engine::logf("++++++[MenuLayer] no photo of %d x %d ++++++", width, height);
        return nullptr;
    }
    engine::RenderTexture* texture =
        engine::RenderTexture::create(width, height, engine::PixelFormat::RGB888);
    texture->begin();
    texture->drawNode(node);
    texture->end();
    return texture;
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
    // No banner rule of its own: its popup hides the banner only when it is showing.
    s.createMoreGamesButton = []() -> ButtonLayer* {
        return MoreGamesUI::createButton(G::moreGamesData);
    };
    s.createRateUs = [](G::PopupDismiss dismiss) -> engine::Node* {
        return config_popup::createRateUs(std::move(dismiss));
    };
    s.createSaveImage = [](engine::RenderTexture* texture,
                           G::PopupDismiss dismiss) -> engine::Node* {
        return config_popup::createSaveImage(texture, std::move(dismiss));
    };
    s.renderScreenshot = renderInto;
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
