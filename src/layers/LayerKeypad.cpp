// The Android back key: it asks before the game quits.

#include "engine/Platform.h"
#include "layers/Layer.h"
#include "layers/LayerServices.h"

namespace {
const char* const kQuitMessage =
    "Are you sure you want to quit the game? Your current progress will be lost.";
// The answer of a native alert is acted on a moment later, never inside its callback.
constexpr double kAlertAnswerDelay = 0.2;

void endGame() {
    engine::Director::instance().end();
}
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

void Layer::askToQuit() {
    engine::WeakRef<Layer> self(this);
    layerServices().startAlertView("", kQuitMessage, "Yes", "Cancel",
                                   [self](const std::string& answer) {
                                       if (answer != "alertViewYes") return;
                                       if (Layer* layer = self.get())
                                           layer->scheduleOnce(endGame, kAlertAnswerDelay);
                                       else
                                           endGame();
                                   });
}
