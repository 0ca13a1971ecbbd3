/*
 * Paints the child in layers, each over the one before: the bare body, a romper, then ears, head,
 * cheeks, nose, mouth, eyes and brows. The body and romper use the frame's units and the Body's
 * anchors, and everything from the ears on uses face units. The eye positions come from the shared
 * figure table, and other drawers can ask for the same positions here.
 */
#include <cmath>
#include <vector>

#include "art/Body.h"
#include "art/Girl.h"
#include "art/Palette.h"
#include "art/Partners.h"
#include "art/Shapes.h"
#include "core/PartnerFigures.h"

namespace art {

namespace {

// Face units. The child's head is the girl's outline (so that her hair drawings fit
// it) with a small child's face: big eyes set low and wide, a button nose, a small
// smile and round rosy cheeks.
constexpr partner_figure::Face kFace = partner_figure::faceOf(partner_figure::Figure::Child);
constexpr double kEyeRx = 50, kEyeRy = 46, kIris = kFace.iris;
// Index 0 is the left eye and 1 the right. The lash directions and childEye both depend on this
// order.
const Pt kEyes[2] = {{kFace.leftEye.x, kFace.leftEye.y}, {kFace.rightEye.x, kFace.rightEye.y}};

void eyes(Pen& pen, const GirlLook& look) {
    cairo_t* cr = pen.cr();
    const Rgb rim = mix(look.skin, {0.45, 0.3, 0.28}, 0.6);
    for (int i = 0; i < 2; ++i) {
        const Pt e = kEyes[i];
        const int out = i == 0 ? -1 : 1;
        drawEye(pen, e, kEyeRx, kEyeRy, kIris, 4, look.eyes, rim);
        // The upper lid and two little lashes.
        cairo_new_path(cr);
        // With y growing downwards, 1.1 to 1.9 pi is the upper part of the ellipse. The radii are
        // one unit larger than the eye's, so the lid lies on its rim.
        pen.ellipseArc(e.x, e.y, kEyeRx + 1, kEyeRy + 1, M_PI * 1.1, M_PI * 1.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        pen.strokeUnits(named("lash"), 7);
        for (int k = 0; k < 2; ++k) {
            // The left lashes stand at 1.14 and 1.24 pi, the right ones at 1.86 and 1.76 pi, which
            // are their mirror images. Both lean outwards through `out`.
            const double a = M_PI * (out < 0 ? 1.14 + 0.1 * k : 1.86 - 0.1 * k);
            const double x = e.x + (kEyeRx + 1) * std::cos(a), y = e.y + (kEyeRy + 1) * std::sin(a);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + out * 8, y - 9);
            pen.strokeUnits(named("lash"), 4);
        }
    }
}

void face(Pen& pen, const GirlLook& look) {
    // Round rosy cheeks.
    for (int side : {-1, 1}) {
        pen.glow(250 + side * 150, 540, 58, 40, named("cheek"), 0.6);
        if (!look.freckles) continue;
        for (int k = 0; k < 3; ++k) {
            // Three freckles a cheek, 130, 146 and 162 from the middle, the second one 8 lower
            // than its neighbours.
            pen.circle(250 + side * (130 + 16 * k), 520 + 8 * (k % 2), 3.4);
            pen.flat(darker(look.skin, 0.62), 0.7);
        }
    }
    // A button nose.
    pen.ellipse(250, 522, 16, 11);
    pen.ink(darker(look.skin, 0.9), {.highlight = false, .shade = false, .lineK = 0.6});
    pen.glow(245, 518, 8, 5, {1, 1, 1}, 0.6);
    drawSmile(pen, 212, 288, 584, 622, false);
}

void brows(Pen& pen, const Rgb& colour) {
    cairo_t* cr = pen.cr();
    for (const Pt& e : kEyes) {
        cairo_new_path(cr);
        // The brow hangs on the eye's centre, so it moves with the figure table. Its ends are 76
        // above the eye and its crest about 86.
        cairo_move_to(cr, e.x - 30, e.y - 76);
        cairo_curve_to(cr, e.x - 12, e.y - 90, e.x + 12, e.y - 90, e.x + 30, e.y - 76);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        pen.strokeUnits(colour, 9);
    }
}

}  // namespace

// A negative side gives the left eye, zero or more the right, in face units.
Pt childEye(int side) {
    return kEyes[side < 0 ? 0 : 1];
}

// Expects the canvas to be in frame units on entry and leaves it in face units.
void drawChild(Canvas& canvas) {
    const GirlLook look = girlLook(canvas.params);
    const Body& b = canvas.body();
    Pen& pen = canvas.pen;
    drawBareBody(pen, b, look.skin);
    // A plain romper: round the neck, short sleeves, short legs.
    const Rgb suit = canvas.params.colour("suit", named("cream"));
    const double c = b.centreX;
    // The sleeves come before the romper's body, which then covers their inner edges.
    for (int side : {-1, 1}) {
        const Pt sh = side < 0 ? b.shoulderL : b.shoulderR;
        pen.smooth({{sh.x + side * 10, sh.y - 10},
                    {sh.x - side * 8, sh.y - 6},
                    {sh.x - side * 14, sh.y + 22},
                    {sh.x + side * 2, sh.y + 30},
                    {sh.x + side * 16, sh.y + 20}});
        pen.ink(suit, {.light = 0.45});
    }
    const LegRow hemR = legAt(b, 1, b.slipHemY);
    // The right half of the outline, from the middle of the neck down to the crotch. Only this
    // half should be edited, as the left is derived from it.
    std::vector<Pt> ring = {{c, b.neckBaseY + 12},
                            {c + 18, b.neckBaseY + 2},
                            {c + 32, b.shoulderY + 2},
                            {b.shoulderR.x - 2, b.shoulderR.y + 4},
                            {c + torsoHalfAt(b, b.armpitY + 10) + 3, b.armpitY + 10},
                            {c + b.waistHalf + 4, b.waistY},
                            {c + b.hipHalf + 5, b.hipY},
                            {hemR.x + hemR.half + 4, b.slipHemY},
                            {c + 5, b.slipHemY + 2},
                            {c, b.crotchY + 8}};
    // Walks back up the mirrored side and skips the first and last points, which lie on the middle
    // line and would otherwise be doubled. Ten points become eighteen.
    for (int k = static_cast<int>(ring.size()) - 2; k >= 1; --k)
        ring.push_back({2 * c - ring[static_cast<size_t>(k)].x, ring[static_cast<size_t>(k)].y});
    pen.smooth(ring);
    pen.ink(suit, {.light = 0.45, .dark = 0.16});
    // Two buttons down its front.
    for (int k = 0; k < 2; ++k) {
        pen.circle(c, b.neckBaseY + 34 + 26 * k, 4.5);
        pen.ink(named("sky"), {.highlight = false, .shade = false, .lineK = 0.6});
    }

    // From here on coordinates are face units. The ears go first so that the head hides their
    // inner halves.
    canvas.faceSpace();
    drawEars(pen, look.skin, 226, 460, 88);
    headShape(pen);
    pen.ink(look.skin, {.light = 0.32, .dark = 0.14});
    face(pen, look);
    eyes(pen, look);
    brows(pen, look.brows);
}

}  // namespace art
