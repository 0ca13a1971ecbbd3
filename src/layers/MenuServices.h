#pragma once
// What the in-scene menu asks of the rest of the game beyond the globals: the loading
// scene, the map's preload list and scene, the more-games button, the rate-us and
// save-photo popups, and the render texture of the photo. Each is one replaceable
// function whose default calls the real thing, so tests can watch the menu's requests.

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "layers/MenuAttributes.h"
#include "shell/LoadResources.h"
#include "shell/Popup.h"
#include "shell/PreloadLists.h"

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
    // Draws the node, in its current state, into a new render texture of that size
    // (RGB, no alpha); null when none can be made.
    std::function<engine::RenderTexture*(engine::Node* node, const engine::Size& size)>
        renderScreenshot;
};

MenuServices& menuServices();
// Puts every service back to its default.
void resetMenuServices();
