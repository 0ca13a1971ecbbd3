#include "layers/MenuServices.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/RenderTexture.h"

namespace {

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
    if (!texture) return nullptr;  // a size the engine refuses, logged there
    texture->begin();
    texture->drawNode(node);
    texture->end();
    return texture;
}

void missing(const char* service) {
    engine::logf("++++++[MenuLayer] no %s service is installed ++++++", service);
}

// What the menu has before the start-up installs the real services: the photo, which
// needs only the engine, and for the rest a log line.
MenuServices uninstalled() {
    MenuServices s;
    s.startLoadingScene = [](const G::PreloadArg&, const G::PreloadArg&, const G::PreloadArg&,
                             SceneCreateFunc, const std::string&) { missing("loading scene"); };
    s.mapPreloadList = [] {
        missing("preload list");
        return shell::PreloadList{};
    };
    s.createMapScene = []() -> engine::Scene* {
        missing("map scene");
        return nullptr;
    };
    s.createMoreGamesButton = []() -> ButtonLayer* {
        missing("more-games button");
        return nullptr;
    };
    s.createRateUs = [](G::PopupDismiss) -> engine::Node* {
        missing("rate-us popup");
        return nullptr;
    };
    s.createSaveImage = [](engine::RenderTexture*, G::PopupDismiss) -> engine::Node* {
        missing("save-photo popup");
        return nullptr;
    };
    s.showPopup = [](const G::PopupCreate&, engine::Node*, bool) { missing("popup"); };
    s.renderScreenshot = renderInto;
    return s;
}

MenuServices& installed() {
    static MenuServices services = uninstalled();
    return services;
}

}  // namespace

MenuServices& menuServices() {
    static MenuServices services = installed();
    return services;
}

void installMenuServices(const MenuServices& real) {
    MenuServices merged = uninstalled();
    // A service left empty keeps its stand-in.
    auto take = [](auto& into, const auto& from) {
        if (from) into = from;
    };
    take(merged.startLoadingScene, real.startLoadingScene);
    take(merged.mapPreloadList, real.mapPreloadList);
    take(merged.createMapScene, real.createMapScene);
    take(merged.createMoreGamesButton, real.createMoreGamesButton);
    take(merged.createRateUs, real.createRateUs);
    take(merged.createSaveImage, real.createSaveImage);
    take(merged.showPopup, real.showPopup);
    take(merged.renderScreenshot, real.renderScreenshot);
    installed() = merged;
    menuServices() = merged;
}

void resetMenuServices() {
    menuServices() = installed();
}
