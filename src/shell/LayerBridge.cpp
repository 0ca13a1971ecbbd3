/*
 * Keeps one process-wide table of touch hooks, created with inert defaults on the first call to
 * layerHooks(). Installing and resetting both change that same table in place, so a reference
 * obtained earlier sees the new hooks.
 */
#include "shell/LayerBridge.h"

#include <atomic>

namespace shell {

namespace {

// Stands in for the framework's flag until the framework installs its own.
std::atomic<bool> fallbackIntercepted{false};

LayerHooks defaults() {
    LayerHooks hooks;
    hooks.setTouchPriority = [](engine::Node*, int64_t) {};
    hooks.addToTouchResponders = [](engine::Node*, engine::Node*) {};
    hooks.removeFromTouchResponders = [](engine::Node*, engine::Node*) {};
    // Answering false means that code asking about a running touch, such as the return to the
    // foreground, finds none to release.
    hooks.touchHasBegan = [](engine::Node*) { return false; };
    hooks.sendTouch = [](engine::Node*, engine::TouchPhase, const engine::Vec2&) {};
    hooks.setGlobalTouchIntercepted = [](bool intercepted) { fallbackIntercepted = intercepted; };
    return hooks;
}

}  // namespace

LayerHooks& layerHooks() {
    static LayerHooks hooks = defaults();
    return hooks;
}

void resetLayerHooks() {
    layerHooks() = defaults();
}

void installLayerHooks(LayerHooks hooks) {
    LayerHooks& current = layerHooks();
    // Each hook is tested by itself: a set holding just sendTouch replaces that one, and an empty
    // function never overwrites a callable one.
    if (hooks.setTouchPriority) current.setTouchPriority = std::move(hooks.setTouchPriority);
    if (hooks.addToTouchResponders)
        current.addToTouchResponders = std::move(hooks.addToTouchResponders);
    if (hooks.removeFromTouchResponders)
        current.removeFromTouchResponders = std::move(hooks.removeFromTouchResponders);
    if (hooks.touchHasBegan) current.touchHasBegan = std::move(hooks.touchHasBegan);
    if (hooks.sendTouch) current.sendTouch = std::move(hooks.sendTouch);
    if (hooks.setGlobalTouchIntercepted)
        current.setGlobalTouchIntercepted = std::move(hooks.setGlobalTouchIntercepted);
}

}  // namespace shell
