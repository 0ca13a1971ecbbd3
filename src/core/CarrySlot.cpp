#include "core/CarrySlot.h"

#include "engine/Node.h"

namespace G {

engine::Node* CarrySlot::get() const {
    return node_.get();
}

void CarrySlot::carry(engine::Node* node) {
    if (!node) {
        letGo();
        return;
    }
    if (holdsCarry() && get() == node) return;
    letGo();
    node->retain();
    node_ = node;
    held_ = true;
}

void CarrySlot::name(engine::Node* node) {
    if (get() == node) return;
    letGo();
    node_ = node;
}

void CarrySlot::letGo() {
    // Deferred, so that a caller still working with the node in this call is safe.
    if (engine::Node* node = holdsCarry() ? get() : nullptr) node->autorelease();
    node_ = {};
    held_ = false;
}

}  // namespace G
