/*
 * Registers a factory that makes an ordinary SpriteLayer and switches three of its features off.
 */
#include "scenes/classes/SpriteLayer111.h"

#include "layers/LayerClassModules.h"
#include "layers/SpriteLayer.h"

namespace {

// The earlier class's differences from the live one.
constexpr SpriteLayer::SpriteOptions kOptions{
    .capPictures = false, .bandDrag = false, .keepsLastTouch = false};

Layer* makeSpriteLayer111() {
    SpriteLayer* layer = SpriteLayer::create();
    // Replaces the whole options struct, so an option not named in kOptions takes its declared
    // default, not what create may have set.
    layer->spriteOptions = kOptions;
    return layer;
}

}  // namespace

namespace SpriteLayer_111 {

const LayerClass kClass{"SpriteLayer", &makeSpriteLayer111};

}  // namespace SpriteLayer_111

namespace {
const bool registered = layer_classes::registerClass(
    layer_classes::kSpriteLayerModule, SpriteLayer_111::kClass, SpriteLayer_111::kVariant);
}  // namespace
