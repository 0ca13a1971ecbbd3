#pragma once
// Installs the menu's real services: the loading scene, the map's preload list and
// scene made by module name, the more-games button on the game's feed, the rate-us and
// save-photo popups and the popup presenter.

namespace shell {

void connectMenu();

}  // namespace shell
