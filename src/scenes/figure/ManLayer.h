#pragma once
// The male partner's model builder that other scenes call by name: it fills an empty
// SpriteLayer with a male partner in his default outfit (hair, body, a garment layer
// per category), as the male wardrobe whose module loaded last builds him. The show's
// placeholder partner is made with it.
//
// Each male wardrobe's module puts its builder in force when it loads; a call before
// either has loaded loads the second male wardrobe, `scene_dress_ladybro`, first.

#include <functional>

class SpriteLayer;

namespace man_layer {

using Builder = std::function<void(SpriteLayer* layer)>;

// Fills the empty layer with the male partner of the builder in force. Throws the
// registry's ModuleMissing when no male wardrobe is registered.
void createManLayer(SpriteLayer* layer);

// For the male wardrobes' modules: from now on their builder is the one in force.
void putInForce(Builder builder);

}  // namespace man_layer
