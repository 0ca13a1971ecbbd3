#pragma once
// A turn by an angle that adds itself to whatever else turns the node: at each step it
// adds the part of its angle that this step covers. Several of them running on one
// node add up, where the engine's own turns write the angle outright and the one
// started last wins. The scroll layer turns the dressing bench's wheels with it, one
// turn per finger move.

#include "engine/Action.h"

class WheelTurn : public engine::IntervalAction {
  public:
    static WheelTurn* create(double duration, double degrees);
    void startWithTarget(engine::Node* target) override;
    void update(double t) override;

  private:
    WheelTurn(double duration, double degrees) : IntervalAction(duration), degrees_(degrees) {}

    double degrees_;
    double covered_ = 0;  // the share of the turn already added
};
