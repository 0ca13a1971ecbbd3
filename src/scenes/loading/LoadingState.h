#pragma once
// The state of one loading scene and its completion check. Nothing is shared between
// two loading scenes: each one has its own wait and makes its own repeated request.

#include <atomic>
#include <functional>
#include <string>

#include "engine/Action.h"
#include "engine/Ref.h"
#include "shell/SceneLoading.h"

struct LoadingState {
    G::PreloadArg images, sounds, musics;
    NextSceneCreateFunc nextSceneCreateFunc;
    std::string adType;

    // Seconds taken off the remaining wait at each check.
    double checkInterval = 0.1;
    // The ad wait, and what is left of it.
    double CONST_SECONDS = 1;
    double m_seconds = 1;
    // The ad request set up on enter; empty when no ad is to be shown.
    std::function<void()> m_showAdFunc;
    // Set by the ad callback, which may run on another thread on Android.
    std::atomic<bool> m_ad_has_shown{false};
    bool m_retried = false;
    bool loadResourcesDone = false;
    bool m_finishLoading = false;
    // The repeating check, while it runs. Weak: the check itself holds this state.
    engine::WeakRef<engine::Action> checkActionHandle;

    // Starts the wait at `seconds`.
    void setWait(double seconds);

    // The method the ad callback calls on the running scene: only "interstitialDidShow"
    // counts. Touches nothing but the flag.
    void AD_EVENT_HANDER(const std::string& event);

    // One run of the completion check. Calls `finish` when the scene may go on: at once
    // without an ad, when the ad has shown, or at the second run-out of the wait; the
    // first run-out makes the ad request again.
    void checkResourcesLoad(const std::function<void()>& finish);
};
