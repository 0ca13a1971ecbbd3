// Runs an action on a layer while the layer cannot be hit by a new touch.

#include "engine/Log.h"
#include "layers/Layer.h"

engine::Action* Layer::runActionSafe(engine::Action* action) {
    if (!action) {
        engine::logLine("++++++[runActionSafe] action is nil+++++++");
        return nullptr;
    }
    engine::RefPtr<engine::Action> keep(action);
    if (actionRunningSafe_) {
        stopAction(actionRunningSafe_.get());
        actionRunningSafe_.reset();
        // Only an action cut short still holds a flag to put back; one that finished has
        // put it back already, and the layer's touch may have changed since.
        if (origIsTouchEnabled_) touchEnabled_ = *origIsTouchEnabled_;
        origIsTouchEnabled_.reset();
    }
    auto* switchOff = engine::CallFunc::create([this] {
        origIsTouchEnabled_ = touchEnabled_;
        touchEnabled_ = false;
    });
    auto* putBack = engine::CallFunc::create([this] {
        if (origIsTouchEnabled_) touchEnabled_ = *origIsTouchEnabled_;
        origIsTouchEnabled_.reset();
    });
    actionRunningSafe_ = engine::Sequence::createWith(switchOff, action, putBack);
    return runAction(actionRunningSafe_.get());
}
