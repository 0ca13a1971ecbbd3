#pragma once
// The game-wide state of one run: the player's choices carried from scene to scene,
// the layers that travel between scenes, the lifecycle flags and the start-up values.
// Nothing is stored across runs: every start sets the initial values again.

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "core/CarrySlot.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace G {

// --- lifecycle and start-up values ------------------------------------------------
// The hooks the host app calls by name; empty until the start-up defines them.
extern std::function<void()> onApplicationDidFinishLaunching;
extern std::function<void()> onApplicationWillEnterForeground;
extern std::function<void()> onApplicationDidEnterBackground;
// Set while the app is in the background (on Android the layers then drop every touch).
extern std::atomic<bool> isBackground;
extern std::string AppStoreID;
extern bool isTopBanner;
// Whether the banner comes back after the foreground cover; the choice scenes clear
// it when they open and nothing sets it.
extern bool showBannerAd;
// The ad kind a chooser notes on entering (1); nothing reads it.
extern std::optional<int> adsType;
// The loading-page texture, held for the whole run for the foreground cover.
extern engine::Ref* loadingPage;

// --- the player's progress ----------------------------------------------------------
extern bool isHomeInit;
extern int characterId;
extern int partnerId;
extern int sceneId;
extern std::optional<int> Hair;
extern std::optional<int> Head;
extern std::optional<int> Earring;
extern std::optional<int> Pupil;
// The chosen girl's default hair and eyebrow (tool and eyebrow), recorded by the
// single-model chooser's confirm; nothing reads them yet.
extern std::optional<int> HairID;
extern std::optional<int> EyebrowToolID;
extern std::optional<int> EyebrowID;
// Carried layers: the girl's model, the partner's model and the girl's made-up face.
// Every hand-over and the home action go through the slots (core/CarrySlot.h).
extern CarrySlot Model;
extern CarrySlot AnotherModel;
extern CarrySlot MakeupLayer;
constexpr int tagLayerMakeup = 666;
extern bool MakupGirl;
extern bool DressupGirl;
extern bool DressupMan;
extern int version;
extern bool firstToMap;
extern bool firstToMakeup;

// Declares the hooks empty and clears the background flag.
void loadLifecycleValues();
// Sets every game-state and start-up value to its initial value. The loading page and
// the carry references of an earlier start are let go.
void loadGameState();
// Registers the state lines the runner prints with `dump state`.
void registerStateDump();

}  // namespace G
