#pragma once
// Reference counts of the layers carried from scene to scene (the model, partner model
// and makeup layers).
//
// The reference a parent holds on its child is never theirs to drop: for a node that
// still has a parent they drop only the other references, so that the node goes with
// its parent and no parent ever keeps a freed child. Nor is a carry reference that a
// game-state slot holds (core/CarrySlot.h): the slot drops it, so that it never drops
// one twice. A hand-over needs neither helper: the slot's carry is the whole of it.

namespace engine {
class Ref;
}

namespace G {

// Brings the object to a single owner by the end of the frame: count c of 2 or more
// releases c - 2 times now and once at the end of the frame. False for no object.
bool toSingleRetain(engine::Ref* object);

// Lets the object go: count c releases c - 1 times now and once at the end of the
// frame, so that it is freed then; a node with a parent is left with the parent's
// reference only. The caller clears its own variable.
void toZeroRetain(engine::Ref* object);

}  // namespace G
