#include "scenes/figure/ManLayer.h"

#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/World.h"

namespace man_layer {

namespace {

Builder& inForce() {
    static Builder builder;
    return builder;
}

// A fresh start loads the modules again, so none is in force until one loads.
const bool cleared = G::registerWorldReset(G::WorldPart::Scenes, [] { inForce() = nullptr; });

}  // namespace

void putInForce(Builder builder) {
    inForce() = std::move(builder);
}

void createManLayer(SpriteLayer* layer) {
    if (!inForce()) shell::ModuleRegistry::instance().load(module_names::kSceneDressLadybro);
    // A copy: the builder may load a module that puts another in force.
    if (const Builder builder = inForce()) builder(layer);
}

}  // namespace man_layer
