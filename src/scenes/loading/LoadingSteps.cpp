/*
 * Carries a loading scene from its making to its replacement. A shared LoadingState links the
 * steps: the ad request is stored in it, the preload marks it done, and the repeating check reads
 * both to decide when to finish. Finishing stops the check and, after a short delay, makes the
 * next scene. The delayed steps hold the state by shared pointer, so it lives as long as they do.
 */
#include "scenes/loading/LoadingSteps.h"

#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/Log.h"
#include "core/Media.h"
#include "core/ModuleNames.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "layers/SpriteLayer.h"
#include "native/AdsPopupManager.h"

namespace loading {

bool adsApply() {
    return G::adsAlwaysExist || G::isAndroid;
}

double adWaitSeconds() {
    // Tested first, so the desktop player keeps the short wait even where ads always exist.
    if (G::isDesktopPlayer) return 1;
    return adsApply() ? 3 : 1;
}

std::shared_ptr<LoadingState> newState(const G::PreloadArg& images, const G::PreloadArg& sounds,
                                       const G::PreloadArg& musics,
                                       NextSceneCreateFunc nextSceneCreateFunc,
                                       const std::string& adType, double checkInterval) {
    auto state = std::make_shared<LoadingState>();
    state->images = images;
    state->sounds = sounds;
    state->musics = musics;
    state->nextSceneCreateFunc = std::move(nextSceneCreateFunc);
    state->adType = adType;
    state->checkInterval = checkInterval;
    state->setWait(adWaitSeconds());
    return state;
}

LoadingScene makeScene(const LayoutList& children) {
    Layer* root = Layer::create();
    root->layout(children);
    engine::Scene* scene = engine::Scene::create();
    scene->setModuleName(module_names::kSceneLoadingName);
    scene->addChild(root);
    return {scene, root};
}

void attachAdEventHandler(engine::Scene* scene, const std::shared_ptr<LoadingState>& state) {
    scene->adEventHandler = [state](const std::string& event) { state->AD_EVENT_HANDER(event); };
}

LayoutEntry pictureEntry(int tag, int z, const std::string& image, const engine::Vec2& at) {
    LayoutEntry entry = layoutEntry(SpriteLayer::kClass, at.x, at.y, z, tag, -1);
    entry.image = image;
    return entry;
}

void hideBanner() {
    native::AdsPopupManager::sharedManager()->hideBannerAd();
}

void scheduleAdRequest(Layer* root, LoadingState& state, std::function<void()> request) {
    // Stored as well as scheduled: a non-empty request is what makes the check wait for an ad, and
    // the check calls it again when the wait first runs out.
    state.m_showAdFunc = std::move(request);
    root->scheduleOnce(state.m_showAdFunc, kAdRequestDelay);
}

std::function<void()> interstitialRequest() {
    return [] { native::AdsPopupManager::sharedManager()->showInterstitial(); };
}

std::function<void()> crossPromoteRequest() {
    return [] { native::AdsPopupManager::sharedManager()->showInterstitialCrossPromote(); };
}

void preload(LoadingState& state) {
    // The previous scene is gone by now: its textures are freed before the next
    // scene's are loaded.
    shell::media().removeUnusedTextures();
    G::loadResources(state.images, state.sounds, state.musics);
    // Set only after the loading call returns. Until then the check returns at once and takes
    // nothing off the ad wait.
    state.loadResourcesDone = true;
}

void schedulePreload(Layer* root, const std::shared_ptr<LoadingState>& state, double delay) {
    root->scheduleOnce([state] { preload(*state); }, delay);
}

void startCompletionCheck(Layer* root, const std::shared_ptr<LoadingState>& state,
                          FinishFunc finish) {
    engine::Action* check = root->schedule(
        [root, state, finish](double) { state->checkResourcesLoad([&] { finish(root, state); }); },
        state->checkInterval);
    // Kept so that the finish can stop the check; the handle is weak because the check already
    // holds the state.
    state->checkActionHandle = check;
}

void stopCompletionCheck(Layer* root, LoadingState& state) {
    root->stopAction(state.checkActionHandle.get());
    state.checkActionHandle = nullptr;
}

engine::Node* backgroundPicture(Layer* root) {
    engine::Node* background = root->getChildByTag(_tagBg);
    auto* holder = dynamic_cast<SpriteLayer*>(background);
    // Falls back from the picture to its layer and then to the root, so the delayed scene change
    // has a node to run on in each case.
    if (holder && holder->getSprite()) return holder->getSprite();
    return background ? background : root;
}

void FinishLoading(Layer* root, const std::shared_ptr<LoadingState>& state) {
    if (state->m_finishLoading) return;
    state->m_finishLoading = true;
    stopCompletionCheck(root, *state);
    backgroundPicture(root)->runAction(engine::Sequence::createWith(
        engine::DelayTime::create(kNextSceneDelay),
        engine::CallFunc::create([state] { replaceWithNextScene(*state); })));
}

void replaceWithNextScene(LoadingState& state) {
    if (!state.nextSceneCreateFunc) return;
    // Taken out and cleared before the call, so a second run returns at the top. If no scene is
    // made, the loading scene stays and the function is used up.
    NextSceneCreateFunc create = std::move(state.nextSceneCreateFunc);
    state.nextSceneCreateFunc = nullptr;
    engine::Scene* next = create();
    if (!next) {
        cclog("scene_loading: the next scene was not made");
        return;
    }
    engine::Director::instance().replaceScene(next);
}

}  // namespace loading
