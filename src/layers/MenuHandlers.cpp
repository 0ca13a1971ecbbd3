// The menu's default handlers, its popups and the clean-up of a return home.

#include <algorithm>

#include "core/Canvas.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/Media.h"
#include "core/SoundSettings.h"
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "layers/LayerServices.h"
#include "layers/MenuLayer.h"
#include "layers/MenuServices.h"

namespace {

// The answer of a native alert is acted on this much later, in the frame loop rather
// than inside the native callback.
constexpr double kAlertAnswerDelay = 0.2;
// classOnHome passes this ad type, while map, forward and backward pass an empty one.
constexpr const char* kAdCrossPromotion = "CBCP";

}  // namespace

// The three preload lists are empty, so the loading scene gets nothing to fetch before `next`.
// classOnMap calls the service directly because it has lists to hand over.
void MenuLayer::goThroughLoading(SceneCreateFunc next, const std::string& adType) {
    menuServices().startLoadingScene({}, {}, {}, std::move(next), adType);
}

// The alert and the timer both outlast this call, so they hold the menu weakly and `work` receives
// it as an argument. A callback that kept the plain pointer could reach a freed menu.
void MenuLayer::confirm(const std::string& message, std::function<void(MenuLayer* menu)> work) {
    engine::WeakRef<MenuLayer> self(this);
    layerServices().startAlertView("", message, "Yes", "Cancel",
                                   [self, work](const std::string& answer) {
                                       MenuLayer* menu = self.get();
                                       if (answer != "alertViewYes" || !menu) return;
                                       // Bound to the menu: once the menu has left the scene the
                                       // work never runs.
                                       menu->scheduleOnce(
                                           [self, work] {
                                               if (MenuLayer* still = self.get()) work(still);
                                           },
                                           kAlertAnswerDelay);
                                   });
}

// --- handlers ------------------------------------------------------------------------

void MenuLayer::classOnMenu() {
    if (isExpanded)
        closeMenu(true);
    else
        expandMenu(true);
}

void MenuLayer::classOnSound() {
    ButtonLayer* button = getButton(typeSound);
    // Flips the global flag: from false, `mute` becomes true and the button shows "selected". The
    // picture is set by hand because makeButton turns automatic states off. The flag changes even
    // when the menu has no sound button.
    const bool mute = !G::isSoundMute;
    G::soundMute(mute);
    if (button) button->setState(mute ? "selected" : "normal");
}

void MenuLayer::classOnMap() {
    const MenuServices& services = menuServices();
    const shell::PreloadList lists = services.mapPreloadList();
    services.startLoadingScene(lists.images, lists.sounds, lists.musics, services.createMapScene,
                               "");
}

void MenuLayer::classOnForward() {
    if (nextSceneCreateFunc) goThroughLoading(nextSceneCreateFunc, "");
}

void MenuLayer::classOnBackward() {
    if (!previousSceneCreateFunc) return;
    confirm("Are you sure you want to return to the Backward? Your current progress will be lost.",
            [](MenuLayer* menu) {
                // The target is read first, and the game state is dropped before the loading scene
                // is requested, so the previous scene is not built on the globals of the abandoned
                // play.
                SceneCreateFunc previous = menu->previousSceneCreateFunc;
                menu->whenHomeBack();
                menu->goThroughLoading(previous, "");
            });
}

void MenuLayer::classOnHome() {
    if (!homeSceneCreateFunc) return;
    confirm("Are you sure you want to return to the main menu? Your current progress will be lost.",
            [](MenuLayer* menu) {
                // Popping scenes can release the one that owns this menu, which is still needed
                // for the clean-up and the loading below.
                engine::RefPtr<MenuLayer> keepAlive(menu);
                SceneCreateFunc home = menu->homeSceneCreateFunc;
                engine::Director& director = engine::Director::instance();
                // Never the last scene: popping it would end the game.
                const int depth = static_cast<int>(director.getSceneStackDepth());
                // With sceneStackDepth 3 and three scenes on the stack, min(2, 2) pops two and
                // leaves level 1; with two scenes, min(2, 1) pops one. The default depth of 1
                // gives 0 and pops nothing.
                const int pops = std::min(menu->sceneStackDepth - 1, depth - 1);
                if (pops > 0) director.popToSceneStackLevel(depth - pops);
                menu->whenHomeBack();
                menu->goThroughLoading(home, kAdCrossPromotion);
            });
}

void MenuLayer::classOnScreenshot() {
    // The reference is weak, so this is null both when no layer was set and when the layer has
    // since been freed.
    engine::Node* layer = screenshotLayer.get();
    if (!layer) {
        cclog("+++++++++self.screenshotLayer is nil++++++++++++");
        return;
    }
    cclog("+++++++++self.screenshotLayer++++++++++++");
    // The popup lambda copies this reference, so the texture lives as long as the create function
    // does, even after this method returns.
    engine::RefPtr<engine::RenderTexture> texture(
        menuServices().renderScreenshot(layer, G::canvasSize));
    if (!texture) {
        cclog("++++++[MenuLayer] the photo could not be rendered ++++++");
        return;
    }
    showPopup([texture](G::PopupDismiss dismiss) {
        return menuServices().createSaveImage(texture.get(), std::move(dismiss));
    });
}

void MenuLayer::classOnRateUs() {
    showPopup(
        [](G::PopupDismiss dismiss) { return menuServices().createRateUs(std::move(dismiss)); });
}

void MenuLayer::showPopup(const G::PopupCreate& popupCreateFunc) {
    if (!getParent()) {
        cclog("++++++[MenuLayer] a menu without a parent shows no popup ++++++");
        return;
    }
    menuServices().showPopup(popupCreateFunc, getParent(), needHideBannerAdOnPopup);
}

// --- return home -------------------------------------------------------------------------

void MenuLayer::whenHomeBack() {
    // Each slot drops only the carry reference it holds: a layer the running scene still
    // shows goes with that scene, and nothing is freed twice.
    for (G::CarrySlot* carried : {&G::MakeupLayer, &G::Model, &G::AnotherModel}) carried->letGo();
    G::MakupGirl = false;
    G::DressupGirl = false;
    G::DressupMan = false;
    G::Hair.reset();
    G::Head.reset();
    G::Earring.reset();
    G::characterId = 1;
    // Comes last, since textures used by the layers and items released above can only count as
    // unused once those references are gone.
    shell::media().removeUnusedTextures();
}
