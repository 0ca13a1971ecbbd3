#pragma once
// The canvas: the drawing area in which every layout value of the game is placed. It
// is as wide as the visible area, as high as the smaller of the visible height and
// the design height, and centred vertically in the visible area.

#include "engine/Geometry.h"

namespace G {

// Read once while the globals load.
extern engine::Size visibleSize;
extern engine::Vec2 visibleOrigin;
extern engine::Vec2 visibleCenter;
extern engine::Size frameSize;

// Empty (zero, isCanvasSet false) until the start-up hands over the design size.
extern bool isCanvasSet;
extern engine::Size designResolutionSize;
extern engine::Vec2 canvasOrigin;
extern engine::Size canvasSize;
extern engine::Vec2 canvasCenter;
extern double canvasScaleFactor;  // canvas points per frame pixel

// Reads the visible size, origin and frame size from the engine; empties the canvas.
void loadScreenValues();

// Stores the design size and derives the canvas from it.
void setDesignResolutionSize(double width, double height);

}  // namespace G
