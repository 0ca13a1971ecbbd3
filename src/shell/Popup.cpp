/*
 * Shows a popup over a parent node and prepares the callback that later takes it down. The
 * callback must exist before the popup does, because the creator receives it, so both share a
 * handle that is filled once the creator returns.
 */
#include "shell/Popup.h"

#include "core/Canvas.h"
#include "engine/Action.h"
#include "engine/Node.h"
#include "native/AdsPopupManager.h"
#include "shell/LayerBridge.h"

namespace G {

void showPopup(const PopupCreate& create, engine::Node* parent,
               std::optional<bool> needHideBannerAd) {
    if (!create || !parent) return;
    // Settled once and captured by the dismiss, so the banner is brought back exactly when this
    // call hid it.
    const bool hideBanner = needHideBannerAd
                                ? *needHideBannerAd
                                : native::AdsPopupManager::sharedManager()->bannerIsShowing();

    // The dismiss may be called after the popup or its parent is gone: it holds both
    // weakly, and its delayed removal is bound to the popup itself.
    auto popupHandle = std::make_shared<engine::WeakRef<engine::Node>>();
    engine::WeakRef<engine::Node> parentHandle(parent);
    PopupDismiss dismiss = [popupHandle, parentHandle, hideBanner] {
        engine::Node* popup = popupHandle->get();
        // The handle is still empty while the creator runs, so a dismiss called that early does
        // nothing.
        if (!popup) return;
        popup->scheduleOnce(
            [popupHandle, parentHandle, hideBanner] {
                engine::Node* shown = popupHandle->get();
                engine::Node* owner = parentHandle.get();
                if (!shown) return;
                if (owner) shell::layerHooks().removeFromTouchResponders(owner, shown);
                shown->removeFromParentAndCleanup(true);
                if (hideBanner) native::AdsPopupManager::sharedManager()->showBannerAd();
            },
            0.1);
    };

    engine::Node* popup = create(dismiss);
    // Leaving here, before the banner is hidden, means there is nothing to undo when no popup was
    // made.
    if (!popup) return;
    *popupHandle = engine::WeakRef<engine::Node>(popup);

    popup->setPosition(canvasSize.width / 2, canvasSize.height / 2);
    shell::layerHooks().setTouchPriority(popup, kPopupTouchPriority);
    parent->addChild(popup, kPopupZ);
    shell::layerHooks().addToTouchResponders(parent, popup);
    if (hideBanner) native::AdsPopupManager::sharedManager()->hideBannerAd();
    popup->runAction(engine::Sequence::createWith(engine::ScaleTo::create(0.1, 1.1),
                                                  engine::ScaleTo::create(0.1, 1.0)));
}

}  // namespace G
