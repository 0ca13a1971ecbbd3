#pragma once
// The girl model builder: the functions other scenes call by name to make the dressed
// girl, put her made-up face on her and make her blink. The dressing station's module
// registers this table under "model_builder"; a call through it before the module is
// registered fails with the missing module, which the caller reports.
//
// The model layer is an empty SpriteLayer (design-canvas size, anchored at its centre)
// that the caller makes, places and scales; the builder fills it with fourteen
// children (body, closed eyes, eyebrow, hair, nine garments, cape back piece), none of
// them touchable. The makeup layer hangs on it under G::tagLayerMakeup at z 100.

#include <algorithm>
#include <functional>
#include <vector>

#include "core/ModuleNames.h"

namespace engine {
class Node;
}
class SpriteLayer;

struct ModelBuilderTable {
    // Fills the empty layer with the girl G::characterId in her default outfit.
    std::function<void(SpriteLayer* layer)> createModelLayer;
    // Shows the model's default eyebrow only while G::MakupGirl is false and, when a
    // makeup layer is given (detached, with no parent), puts it on the model's face
    // and hides the eyebrow.
    std::function<void(engine::Node* modelLayer, engine::Node* makeupLayer)>
        initModelLayerWithMakeup;
    // Starts the endless blink of the model's closed eyes (closed 0.5 s every 4.5 s).
    std::function<void(engine::Node* modelLayer)> closedEyesLayerWinking;
};

namespace model_builder {

constexpr const char* kModule = module_names::kModelBuilder;

// The model's children that the builder adds, and where the face hangs.
constexpr int kMakeupZ = 100;
// The field of the closed-eyes child that holds its running blink
// (an engine::WeakRef<engine::Action> in its properties).
constexpr const char* kWinkingAction = "winkingAction";

// The registered builder's functions; each throws when no builder is registered.
void createModelLayer(SpriteLayer* layer);
void initModelLayerWithMakeup(engine::Node* modelLayer, engine::Node* makeupLayer);
void closedEyesLayerWinking(engine::Node* modelLayer);

// True when an element of the list equals the value (the layering rules' id lists).
inline bool isValueInTable(int value, const std::vector<int>& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace model_builder
