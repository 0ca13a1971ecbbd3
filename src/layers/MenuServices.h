#pragma once
// What the in-scene menu asks of the rest of the game beyond the globals: the loading
// scene, the map's preload list and scene, the more-games button, the rate-us and
// save-photo popups, the popup presenter and the render texture of the photo. Each is
// one replaceable function, so tests can watch the menu's requests. The real ones live
// above the layers: the start-up installs them (shell::connectLayers), and a reset puts
// back what was installed. Until then each service logs that it is missing and does
// nothing.

#include <functional>
#include <string>

#include "core/LoadResources.h"
#include "core/PopupTypes.h"
#include "core/PreloadLists.h"
#include "engine/Geometry.h"
#include "layers/MenuAttributes.h"

class ButtonLayer;
namespace engine {
class RenderTexture;
}

struct MenuServices {
    // Replaces the running scene with a loading scene that preloads the lists and then
    // goes on to the scene that `next` makes; adType "CBCP" or "" (none).
    std::function<void(const G::PreloadArg& images, const G::PreloadArg& sounds,
                       const G::PreloadArg& musics, SceneCreateFunc next,
                       const std::string& adType)>
        startLoadingScene;
    // The three lists of the map's preload list.
    std::function<shell::PreloadList()> mapPreloadList;
    // The map scene, made through the module registry.
    SceneCreateFunc createMapScene;
    // The more-games button for the game's feed, with no banner rule of its own.
    std::function<ButtonLayer*()> createMoreGamesButton;
    std::function<engine::Node*(G::PopupDismiss dismiss)> createRateUs;
    std::function<engine::Node*(engine::RenderTexture* texture, G::PopupDismiss dismiss)>
        createSaveImage;
    // Shows the popup over the parent; needHideBannerAd hides the banner while it is open.
    std::function<void(const G::PopupCreate& create, engine::Node* parent, bool needHideBannerAd)>
        showPopup;
    // Draws the node, in its current state, into a new render texture of that size
    // (RGB, no alpha); null when none can be made.
    std::function<engine::RenderTexture*(engine::Node* node, const engine::Size& size)>
        renderScreenshot;
};

MenuServices& menuServices();
// Makes these the services a reset puts back, and puts them in place.
void installMenuServices(const MenuServices& real);
// Puts every service back to the installed one.
void resetMenuServices();
