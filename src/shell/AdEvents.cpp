#include "shell/AdEvents.h"

#include "core/Canvas.h"
#include "core/DeviceClass.h"
#include "core/Log.h"
#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "native/Utils.h"
#include "shell/LayerBridge.h"

namespace shell {

std::atomic<bool> adShownNote{false};

namespace {

// The scene that should hear of the ad: the running one, or during a cross-fade the
// one that the fade brings in (a loading scene entered by a cross-fade must not miss
// its ad).
engine::Scene* sceneToNotify() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene && scene->isTransition()) {
        scene = static_cast<engine::TransitionCrossFade*>(scene)->getIncoming();
    }
    return scene;
}

void notifyScene(const std::string& event) {
    engine::Scene* scene = sceneToNotify();
    if (scene && scene->adEventHandler) {
        auto handler = scene->adEventHandler;
        handler(event);
    }
}

// The scene's only child, when the scene has exactly one (its root layer).
engine::Node* soleRootLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->isTransition() || scene->getChildrenCount() != 1) return nullptr;
    return scene->getChildren().front();
}

void setTouchIntercepted() {
    cclog(
        "++++++ global touch intercepted flag set after interstitial ads / news blast dismissed "
        "++++++");
    layerHooks().setGlobalTouchIntercepted(true);
}

}  // namespace

bool isAdShowEvent(const std::string& event) {
    return event == "interstitialDidShow" || event == "newsblastDidShow" ||
           event == "willPresentModalViewForBanner";
}

bool isAdDismissEvent(const std::string& event) {
    return event == "interstitialDidDismiss" || event == "newsblastDidClickOK" ||
           event == "newsblastDidClickCancel" || event == "didDismissModalViewForBanner";
}

void onAdEvent(const std::string& event, engine::Ref*) {
    cclog("++++++ AdsPopupManager event: %s ++++++", event.c_str());

    if (event == "interstitialDidShow") {
        if (G::isAndroid) {
            // Off the main thread no node may be touched: the scene hears of it there.
            engine::Director::instance().post(
                [event] { engine::guarded([&] { notifyScene(event); }); });
        } else {
            notifyScene(event);
        }
    }

    if (isAdShowEvent(event)) {
        if (G::isAndroid) {
            adShownNote = true;
        } else {
            native::Utils::pauseGame();
        }
        return;
    }
    if (!isAdDismissEvent(event)) return;

    if (G::isAndroid) {
        adShownNote = false;
        setTouchIntercepted();
        return;
    }
    native::Utils::resumeGame();
    engine::Node* root = soleRootLayer();
    if (root && layerHooks().touchHasBegan(root)) {
        cclog("++++++ touchEnded sent after interstitial ads / news blast dismissed ++++++");
        // The canvas centre, without the canvas origin.
        layerHooks().sendTouch(root, engine::TouchPhase::Ended,
                               {G::canvasSize.width / 2, G::canvasSize.height / 2});
        return;
    }
    setTouchIntercepted();
}

}  // namespace shell
