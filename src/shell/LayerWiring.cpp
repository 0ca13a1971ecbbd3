/*
 * Joins the layer framework and the shell by filling two function tables in opposite directions,
 * then has the menu connected. The services for layers are assigned straight into their shared
 * table, while the shell's hooks are built locally and handed to installLayerHooks. The lambdas
 * look up the game state and the native utility object when they are called, not when they are
 * connected.
 */
#include "shell/LayerWiring.h"

#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "layers/Layer.h"
#include "layers/LayerServices.h"
#include "native/Utils.h"
#include "shell/LayerBridge.h"
#include "shell/MenuWiring.h"

namespace shell {

namespace {

// Gives null for a null node as well as for a node that is not a Layer, so the hooks below need
// one test for both.
Layer* asLayer(engine::Node* node) {
    return dynamic_cast<Layer*>(node);
}

void connectLayerServices() {
    LayerServices& services = layerServices();
    services.isAppInBackground = [] { return G::isBackground.load(); };
    services.setColorDim = [](engine::Node* node, bool on) {
        native::Utils::sharedUtils()->setColorDim(node, on);
    };
    services.startAlertView = [](const std::string& title, const std::string& message,
                                 const std::string& yes, const std::string& cancel,
                                 std::function<void(const std::string&)> onAnswer) {
        // The callback holds its own copy of onAnswer, so it can run after this call has returned.
        // The second argument is dropped, and an empty onAnswer is allowed.
        native::Utils::sharedUtils()->startAlertView(
            title, message, yes, cancel, [onAnswer](const std::string& event, engine::Ref*) {
                if (onAnswer) onAnswer(event);
            });
    };
    services.deviceValue = [](double iphone4, double iphone5, double ipad) {
        return G::iOSValue(iphone4, iphone5, ipad);
    };
}

void connectShellHooks() {
    LayerHooks hooks;
    hooks.setTouchPriority = [](engine::Node* node, int64_t priority) {
        if (Layer* layer = asLayer(node)) layer->setTouchPriority(priority);
    };
    hooks.addToTouchResponders = [](engine::Node* parent, engine::Node* child) {
        Layer* owner = asLayer(parent);
        Layer* responder = asLayer(child);
        // Both ends must be layers; with a plain node on either side the call does nothing.
        if (owner && responder) owner->addToTouchResponders(responder);
    };
    hooks.removeFromTouchResponders = [](engine::Node* parent, engine::Node* child) {
        Layer* owner = asLayer(parent);
        Layer* responder = asLayer(child);
        if (owner && responder) owner->removeFromTouchResponders(responder);
    };
    hooks.touchHasBegan = [](engine::Node* node) {
        Layer* layer = asLayer(node);
        // A plain node counts as having no running touch.
        return layer && layer->touchHasBegan();
    };
    hooks.sendTouch = [](engine::Node* node, engine::TouchPhase phase, const engine::Vec2& world) {
        if (Layer* layer = asLayer(node)) layer->onTouch(phase, world.x, world.y);
    };
    hooks.setGlobalTouchIntercepted = Layer::setGlobalTouchIntercepted;
    installLayerHooks(hooks);
}

}  // namespace

void connectLayers() {
    connectLayerServices();
    connectShellHooks();
    connectMenu();
}

}  // namespace shell
