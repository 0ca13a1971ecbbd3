// The Android back key: it asks before the game quits.

#include "engine/Platform.h"
#include "layers/Layer.h"
#include "layers/LayerServices.h"

namespace {
const char* const kQuitMessage =
    "Are you sure you want to quit the game? Your current progress will be lost.";
}  // namespace

void Layer::enableKeypadHandling(bool enabled) {
    if (engine::Platform::instance().os() != engine::OsKind::Android) return;
    engine::Director& director = engine::Director::instance();
    director.removeKeyListener(this);
    if (!enabled) return;
    director.addKeyListener(this, [this](const std::string& key) {
        if (key == "backClicked") askToQuit();
    });
}

// Unlike the other alerts, whose answers are acted on a moment later, the quit
// confirmation ends the main loop as soon as it arrives; ending only marks the loop
// to stop after the step, so nothing is torn down inside the native callback.
void Layer::askToQuit() {
    layerServices().startAlertView("", kQuitMessage, "Yes", "Cancel",
                                   [](const std::string& answer) {
                                       if (answer == "alertViewYes")
                                           engine::Director::instance().end();
                                   });
}
