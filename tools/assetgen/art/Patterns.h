#pragma once
// Patterns on fabric: drawn over the whole of the current clip (a garment's shape),
// in the garment's own units, the motif's size given in those units.
//
// kinds: plain, dots, polka, stripes, hearts, stars, flowers, checks, sparkles, lace.

#include <string>

#include "art/Pen.h"

namespace art {

// The pattern names, for messages and the style notes.
const char* patternNames();
// Draws the pattern; `size` is the motif's size, `base` the fabric's colour and `accent`
// the motif's. An unknown kind is a DrawError.
void pattern(Pen& pen, const std::string& kind, const Rgb& base, const Rgb& accent, double size);
// Inks the current path in the style with the pattern on its fabric.
void inkPatterned(Pen& pen, const Rgb& base, const Rgb& accent, const std::string& kind,
                  double size = 9);

}  // namespace art
