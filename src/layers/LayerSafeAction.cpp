// Runs an action on a layer while the layer cannot be hit by a new touch.

#include "engine/Log.h"
#include "layers/Layer.h"

engine::Action* Layer::runActionSafe(engine::Action* action) {
    if (!action) {
        engine::logLine("++++++[runActionSafe] action is nil+++++++");
        return nullptr;
    }
    engine::RefPtr<engine::Action> keep(action);
    if (_actionRunningSafe) {
        stopAction(_actionRunningSafe.get());
        _actionRunningSafe.reset();
        // Only an action cut short still holds a flag to put back; one that finished has
        // put it back already, and the layer's touch may have changed since.
        if (_origIsTouchEnabled) isTouchEnabled = *_origIsTouchEnabled;
        _origIsTouchEnabled.reset();
    }
    auto* switchOff = engine::CallFunc::create([this] {
        _origIsTouchEnabled = isTouchEnabled;
        isTouchEnabled = false;
    });
    auto* putBack = engine::CallFunc::create([this] {
        if (_origIsTouchEnabled) isTouchEnabled = *_origIsTouchEnabled;
        _origIsTouchEnabled.reset();
    });
    _actionRunningSafe = engine::Sequence::createWith(switchOff, action, putBack);
    return runAction(_actionRunningSafe.get());
}
