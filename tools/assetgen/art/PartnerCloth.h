#pragma once
// What the partners' clothes drawers share: a garment's colours and fabric.

#include <string>

#include "art/Palette.h"
#include "art/Params.h"
#include "art/Patterns.h"

namespace art {

struct Cloth {
    Rgb colour, accent;
    std::string pattern;
};

inline Cloth clothOf(const Params& p) {
    return {p.colour("colour", named("sky")), p.colour("accent", named("snow")),
            p.text("pattern", "plain")};
}

// Inks the current path as the garment's fabric.
inline void fabric(Pen& pen, const Cloth& cloth, double motif = 9) {
    inkPatterned(pen, cloth.colour, cloth.accent, cloth.pattern, motif);
}

// A small picture on a garment (a chest, a cape's clasp), `size` across, finished in the
// style: none, star, heart, bolt, flower, moon, planet, crown.
void drawMotif(Pen& pen, const std::string& kind, Pt at, double size, const Rgb& colour);

inline Pt lerp(Pt a, Pt b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace art
