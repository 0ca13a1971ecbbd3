#pragma once
// The director: runs scenes, steps the frame clock, delivers touches and keys, and
// runs work posted from other threads.
//
// Order of work inside one step:
//   1. work posted to the main-thread queue
//   2. input queued for this step (touches, keys)
//   3. actions, delayed calls and node schedules (not while paused)
//   4. global per-frame callbacks (not while paused)
//   5. a transition's progress, then the pending scene change
//   6. drawing (when a renderer is attached)
//   7. the deferred releases
// Work started during a step first runs in the next step's pass 3, so a 0 s delay
// always runs at the next step, never inside the call that made it.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Node;
class Scene;
class Renderer;
class TransitionCrossFade;

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* touchPhaseName(TouchPhase phase);

// Answer to Began: true to follow the touch (its later events come), false to refuse.
using TouchHandler = std::function<bool(TouchPhase phase, const Vec2& world)>;
using KeyHandler = std::function<void(const std::string& key)>;

class Director {
  public:
    static Director& instance();

    // --- scenes ------------------------------------------------------------
    // The first scene starts at once; a cross-fade given as the first scene fades its
    // incoming scene in from nothing (it gets enter now, enter-transition-finish when
    // the fade ends). With a scene already running it is a replaceScene.
    void runWithScene(Scene* scene);
    // Takes effect at the pending-scene point of the current or next step. When a
    // change is already pending, later requests in the same step are dropped. A scene
    // that is running or on the stack (or a cross-fade to it) is ignored with a log
    // line: a scene cannot replace or cover itself.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Unlike replace and push, pops act at once, inside the call: the popped scenes
    // get exit and cleanup and may be freed before popScene returns, so a handler of
    // the popped scene must not touch its scene after calling it.
    void popScene();
    // Pops scenes until `level` remain (1: only the bottom one); at once, like popScene.
    void popToSceneStackLevel(int level);
    size_t getSceneStackDepth() const { return stack_.size(); }
    // The running scene; during a cross-fade, the transition.
    Scene* getRunningScene() const;
    bool isInTransition() const;
    bool hasPendingScene() const { return next_ != nullptr; }

    // --- clock -------------------------------------------------------------
    double getAnimationInterval() const { return interval_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    // One fixed step of the animation interval.
    void step();
    void stepBy(double dt);
    uint64_t getStepIndex() const { return stepIndex_; }
    double getTotalTime() const { return totalTime_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Ends the main loop.
    void end();
    bool hasEnded() const { return ended_; }

    // --- global per-frame callbacks ----------------------------------------
    // fn runs at every step with the step's elapsed time, until unscheduled by the
    // handle returned. Both are safe from inside a callback: one scheduled during the
    // pass first runs at the next step, one unscheduled (itself included) runs no more.
    int scheduleGlobal(std::function<void(double)> fn);
    void unscheduleGlobal(int handle);

    // --- step start ----------------------------------------------------------
    // Called at the start of every step, paused or not, before the posted work: what
    // must happen at a fixed step (the native side's simulated replies) goes here.
    int addStepStartHook(std::function<void()> hook);
    void removeStepStartHook(int handle);

    // --- main-thread queue -------------------------------------------------
    // Safe from any thread, any number at once; the work runs on the main thread at the
    // start of the next step, in the order each thread posted it. The closure is made
    // (its captures copied) on the posting thread and destroyed on the main thread,
    // after it ran or, uncalled, at reset(). From another thread, capture plain values
    // only: reference counts and engine objects belong to the main thread.
    void post(std::function<void()> work);

    // --- touch and keys ----------------------------------------------------
    // A node that takes touches directly from the engine (normally a scene's root).
    // It receives touches only while it is in the running scene: one taken out of it
    // while it holds a touch (removed, its scene replaced or covered, a transition
    // started) receives Cancelled once and nothing more of that touch. A second began
    // while it holds one does not let go of the first when it is refused.
    void addTouchListener(Node* node, TouchHandler handler);
    // A listener that holds a touch when it is removed receives Cancelled first.
    void removeTouchListener(Node* node);
    bool hasTouchListener(const Node* node) const;
    void addKeyListener(Node* node, KeyHandler handler);
    void removeKeyListener(Node* node);
    // Delivered at once (the runner calls these between steps).
    void dispatchTouch(TouchPhase phase, const Vec2& world);
    void dispatchKey(const std::string& key);

    // --- drawing -----------------------------------------------------------
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    void render(Renderer& renderer);

    // Nodes with running actions register here; used by Node.
    void registerActionNode(Node* node);

    // What runs now: actions and node schedules not yet done (schedules counted apart,
    // the global per-frame callbacks among them), and touch listeners whose node lives.
    struct RunningCounts {
        size_t actions = 0;
        size_t schedules = 0;
        size_t touchListeners = 0;
    };
    RunningCounts countRunning() const;

    // Drops every scene, listener, callback and queued work: a fresh engine for the
    // next test or the next start of the game.
    void reset();

  private:
    Director() = default;
    void applyPendingScene();
    void startScene(Scene* scene);
    void finishTransition();
    bool refusesAsNext(Scene* scene, const char* call) const;
    void cancelTouchesOutsideRunningScene();
    void runActions(double dt);
    void runGlobals(double dt);
    void drainPosts();

    struct TouchListener {
        WeakRef<Node> node;
        TouchHandler handler;
        bool holding = false;
    };
    struct KeyListener {
        WeakRef<Node> node;
        KeyHandler handler;
    };
    struct GlobalCallback {
        int handle;
        std::function<void(double)> fn;
        bool removed = false;
    };

    std::vector<Scene*> stack_;  // retained; back() is running (or the transition)
    Scene* next_ = nullptr;      // retained
    enum class NextKind { Replace, Push, Pop } nextKind_ = NextKind::Replace;
    double interval_ = 1.0 / 60.0;
    uint64_t stepIndex_ = 0;
    double totalTime_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    Renderer* renderer_ = nullptr;
    Vec2 lastTouch_;

    std::vector<WeakRef<Node>> actionNodes_;
    std::vector<TouchListener> touchListeners_;
    std::vector<KeyListener> keyListeners_;
    std::vector<GlobalCallback> globals_;
    int nextGlobalHandle_ = 1;
    std::vector<std::pair<int, std::function<void()>>> stepStartHooks_;
    int nextHookHandle_ = 1;

    std::mutex postMutex_;
    std::deque<std::function<void()>> posts_;
};

}  // namespace engine
