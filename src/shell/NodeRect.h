#pragma once
// A node's content box centred on its position, in its parent's coordinates. Anchor
// and scale are not taken into account.

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace G {

engine::Rect nodeRect(const engine::Node* node);

}  // namespace G
