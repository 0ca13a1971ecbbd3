/*
 * Draws the unclothed parts that the partner figures are built from, in two coordinate spaces.
 * Legs, feet, arms, torso and hands hang on the anchors of a Body, while ears, eyes and a smile
 * are placed in face units about a middle at x 250. One helper tells the clothes how wide a leg is
 * at a given height, and another cuts the figure's shape out of what is already painted.
 */
#include <algorithm>
#include <iterator>

#include "art/Body.h"
#include "art/Girl.h"
#include "art/Palette.h"
#include "art/Partners.h"

namespace art {

// Interpolates linearly between four rows: hip, knee, calf and ankle. Heights above the first row
// give the hip row, because t is clamped to 0, and heights below the ankle give the ankle row, so
// a caller may pass any y.
LegRow legAt(const Body& b, int side, double y) {
    // The spine legPath draws the leg along, on the left; mirrored for the right.
    const struct {
        double x, y, half;
    } rows[] = {{b.centreX - b.thighHalf - 1, b.hipY + 10, b.thighHalf + 2},
                {b.kneeL.x, b.kneeL.y, b.kneeHalf},
                {(b.kneeL.x + b.ankleL.x) / 2 - 1, b.kneeL.y + 95, b.kneeHalf + 1.5},
                {b.ankleL.x, b.ankleL.y, b.ankleHalf}};
    LegRow row{rows[0].x, rows[0].half};
    if (y >= rows[3].y) {
        row = {rows[3].x, rows[3].half};
    } else {
        for (size_t i = 1; i < std::size(rows); ++i) {
            // The first row at or below y closes the segment that holds it. At 47.5 below the
            // knee, t is 0.5 between knee and calf, so half is kneeHalf + 0.75.
            if (y > rows[i].y) continue;
            const double t =
                std::clamp((y - rows[i - 1].y) / (rows[i].y - rows[i - 1].y), 0.0, 1.0);
            row = {rows[i - 1].x + (rows[i].x - rows[i - 1].x) * t,
                   rows[i - 1].half + (rows[i].half - rows[i - 1].half) * t};
            break;
        }
    }
    if (side > 0) row.x = 2 * b.centreX - row.x;
    return row;
}

void drawBareBody(Pen& pen, const Body& b, const Rgb& skin) {
    cairo_set_line_join(pen.cr(), CAIRO_LINE_JOIN_ROUND);
    for (int side : {-1, 1}) {
        legPath(pen, b, side);
        pen.ink(skin, {.light = 0.3});
        footPath(pen, b, side);
        pen.ink(skin, {.light = 0.3});
        armPath(pen, b, side);
        pen.ink(skin, {.light = 0.3});
    }
    torsoPath(pen, b);
    pen.ink(skin, {.light = 0.25});
    // The hands need a second pass, after the torso, or the body's fill would cover a hand that
    // overlaps it.
    for (int side : {-1, 1}) {
        handPath(pen, b, side);
        pen.ink(skin, {.highlight = false});
    }
}

void drawEars(Pen& pen, const Rgb& skin, double spread, double y, double height) {
    cairo_t* cr = pen.cr();
    for (int side : {-1, 1}) {
        const double x = 250 + side * spread;
        pen.ellipse(x, y, 32, height / 2);
        pen.ink(skin, {.highlight = false});
        cairo_new_path(cr);
        // Each arc spans 0.8 of pi and bulges away from the head: 0.6 to 1.4 pi on the left, -0.4
        // to 0.4 pi on the right.
        cairo_arc(cr, x + side * 2, y, height / 6, side < 0 ? M_PI * 0.6 : -M_PI * 0.4,
                  side < 0 ? M_PI * 1.4 : M_PI * 0.4);
        pen.strokeUnits(darker(skin, 0.78), 5, 0.8);
    }
}

void drawEye(Pen& pen, Pt e, double rx, double ry, double iris, double drop, const Rgb& colour,
             const Rgb& rim) {
    pen.ellipse(e.x, e.y, rx, ry);
    pen.ink(named("eye-white"), {.highlight = false, .shade = false, .lineK = 0.6, .line = &rim});
    // Keeps the shift and the scale to the iris alone.
    Saved keep(pen);
    cairo_translate(pen.cr(), e.x, e.y + drop);
    // drawIris draws the girl's iris, 27 face units across.
    cairo_scale(pen.cr(), iris / 27, iris / 27);
    drawIris(pen, 0, 0, colour);
}

void drawSmile(Pen& pen, double l, double r, double top, double bottom, bool teeth) {
    cairo_t* cr = pen.cr();
    const double w = r - l, h = bottom - top, c = (l + r) / 2;
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, l, top);
        cairo_curve_to(cr, l + w * 0.27, top + h * 0.2, r - w * 0.27, top + h * 0.2, r, top);
        cairo_curve_to(cr, r - w * 0.06, top + h * 0.62, c + w * 0.26, bottom, c, bottom);
        cairo_curve_to(cr, c - w * 0.26, bottom, l + w * 0.06, top + h * 0.62, l, top);
        cairo_close_path(cr);
    };
    path();
    pen.ink(named("mouth"), {.highlight = false, .shade = false, .lineK = 0.8});
    // The mouth's outline is built again as a clip, since the lower ellipse is centred 2 below the
    // mouth's bottom and would spill over the chin.
    Saved keep(cr);
    path();
    cairo_clip(cr);
    pen.ellipse(c, bottom + 2, w * 0.26, h * 0.27);
    pen.flat(named("cheek"));
    if (teeth) {
        pen.ellipse(c, top + 6, w * 0.41, h * 0.18);
        pen.flat({1, 1, 1}, 0.95);
    }
}

void eraseSilhouette(Canvas& canvas) {
    // Head, neck, torso and arms as the girl's hair is cut out; then the legs, the
    // feet and the hands.
    eraseFigure(canvas);
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    Saved keep(cr);
    // DEST_OUT removes what is already painted in proportion to the source's alpha, so the source
    // must be opaque and its colour does not matter. Saved puts the operator back afterwards.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    canvas.frameSpace();
    const Body& b = canvas.body();
    for (int side : {-1, 1}) {
        legPath(pen, b, side);
        footPath(pen, b, side);
        handPath(pen, b, side);
        cairo_fill(cr);
    }
}

}  // namespace art
