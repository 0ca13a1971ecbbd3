#pragma once
// Placeholder pictures: the right size, a colour, a shape whose alpha means something
// (transparent surroundings, so hit tests and transparent shares are real) and the
// file's name written on it.

#include <string>

#include "Manifest.h"
#include "engine/Image.h"

namespace assetgen {

// A stable, pleasant colour for a path that names none.
Colour colourFor(const std::string& path);

// shape: rounded (a rounded box inside a transparent margin), ellipse, full (opaque
// to the edges, for backgrounds), brush (round with a soft edge), clear (empty).
engine::Image makePicture(int width, int height, const Colour& colour, const std::string& shape,
                          const std::string& label);

// Two open eyes drawn over a picture (a face's own eyes): centres (leftX, y) and
// (rightX, y) in pixels from the top-left corner.
struct Eyes {
    double leftX = 0, rightX = 0, y = 0, radius = 0;
};
void drawEyes(engine::Image& image, const Eyes& eyes, const Colour& iris);

}  // namespace assetgen
