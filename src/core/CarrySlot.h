#pragma once
// A game-state global that carries a layer from one scene to the next (the girl's
// model, her made-up face, the partner's model).
//
// A slot names one node and knows whether it holds that node's carry reference: the
// one extra reference by which a detached layer lives between two scenes. It never
// drops a reference it does not hold, and never takes a second one, so a scene that
// still shows a layer named by a slot keeps it, and no layer is freed twice.
//
//   slot.carry(node)  names the node and holds its carry reference (taken once)
//   slot.name(node)   names the node without a carry reference (a scene keeps it)
//   slot.letGo()      drops the carry reference if held (at the end of the frame)
//                     and names nothing
//
// The slot reads nothing once its node is gone: a node that was only named goes with
// the scene that held it.

#include "engine/Ref.h"

namespace engine {
class Node;
}

namespace G {

class CarrySlot {
  public:
    CarrySlot() = default;
    CarrySlot(const CarrySlot&) = delete;
    CarrySlot& operator=(const CarrySlot&) = delete;

    // The named node, or null.
    engine::Node* get() const;
    engine::Node* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const engine::Node* node) const { return get() == node; }
    // True while the slot holds the carry reference of the node it names.
    bool holdsCarry() const { return held_ && get() != nullptr; }

    // Names the node and holds its carry reference. Carrying the node already held
    // takes nothing more; a different node held before is let go first. Null: letGo.
    void carry(engine::Node* node);
    // Names the node without holding a reference. A carry reference held on another
    // node is let go; one held on this node is kept.
    void name(engine::Node* node);
    // Drops the carry reference, if held, at the end of the frame, and names nothing.
    void letGo();

  private:
    engine::WeakRef<engine::Node> node_;
    bool held_ = false;
};

}  // namespace G
