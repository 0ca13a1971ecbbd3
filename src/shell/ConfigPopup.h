#pragma once
// The game's three popups: rate-us, save-photo and More Games. Each builder is handed
// to the popup presenter (G::showPopup), which calls it with the dismiss function,
// places the returned layer over a parent layer and takes it away when dismissed.

#include "layers/SpriteLayer.h"
#include "shell/Popup.h"

namespace engine {
class RenderTexture;
}
class MoreGamesData;

namespace config_popup {

// The popups' art lies in folders named by the studio's code.
constexpr const char* kStudio = "OMU";
// The photo's file in the writable folder.
constexpr const char* kPhotoFile = "screenshot.jpg";

// The dark, canvas-sized frame every popup is built on: it takes every touch on the
// canvas, so only the popup's own buttons act while it is open.
SpriteLayer* createFrame();

SpriteLayer* createRateUs(G::PopupDismiss closeCallback);
// texture: the scene's picture, made by the menu's photo handler.
SpriteLayer* createSaveImage(engine::RenderTexture* texture, G::PopupDismiss closeCallback);
// moreGamesData: the cross-promotion feed, already ready.
SpriteLayer* createMoreGames(G::PopupDismiss closeCallback, MoreGamesData* moreGamesData);

}  // namespace config_popup
