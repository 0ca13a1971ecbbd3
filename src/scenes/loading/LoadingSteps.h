#pragma once
// The steps that the live loading scene and its alternatives share: whether ads
// apply and how long an ad is waited for, the scene with its root layer, the ad
// request, the preload, the repeating completion check and the change to the next
// scene.

#include <functional>
#include <memory>
#include <string>

#include "layers/Layer.h"
#include "scenes/loading/LoadingState.h"

namespace engine {
class Scene;
}

namespace loading {

// Tags and z orders of the loading scenes' children.
constexpr int _tagBg = 10;
constexpr int _tagProgressBg = 11;
constexpr int _tagProgress = 12;
// Seconds from entering until the ad is asked for.
constexpr double kAdRequestDelay = 1.5;
// Seconds from the finish until the next scene replaces the loading scene.
constexpr double kNextSceneDelay = 0.5;

// Ads apply when the data module says they always exist, or on Android.
bool adsApply();
// 3 s where ads apply, 1 s otherwise; 1 s in every case in the desktop player.
double adWaitSeconds();

std::shared_ptr<LoadingState> newState(const G::PreloadArg& images, const G::PreloadArg& sounds,
                                       const G::PreloadArg& musics,
                                       NextSceneCreateFunc nextSceneCreateFunc,
                                       const std::string& adType, double checkInterval);

// A scene ("scene_loading") whose only child is a plain root layer, laid out from the
// list; the root never takes touches or keys.
struct LoadingScene {
    engine::Scene* scene = nullptr;
    Layer* root = nullptr;
};
LoadingScene makeScene(const LayoutList& children);
// The scene carries the state's AD_EVENT_HANDER.
void attachAdEventHandler(engine::Scene* scene, const std::shared_ptr<LoadingState>& state);

// One child entry of the root: a picture layer, placed by its bottom-left corner,
// that takes no touches.
LayoutEntry pictureEntry(int tag, int z, const std::string& image, const engine::Vec2& at);

void hideBanner();
// Sets up the ad request and makes it kAdRequestDelay seconds from now, on the root.
void scheduleAdRequest(Layer* root, LoadingState& state, std::function<void()> request);
std::function<void()> interstitialRequest();
std::function<void()> crossPromoteRequest();

// Frees the textures nothing uses, preloads the three lists and marks the preload done.
void preload(LoadingState& state);
// Runs the preload on the root after `delay` seconds.
void schedulePreload(Layer* root, const std::shared_ptr<LoadingState>& state, double delay);

// Starts the repeating check on the root; `finish` gets the root and the state.
using FinishFunc = std::function<void(Layer* root, const std::shared_ptr<LoadingState>& state)>;
void startCompletionCheck(Layer* root, const std::shared_ptr<LoadingState>& state,
                          FinishFunc finish);
void stopCompletionCheck(Layer* root, LoadingState& state);

// The picture of the background child, where delayed work of the finish runs; the
// background layer itself when its picture did not load.
engine::Node* backgroundPicture(Layer* root);

// The live scene's finish, run at most once: stops the check and, kNextSceneDelay
// seconds later, replaces the loading scene with the next one.
void FinishLoading(Layer* root, const std::shared_ptr<LoadingState>& state);

// Makes the next scene and puts it in the place of the running one, without a
// transition. The next scene's create runs at most once per loading scene.
void replaceWithNextScene(LoadingState& state);

}  // namespace loading
