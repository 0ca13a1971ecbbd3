#pragma once
// Cross-fade between the outgoing and incoming scene: both are drawn, the outgoing
// one fading out while the incoming one fades in.
//
// Event order: when the transition starts, the outgoing scene gets
// exitTransitionStart and the incoming one enter; when it ends, the outgoing scene
// gets exit and cleanup and is let go, and the incoming one gets
// enterTransitionFinish and becomes the running scene. While it runs, the running
// scene is the transition itself: it has no root layer and no ad handler, and
// touches are dropped.

#include "engine/Scene.h"

namespace engine {

class TransitionCrossFade : public Scene {
  public:
    static TransitionCrossFade* create(double duration, Scene* incoming);
    ~TransitionCrossFade() override;
    std::string className() const override { return "TransitionCrossFade"; }
    bool isTransition() const override { return true; }

    Scene* getIncoming() const { return incoming_; }
    Scene* getOutgoing() const { return outgoing_; }
    double getDuration() const { return duration_; }
    double getProgress() const;

    // Director hooks.
    void begin(Scene* outgoing);
    // Returns true when the fade has run its course.
    bool tick(double dt);
    void visit(Renderer& renderer, const Affine& parentTransform, double parentAlpha) override;

  private:
    double duration_ = 0;
    double elapsed_ = 0;
    Scene* incoming_ = nullptr;
    Scene* outgoing_ = nullptr;
};

}  // namespace engine
