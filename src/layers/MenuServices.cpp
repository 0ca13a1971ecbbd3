#include "layers/MenuServices.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "shell/ConfigPopup.h"
#include "shell/ModuleRegistry.h"
#include "shell/MoreGamesData.h"
#include "shell/MoreGamesUI.h"
#include "shell/SceneLoading.h"
#include "shell/SceneModule.h"

namespace {

constexpr const char* kMapScene = "scene_map";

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
    s.startLoadingScene = [](const G::PreloadArg& images, const G::PreloadArg& sounds,
                             const G::PreloadArg& musics, SceneCreateFunc next,
                             const std::string& adType) {
        engine::Scene* loading =
            scene_loading::create(images, sounds, musics, std::move(next), adType);
        if (loading) engine::Director::instance().replaceScene(loading);
    };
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
