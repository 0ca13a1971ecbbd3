/*
 * Paints jewellery, headwear and things held in the hand, from back to front. The five entry
 * points read the colours into a Look, pick a style by its word, then lay a path on the pen and
 * ink or stroke it before laying the next, so the order of the calls decides what covers what.
 * Necklaces, bracelets and handheld things take their places from the body's measures. Earrings
 * and headwear switch to face space first and use fixed numbers about x 250.
 */
#include "art/Accessories.h"

#include <cmath>
#include <vector>

#include "art/Palette.h"
#include "art/Patterns.h"
#include "art/Shapes.h"

namespace art {

namespace {

struct Look {
    Rgb colour, metal, accent;
};

// Only the exact word gold gives gold; whatever else choice returns gives silver. The braces fill
// Look by position, so their order has to stay colour, metal, accent.
Look lookOf(const Params& p) {
    const Rgb metal =
        p.choice("metal", {"gold", "silver"}) == "gold" ? named("gold") : named("silver");
    return {p.colour("colour", named("ruby")), metal, p.colour("accent", named("snow"))};
}

// A point on a quadratic curve.
Pt bezier(Pt a, Pt ctrl, Pt b, double t) {
    // The three weights add up to 1, so t 0 gives a and t 1 gives b. At t 0.5 they are 0.25, 0.5
    // and 0.25: the curve gets only halfway from the line between a and b to the control point.
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * ctrl.x + t * t * b.x,
            u * u * a.y + 2 * u * t * ctrl.y + t * t * b.y};
}

// The heart, star and drop only lay a path, which the last ink fills with the main colour. The
// flower gets its colours in its own call and returns before that ink. The locket inks its disc at
// once, so that only the heart on it takes the main colour. The necklace style gem has no test
// here and ends in the last branch, as a drop.
void pendant(Pen& pen, const std::string& kind, double x, double y, double s, const Look& look) {
    if (kind == "heart") {
        heart(pen, x, y + s * 0.5, s);
    } else if (kind == "star") {
        star(pen, x, y + s * 0.5, s * 0.6);
    } else if (kind == "flower") {
        drawFlower(pen, x, y + s * 0.5, s * 0.6, look.colour, look.metal);
        return;
    } else if (kind == "locket") {
        pen.circle(x, y + s * 0.5, s * 0.5);
        pen.ink(look.metal);
        heart(pen, x, y + s * 0.52, s * 0.42);
    } else {
        drop(pen, x, y, s * 0.75, s * 1.1);
    }
    pen.ink(look.colour);
}

}  // namespace

void drawNecklace(Canvas& canvas) {
    const Body& b = canvas.body();
    Pen& pen = canvas.pen;
    const Look look = lookOf(canvas.params);
    const std::string style = canvas.params.choice(
        "style", {"pearls", "heart", "star", "gem", "choker", "beads", "flowers", "locket"});
    const double c = b.centreX;
    // The ends sit 3 outside the neck and 8 above its base, the control point 44 below it. The
    // lowest point of the quadratic curve is thus (-8 + 44) / 2 = 18 below the base.
    const Pt left{c - b.neckHalf - 3, b.neckBaseY - 8}, right{c + b.neckHalf + 3, b.neckBaseY - 8};
    const Pt dip{c, b.neckBaseY + (style == "choker" ? 0 : 44)};
    cairo_t* cr = pen.cr();
    if (style == "choker") {
        // A band round the neck with a jewel at its front.
        pen.smooth({{c - b.neckHalf - 1, 240},
                    {c, 246},
                    {c + b.neckHalf + 1, 240},
                    {c + b.neckHalf + 1, 249},
                    {c, 255},
                    {c - b.neckHalf - 1, 249}});
        pen.ink(look.colour, {.shade = false});
        // The band's heights and this 253 are plain numbers that do not follow neckBaseY, so they
        // have to be moved together.
        gem(pen, c, 253, 11);
        pen.ink(look.metal);
        return;
    }
    if (style == "pearls" || style == "beads" || style == "flowers") {
        // Both counts are odd, so that one piece falls on the middle: with 15, k 7 gives t 7/14 =
        // 0.5. Dividing by count - 1 puts the first and last exactly on the ends of the curve.
        const int count = style == "flowers" ? 9 : 15;
        for (int k = 0; k < count; ++k) {
            const Pt p = bezier(left, dip, right, k / double(count - 1));
            if (style == "flowers") {
                drawFlower(pen, p.x, p.y, 6.5, k % 2 ? look.colour : look.accent, named("lemon"));
            } else if (style == "pearls" && k == count / 2) {
                heart(pen, p.x, p.y + 3, 11);
                pen.ink(look.colour);
            } else {
                pen.circle(p.x, p.y, style == "pearls" ? 3.3 : 3.6);
                // Pearls with a bead of colour between every few; beads in two colours.
                const Rgb bead = style == "beads" ? (k % 2 ? look.colour : look.accent)
                                 : k % 3 == 1     ? look.colour
                                                  : named("pearl");
                // For pearls k % 3 == 1 colours 1, 4, 10 and 13, which lie evenly to both sides of
                // the heart at 7.
                pen.ink(bead, {.lineK = 0.5});
            }
        }
        return;
    }
    // A chain with a pendant.
    cairo_new_path(cr);
    // The control points go 0.66 of the way in but 0.66 * 1.5 = 0.99 of the way down to dip, which
    // rounds the bottom of the curve. It is laid twice with the same numbers: 3.2 wide in the
    // outline colour, then 1.8 in metal on top, leaving 0.7 of outline on each side.
    cairo_move_to(cr, left.x, left.y);
    cairo_curve_to(cr, left.x + (dip.x - left.x) * 0.66, left.y + (dip.y - left.y) * 0.66 * 1.5,
                   right.x + (dip.x - right.x) * 0.66, right.y + (dip.y - right.y) * 0.66 * 1.5,
                   right.x, right.y);
    pen.strokeUnits(outlineOf(look.metal), 3.2);
    cairo_move_to(cr, left.x, left.y);
    cairo_curve_to(cr, left.x + (dip.x - left.x) * 0.66, left.y + (dip.y - left.y) * 0.66 * 1.5,
                   right.x + (dip.x - right.x) * 0.66, right.y + (dip.y - right.y) * 0.66 * 1.5,
                   right.x, right.y);
    pen.strokeUnits(look.metal, 1.8);
    pendant(pen, style, c, bezier(left, dip, right, 0.5).y + 1, 16, look);
}

void drawEarrings(Canvas& canvas) {
    Pen& pen = canvas.pen;
    const Look look = lookOf(canvas.params);
    const std::string style = canvas.params.choice(
        "style", {"stud", "heart", "star", "pearl", "hoop", "drop", "dangle", "chandelier"});
    // What follows is in face units, with the middle of the face at x 250, so this has to come
    // before the first shape.
    canvas.faceSpace();
    cairo_t* cr = pen.cr();
    // At the ear lobes; on an icon the pair closer together.
    const double spread = canvas.icon ? 34 : 224, lobe = 492;
    for (int side : {-1, 1}) {
        const double x = 250 + side * spread;
        if (style == "stud") {
            gem(pen, x, lobe + 6, 30);
            pen.ink(look.colour);
        } else if (style == "heart") {
            heart(pen, x, lobe + 10, 32);
            pen.ink(look.colour);
        } else if (style == "star") {
            star(pen, x, lobe + 10, 20);
            pen.ink(look.colour);
        } else if (style == "pearl") {
            gem(pen, x, lobe + 2, 18);
            pen.ink(look.colour);
            pen.circle(x, lobe + 26, 16);
            pen.ink(named("pearl"));
        } else if (style == "hoop") {
            cairo_new_path(cr);
            // The radius equals the centre's distance below the lobe, so the ring's top touches
            // the lobe and its lowest point, lobe + 60, carries the stone. cairo_arc would draw a
            // line from a point left on the path, hence the new path before it.
            cairo_arc(cr, x, lobe + 30, 30, 0, 2 * M_PI);
            pen.strokeUnits(outlineOf(look.metal), 11);
            cairo_arc(cr, x, lobe + 30, 30, 0, 2 * M_PI);
            pen.strokeUnits(look.metal, 7);
            pen.circle(x, lobe + 60, 8);
            pen.ink(look.colour);
        } else if (style == "drop") {
            pen.circle(x, lobe + 2, 7);
            pen.ink(look.metal);
            drop(pen, x, lobe + 8, 30, 52);
            pen.ink(look.colour);
        } else if (style == "dangle") {
            cairo_move_to(cr, x, lobe);
            cairo_line_to(cr, x, lobe + 52);
            pen.strokeUnits(look.metal, 4);
            for (int k = 0; k < 3; ++k) {
                // The beads grow downwards, with radii 9, 11 and 13, and the last is centred on
                // the wire's end at lobe + 52.
                pen.circle(x, lobe + 8 + 22 * k, 9 + 2 * k);
                pen.ink(k % 2 ? look.accent : look.colour);
            }
        } else {  // chandelier
            cairo_move_to(cr, x - 26, lobe + 26);
            cairo_curve_to(cr, x - 10, lobe + 8, x + 10, lobe + 8, x + 26, lobe + 26);
            pen.strokeUnits(look.metal, 5);
            for (int k = -1; k <= 1; ++k) {
                drop(pen, x + k * 24, lobe + 24 + (k == 0 ? 10 : 0), 18, 34);
                pen.ink(k == 0 ? look.colour : look.accent);
            }
        }
    }
}

void drawBracelet(Canvas& canvas) {
    const Body& b = canvas.body();
    Pen& pen = canvas.pen;
    const Look look = lookOf(canvas.params);
    const std::string style = canvas.params.choice(
        "style", {"bangle", "beads", "pearls", "charm", "cuff", "ribbon", "stack"});
    cairo_t* cr = pen.cr();
    for (int side : {-1, 1}) {
        if (canvas.icon && side < 0) continue;  // one bracelet on its icon
        const Pt w = side < 0 ? b.wristL : b.wristR;
        const double rx = b.wristHalf + 4, y = w.y + 2;
        if (canvas.icon) {
            // On its icon the bracelet lies flat: its back half behind, as a ring.
            cairo_new_path(cr);
            // In cairo y runs downwards, so the angles from pi to two pi are the upper half of the
            // ellipse. It is painted first, to lie behind the front.
            pen.ellipseArc(w.x, y, rx + 4, 9, M_PI, 2 * M_PI);
            pen.strokeUnits(darker(style == "ribbon" ? look.colour : look.metal, 0.75), 4);
        }
        if (style == "beads" || style == "pearls") {
            for (int k = 0; k < 5; ++k) {
                // The angles are 0.12, 0.31, 0.5, 0.69 and 0.88 of a half turn, even about the
                // middle bead, which hangs 3 below y while the outermost hang about 1.
                const double a = M_PI * (0.12 + 0.19 * k);
                pen.circle(w.x - rx * std::cos(a), y + 3 * std::sin(a), 3.6);
                const Rgb bead = style == "beads" ? (k % 2 ? look.accent : look.colour)
                                 : k == 2         ? look.colour
                                                  : named("pearl");
                pen.ink(bead, {.lineK = 0.5});
            }
            continue;
        }
        const double thick = style == "cuff" ? 12 : style == "stack" ? 4 : 6;
        for (int band = 0; band < (style == "stack" ? 3 : 1); ++band) {
            // The three bands of a stack lie at y - 5, y and y + 5, and being 4 thick leave a gap
            // of 1. A single band stays at y - 5, so at its sides a cuff reaches from about y - 11
            // to y + 1.
            const double by = y - 5 + band * 5;
            pen.smooth({{w.x - rx, by - thick / 2},
                        {w.x, by - thick / 2 + 2},
                        {w.x + rx, by - thick / 2},
                        {w.x + rx, by + thick / 2},
                        {w.x, by + thick / 2 + 2},
                        {w.x - rx, by + thick / 2}});
            // band % 2 matters only for the stack, which goes metal, colour, metal; a bangle has
            // band 0 alone and is metal.
            pen.ink(style == "bangle" || style == "stack"
                        ? (band % 2 ? look.colour : look.metal)
                        : (style == "ribbon" ? look.colour : look.metal),
                    {.lineK = 0.7});
        }
        if (style == "cuff" || style == "bangle") {
            gem(pen, w.x, y + 1, style == "cuff" ? 9 : 6);
            pen.ink(look.colour);
        } else if (style == "charm") {
            cairo_move_to(cr, w.x, y + 3);
            cairo_line_to(cr, w.x, y + 9);
            pen.strokeUnits(look.metal, 1.5);
            heart(pen, w.x, y + 14, 10);
            pen.ink(look.colour);
        } else if (style == "ribbon") {
            drawBow(pen, w.x + side * 2, y, 16, look.accent);
        }
    }
}

void drawHeadwear(Canvas& canvas) {
    Pen& pen = canvas.pen;
    const Look look = lookOf(canvas.params);
    const std::string style = canvas.params.choice(
        "style", {"tiara", "crown", "flowercrown", "bigbow", "headband", "flowerband", "sunhat",
                  "beret", "catears", "bunnyears", "starclip", "heartclip", "flowerclip",
                  "partyhat", "pearlband", "butterfly"});
    canvas.faceSpace();
    cairo_t* cr = pen.cr();
    // The band that goes over the top of her hair.
    auto band = [&](double width, const Rgb& colour) {
        cairo_new_path(cr);
        pen.ellipseArc(250, 300, 262, 318, M_PI * 1.12, M_PI * 1.88);
        pen.strokeUnits(outlineOf(colour), width + 6);
        pen.ellipseArc(250, 300, 262, 318, M_PI * 1.12, M_PI * 1.88);
        pen.strokeUnits(colour, width);
    };
    auto onBand = [](double a) {  // a point of the band, a in turns of its arc (0..1)
        // These are the numbers of band's ellipse, and 0.76 is 1.88 - 1.12. If one place changes,
        // so must the other, or the flowers and pearls leave the band. An a of 0.5 gives the top,
        // (250, -18).
        const double t = M_PI * (1.12 + 0.76 * a);
        return Pt{250 + 262 * std::cos(t), 300 + 318 * std::sin(t)};
    };
    if (style == "tiara" || style == "crown") {
        const bool crown = style == "crown";
        const double base = crown ? 10 : 2, h = crown ? 120 : 70, w = crown ? 130 : 150;
        std::vector<Pt> ring = {{250 - w, base + 12}};
        const int peaks = 5;
        for (int k = 0; k <= 2 * peaks; ++k) {
            const double x = 250 - w + 2 * w * k / (2.0 * peaks);
            // Odd k is a peak, even k a valley at 0.35 of the height. A crown's peaks all rise
            // 120. A tiara's fall away from the middle: 70 at k 5, 70 * (1 - 2/6), about 47, at 3
            // and 7, and about 23 at 1 and 9. Its points also sink by a quarter of their distance
            // from the middle.
            const double rise =
                k % 2 ? h * (crown ? 1.0 : 1 - std::abs(k - peaks) / double(peaks + 1)) : h * 0.35;
            ring.push_back({x, base - rise + (crown ? 0 : std::abs(x - 250) * 0.25)});
        }
        ring.push_back({250 + w, base + 12});
        ring.push_back({250, base + 24});
        pen.polygon(ring);
        pen.ink(look.metal);
        for (int k = -1; k <= 1; ++k) {
            gem(pen, 250 + k * w * 0.55, base - h * (k == 0 ? 0.55 : 0.2), k == 0 ? 34 : 22);
            pen.ink(k == 0 ? look.colour : look.accent);
        }
    } else if (style == "flowercrown") {
        // The leaves have a loop of their own, so that none lies over the flower next to it.
        for (int k = 0; k <= 6; ++k) {
            const Pt p = onBand(k / 6.0);
            pen.ellipse(p.x + 26, p.y + 6, 24, 10);
            pen.ink(named("emerald"), {.shade = false});
        }
        for (int k = 0; k <= 6; ++k) {
            const Pt p = onBand(k / 6.0);
            drawFlower(pen, p.x, p.y, 34, k % 2 ? look.colour : look.accent, named("lemon"));
        }
    } else if (style == "bigbow") {
        drawBow(pen, 370, 10, 200, look.colour);
    } else if (style == "headband" || style == "flowerband" || style == "pearlband" ||
               style == "catears" || style == "bunnyears") {
        // The ears go first, so that the band, stroked later, lies over them.
        if (style == "catears" || style == "bunnyears") {
            for (int side : {-1, 1}) {
                const double x = 250 + side * 120;
                if (style == "catears") {
                    pen.polygon({{x - 60, 20}, {x + side * 30, -110}, {x + 60, 20}});
                    pen.ink(look.colour);
                    pen.polygon({{x - 32, 10}, {x + side * 22, -72}, {x + 32, 10}});
                    pen.ink(named("blush"), {.outline = false});
                } else {
                    pen.ellipse(x + side * 20, -70, 38, 110);
                    pen.ink(look.colour);
                    pen.ellipse(x + side * 20, -64, 18, 80);
                    pen.ink(named("blush"), {.outline = false});
                }
            }
        }
        if (style == "pearlband") {
            // The pearls take the band's place, 19 of them at steps of 1/18 from end to end. This
            // style uses none of the chosen colours.
            for (int k = 0; k <= 18; ++k) {
                const Pt p = onBand(k / 18.0);
                pen.circle(p.x, p.y, 13);
                pen.ink(named("pearl"), {.lineK = 0.6});
            }
        } else {
            band(26, look.colour);
        }
        if (style == "headband") drawBow(pen, onBand(0.78).x, onBand(0.78).y, 90, look.accent);
        if (style == "flowerband") {
            for (int k = 0; k < 3; ++k) {
                const Pt p = onBand(0.16 + 0.1 * k);
                drawFlower(pen, p.x, p.y, k == 1 ? 44 : 34, look.accent, named("lemon"));
            }
        }
    } else if (style == "sunhat") {
        pen.ellipse(250, 60, 310, 62);
        pen.ink(look.colour);
        pen.smooth({{90, 66}, {110, -30}, {250, -80}, {390, -30}, {410, 66}, {250, 84}});
        pen.ink(look.colour);
        pen.smooth({{96, 30}, {250, 44}, {404, 30}, {406, 62}, {250, 80}, {94, 62}});
        pen.ink(look.accent, {.shade = false});
        drawFlower(pen, 380, 48, 40, named("coral"), named("lemon"));
    } else if (style == "beret") {
        Saved keep(pen);
        // Moving before turning makes the hat turn about its own middle, (270, -4); the other way
        // round the offset would be turned as well. A negative angle turns anticlockwise on the
        // screen, so the left side drops.
        cairo_translate(cr, 270, -4);
        cairo_rotate(cr, -0.2);
        pen.ellipse(0, 0, 200, 74);
        inkPatterned(pen, look.colour, look.accent, "dots");
        pen.circle(0, -70, 14);
        pen.ink(darker(look.colour, 0.8));
    } else if (style == "starclip" || style == "heartclip" || style == "flowerclip" ||
               style == "butterfly") {
        const Pt at = style == "heartclip" || style == "butterfly" ? Pt{108, 118} : Pt{394, 118};
        if (style == "starclip") {
            star(pen, at.x, at.y, 52);
            pen.ink(look.colour);
            star(pen, at.x - 64, at.y + 40, 28);
            pen.ink(look.accent);
        } else if (style == "heartclip") {
            heart(pen, at.x, at.y, 90);
            pen.ink(look.colour);
        } else if (style == "flowerclip") {
            for (int side : {-1, 1}) {
                pen.ellipse(at.x + side * 58, at.y + 30, 36, 16);
                pen.ink(named("emerald"));
            }
            drawFlower(pen, at.x, at.y, 62, look.colour, named("lemon"));
        } else {
            for (int side : {-1, 1}) {
                pen.ellipse(at.x + side * 40, at.y - 18, 40, 34);
                pen.ink(look.colour);
                pen.ellipse(at.x + side * 32, at.y + 26, 26, 22);
                pen.ink(look.accent);
            }
            // The upper wings touch at the middle and the lower ones stop 6 short of it. The body,
            // 9 to each side, covers both places and so comes last.
            pen.ellipse(at.x, at.y, 9, 40);
            pen.ink(darker(look.colour, 0.5));
        }
    } else {  // partyhat
        Saved keep(pen);
        // Turned by 0.25 about the middle of its brim, the tip at (0, -190) comes to about (337,
        // -174). The brim is painted last, to cover the cone's straight lower edge.
        cairo_translate(cr, 290, 10);
        cairo_rotate(cr, 0.25);
        pen.polygon({{-78, 0}, {0, -190}, {78, 0}});
        inkPatterned(pen, look.colour, look.accent, "dots");
        pen.circle(0, -190, 22);
        pen.ink(look.accent);
        pen.ellipse(0, 0, 84, 16);
        pen.ink(look.accent, {.shade = false});
    }
}

void drawHandheld(Canvas& canvas) {
    const Body& b = canvas.body();
    Pen& pen = canvas.pen;
    const Look look = lookOf(canvas.params);
    const std::string style =
        canvas.params.choice("style", {"wand", "bouquet", "handbag", "clutch", "parasol", "fan",
                                       "lollipop", "teddy", "balloon", "mirror", "basket", "rose",
                                       "icecream", "heartballoon", "sceptre", "bunny"});
    cairo_t* cr = pen.cr();
    // Positions across follow the hand, but many heights below are plain numbers, such as the
    // wand's top at 452. If the hand moves up or down, the lower end of a stick follows and its
    // upper end does not.
    const Pt h = b.handR;
    auto stick = [&](Pt from, Pt to, const Rgb& colour, double width) {
        cairo_new_path(cr);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        pen.strokeUnits(outlineOf(colour), width + 2.5);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        pen.strokeUnits(colour, width);
    };
    if (style == "wand" || style == "sceptre") {
        stick({h.x - 3, h.y + 14}, {h.x + 22, 452}, style == "wand" ? named("snow") : look.metal,
              4.5);
        if (style == "wand") {
            star(pen, h.x + 23, 446, 26);
            pen.ink(look.colour);
            drawSparkle(pen, h.x + 48, 424, 8);
            drawSparkle(pen, h.x - 2, 432, 6);
        } else {
            heart(pen, h.x + 23, 440, 40);
            pen.ink(look.colour);
            pen.circle(h.x + 23, 412, 7);
            pen.ink(look.metal);
        }
    } else if (style == "bouquet" || style == "rose") {
        const int n = style == "rose" ? 1 : 5;
        for (int k = 0; k < n; ++k) {
            // With five stems a runs from -0.9 to 0.9 radians in steps of 0.45, which spreads the
            // tops about 23 to each side. A single stem is handled apart, because dividing by n -
            // 1 would be 0 / 0 and give no usable angle.
            const double a = n == 1 ? 0 : -0.9 + 1.8 * k / (n - 1);
            const Pt top{h.x + 4 + 30 * std::sin(a), 488 - 18 * std::cos(a) + (n == 1 ? -10 : 0)};
            stick({h.x, h.y + 6}, top, named("emerald"), 3);
        }
        for (int k = 0; k < n; ++k) {
            // The same sum as in the loop above, to be changed with it. The stems are finished
            // first so that none crosses a bloom.
            const double a = n == 1 ? 0 : -0.9 + 1.8 * k / (n - 1);
            const Pt top{h.x + 4 + 30 * std::sin(a), 488 - 18 * std::cos(a) + (n == 1 ? -10 : 0)};
            if (n == 1) {
                // A rose: a cup of petals round a curled heart.
                const Rgb rose = mix(named("ruby"), look.colour, 0.25);
                for (int side : {-1, 1}) {
                    pen.ellipse(top.x + side * 8, top.y + 16, 10, 5);
                    pen.ink(named("emerald"), {.shade = false});
                }
                pen.smooth({{top.x - 17, top.y - 6},
                            {top.x, top.y - 14},
                            {top.x + 17, top.y - 6},
                            {top.x + 13, top.y + 12},
                            {top.x, top.y + 17},
                            {top.x - 13, top.y + 12}});
                pen.ink(rose);
                cairo_new_path(cr);
                // Two turns, the radius growing from 1.5 to nearly 13. On an empty path the first
                // cairo_line_to only sets the starting point, which is why the path is cleared
                // first.
                for (double a = 0; a < 4 * M_PI; a += 0.25) {
                    const double r = 1.5 + a * 0.9;
                    cairo_line_to(cr, top.x + r * std::cos(a), top.y - 2 + r * 0.8 * std::sin(a));
                }
                pen.strokeUnits(darker(rose, 0.6), 2);
            } else {
                drawFlower(pen, top.x, top.y, 17, k % 2 ? look.colour : look.accent,
                           named("lemon"));
            }
        }
        if (n > 1) {
            pen.polygon({{h.x - 22, 512}, {h.x + 28, 512}, {h.x + 3, h.y + 30}});
            pen.ink(named("lilac"));
        }
    } else if (style == "handbag" || style == "basket") {
        cairo_new_path(cr);
        // The upper half of a circle. Its ends, at h.y + 26, fall 2 inside the bag's body, which
        // is painted later and covers them.
        cairo_arc(cr, h.x, h.y + 26, 18, M_PI, 2 * M_PI);
        pen.strokeUnits(outlineOf(look.colour), 6.5);
        cairo_arc(cr, h.x, h.y + 26, 18, M_PI, 2 * M_PI);
        pen.strokeUnits(style == "basket" ? named("tangerine") : look.colour, 4);
        pen.roundedRect(h.x - 30, h.y + 24, 60, 48, 12);
        if (style == "basket") {
            pen.ink(named("tangerine"), {}, [&] {
                for (double y = h.y + 30; y < h.y + 72; y += 8) {
                    cairo_move_to(cr, h.x - 32, y);
                    cairo_line_to(cr, h.x + 32, y);
                }
                pen.strokeUnits(darker(named("tangerine"), 0.7), 1.6, 0.6);
            });
            for (int k = -1; k <= 1; ++k) {
                drawFlower(pen, h.x + k * 18, h.y + 22, 11, k ? look.colour : look.accent,
                           named("lemon"));
            }
        } else {
            pen.ink(look.colour);
            pen.smooth({{h.x - 30, h.y + 26},
                        {h.x + 30, h.y + 26},
                        {h.x + 26, h.y + 46},
                        {h.x, h.y + 52},
                        {h.x - 26, h.y + 46}});
            pen.ink(darker(look.colour, 0.9), {.highlight = false});
            pen.circle(h.x, h.y + 48, 5);
            pen.ink(look.metal);
        }
    } else if (style == "clutch") {
        pen.roundedRect(h.x - 26, h.y - 14, 52, 30, 8);
        pen.ink(look.colour);
        drawBow(pen, h.x, h.y, 26, look.accent);
    } else if (style == "parasol") {
        stick({h.x - 2, h.y + 18}, {h.x + 10, 430}, named("snow"), 3.5);
        // The points lie in pairs about h.x + 10, where the stick ends, and the lower edge goes
        // 444, 438, 446, 438, 444 to make the scallops. The canopy comes after the stick and hides
        // its upper end.
        pen.smooth({{h.x + 10, 398},
                    {h.x + 60, 430},
                    {h.x + 62, 444},
                    {h.x + 28, 438},
                    {h.x + 10, 446},
                    {h.x - 8, 438},
                    {h.x - 42, 444},
                    {h.x - 40, 430}});
        inkPatterned(pen, look.colour, look.accent, "dots");
    } else if (style == "fan") {
        cairo_new_path(cr);
        cairo_move_to(cr, h.x, h.y);
        // With the hand as the current point, cairo_arc adds the first straight side by itself,
        // and closing the path adds the other.
        cairo_arc(cr, h.x, h.y, 62, M_PI * 1.08, M_PI * 1.92);
        cairo_close_path(cr);
        inkPatterned(pen, look.colour, look.accent, "flowers");
        for (int k = 0; k <= 6; ++k) {
            const double a = M_PI * (1.08 + 0.84 * k / 6);
            cairo_move_to(cr, h.x, h.y);
            cairo_line_to(cr, h.x + 62 * std::cos(a), h.y + 62 * std::sin(a));
        }
        pen.strokeUnits(darker(look.colour, 0.7), 1.4, 0.6);
    } else if (style == "lollipop") {
        stick({h.x, h.y + 12}, {h.x + 10, 470}, named("snow"), 4);
        pen.circle(h.x + 11, 452, 32);
        pen.ink(look.colour);
        cairo_new_path(cr);
        // Two and a half turns; r ends near 3 + 15.6 * 1.8, about 31, just within the disc's
        // radius of 32.
        for (double a = 0; a < 5 * M_PI; a += 0.2) {
            const double r = 3 + a * 1.8;
            cairo_line_to(cr, h.x + 11 + r * std::cos(a), 452 + r * std::sin(a));
        }
        pen.strokeUnits(look.accent, 5);
    } else if (style == "teddy" || style == "bunny") {
        const Pt c{h.x + 14, h.y + 52};
        const Rgb fur = look.colour;
        if (style == "bunny") {
            // The ears go first because the head covers their lower ends: the bunny's reach down
            // to c.y - 40, and the head begins at c.y - 55.
            for (int side : {-1, 1}) {
                pen.ellipse(c.x + side * 9, c.y - 62, 7, 22);
                pen.ink(fur);
            }
        } else {
            for (int side : {-1, 1}) {
                pen.circle(c.x + side * 15, c.y - 50, 8);
                pen.ink(fur);
            }
        }
        pen.ellipse(c.x, c.y, 22, 27);
        pen.ink(fur);
        pen.circle(c.x, c.y - 36, 19);
        pen.ink(fur);
        pen.ellipse(c.x, c.y - 30, 8, 6);
        pen.ink(lighter(fur, 0.5), {.shade = false});
        for (int side : {-1, 1}) {
            pen.circle(c.x + side * 7, c.y - 40, 2.6);
            pen.flat(named("lash"));
        }
        pen.circle(c.x, c.y - 32, 2.6);
        pen.flat(named("lash"));
        // c.y - 17 is the head's lowest point, -36 + 19, so the bow covers the join of head and
        // body.
        drawBow(pen, c.x, c.y - 17, 18, look.accent);
    } else if (style == "balloon" || style == "heartballoon") {
        cairo_new_path(cr);
        cairo_move_to(cr, h.x, h.y);
        cairo_curve_to(cr, h.x + 14, 520, h.x - 4, 500, h.x + 22, 478);
        pen.strokeUnits(named("lash"), 1.4);
        if (style == "balloon") {
            pen.ellipse(h.x + 22, 440, 33, 39);
        } else {
            heart(pen, h.x + 22, 444, 74);
        }
        pen.ink(look.colour, {.light = 0.6});
    } else if (style == "mirror") {
        stick({h.x - 2, h.y + 14}, {h.x + 6, 512}, look.metal, 7);
        pen.circle(h.x + 9, 478, 31);
        pen.ink(look.metal);
        pen.circle(h.x + 9, 478, 23);
        pen.ink(named("sky"), {.lineK = 0.6, .light = 0.8});
    } else {  // icecream
        pen.polygon({{h.x - 14, h.y - 26}, {h.x + 16, h.y - 26}, {h.x, h.y + 16}});
        pen.ink(named("tangerine"));
        // The scoops are painted from the bottom up, each over what carries it: the lower reaches
        // 10 into the cone, the upper 7 into the lower.
        pen.circle(h.x + 1, h.y - 34, 18);
        pen.ink(look.colour);
        pen.circle(h.x + 1, h.y - 60, 15);
        pen.ink(look.accent);
    }
}

}  // namespace art
