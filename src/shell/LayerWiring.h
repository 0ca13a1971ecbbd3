#pragma once
// Connects the touch layer framework and the shell: the layers reach the native
// utility object (press dimming, alerts), the background flag and the device pickers,
// and the shell reaches the layers' responder lists, touch state and the global
// touch-intercepted flag; the menu gets its real services.

namespace shell {

void connectLayers();

}  // namespace shell
