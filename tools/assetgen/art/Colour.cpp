/*
 * Reads colour text into Rgb and derives shades by per-channel arithmetic: lighter rests on mix,
 * outlineOf on darker and luminance.
 */
#include "art/Colour.h"

#include <algorithm>
#include <cstdlib>

#include "art/Palette.h"

namespace art {

std::optional<Rgb> parseColour(const std::string& text) {
    if (text.size() == 7 && text[0] == '#') {
        char* end = nullptr;
        const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
        // strtoul stops at the first character that is not hex, so "#12g456" ends early and gives
        // nothing.
        if (end != text.c_str() + 7) return std::nullopt;
        return Rgb{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
    }
    return paletteColour(text);
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb darker(const Rgb& c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}

Rgb lighter(const Rgb& c, double t) {
    return mix(c, {1, 1, 1}, t);
}

double luminance(const Rgb& c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

Rgb outlineOf(const Rgb& fill) {
    // Darker, and pushed away from grey so that a pastel's line keeps its hue.
    const Rgb d = darker(fill, 0.58);
    const double grey = luminance(d);
    // Stretches a channel's distance from grey by a quarter. Pure red's green channel lands at
    // about -0.043, hence the clamp.
    auto push = [grey](double v) { return std::clamp(grey + (v - grey) * 1.25, 0.0, 1.0); };
    return {push(d.r), push(d.g), push(d.b)};
}

}  // namespace art
