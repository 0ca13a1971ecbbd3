#pragma once
// The map's zoom to a touched point: the map layer grows about its bottom-left corner
// and moves so that the point comes to the canvas centre, as far as the zoomed map
// still covers the whole canvas.

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace scene_map {

// The position the map layer takes at `scale` for the map point p (in the layer's
// own coordinates): the canvas centre minus scale times p, kept within
// x in [-W (scale - 1), 0] and y in [-H (scale - 1), 0] for the canvas W x H. Writes
// "+++++offset.x > 0+++++" when x is cut back to 0 and "+++++offset.y > 0+++++" when
// y is cut back to its bound.
engine::Vec2 zoomOffset(const engine::Vec2& mapPoint, double scale);

// Scales and moves the map layer, linearly over `seconds`, for the screen point
// (x, y) as it lies in the layer now. A scale below 1.01 does nothing.
void setMoveToCenter(engine::Node* mapLayer, double x, double y, double scale, double seconds);

}  // namespace scene_map
