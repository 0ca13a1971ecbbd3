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

}  // namespace assetgen
