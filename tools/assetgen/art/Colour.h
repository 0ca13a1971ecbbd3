#pragma once
// Colours of the drawings: straight RGB in 0..1, read from "#rrggbb" or a palette name,
// and the shades the style derives from a fill (its outline, highlight and shade).

#include <optional>
#include <string>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// "#rrggbb", or a name of the palette (art/Palette.h); nothing for anything else.
std::optional<Rgb> parseColour(const std::string& text);

Rgb mix(const Rgb& a, const Rgb& b, double t);
// The outline of a fill: the same hue, a shade darker and a little more saturated.
Rgb outlineOf(const Rgb& fill);
// Towards black (k < 1) or towards white (lighter, 0..1 of the way).
Rgb darker(const Rgb& c, double k);
Rgb lighter(const Rgb& c, double t);
// Relative brightness, 0 (black) to 1 (white).
double luminance(const Rgb& c);

}  // namespace art
