/*
 * Draws the small emblems that garments carry, each scaled from a single size about a single
 * centre.
 */
#include "art/PartnerCloth.h"

#include <cmath>

#include "art/Shapes.h"

namespace art {

// Star, heart, bolt, moon and crown only lay down a path and share the ink at the end, while
// flower and planet finish themselves and return early. "none" draws nothing, and an unknown name
// throws DrawError.
void drawMotif(Pen& pen, const std::string& kind, Pt at, double size, const Rgb& colour) {
    if (kind == "none") return;
    const double s = size / 2;
    if (kind == "star") {
        star(pen, at.x, at.y, size * 0.55);
    } else if (kind == "heart") {
        heart(pen, at.x, at.y, size);
    } else if (kind == "bolt") {
        // At size 40, s is 20 and the bolt is 40 high and 24 wide.
        pen.polygon({{at.x + s * 0.2, at.y - s},
                     {at.x - s * 0.6, at.y + s * 0.15},
                     {at.x - s * 0.05, at.y + s * 0.15},
                     {at.x - s * 0.25, at.y + s},
                     {at.x + s * 0.6, at.y - s * 0.2},
                     {at.x + s * 0.05, at.y - s * 0.2}});
    } else if (kind == "flower") {
        drawFlower(pen, at.x, at.y, size * 0.55, colour, named("lemon"));
        return;
    } else if (kind == "moon") {
        crescent(pen, at.x, at.y, size * 0.5);
    } else if (kind == "planet") {
        pen.circle(at.x, at.y, size * 0.32);
        pen.ink(colour);
        cairo_new_path(pen.cr());
        // The ring is wider than the nominal size: at size 50 the disc is 32 across and the ring
        // 60.
        pen.ellipseArc(at.x, at.y, size * 0.6, size * 0.16, 0, 2 * M_PI);
        pen.strokeUnits(lighter(colour, 0.4), size * 0.08);
        return;
    } else if (kind == "crown") {
        pen.polygon({{at.x - s, at.y + s * 0.6},
                     {at.x - s, at.y - s * 0.5},
                     {at.x - s * 0.5, at.y},
                     {at.x, at.y - s * 0.8},
                     {at.x + s * 0.5, at.y},
                     {at.x + s, at.y - s * 0.5},
                     {at.x + s, at.y + s * 0.6}});
    } else {
        throw DrawError("motif=" + kind +
                        " is none of none, star, heart, bolt, flower, moon, planet, crown");
    }
    pen.ink(colour);
}

}  // namespace art
