#pragma once
// Small shapes the drawers and patterns share; each appends a closed path.

#include "art/Pen.h"

namespace art {

void heart(Pen& pen, double cx, double cy, double size);
// A star of n points, outer radius r, inner radius r * inner, the first point up.
void star(Pen& pen, double cx, double cy, double r, int points = 5, double inner = 0.48);
// A flower of n round petals around the centre (the middle is the caller's).
void petals(Pen& pen, double cx, double cy, double r, int count = 5);
// A drop hanging from its top point.
void drop(Pen& pen, double cx, double top, double width, double height);
// A cut gem seen from the front: a kite with a flat top.
void gem(Pen& pen, double cx, double cy, double size);
// The two loops of a bow (the knot is the caller's ellipse).
void bowLoops(Pen& pen, double cx, double cy, double width, double height);
// A crescent moon opening to the right.
void crescent(Pen& pen, double cx, double cy, double r);

// Whole small things, finished in the style.
void drawBow(Pen& pen, double cx, double cy, double width, const Rgb& colour);
void drawFlower(Pen& pen, double cx, double cy, double r, const Rgb& colour, const Rgb& middle);
void drawSparkle(Pen& pen, double cx, double cy, double r, double alpha = 1);

}  // namespace art
