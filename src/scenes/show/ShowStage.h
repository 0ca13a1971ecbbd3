#pragma once
// The show's stage effects: the stage pictures, the starlight over every stage, the
// rockets and bursts of the fireworks stage and the looping animation of the last
// stage. Every node, schedule and loop belongs to the stage layer and ends with it.

#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "scenes/show/ShowLook.h"

class Layer;

namespace show {

class ShowStage {
  public:
    // The stage pictures read from the data module, and the layer the effects go in.
    ShowStage(const StageEffectsLook& look, Layer* stageLayer);

    // The picture of a stage (1 to 3); "" when the data module has none.
    std::string picture(int stage) const;

    // At build: the stage animation, made, added and started (hidden until its stage).
    void addAnimation();
    // First on entering: the bursts and the rockets, stopped, and the bursts' schedules.
    void addFireworks();
    // Later on entering: the starlight holder and its emitter.
    void addStarlight();
    // Sets the stage picture and switches the effects for the stage (1 to 3).
    void applyStage(int stage);

    // The rockets' running loops (empty while the fireworks are off).
    const std::vector<engine::WeakRef<engine::Action>>& rocketLoops() const { return loops_; }

  private:
    engine::ParticleSystem* effect(const EffectNode& node, const std::string& what);
    void startRocket(size_t index);
    void setFireworksVisible(bool visible);
    void stopRockets();

    const StageEffectsLook& look_;
    engine::WeakRef<Layer> stage_;
    std::vector<std::string> pictures_;
    std::vector<engine::WeakRef<engine::ParticleSystem>> rockets_, bursts_;
    std::vector<engine::WeakRef<engine::Action>> loops_;
};

}  // namespace show
