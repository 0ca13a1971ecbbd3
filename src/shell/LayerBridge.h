#pragma once
// What the shell asks of the touch layer framework: responder lists, touch priority,
// the running-touch state of a layer, sending it a touch, and the global
// touch-intercepted flag. The layer framework installs these when it loads; until
// then they act on nothing.

#include <cstdint>
#include <functional>

#include "engine/Director.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace shell {

struct LayerHooks {
    std::function<void(engine::Node* layer, int64_t priority)> setTouchPriority;
    std::function<void(engine::Node* parent, engine::Node* child)> addToTouchResponders;
    std::function<void(engine::Node* parent, engine::Node* child)> removeFromTouchResponders;
    // True while the layer follows a touch that began and has not ended.
    std::function<bool(engine::Node* layer)> touchHasBegan;
    // Runs the layer's own touch handling for one event at a world point.
    std::function<void(engine::Node* layer, engine::TouchPhase phase, const engine::Vec2& world)>
        sendTouch;
    // The framework's one touch-intercepted flag; safe from any thread.
    std::function<void(bool intercepted)> setGlobalTouchIntercepted;
};

// The installed hooks; every hook is always callable.
LayerHooks& layerHooks();
// Installs hooks; the ones left empty keep their current version.
void installLayerHooks(LayerHooks hooks);
// Puts the defaults back.
void resetLayerHooks();

}  // namespace shell
