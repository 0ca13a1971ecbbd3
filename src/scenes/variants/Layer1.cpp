#include "scenes/variants/Layer1.h"

#include "layers/LayerClassModules.h"
#include "layers/LayerServices.h"
#include "scenes/variants/ScopedValue.h"

namespace {

Layer* makeLayer1() {
    return Layer1::create();
}

constexpr int kIdleSeconds = 5;

}  // namespace

const LayerClass Layer1::kClass{"Layer", &makeLayer1};

Layer1* Layer1::create() {
    return new Layer1();
}

Layer1::Layer1() {
    countSecondInterval = kIdleSeconds;
    name.clear();
}

bool Layer1::touchHit(double x, double y) {
    // The live test, without the shift of the rectangle.
    ScopedValue<engine::Vec2> noShift(touchHitOffset, engine::Vec2());
    if (!touchThroughTransparentStrict) return Layer::touchHit(x, y);
    {
        // The rectangle alone first; then the pixel test at the unconverted point.
        ScopedValue<bool> noStrict(touchThroughTransparentStrict, false);
        ScopedValue<bool> noThrough(touchThroughTransparent, false);
        if (!Layer::touchHit(x, y)) return false;
    }
    return !layerServices().transparentHitTest(this, engine::Vec2(x, y));
}

namespace {
const bool registered =
    layer_classes::registerClass(layer_classes::kLayerModule, Layer1::kClass, Layer1::kVariant);
}  // namespace
