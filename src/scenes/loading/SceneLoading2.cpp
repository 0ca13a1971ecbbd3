// The skeletal loading scene: a loading animation plays over the hidden art, and its
// first movement event, not the preload or the ad, changes the scene, at once. It
// asks for a cross-promotion ad ("CBCP") or an interstitial ("FULLAD") 1.5 s after
// entering whether or not ads apply; its completion check only makes the one repeated
// request and then stops.

#include "core/DevicePickers.h"
#include "core/Log.h"
#include "engine/Armature.h"
#include "engine/Scene.h"
#include "scenes/loading/LoadingArt.h"
#include "scenes/loading/LoadingSteps.h"

namespace {

constexpr double _checkCompletionInterval = 0.1;
constexpr double kPreloadDelay = 0.3;
const char* const kAnimationFile = "loadings/OMU/loading/loading.ExportJson";
const char* const kAnimationSheet = "loadings/OMU/loading/loading0.png";
const char* const kAnimationFrames = "loadings/OMU/loading/loading0.plist";
const char* const kAnimationName = "loading";

struct SkeletalState {
    std::shared_ptr<LoadingState> loading;
    // Without its animation the scene would never change: it then goes on as the live
    // scene does, 0.5 s after its check finishes.
    bool animationMissing = false;
};

// The animation changes the scene; the check's finish only stops the check.
void finishCheck(Layer* root, const std::shared_ptr<LoadingState>& state, bool animationMissing) {
    if (animationMissing) {
        loading::FinishLoading(root, state);
        return;
    }
    if (state->m_finishLoading) return;
    state->m_finishLoading = true;
    loading::stopCompletionCheck(root, *state);
}

void playAnimation(Layer* root, SkeletalState& skeletal) {
    engine::ArmatureDataManager::instance().addArmatureFileInfo(kAnimationSheet, kAnimationFrames,
                                                                kAnimationFile);
    engine::Armature* animation = engine::Armature::create(kAnimationName);
    if (!animation) {
        cclog("scene_loading: no loading animation \"%s\"; going on after the preload",
              kAnimationName);
        skeletal.animationMissing = true;
        return;
    }
    root->addChild(animation, 0);
    animation->setPosition(
        G::iOSValue(engine::Vec2(320, 480), engine::Vec2(320, 568), engine::Vec2(384, 512)));
    animation->getAnimation()->playWithIndex(0);
    std::shared_ptr<LoadingState> state = skeletal.loading;
    animation->getAnimation()->setMovementEventCallFunc(
        [state](engine::Armature*, engine::MovementEventType, const std::string&) {
            loading::replaceWithNextScene(*state);
        });
}

void onEnter(Layer* root, SkeletalState& skeletal) {
    loading::hideBanner();
    playAnimation(root, skeletal);
    LoadingState& state = *skeletal.loading;
    if (state.adType == "CBCP") {
        loading::scheduleAdRequest(root, state, loading::crossPromoteRequest());
    } else if (state.adType == "FULLAD") {
        loading::scheduleAdRequest(root, state, loading::interstitialRequest());
    }
}

engine::Scene* create(const G::PreloadArg& images, const G::PreloadArg& sounds,
                      const G::PreloadArg& musics, NextSceneCreateFunc nextSceneCreateFunc,
                      const std::string& adType) {
    auto skeletal = std::make_shared<SkeletalState>();
    skeletal->loading = loading::newState(images, sounds, musics, std::move(nextSceneCreateFunc),
                                          adType, _checkCompletionInterval);
    LayoutEntry background =
        loading::pictureEntry(loading::_tagBg, 0, loading_art::art("OMU", false), {0, 0});
    background.visible = false;
    auto [scene, root] = loading::makeScene({background});
    loading::attachAdEventHandler(scene, skeletal->loading);

    root->onEnter = [root = root, skeletal] { onEnter(root, *skeletal); };
    root->onEnterTransitionFinish = [root = root, skeletal] {
        loading::startCompletionCheck(
            root, skeletal->loading,
            [skeletal](Layer* layer, const std::shared_ptr<LoadingState>& state) {
                finishCheck(layer, state, skeletal->animationMissing);
            });
        loading::schedulePreload(root, skeletal->loading, kPreloadDelay);
    };
    return scene;
}

const bool registered = scene_loading::registerVariant(scene_loading::kVariant2, create);

}  // namespace
