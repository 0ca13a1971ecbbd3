// The layers' part of the one reset: their services, class-level settings and the
// global touch-intercepted flag as a fresh process has them.

#include "core/World.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/LayerServices.h"
#include "layers/MenuLayer.h"
#include "layers/MenuServices.h"

namespace {

const bool reset = G::registerWorldReset(G::WorldPart::Layers, [] {
    resetLayerServices();
    installMenuServices({});
    Layer::setGlobalTouchIntercepted(false);
    ButtonLayer::classSettings() = {};
    MenuLayer::classSettings() = {};
});

}  // namespace
