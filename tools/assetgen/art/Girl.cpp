/*
 * Paints the girl from back to front, so each later shape hides the joins of the one before it.
 * The whole figure, the face picture and the overlay pictures share the same eye centres and the
 * same helpers, which is why a lash, brow or iris drawn alone lands exactly on the one in the full
 * head. The body is drawn first from its own measurements, and the canvas then switches to face
 * units for the head, so body coordinates must not be used after that switch. The path helpers
 * only build an outline, and their callers decide whether to ink it, clip to it or erase with it.
 */
#include "art/Girl.h"

#include <cmath>

#include "art/Body.h"
#include "art/Palette.h"
#include "art/Shapes.h"

namespace art {

namespace gf = girl_figure;

namespace {

constexpr double kEyeRx = 42, kEyeRy = 33;  // the whites, face units
constexpr double kIrisR = 27;

// Index 0 must stay the eye on the picture's left: the loops that mirror lids, lashes and brows
// take the outward direction from the index, -1 for 0 and +1 for 1.
const Pt kEyes[2] = {{gf::kLeftEye.x, gf::kLeftEye.y}, {gf::kRightEye.x, gf::kRightEye.y}};

// The lids' line over the top of each eye and the lashes at its outer corner; the face
// draws them and so does the lash picture that lies over it.
void upperLids(Pen& pen) {
    cairo_t* cr = pen.cr();
    const Rgb lash = named("lash");
    for (int i = 0; i < 2; ++i) {
        const Pt e = kEyes[i];
        const int out = i == 0 ? -1 : 1;  // the outer corner's side
        cairo_new_path(cr);
        // Angles grow clockwise because y points down, so 1.06 to 1.94 of pi runs over the top of
        // the eye and stops just short of both corners.
        pen.ellipseArc(e.x, e.y, kEyeRx + 2, kEyeRy + 1, M_PI * 1.06, M_PI * 1.94);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        pen.strokeUnits(lash, 7.5);
        for (int k = 0; k < 3; ++k) {
            // The three lashes start on the lid's own ellipse and step inward from the outer
            // corner: 1.12, 1.22, 1.32 of pi on the left eye, 1.88, 1.78, 1.68 on the right. They
            // shrink as they go, from 9 out and 11 up at k = 0 to 5 out and 9 up at k = 2.
            const double a = M_PI * (out < 0 ? 1.12 + 0.1 * k : 1.88 - 0.1 * k);
            const double x = e.x + (kEyeRx + 2) * std::cos(a), y = e.y + (kEyeRy + 1) * std::sin(a);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + out * (9 - 2 * k), y - 11 + k);
            pen.strokeUnits(lash, 4.5 - k * 0.6);
        }
    }
}

// Order matters here: the lid's shadow goes on before the iris so that it tints only the white,
// and the upper lids come last so that their line covers the rim. The iris is not clipped; it fits
// because its radius of 27 is below the white's smaller radius of 33.
void eyes(Pen& pen, const GirlLook& look) {
    cairo_t* cr = pen.cr();
    for (const Pt& e : kEyes) {
        pen.ellipse(e.x, e.y, kEyeRx, kEyeRy);
        const Rgb white = named("eye-white");
        const Rgb rim = mix(look.skin, {0.45, 0.3, 0.28}, 0.6);
        pen.ink(white, {.highlight = false, .shade = false, .lineK = 0.6, .line = &rim});
        // The lid's soft shadow over the top of the white.
        {
            // The clip must end with this block, since the lower lid's arc runs one unit below the
            // white and would be cut away.
            Saved keep(cr);
            pen.ellipse(e.x, e.y, kEyeRx, kEyeRy);
            cairo_clip(cr);
            // The tint fades from the top of the white to nothing at the eye's centre; below that
            // the gradient keeps its last, transparent stop, so painting the whole clip leaves the
            // lower half unchanged.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, e.y - kEyeRy, 0, e.y);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.55, 0.6, 0.75, 0.45);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.6, 0.75, 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        }
        drawIris(pen, e.x, e.y, look.eyes);
        // The lower lid, a soft short line.
        cairo_new_path(cr);
        pen.ellipseArc(e.x, e.y, kEyeRx - 2, kEyeRy + 1, M_PI * 0.3, M_PI * 0.7);
        pen.strokeUnits(rim, 3, 0.6);
    }
    upperLids(pen);
}

void browPair(Pen& pen, const Rgb& colour) {
    cairo_t* cr = pen.cr();
    for (int i = 0; i < 2; ++i) {
        const Pt e = kEyes[i];
        const int out = i == 0 ? -1 : 1;
        cairo_new_path(cr);
        // The stroke runs from the outer end to the inner one, and the outer end sits 9 units
        // lower (58 against 67 above the eye's centre). Multiplying each x offset by the outward
        // side mirrors the same curve for the other eye.
        cairo_move_to(cr, e.x + out * 38, e.y - 58);
        cairo_curve_to(cr, e.x + out * 22, e.y - 80, e.x - out * 14, e.y - 80, e.x - out * 36,
                       e.y - 67);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        pen.strokeUnits(colour, 11);
    }
}

void mouth(Pen& pen) {
    cairo_t* cr = pen.cr();
    const double l = gf::kLips.x + 8, r = gf::kLips.x + gf::kLips.width - 8;
    const double top = gf::kLips.y + 9, bottom = gf::kLips.y + gf::kLips.height - 3;
    const double cx = (l + r) / 2;
    // The outline is needed twice, once to ink the mouth and once as the clip for what lies inside
    // it, so it is kept as a function to keep both identical.
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, l, top);
        // With both control points 8 below the corners the lip line sags by three quarters of
        // that, 6 units at the middle, which is where the shine is centred.
        cairo_curve_to(cr, l + 26, top + 8, r - 26, top + 8, r, top);
        cairo_curve_to(cr, r - 2, top + 22, cx + 22, bottom, cx, bottom);
        cairo_curve_to(cr, cx - 22, bottom, l + 2, top + 22, l, top);
        cairo_close_path(cr);
    };
    path();
    const Rgb inside = named("mouth");
    pen.ink(inside, {.highlight = false, .shade = false, .lineK = 0.8});
    Saved keep(cr);
    path();
    cairo_clip(cr);
    // This ellipse is centred just below the mouth's lowest point, so the clip leaves only its
    // upper part showing, rising at most 10 units above the bottom.
    pen.ellipse(cx, bottom + 2, 26, 12);
    pen.flat(named("cheek"));
    // A little shine on the upper lip line.
    pen.ellipse(cx, top + 6, 16, 3);
    pen.flat({1, 1, 1}, 0.35);
}

void ears(Pen& pen, const GirlLook& look) {
    for (int side : {-1, 1}) {
        const double x = gf::kFaceCentreX + side * 224;
        pen.ellipse(x, 445, 30, 46);
        pen.ink(look.skin, {.highlight = false});
        cairo_t* cr = pen.cr();
        cairo_new_path(cr);
        // The inner fold bulges away from the head on either side: the left ear takes the arc
        // around pi, the right ear the arc around zero.
        cairo_arc(cr, x + side * 2, 445, 16, side < 0 ? M_PI * 0.6 : -M_PI * 0.4,
                  side < 0 ? M_PI * 1.4 : M_PI * 0.4);
        pen.strokeUnits(darker(look.skin, 0.78), 5, 0.8);
    }
}

void neckPath(Pen& pen) {
    // The neck starts at 560, well above the chin at 698, so the head painted over it hides its
    // upper end. Inking, shading and erasing share this outline and must keep doing so.
    pen.smooth({{196, 560}, {304, 560}, {306, 700}, {312, 800}, {250, 806}, {188, 800}, {194, 700}},
               true);
}

}  // namespace

GirlLook girlLook(const Params& p) {
    GirlLook look;
    look.skin = p.colour("skin", named("skin-peach"));
    look.eyes = p.colour("eyes", named("eye-brown"));
    look.brows = p.colour("brows", named("hair-brown"));
    look.freckles = p.integer("freckles", 0) != 0;
    return look;
}

void headShape(Pen& pen) {
    // The outline runs clockwise from the crown and is symmetric about x = 250: each point on the
    // right has a partner whose x adds up to 500 with it, such as 462 and 38. Move points in pairs
    // to keep the face even.
    pen.smooth({{250, 40},
                {382, 62},
                {462, 168},
                {486, 318},
                {476, 452},
                {440, 572},
                {378, 650},
                {306, 690},
                {250, 698},
                {194, 690},
                {122, 650},
                {60, 572},
                {24, 452},
                {14, 318},
                {38, 168},
                {118, 62}});
}

void drawIris(Pen& pen, double cx, double cy, const Rgb& colour) {
    cairo_t* cr = pen.cr();
    pen.circle(cx, cy, kIrisR);
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - kIrisR, 0, cy + kIrisR);
        const Rgb top = darker(colour, 0.78), bottom = lighter(colour, 0.22);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, g);
        // The path is kept after the fill because the dark ring is stroked along the same circle.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        const Rgb ring = darker(colour, 0.45);
        pen.strokeUnits(ring, 3.5);
    }
    pen.circle(cx, cy + 1, kIrisR * 0.46);
    pen.flat(mix(darker(colour, 0.2), {0.06, 0.04, 0.05}, 0.6));
    // The catch-lights: a big one up and to the right, a small one down and to the left.
    pen.circle(cx + 9, cy - 10, 8.5);
    pen.flat({1, 1, 1});
    pen.circle(cx - 9, cy + 10, 3.8);
    pen.flat({1, 1, 1}, 0.9);
}

void drawHead(Canvas& canvas, const GirlLook& look, bool neck) {
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    if (neck) {
        neckPath(pen);
        pen.ink(look.skin, {.highlight = false});
    }
    // The ears go on before the head so that its edge covers their inner parts.
    ears(pen, look);
    headShape(pen);
    pen.ink(look.skin, {.light = 0.3, .dark = 0.14});
    // The head's shadow on the neck, under the chin.
    if (neck) {
        // The shadow is clipped to the neck so that it does not spill onto the background beside
        // it.
        Saved keep(cr);
        neckPath(pen);
        cairo_clip(cr);
        pen.glow(250, 705, 80, 40, darker(look.skin, 0.7), 0.5);
    }
    // Rosy cheeks, and freckles over them for a girl who has them.
    for (int side : {-1, 1}) {
        pen.glow(gf::kFaceCentreX + side * 132, 498, 50, 30, named("cheek"), 0.55);
        if (!look.freckles) continue;
        for (int k = 0; k < 4; ++k) {
            // The offsets scatter four dots on each cheek: from the face's centre they lie at 118,
            // 142, 138 and 162 across, at heights 470, 478, 486 and 470.
            pen.circle(gf::kFaceCentreX + side * (118 + 14 * (k % 2) + 10 * k), 470 + 8 * (k % 3),
                       3.2);
            pen.flat(darker(look.skin, 0.62), 0.7);
        }
    }
    // A small nose: a soft curve and a touch of light.
    cairo_new_path(cr);
    cairo_move_to(cr, 238, 488);
    cairo_curve_to(cr, 244, 497, 256, 497, 262, 488);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pen.strokeUnits(darker(look.skin, 0.72), 5);
    mouth(pen);
    eyes(pen, look);
    browPair(pen, look.brows);
}

void eraseFigure(Canvas& canvas) {
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    Saved keep(cr);
    // This operator removes what is already there in proportion to the source's alpha, so the
    // opaque source clears fully and its colour is irrelevant. Call this only inside a pushed
    // group, or it cuts the figure out of everything painted so far.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    canvas.frameSpace();
    // On a body frame only the torso and arms are cut out besides the head; legs, feet and hands
    // are left alone.
    if (canvas.frame.body) {
        const Body& b = *canvas.frame.body;
        torsoPath(pen, b);
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            armPath(pen, b, side);
            cairo_fill(cr);
        }
    }
    canvas.faceSpace();
    headShape(pen);
    cairo_fill(cr);
    // Without a body the figure is a head on the drawn neck, so that neck is erased here instead
    // of the torso.
    if (!canvas.frame.body) {
        neckPath(pen);
        cairo_fill(cr);
    }
}

void drawGirl(Canvas& canvas) {
    const GirlLook look = girlLook(canvas.params);
    const Body& b = canvas.body();
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Rgb limb = look.skin;
    for (int side : {-1, 1}) {
        legPath(pen, b, side);
        pen.ink(limb, {.light = 0.3});
        footPath(pen, b, side);
        pen.ink(limb, {.light = 0.3});
    }
    for (int side : {-1, 1}) {
        armPath(pen, b, side);
        pen.ink(limb, {.light = 0.3});
    }
    // The torso follows the arms to cover their upper ends, and the hands follow the torso so that
    // they stay in front of it.
    torsoPath(pen, b);
    pen.ink(look.skin, {.light = 0.25});
    for (int side : {-1, 1}) {
        handPath(pen, b, side);
        pen.ink(limb, {.highlight = false});
    }
    // The slip: strapless, from above the bust to the middle of the thighs.
    const Rgb slip = canvas.params.colour("slip", named("slip"));
    const double c = b.centreX, top = b.armpitY - 4;
    // The left edge from top to hem, a few units outside the body so that no skin shows beside the
    // cloth: 3 at the waist, 8 at the hem.
    const Pt sideL[] = {{c - b.bustHalf - 5, top - 1},
                        {c - b.bustHalf - 3, b.bustY},
                        {c - b.waistHalf - 3, b.waistY},
                        {c - b.hipHalf - 4, b.hipY},
                        {c - b.hipHalf - 8, b.slipHemY - 4}};
    // One loop: the top's middle, the right side down, the hem's middle, the left up.
    std::vector<Pt> loop = {{c, top + 4}};
    // Mirrors each point about the body's centre: with a centre of 200, an x of 170 becomes 230.
    for (const Pt& p : sideL) loop.push_back({2 * c - p.x, p.y});
    loop.push_back({c, b.slipHemY + 3});
    // The left side is walked backwards, from hem to top, so that the outline goes round once
    // without crossing itself.
    for (auto it = std::rbegin(sideL); it != std::rend(sideL); ++it) loop.push_back(*it);
    pen.smooth(loop);
    pen.ink(slip, {.light = 0.5, .dark = 0.16});
    // Its trim: a thin band under the top edge and a tiny bow.
    cairo_new_path(cr);
    cairo_move_to(cr, c - b.bustHalf - 3, top + 5);
    cairo_curve_to(cr, c - 20, top + 10, c + 20, top + 10, c + b.bustHalf + 3, top + 5);
    pen.strokeUnits(lighter(named("rose"), 0.35), 2.2);
    drawBow(pen, c, top + 9, 13, named("rose"));

    canvas.faceSpace();
    drawHead(canvas, look, false);
}

void drawFace(Canvas& canvas) {
    // No space is chosen here, so the canvas must already be in face units.
    drawHead(canvas, girlLook(canvas.params), true);
}

void drawClosedEyes(Canvas& canvas) {
    const GirlLook look = girlLook(canvas.params);
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    canvas.faceSpace();
    for (int i = 0; i < 2; ++i) {
        const Pt e = kEyes[i];
        const int out = i == 0 ? -1 : 1;
        // The lid: the skin over the whole eye, its rim fading into the face.
        {
            Saved keep(cr);
            cairo_translate(cr, e.x, e.y);
            // Scaling makes the eye a unit circle, so one round fade serves as an ellipse of 47 by
            // 35 units. The scale must be undone before the lid's line is stroked, or its width
            // would be stretched.
            cairo_scale(cr, kEyeRx + 5, kEyeRy + 2);
            cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
            // The skin is solid out to 0.93 of the radius, about 43.7 by 32.6 units, and fades in
            // the remaining rim. Only the alpha of these stops counts, because the pattern is used
            // as a mask.
            cairo_pattern_add_color_stop_rgba(fade, 0.93, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
            pen.colour(look.skin);
            cairo_mask(cr, fade);
            cairo_pattern_destroy(fade);
        }
        // The closed lid: a smiling curve, and lashes at its outer corner.
        cairo_new_path(cr);
        cairo_move_to(cr, e.x - 36, e.y + 2);
        cairo_curve_to(cr, e.x - 16, e.y + 22, e.x + 16, e.y + 22, e.x + 36, e.y + 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        pen.strokeUnits(named("lash"), 7);
        for (int k = 0; k < 2; ++k) {
            // The lashes follow the closed curve and point down and outward: the first starts 30
            // out and 10 below the eye's centre, the second 20 out and 15 below.
            const double x = e.x + out * (30 - 10 * k), y = e.y + 10 + 5 * k;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + out * 8, y + 10);
            pen.strokeUnits(named("lash"), 4);
        }
    }
}

void drawPupils(Canvas& canvas) {
    canvas.faceSpace();
    const Rgb c = canvas.params.colour("colour");
    // Paints the complete iris with its ring, pupil and catch-lights, so it fully replaces the
    // iris of the face beneath.
    for (const Pt& e : kEyes) drawIris(canvas.pen, e.x, e.y, c);
}

void drawBrows(Canvas& canvas) {
    canvas.faceSpace();
    browPair(canvas.pen, girlLook(canvas.params).brows);
}

void drawLashes(Canvas& canvas) {
    canvas.faceSpace();
    upperLids(canvas.pen);
}

}  // namespace art
