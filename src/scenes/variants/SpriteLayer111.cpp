/*
 * Lets the live sprite layer do the touch work and corrects its state around each call, so that a
 * drag runs with `inside` off and no touch point is left after a touch begins.
 */
#include "scenes/variants/SpriteLayer111.h"

#include "layers/LayerClassModules.h"
#include "scenes/variants/ScopedValue.h"

namespace {

Layer* makeSpriteLayer111() {
    return SpriteLayer_111::create();
}

}  // namespace

const LayerClass SpriteLayer_111::kClass{"SpriteLayer", &makeSpriteLayer111};

SpriteLayer_111* SpriteLayer_111::create() {
    return new SpriteLayer_111();
}

SpriteLayer_111* SpriteLayer_111::create(const PictureSource& picture) {
    SpriteLayer_111* layer = create();
    layer->setSprite(picture);
    return layer;
}

SpriteLayer_111* SpriteLayer_111::create(double width, double height) {
    SpriteLayer_111* layer = create();
    layer->setContentSize({width, height});
    return layer;
}

bool SpriteLayer_111::classOnTouchBegan(double x, double y) {
    const bool taken = SpriteLayer::classOnTouchBegan(x, y);
    // Must follow the base call, which could otherwise leave a point behind; its answer is
    // returned unchanged.
    lastTouchPoint.reset();
    return taken;
}

void SpriteLayer_111::classOnTouchMoved(double x, double y) {
    // The live moved step as it is for a layer without the band.
    ScopedValue<bool> noBand(inside, false);
    // `inside` is false only during this call: noBand restores it on return.
    SpriteLayer::classOnTouchMoved(x, y);
}

namespace {
const bool registered = layer_classes::registerClass(
    layer_classes::kSpriteLayerModule, SpriteLayer_111::kClass, SpriteLayer_111::kVariant);
}  // namespace
