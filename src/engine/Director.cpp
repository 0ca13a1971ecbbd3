/*
 * Drives the game one step at a time and holds what it shares: a stack of scenes, the nodes with
 * running actions, global callbacks, and touch and key listeners. Within a step the order is
 * fixed: start hooks, posted work, actions, global callbacks, the cross-fade, the requested scene
 * change, drawing, then the autorelease pool. Replacing or pushing over a running scene only
 * records a request, so callbacks finish before the scene changes; a pop acts at once. The stack
 * retains its scenes by hand, while listeners and action nodes are held weakly.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "";
}

Director& Director::instance() {
    static Director director;
    return director;
}

// --- scenes ------------------------------------------------------------------------

namespace {
// The scene that a node belongs to, or null when it hangs in no tree with a scene root.
const Node* rootOf(const Node* node) {
    while (node && node->getParent()) node = node->getParent();
    // This is the topmost ancestor whether or not it is a scene; callers compare it with the
    // running scene, so a detached tree simply fails to match.
    return node;
}

// Leaves the reference count alone: whoever took the scene off the stack still has to release it.
void tearDown(Scene* scene) {
    scene->onExit();
    scene->cleanup();
    // Children go at once, so that what the game still retains is detached from the
    // old tree before the next scene is built.
    scene->removeAllChildrenWithCleanup(false);
}
}  // namespace

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // Only the first scene starts at once; with one already running the call becomes a queued
    // replacement.
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    stack_.push_back(scene);
    if (auto* fade = dynamic_cast<TransitionCrossFade*>(scene)) {
        fade->begin(nullptr);  // a first scene that fades in from nothing
        return;
    }
    startScene(scene);
}

bool Director::refusesAsNext(Scene* scene, const char* call) const {
    Scene* target = scene;
    // A cross-fade is judged by the scene it brings in, since wrapping a scene already on the
    // stack would otherwise get it past the check.
    if (auto* fade = dynamic_cast<TransitionCrossFade*>(scene)) target = fade->getIncoming();
    bool onStack = std::find(stack_.begin(), stack_.end(), target) != stack_.end();
    // During a cross-fade its incoming scene is as good as running.
    auto* running = dynamic_cast<TransitionCrossFade*>(getRunningScene());
    bool fadingIn = running && running->getIncoming() == target;
    if (!onStack && !fadingIn) return false;
    logf("%s: the scene is already running or on the scene stack; ignored", call);
    return true;
}

void Director::startScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    if (next_) return;  // the first change asked for in a step wins
    if (refusesAsNext(scene, "replaceScene")) return;
    // This reference keeps the scene alive until the change is applied, and then passes to the
    // stack or is released if the change is refused.
    scene->retain();
    next_ = scene;
    nextKind_ = NextKind::Replace;
}

void Director::pushScene(Scene* scene) {
    if (!scene || next_) return;
    if (refusesAsNext(scene, "pushScene")) return;
    scene->retain();
    next_ = scene;
    nextKind_ = NextKind::Push;
}

void Director::popScene() {
    // With three scenes this asks for level 2 and drops one; with a single scene it asks for level
    // 0, which ends the game.
    popToSceneStackLevel(static_cast<int>(stack_.size()) - 1);
}

void Director::popToSceneStackLevel(int level) {
    if (level <= 0) {
        end();
        return;
    }
    if (static_cast<size_t>(level) >= stack_.size()) return;
    // Settles the fade first, so the top of the stack is an ordinary scene that the loop can tear
    // down.
    if (isInTransition()) finishTransition();
    while (stack_.size() > static_cast<size_t>(level)) {
        Scene* top = stack_.back();
        stack_.pop_back();
        tearDown(top);
        top->release();
    }
    // The scene uncovered here was only exited when another was pushed over it, never cleaned up,
    // so entering it again is enough to resume it.
    startScene(stack_.back());
    cancelTouchesOutsideRunningScene();
}

Scene* Director::getRunningScene() const {
    return stack_.empty() ? nullptr : stack_.back();
}

bool Director::isInTransition() const {
    return !stack_.empty() && stack_.back()->isTransition();
}

void Director::applyPendingScene() {
    if (!next_) return;
    if (isInTransition()) finishTransition();
    Scene* incoming = next_;
    // Cleared before any scene callback runs, so a callback that asks for another change is
    // recorded for the next step instead of being refused.
    next_ = nullptr;
    // A pop since the request may have made the scene the running one.
    if (refusesAsNext(incoming, "scene change")) {
        incoming->release();
        return;
    }
    if (nextKind_ == NextKind::Push) {
        // No cleanup here: the covered scene keeps its children for the pop that brings it back.
        stack_.back()->onExit();
        stack_.push_back(incoming);
        startScene(incoming);
    } else if (auto* fade = dynamic_cast<TransitionCrossFade*>(incoming)) {
        // The transition takes over the director's reference to the outgoing scene.
        Scene* outgoing = stack_.back();
        stack_.back() = fade;
        fade->begin(outgoing);
    } else {
        Scene* outgoing = stack_.back();
        // The stack already names the new scene while the old one exits, so code in onExit that
        // asks for the running scene gets the incoming one.
        stack_.back() = incoming;
        tearDown(outgoing);
        outgoing->release();
        startScene(incoming);
    }
    cancelTouchesOutsideRunningScene();
}

void Director::finishTransition() {
    auto* fade = static_cast<TransitionCrossFade*>(stack_.back());
    Scene* incoming = fade->getIncoming();
    Scene* outgoing = fade->getOutgoing();
    // The stack needs its own reference before the fade is released, or the incoming scene could
    // be freed along with it.
    incoming->retain();
    stack_.back() = incoming;
    // There is no outgoing scene when the first scene of the game faded in from nothing.
    if (outgoing) tearDown(outgoing);
    fade->release();  // lets go of both scenes it held
    incoming->onEnterTransitionDidFinish();
}

// --- clock -------------------------------------------------------------------------

void Director::step() {
    stepBy(interval_);
}

void Director::stepBy(double dt) {
    // Counts paused steps too, unlike the total time, which grows only while the clock runs.
    ++stepIndex_;
    // A copy: a hook may remove itself.
    const auto hooks = stepStartHooks_;
    for (const auto& hook : hooks) guarded(hook.second);
    // Hooks and posted work run even when paused, as do scene changes and drawing; actions, global
    // callbacks and the fade stand still.
    drainPosts();
    if (!paused_) {
        totalTime_ += dt;
        runActions(dt);
        runGlobals(dt);
        if (isInTransition()) {
            auto* fade = static_cast<TransitionCrossFade*>(stack_.back());
            if (fade->tick(dt)) finishTransition();
        }
    }
    // Applied after all callbacks and before drawing, so the new scene is already the one drawn in
    // this step.
    applyPendingScene();
    if (renderer_) render(*renderer_);
    // Drained last, so that objects left to the pool during the step outlive the callbacks and the
    // drawing that may use them.
    AutoreleasePool::instance().drain();
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}
void Director::end() {
    ended_ = true;
}

void Director::registerActionNode(Node* node) {
    // Once: a node is listed until a pass finds it without actions.
    if (node->registeredForActions_) return;
    // The flag mirrors membership of the list and saves a search; whatever takes a living node off
    // the list must clear it, or the node could not register again.
    node->registeredForActions_ = true;
    actionNodes_.emplace_back(node);
}

Director::RunningCounts Director::countRunning() const {
    RunningCounts counts;
    for (const WeakRef<Node>& node : actionNodes_) {
        // Nodes freed since the last pass stay listed as empty references until the next sweep.
        if (!node) continue;
        counts.actions += node->countLiveActions();
        counts.schedules += node->countLiveSchedules();
    }
    for (const GlobalCallback& callback : globals_)
        if (!callback.removed) ++counts.schedules;
    for (const TouchListener& listener : touchListeners_)
        if (listener.node) ++counts.touchListeners;
    return counts;
}

void Director::runActions(double dt) {
    // The count is fixed up front, so a node registered by an action in this pass waits for the
    // next step. Indexing is used because such a registration can reallocate the list.
    size_t count = actionNodes_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = actionNodes_[i].get();
        if (!node) continue;
        // Held for the pass: an action may remove the last owner of its own node.
        RefPtr<Node> keep(node);
        node->updateActions(dt, stepIndex_);
    }
    // Sweeping waits until the pass is over, so positions do not shift during it. A node left
    // without actions loses its flag along with its place.
    actionNodes_.erase(std::remove_if(actionNodes_.begin(), actionNodes_.end(),
                                      [](const WeakRef<Node>& n) {
                                          if (!n) return true;
                                          if (n->hasActions()) return false;
                                          n->registeredForActions_ = false;
                                          return true;
                                      }),
                       actionNodes_.end());
}

int Director::scheduleGlobal(std::function<void(double)> fn) {
    int handle = nextGlobalHandle_++;
    globals_.push_back({handle, std::move(fn), false});
    return handle;
}

void Director::unscheduleGlobal(int handle) {
    // Only marks the entry, since this may be called from inside a callback while runGlobals walks
    // the list by index. A marked entry not yet reached is skipped in the same pass, and the sweep
    // at its end removes it.
    for (auto& g : globals_)
        if (g.handle == handle) g.removed = true;
}

void Director::runGlobals(double dt) {
    // Handles only grow, so the callbacks of this pass are those made before it. The
    // list is read afresh each time round: a callback may add to it, or empty it with a
    // reset, and its own copy keeps it whole while it runs.
    const int firstLater = nextGlobalHandle_;
    for (size_t i = 0; i < globals_.size(); ++i) {
        if (globals_[i].removed || globals_[i].handle >= firstLater) continue;
        auto fn = globals_[i].fn;
        guarded([&] { fn(dt); });
    }
    globals_.erase(std::remove_if(globals_.begin(), globals_.end(),
                                  [](const GlobalCallback& g) { return g.removed; }),
                   globals_.end());
}

void Director::post(std::function<void()> work) {
    // Work may be posted from another thread; it is run later by the thread that steps the
    // director.
    std::lock_guard<std::mutex> lock(postMutex_);
    posts_.push_back(std::move(work));
}

int Director::addStepStartHook(std::function<void()> hook) {
    const int handle = nextHookHandle_++;
    stepStartHooks_.emplace_back(handle, std::move(hook));
    return handle;
}

void Director::removeStepStartHook(int handle) {
    std::erase_if(stepStartHooks_, [handle](const auto& hook) { return hook.first == handle; });
}

void Director::drainPosts() {
    std::deque<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Swapping the queue out lets the work run without the lock. A function that posts more
        // work therefore does not deadlock, and its addition waits for the next step.
        work.swap(posts_);
    }
    for (auto& fn : work) guarded(fn);
}

// --- touch and keys ----------------------------------------------------------------

void Director::addTouchListener(Node* node, TouchHandler handler) {
    if (!node) return;
    // A node has one listener at most: adding again cancels a touch it was holding and moves it to
    // the end of the calling order.
    removeTouchListener(node);
    touchListeners_.push_back({WeakRef<Node>(node), std::move(handler), false});
}

void Director::removeTouchListener(Node* node) {
    for (size_t i = 0; i < touchListeners_.size(); ++i) {
        if (touchListeners_[i].node.get() != node) continue;
        // Copied and taken off the list before the handler is told, so the handler can change the
        // list, or ask for the same removal, without disturbing this call.
        TouchListener listener = touchListeners_[i];
        touchListeners_.erase(touchListeners_.begin() + static_cast<long>(i));
        // A held touch must never leave its layer waiting for an end.
        if (listener.holding) {
            Vec2 at = lastTouch_;
            guardedBool([&] { return listener.handler(TouchPhase::Cancelled, at); }, false);
        }
        return;
    }
}

bool Director::hasTouchListener(const Node* node) const {
    for (const auto& l : touchListeners_)
        if (l.node.get() == node) return true;
    return false;
}

void Director::dispatchTouch(TouchPhase phase, const Vec2& world) {
    // Remembered even when nobody receives the touch, because later cancellations are reported at
    // this position.
    lastTouch_ = world;
    touchListeners_.erase(std::remove_if(touchListeners_.begin(), touchListeners_.end(),
                                         [](const TouchListener& l) { return !l.node; }),
                          touchListeners_.end());
    if (isInTransition()) return;
    const Node* running = getRunningScene();
    // Handlers may add or remove listeners: walk a snapshot of the nodes.
    std::vector<WeakRef<Node>> nodes;
    for (const auto& l : touchListeners_) nodes.push_back(l.node);
    for (const WeakRef<Node>& weak : nodes) {
        Node* node = weak.get();
        if (!node) continue;
        // Looked up afresh for each node: an earlier handler may have removed this listener or
        // shifted its place.
        auto it = std::find_if(touchListeners_.begin(), touchListeners_.end(),
                               [node](const TouchListener& l) { return l.node.get() == node; });
        if (it == touchListeners_.end()) continue;
        // The call goes through a copy, since a handler that removes its own listener would
        // otherwise destroy the function while it runs.
        TouchHandler handler = it->handler;
        const bool inScene = node->isRunning() && rootOf(node) == running;
        if (phase == TouchPhase::Began) {
            if (!inScene) continue;
            // A refused second finger leaves the first one's touch held.
            const bool wasHolding = it->holding;
            bool follow = guardedBool([&] { return handler(phase, world); }, false);
            // The handler may have changed the list, which makes the old iterator unusable, so the
            // entry is found again before its state is written.
            auto again =
                std::find_if(touchListeners_.begin(), touchListeners_.end(),
                             [node](const TouchListener& l) { return l.node.get() == node; });
            if (again != touchListeners_.end()) again->holding = wasHolding || follow;
        } else {
            // Moves and ends go only to listeners that accepted a beginning and have had no end or
            // cancel since.
            if (!it->holding) continue;
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled || !inScene)
                it->holding = false;
            // Taken out of the running scene mid-touch: one cancelled, and nothing more.
            const TouchPhase delivered = inScene ? phase : TouchPhase::Cancelled;
            guardedBool([&] { return handler(delivered, world); }, false);
        }
    }
}

void Director::cancelTouchesOutsideRunningScene() {
    const Node* running = getRunningScene();
    std::vector<WeakRef<Node>> held;
    for (const auto& l : touchListeners_)
        if (l.holding) held.push_back(l.node);
    for (const WeakRef<Node>& weak : held) {
        Node* node = weak.get();
        // A listener still in the running scene keeps its touch, so a scene change ends only those
        // left behind.
        if (!node || (node->isRunning() && rootOf(node) == running)) continue;
        auto it = std::find_if(touchListeners_.begin(), touchListeners_.end(),
                               [node](const TouchListener& l) { return l.node.get() == node; });
        if (it == touchListeners_.end() || !it->holding) continue;
        // Cleared before the call, so that a handler which removes its listener is not sent a
        // second cancel.
        it->holding = false;
        TouchHandler handler = it->handler;
        Vec2 at = lastTouch_;
        guardedBool([&] { return handler(TouchPhase::Cancelled, at); }, false);
    }
}

void Director::addKeyListener(Node* node, KeyHandler handler) {
    if (!node) return;
    removeKeyListener(node);
    keyListeners_.push_back({WeakRef<Node>(node), std::move(handler)});
}

void Director::removeKeyListener(Node* node) {
    // Also sweeps out listeners whose nodes have been freed, so the list is tidied whenever a
    // listener is added or removed.
    keyListeners_.erase(
        std::remove_if(keyListeners_.begin(), keyListeners_.end(),
                       [node](const KeyListener& l) { return !l.node || l.node.get() == node; }),
        keyListeners_.end());
}

void Director::dispatchKey(const std::string& key) {
    const Node* running = getRunningScene();
    // Walks a copy, so handlers can alter the list; a listener added during this key first hears
    // the next one.
    std::vector<KeyListener> snapshot = keyListeners_;
    for (const auto& l : snapshot) {
        Node* node = l.node.get();
        if (!node || !node->isRunning() || rootOf(node) != running) continue;
        guarded([&] { l.handler(key); });
    }
}

// --- drawing -----------------------------------------------------------------------

void Director::render(Renderer& renderer) {
    // Drawing starts from the identity transform and full opacity; with an empty stack nothing is
    // drawn.
    if (Scene* scene = getRunningScene()) scene->visit(renderer, Affine::identity(), 1.0);
}

// --- reset -------------------------------------------------------------------------

void Director::reset() {
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    while (!stack_.empty()) {
        Scene* top = stack_.back();
        stack_.pop_back();
        // A fade stands for two scenes, and both need tearing down before its release lets go of
        // them.
        if (auto* fade = dynamic_cast<TransitionCrossFade*>(top)) {
            if (fade->getOutgoing()) tearDown(fade->getOutgoing());
            if (fade->getIncoming()) tearDown(fade->getIncoming());
        } else {
            tearDown(top);
        }
        top->release();
    }
    touchListeners_.clear();
    keyListeners_.clear();
    // The handle counters are not rewound, so a handle kept from before the reset cannot match a
    // later callback or hook.
    globals_.clear();
    stepStartHooks_.clear();
    // Nodes that outlive the reset need the flag lowered, or registerActionNode would take them
    // for listed and their actions would not run.
    for (const WeakRef<Node>& node : actionNodes_)
        if (node) node->registeredForActions_ = false;
    actionNodes_.clear();
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posts_.clear();
    }
    interval_ = 1.0 / 60.0;
    stepIndex_ = 0;
    totalTime_ = 0;
    paused_ = false;
    ended_ = false;
    renderer_ = nullptr;
    Node::forgetDepthReport();
    // Comes last, when the stack and the lists have let go of everything they held.
    AutoreleasePool::instance().drain();
}

}  // namespace engine
