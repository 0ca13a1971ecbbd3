/*
 * Looks up the registered builder table at each call and forwards both layers to it, doing nothing
 * when its function is unset.
 */
#include "scenes/dressing/ModelBuilder.h"

#include "core/ModuleRegistry.h"

namespace model_builder {

void initModelLayerWithMakeup(engine::Node* modelLayer, engine::Node* makeupLayer) {
    const ModelBuilderTable& builder =
        shell::ModuleRegistry::instance().table<ModelBuilderTable>(kModule);
    if (builder.initModelLayerWithMakeup) builder.initModelLayerWithMakeup(modelLayer, makeupLayer);
}

}  // namespace model_builder
