#pragma once
// The game-wide state of one run: the player's choices carried from scene to scene,
// the layers that travel between scenes, the lifecycle flags and the start-up values.
// Nothing is stored across runs: every start sets the initial values again.

#include <atomic>
#include <functional>
#include <optional>
#include <string>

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
// Carried layers: retained by whoever hands them on, none when not carried.
extern engine::Node* Model;
extern engine::Node* AnotherModel;
extern engine::Node* MakeupLayer;
constexpr int tagLayerMakeup = 666;
extern bool MakupGirl;
extern bool DressupGirl;
extern bool DressupMan;
extern int version;
extern bool firstToMap;
extern bool firstToMakeup;

// Declares the hooks empty and clears the background flag.
void loadLifecycleValues();
// Sets every game-state and start-up value to its initial value. The loading page of
// an earlier start is let go; carried layers are not released here, since the engine
// reset that comes before a fresh start has already let every node go.
void loadGameState();
// Registers the state lines the runner prints with `dump state`.
void registerStateDump();

}  // namespace G
