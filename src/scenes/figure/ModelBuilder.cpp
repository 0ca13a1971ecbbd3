/*
 * Forwards calls to the girl model builder registered under kModule. The table is looked up at
 * each call, so no reference to it is kept between calls, and a function left unset in it is
 * skipped silently.
 */
#include "scenes/figure/ModelBuilder.h"

#include "core/ModuleRegistry.h"

namespace model_builder {

namespace {

const ModelBuilderTable& builder() {
    return shell::ModuleRegistry::instance().table<ModelBuilderTable>(kModule);
}

}  // namespace

void createModelLayer(SpriteLayer* layer) {
    if (const auto& create = builder().createModelLayer) create(layer);
}

void initModelLayerWithMakeup(engine::Node* modelLayer, engine::Node* makeupLayer) {
    if (const auto& init = builder().initModelLayerWithMakeup) init(modelLayer, makeupLayer);
}

void closedEyesLayerWinking(engine::Node* modelLayer) {
    if (const auto& wink = builder().closedEyesLayerWinking) wink(modelLayer);
}

}  // namespace model_builder
