/*
 * Finds where the zoomed map must lie to centre a point without baring the canvas edges, then
 * scales and moves the layer there together.
 */
#include "scenes/map/MapZoom.h"

#include <cmath>

#include "core/Canvas.h"
#include "core/Log.h"
#include "engine/Action.h"
#include "engine/Node.h"

namespace scene_map {

namespace {
constexpr double kSmallestZoom = 1.01;
}

engine::Vec2 zoomOffset(const engine::Vec2& mapPoint, double scale) {
    const double width = G::canvasSize.width;
    const double height = G::canvasSize.height;
    // On a 640 x 960 canvas at scale 2.2, point (160, 240) gives (320 - 352, 480 - 528) = (-32,
    // -48).
    engine::Vec2 offset = G::canvasCenter - mapPoint * scale;

    if (offset.x > 0) {
        offset.x = 0;
        cclog("+++++offset.x > 0+++++");
    } else if (offset.x < -width * (scale - 1)) {
        offset.x = -width * (scale - 1);
    }

    const double yBound = height * (scale - 1);
    if (std::fabs(offset.y) > yBound) {
        offset.y = std::copysign(yBound, offset.y);
        cclog("+++++offset.y > 0+++++");
    }
    // A positive y within the bound gets here unlogged.
    if (offset.y > 0) offset.y = 0;
    return offset;
}

void setMoveToCenter(engine::Node* mapLayer, double x, double y, double scale, double seconds) {
    if (!mapLayer || scale < kSmallestZoom) return;
    const engine::Vec2 mapPoint = mapLayer->convertToNodeSpace({x, y});
    const engine::Vec2 offset = zoomOffset(mapPoint, scale);
    // Both actions share one duration because the offset fits only the final scale.
    mapLayer->runAction(engine::ScaleTo::create(seconds, scale));
    mapLayer->runAction(engine::MoveTo::create(seconds, offset));
}

}  // namespace scene_map
