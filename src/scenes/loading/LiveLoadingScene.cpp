// The live loading scene: loading art and a blank progress slot; on enter the banner
// is hidden and the ad asked for 1.5 s later where ads apply; after the opening
// transition the unused textures are freed and the lists preloaded at the next step,
// and every 0.1 s a check decides whether to go on; 0.5 s after it does, the next
// scene is made and replaces this one.

#include "scenes/loading/LiveLoadingScene.h"

#include "core/Database.h"
#include "core/Log.h"
#include "engine/Scene.h"
#include "scenes/loading/LoadingArt.h"
#include "scenes/loading/LoadingSteps.h"

namespace {

constexpr double _checkCompletionInterval = 0.1;
const char* const studio = "OMU";

void onEnter(Layer* root, LoadingState& state) {
    loading::hideBanner();
    if (!loading::adsApply()) return;
    if (state.adType == "CBCP") {
        cclog("==========CBCP");
        loading::scheduleAdRequest(root, state, loading::crossPromoteRequest());
    } else if (state.adType == "TP") {
        cclog("==========TP");
        loading::scheduleAdRequest(root, state, loading::interstitialRequest());
    }
}

}  // namespace

LoadingLook liveLoadingLook() {
    return {loading_art::art(studio), loading_art::slotPosition()};
}

engine::Scene* createLoadingScene(const LoadingLook& look, const G::PreloadArg& images,
                                  const G::PreloadArg& sounds, const G::PreloadArg& musics,
                                  NextSceneCreateFunc nextSceneCreateFunc,
                                  const std::string& adType) {
    auto state = loading::newState(images, sounds, musics, std::move(nextSceneCreateFunc), adType,
                                   _checkCompletionInterval);
    LayoutEntry slot = loading::pictureEntry(loading::_tagProgressBg, 1, G::nilPic, look.slot);
    slot.scale = 1.0;
    auto [scene, root] =
        loading::makeScene({loading::pictureEntry(loading::_tagBg, 0, look.art, {0, 0}), slot});
    loading::attachAdEventHandler(scene, state);

    root->onEnter = [root = root, state] { onEnter(root, *state); };
    root->onEnterTransitionFinish = [root = root, state] {
        loading::startCompletionCheck(root, state, loading::FinishLoading);
        loading::schedulePreload(root, state, 0);
    };
    return scene;
}

namespace {
const bool registered = scene_loading::registerVariant(
    "", [](const G::PreloadArg& images, const G::PreloadArg& sounds, const G::PreloadArg& musics,
           NextSceneCreateFunc next, const std::string& adType) {
        return createLoadingScene(liveLoadingLook(), images, sounds, musics, std::move(next),
                                  adType);
    });
}  // namespace
