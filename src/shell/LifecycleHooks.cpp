#include "shell/LifecycleHooks.h"

#include "core/DeviceClass.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/Media.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "native/AdsPopupManager.h"
#include "native/Flurry.h"
#include "native/NativeHost.h"
#include "shell/AdEvents.h"
#include "shell/ConfigCSV.h"
#include "shell/LayerBridge.h"

namespace shell {

namespace {

void onLaunch(const std::shared_ptr<const ConfigCSV>& config) {
    // On Android the native side starts analytics itself.
    if (G::isDesktopPlayer || G::isAndroid) return;
    std::optional<std::string> key = config ? config->string("flurry key") : std::nullopt;
    native::Flurry::startSession(key.value_or(""));
}

void onBackground() {
    G::isBackground = true;
}

// A touch whose end was dropped while in the background must not leave the root
// following it for ever: the next touch ends it.
void releaseStrandedTouch() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->isTransition() || scene->getChildrenCount() != 1) return;
    if (layerHooks().touchHasBegan(scene->getChildren().front())) {
        layerHooks().setGlobalTouchIntercepted(true);
    }
}

engine::Node* makeCover() {
    engine::Node* cover = G::loadingPage ? media().spriteWithTexture(G::loadingPage) : nullptr;
    if (!cover) cover = engine::Node::create();  // no picture: the cover still keeps its time
    cover->setAnchorPoint({0, 0});
    cover->setPosition(0, 0);
    return cover;
}

void onForeground() {
    G::isBackground = false;
    if (G::isAndroid) {
        releaseStrandedTouch();
        if (adShownNote.exchange(false)) return;  // the ad is still up: nothing else
    }

    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return;
    if (engine::Node* old = scene->getChildByTag(kForegroundCoverTag)) {
        old->removeFromParentAndCleanup(true);
    }
    engine::Node* cover = makeCover();
    scene->addChild(cover, kForegroundCoverZ, kForegroundCoverTag);

    // The music stays paused while the cover is up and plays on once it is gone.
    auto watch = std::make_shared<engine::Action*>(nullptr);
    engine::WeakRef<engine::Scene> watched(scene);
    *watch = scene->schedule(
        [watch, watched](double) {
            engine::Scene* s = watched.get();
            if (!s) return;
            if (sound::isMusicPlaying()) sound::pauseMusic();
            if (!s->getChildByTag(kForegroundCoverTag)) {
                sound::resumeMusic();
                s->unschedule(*watch);
            }
        },
        0.01);

    cclog("this is enter foreground ........................");
    native::AdsPopupManager::sharedManager()->hideBannerAd();

    // Bound to the cover: a cover removed early takes its pending steps with it.
    cover->scheduleOnce([] { native::AdsPopupManager::sharedManager()->showInterstitial(); }, 0.2);
    engine::WeakRef<engine::Node> coverHandle(cover);
    cover->scheduleOnce(
        [coverHandle] {
            if (engine::Node* c = coverHandle.get()) {
                c->setVisible(false);
                c->removeFromParentAndCleanup(true);
            }
        },
        1.0);
}

}  // namespace

void defineLifecycleHooks(std::shared_ptr<const ConfigCSV> config) {
    G::onApplicationDidFinishLaunching = [config] { onLaunch(config); };
    G::onApplicationDidEnterBackground = onBackground;
    G::onApplicationWillEnterForeground = onForeground;
}

void connectLifecycle() {
    native::Lifecycle::instance().setHandlers(
        [] {
            engine::guarded([] {
                if (G::onApplicationDidEnterBackground) G::onApplicationDidEnterBackground();
            });
        },
        [] {
            engine::guarded([] {
                if (G::onApplicationWillEnterForeground) G::onApplicationWillEnterForeground();
            });
        });
}

}  // namespace shell
