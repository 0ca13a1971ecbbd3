/*
 * Returns the node it was given, or loads a new sprite from the path.
 */
#include "layers/PictureSource.h"

#include "layers/LayerServices.h"

engine::Node* PictureSource::make() const {
    if (node_) return node_;
    if (!isPath_) return nullptr;
    return layerServices().makeSprite(path_);
}
