#include "core/RetainHelpers.h"

#include <algorithm>

#include "core/GameState.h"
#include "engine/Node.h"

namespace G {

namespace {

// 1 when a parent holds a reference that these helpers must leave alone.
int parentReferences(engine::Ref* object) {
    auto* node = dynamic_cast<engine::Node*>(object);
    return node && node->getParent() ? 1 : 0;
}

// The carry references the game-state slots hold on the object: theirs to drop.
int carryReferences(engine::Ref* object) {
    int held = 0;
    for (const CarrySlot* slot : {&Model, &AnotherModel, &MakeupLayer})
        if (slot->holdsCarry() && slot->get() == object) ++held;
    return held;
}

// Drops references until `keep` remain once the frame ends: all but one at once,
// the last one deferred.
void dropTo(engine::Ref* object, int keep) {
    const int drop = object->getReferenceCount() - keep;
    if (drop <= 0) return;
    for (int i = 0; i < drop - 1; ++i) object->release();
    object->autorelease();
}

}  // namespace

bool toSingleRetain(engine::Ref* object) {
    if (!object || object->getReferenceCount() <= 0) return false;
    // The one owner left is the parent when there is one; a slot's carry is kept too.
    dropTo(object, std::max(1, parentReferences(object) + carryReferences(object)));
    return true;
}

void toZeroRetain(engine::Ref* object) {
    if (!object || object->getReferenceCount() <= 0) return;
    dropTo(object, parentReferences(object) + carryReferences(object));
}

}  // namespace G
