#pragma once
// Reading what nodes look like, for the native helpers that work on pixels (the
// visible centre, the transparent-pixel hit test, the stroke painter).

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

// A sprite's own picture as it fills its content box (children left out), at full
// strength: the sprite's opacity, tint and blend function do not apply.
Image pictureOf(const Sprite& sprite);
// The alpha (0..255) of a node and its children as drawn, at a point of the node's
// own coordinates. This is what a layer that carries several pictures looks like.
int compositeAlphaAt(Node& node, const Vec2& local);
// The alpha (0..255) of the topmost visible picture under a point of the node's own
// coordinates, found by sampling the node and its visible descendants (sprites, render
// textures, anything that answers alphaAt) in reverse draw order through each one's
// transform, mirrored ones included; nothing is drawn. A picture's opacity scales its
// alpha. This is how a touch on a figure of many pictures is tested cheaply.
int sampledAlphaAt(const Node& node, const Vec2& local);

}  // namespace engine
