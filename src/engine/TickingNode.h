#pragma once
// A node that animates itself every frame (particles, skeletal animations) without a
// node action: its playback survives the game stopping the node's actions and does
// not count among them. It ticks while in the running scene and the game is not
// paused, hidden or not.

#include "engine/FrameTicker.h"
#include "engine/Node.h"

namespace engine {

class TickingNode : public Node {
  public:
    void onEnter() override {
        Node::onEnter();
        ticker_.start(this, [this](double dt) { tick(dt); });
    }
    void onExit() override {
        ticker_.stop();
        Node::onExit();
    }

  protected:
    virtual void tick(double dt) = 0;

  private:
    FrameTicker ticker_;
};

}  // namespace engine
