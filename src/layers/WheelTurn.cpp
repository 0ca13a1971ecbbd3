/*
 * Spreads a turn over the action's duration by adding to the node's current angle the share gained
 * since the previous update.
 */
#include "layers/WheelTurn.h"

#include "engine/Node.h"

WheelTurn* WheelTurn::create(double duration, double degrees) {
    return new WheelTurn(duration, degrees);
}

void WheelTurn::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    covered_ = 0;
}

void WheelTurn::update(double t) {
    if (!target_) return;
    // With degrees_ at 90, updates at t = 0.25 and then 0.5 add 22.5 each.
    target_->setRotation(target_->getRotation() + degrees_ * (t - covered_));
    covered_ = t;
}
