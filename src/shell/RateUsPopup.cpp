/*
 * Builds the rate-us popup: a shaded frame with one background picture that carries the close and
 * rate buttons. Close runs the caller's callback at once. Rate waits a moment, then leaves for the
 * store by the platform's own route, and does not run the callback, so rating alone does not
 * dismiss the popup.
 */
#include "core/Canvas.h"
#include "core/DeviceClass.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "engine/Node.h"
#include "native/Utils.h"
#include "shell/ConfigPopup.h"
#include "shell/PopupLayout.h"

namespace config_popup {

namespace {

constexpr double kRateDelay = 0.2;

// The store's page of reviews for this app.
std::string reviewUrl(const std::string& appStoreId) {
    return "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/"
           "viewContentsUserReviews?type=Purple+Software&id=" +
           appStoreId;
}

void rate() {
    // The Android route needs no store id, so it comes before the check for an empty one.
    if (G::isAndroid) {
        native::Utils::rateUsGP();
        return;
    }
    if (G::AppStoreID.empty()) {
        cclog("rate us: no app store id, nothing to open");
        return;
    }
    native::Utils::sharedUtils()->openURL(reviewUrl(G::AppStoreID));
}

}  // namespace

SpriteLayer* createRateUs(G::PopupDismiss closeCallback) {
    SpriteLayer* frame = createFrame();
    const bool landscape = G::isOrientationLandscape;

    SpriteLayer* background = SpriteLayer::create(
        PictureSource(studioPath(landscape ? "menu/rateus/%s/Lbg.png" : "menu/rateus/%s/bg.png")));
    background->setPosition(G::canvasSize.width / 2, G::canvasSize.height / 2);
    frame->addChild(background, 2);
    // The buttons belong to the background's layout, not to the frame's, so it is the background
    // that joins the frame's touch responders.
    frame->addToTouchResponders(background);

    // The rate button has no place of its own in a landscape frame; it keeps the
    // portrait one.
    background->layout({
        buttonEntry(studioPath("menu/rateus/%s/close.png"), landscape ? -10 : -15,
                    landscape ? 448 : 618, 2, 0, 1, kCloseSound,
                    [closeCallback](ButtonLayer*) {
                        if (closeCallback) closeCallback();
                    }),
        buttonEntry(studioPath("menu/rateus/%s/rate.png"), 140, 180, 3, 0, 1, kClickSound,
                    [](ButtonLayer* button) { button->scheduleOnce(rate, kRateDelay); }),
    });
    return frame;
}

}  // namespace config_popup
