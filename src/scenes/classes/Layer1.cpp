/*
 * Builds a Layer through the live create, then sets this variant's values on it, and registers
 * that factory during static initialisation.
 */
#include "scenes/classes/Layer1.h"

#include "layers/Layer.h"
#include "layers/LayerClassModules.h"

namespace {

// The earlier class's differences from the live one.
constexpr int kIdleSeconds = 5;
constexpr Layer::Options kOptions{.hitBoxShifts = false, .strictTestAtLocalPoint = false};

Layer* makeLayer1() {
    Layer* layer = Layer::create();
    layer->setCountSecondInterval(kIdleSeconds);
    layer->setName("");
    layer->setLayerOptions(kOptions);
    return layer;
}

}  // namespace

namespace Layer1 {

const LayerClass kClass{"Layer", &makeLayer1};

}  // namespace Layer1

namespace {
// kClass is defined earlier in this file, so it is initialised before this line uses it.
const bool registered =
    layer_classes::registerClass(layer_classes::kLayerModule, Layer1::kClass, Layer1::kVariant);
}  // namespace
