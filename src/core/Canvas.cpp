#include "core/Canvas.h"

#include <algorithm>

#include "engine/Platform.h"

namespace G {

engine::Size visibleSize;
engine::Vec2 visibleOrigin;
engine::Vec2 visibleCenter;
engine::Size frameSize;

bool isCanvasSet = false;
engine::Size designResolutionSize;
engine::Vec2 canvasOrigin;
engine::Size canvasSize;
engine::Vec2 canvasCenter;
double canvasScaleFactor = 0;

void loadScreenValues() {
    const engine::Platform& platform = engine::Platform::instance();
    visibleSize = platform.getVisibleSize();
    visibleOrigin = platform.getVisibleOrigin();
    visibleCenter = {visibleOrigin.x + visibleSize.width / 2,
                     visibleOrigin.y + visibleSize.height / 2};
    frameSize = platform.getFrameSize();
    isCanvasSet = false;
    designResolutionSize = {};
    canvasOrigin = {};
    canvasSize = {};
    canvasCenter = {};
    canvasScaleFactor = 0;
}

void setDesignResolutionSize(double width, double height) {
    designResolutionSize = {width, height};
    // The origin's x stays 0 and the visible origin is not added: the host's fixed-width
    // policy makes the visible width the design width, so only the height varies.
    canvasOrigin = {0, std::max(0.0, (visibleSize.height - height) / 2)};
    canvasSize = {visibleSize.width, std::min(visibleSize.height, height)};
    canvasCenter = {canvasOrigin.x + canvasSize.width / 2, canvasOrigin.y + canvasSize.height / 2};
    canvasScaleFactor =
        std::max(canvasSize.width / frameSize.width, canvasSize.height / frameSize.height);
    isCanvasSet = true;
}

}  // namespace G
