#include "scenes/map/CarriedLayers.h"

#include "core/GameState.h"
#include "engine/Guard.h"
#include "engine/Node.h"
#include "scenes/figure/ModelBuilder.h"

namespace scene_map {

void applyDetachRule() {
    if (!G::Model) return;
    engine::Node* makeup = G::Model->getChildByTag(G::tagLayerMakeup);
    if (!makeup) return;
    G::MakeupLayer.carry(makeup);
    G::Model->removeChild(makeup, true);
}

void applyAttachRule() {
    if (!G::MakeupLayer || !G::Model) return;
    if (G::Model->getChildByTag(G::tagLayerMakeup)) return;
    // The station still leaves when the builder is missing: the error handler logs it.
    engine::guarded(
        [] { model_builder::initModelLayerWithMakeup(G::Model.get(), G::MakeupLayer.get()); });
}

}  // namespace scene_map
