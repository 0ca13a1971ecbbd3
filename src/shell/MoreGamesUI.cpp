/*
 * Drives the more-games button from polling the feed to opening the popup. On entering the screen,
 * the button checks the feed on a timer, asking for a refresh after a failure; the first check
 * that finds it ready stops the timer and starts a second one that steps through the app icons.
 * Both the icons and the popup read the same feed object, which the button holds as a plain
 * pointer, so a non-null feed must outlive the button's use of it. A tap is answered according to
 * the feed's state at that moment, whether or not an icon is showing yet.
 */
#include "shell/MoreGamesUI.h"

#include "core/Log.h"
#include "engine/Log.h"
#include "native/Utils.h"
#include "shell/ConfigPopup.h"
#include "shell/MoreGamesData.h"
#include "shell/Popup.h"

namespace {

// Gives null as soon as the feed, its document or the "apps" entry is missing, which showNextIcon
// treats as a list of zero apps.
const native::Json::Array* appsOf(MoreGamesData* feed) {
    const native::Json* data = feed ? feed->getData() : nullptr;
    const native::Json* apps = data ? data->find("apps") : nullptr;
    return apps ? apps->asArray() : nullptr;
}

// The outermost touch layer above a node: on a screen, the scene's root layer.
Layer* outermostTouchLayer(engine::Node* node) {
    // The climb starts at the parent, so the node itself is never the answer, and it ends at the
    // first ancestor that is not a Layer. The result is null when the direct parent is not one.
    Layer* top = dynamic_cast<Layer*>(node ? node->getParent() : nullptr);
    while (top) {
        Layer* next = dynamic_cast<Layer*>(top->getParent());
        if (!next) break;
        top = next;
    }
    return top;
}

}  // namespace

MoreGamesButton::MoreGamesButton(MoreGamesData* feed, std::optional<bool> needHideBannerAd,
                                 double checkInterval, double revolveInterval)
    : feed_(feed),
      needHideBannerAd_(needHideBannerAd),
      checkInterval_(checkInterval),
      revolveInterval_(revolveInterval) {}

MoreGamesButton* MoreGamesButton::create(MoreGamesData* feed, std::optional<bool> needHideBannerAd,
                                         double checkInterval, double revolveInterval) {
    auto* button = new MoreGamesButton(feed, needHideBannerAd, checkInterval, revolveInterval);
    button->setStateSprite(kPicture, "normal");
    button->setState("normal");
    // Measured once the button's own picture is in place, and kept because showNextIcon later
    // swaps that picture for icons of other sizes.
    button->buttonSize_ = button->getContentSize();
    button->touchSound = kTouchSound;
    // A touch is refused for 1 s after each release; the click runs when the touch ends,
    // since the message box it may open would take the touch's end.
    button->minClickInterval = 1;
    button->doClickHandlerOnTouchEnded = true;
    button->clickHandler = [button](ButtonLayer*) { button->openMoreGames(); };
    return button;
}

// Returns false even when it has just asked for a refresh: the outcome is seen by a later check,
// which keeps the timer in classOnEnter running until then.
bool MoreGamesButton::checkMoreGamesData() {
    if (!feed_) return false;
    if (feed_->isReady()) return true;
    if (feed_->hasError()) feed_->refresh();
    return false;
}

void MoreGamesButton::classOnEnter() {
    ButtonLayer::classOnEnter();
    // An action left from an earlier entry is stopped first, so that two timers never poll the
    // feed side by side.
    if (checkMoreGamesDataAction) stopAction(checkMoreGamesDataAction.get());
    checkMoreGamesDataAction = schedule(
        [this](double) {
            const bool ready = checkMoreGamesData();
            cclog("check More Games data ready -- %s", ready ? "true" : "false");
            if (!ready) return;
            stopAction(checkMoreGamesDataAction.get());
            checkMoreGamesDataAction = nullptr;
            revolveMoreGamesIcons();
        },
        checkInterval_);
}

// Ends the polling while the button is off screen. The next entry starts it again, and a ready
// feed then restarts the revolving.
void MoreGamesButton::classOnExit() {
    if (checkMoreGamesDataAction) {
        stopAction(checkMoreGamesDataAction.get());
        checkMoreGamesDataAction = nullptr;
    }
    ButtonLayer::classOnExit();
}

void MoreGamesButton::revolveMoreGamesIcons() {
    // The frame is made once and found again by its tag on later calls. It stays hidden until
    // showNextIcon has an icon to put in it; if its picture does not load, the icons revolve
    // without a frame.
    if (!frame()) {
        if (engine::Node* made = PictureSource(kFramePicture).make()) {
            made->setPosition(buttonSize_.width / 2, buttonSize_.height / 2);
            made->setVisible(false);
            addChild(made, kFrameZ, kFrameTag);
        }
    }
    // This runs again after each new entry, so the previous timer is stopped before another takes
    // its place.
    if (revolveMoreGamesIconsAction) stopAction(revolveMoreGamesIconsAction.get());
    showNextIcon();
    revolveMoreGamesIconsAction = schedule([this](double) { showNextIcon(); }, revolveInterval_);
}

void MoreGamesButton::showNextIcon() {
    const native::Json::Array* apps = appsOf(feed_);
    // Apps whose icon is not on disk, or does not load, are passed over; with none to
    // show, the button keeps its picture.
    const size_t count = apps ? apps->size() : 0;
    for (size_t tried = 0; tried < count; ++tried) {
        // Steps on from the last app tried and wraps around: with 3 apps, index 2 is followed by
        // (2 + 1) % 3 = 0. The index is stored before the icon is tried, so an app that fails is
        // not the starting point again, and the loop ends after one full round.
        const size_t index = currAppIdx ? (*currAppIdx + 1) % count : 0;
        currAppIdx = index;
        std::optional<std::string> iconFile = (*apps)[index].stringAt("icon_file");
        engine::Node* icon = iconFile ? PictureSource(*iconFile).make() : nullptr;
        if (!icon) continue;
        const engine::Size iconSize = icon->getContentSize();
        if (iconSize.width <= 0 || iconSize.height <= 0) continue;

        // Each axis is fitted separately, so an icon may be stretched. A 100 x 100 icon on a 200 x
        // 100 button gets scales of 1.95 and 0.8775. The frame's scales below derive from these,
        // not from the frame picture's own size.
        const double scaleX = buttonSize_.width / iconSize.width * 0.975;
        const double scaleY = buttonSize_.height / iconSize.height * 0.975 * 0.9;
        icon->setScale(scaleX, scaleY);
        setStateSprite(icon, "normal");
        if (engine::Node* shown = frame()) {
            shown->setScale(scaleX * 0.975 * 0.975 * 1.02, scaleY * 0.975 * 0.975 * 1.04);
            shown->setVisible(true);
        }
        return;
    }
    if (engine::Node* shown = frame()) shown->setVisible(false);
}

void MoreGamesButton::openMoreGames() {
    if (feed_ && feed_->isReady()) {
        // The popup is attached to the outermost layer instead of the button's own parent, so it
        // is placed and receives touches at the level of the whole screen.
        Layer* parent = outermostTouchLayer(this);
        if (!parent) {
            engine::logLine("More Games: the button is on no touch layer, no popup");
            return;
        }
        MoreGamesData* feed = feed_;
        G::showPopup(
            [feed](G::PopupDismiss dismiss) {
                return config_popup::createMoreGames(std::move(dismiss), feed);
            },
            parent, needHideBannerAd_);
        return;
    }
    // The box speaks of a download that, without a feed address, never comes.
    if (feed_ && !feed_->noAddressLogged && native::Utils::moreGamesURL().empty()) {
        // The flag lives in the feed, so the line is logged once per feed however often the button
        // is tapped.
        feed_->noAddressLogged = true;
        cclog("More Games: no feed address is set, so the feed is never downloaded");
    }
    native::Utils::sharedUtils()->messageBox(
        "More Games", "Downloading More Games! Please try again later.", "Ok", nullptr);
}

namespace MoreGamesUI {

MoreGamesButton* createButton(MoreGamesData* feed, std::optional<bool> needHideBannerAd,
                              double checkInterval, double revolveInterval) {
    return MoreGamesButton::create(feed, needHideBannerAd, checkInterval, revolveInterval);
}

}  // namespace MoreGamesUI
