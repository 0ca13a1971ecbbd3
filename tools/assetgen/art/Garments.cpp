/*
 * Draws dresses, capes and shoes onto a canvas by tracing outlines around the anchors of its body
 * and inking them with the colours and pattern from the picture's parameters. Each drawer paints
 * from back to front, so the order of its calls decides what covers what. A dress is a skirt whose
 * width follows a profile chosen by its cut, then overlays, bodice, sleeves and sash. The helpers
 * share no state but the pen, and clips are set inside a Saved scope so that they end with it.
 */
#include "art/Garments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Body.h"
#include "art/Palette.h"
#include "art/Patterns.h"
#include "art/Shapes.h"

namespace art {

namespace {

// A garment's colours and its fabric's pattern.
struct Cloth {
    // The colour fills the garment itself; the accent goes to the pattern and to details such as
    // sashes, cuffs, clasps and laceless bows.
    Rgb colour, accent;
    std::string pattern;
};

Cloth clothOf(const Params& p) {
    return {p.colour("colour", named("rose")), p.colour("accent", named("snow")),
            p.text("pattern", "plain")};
}

// Inks the current path as the garment's fabric.
void fabric(Pen& pen, const Cloth& cloth, double motif = 9) {
    inkPatterned(pen, cloth.colour, cloth.accent, cloth.pattern, motif);
}

// The narrowest a skirt may be at a row: wider than the body and the slip under it.
double coverHalf(const Body& b, double y) {
    // On the girl's body this is the torso plus 6 down to row 528, then a constant 43 + 14 = 57
    // down to row 593, which leaves room for the slip ending at 585.
    if (y <= b.crotchY) return torsoHalfAt(b, y) + 6;
    if (y <= b.slipHemY + 8) return b.hipHalf + 14;
    // The legs, from the top of the thighs to the ankles.
    const double t = std::clamp((y - b.crotchY) / (b.ankleL.y - b.crotchY), 0.0, 1.0);
    // Measured from the centre line to the outside of one leg: 20 + 22 + 6 = 48 at the crotch,
    // shrinking to 34 at the ankles. The clamp keeps it at 34 for rows below them.
    return (b.centreX - b.kneeL.x) + b.thighHalf + 6 - t * (b.thighHalf - b.ankleHalf);
}

// A skirt from its top row to its hem: half widths by a profile, a soft wave along
// the hem.
void skirtPath(Pen& pen, const Body& b, double top, double hem, double topHalf,
               const std::function<double(double t)>& half, int waves) {
    const double c = b.centreX;
    std::vector<Pt> left, right;
    const int rows = 14;
    for (int i = 0; i <= rows; ++i) {
        const double y = top + (hem - top) * i / rows, t = double(i) / rows;
        // The first row takes topHalf as given, so the skirt meets the bodice; each later row is
        // the wider of the profile and the cover width. In a shift dress row 10 lies at y = 561.6,
        // where the profile gives 56.6 and the cover width 57 wins.
        const double h = std::max(i == 0 ? topHalf : half(t), i == 0 ? 0.0 : coverHalf(b, y));
        left.push_back({c - h, y});
        right.push_back({c + h, y});
    }
    std::vector<Pt> ring(left.begin(), left.end());
    const double last = right.back().x - left.back().x;
    // The ring runs down the left side, along the hem and back up the right side, so the right
    // points are added in reverse. Between the two corners the hem points alternate 6 below and 2
    // above the hem row; 7 waves make 13 such points.
    for (int k = 1; k < 2 * waves; ++k)
        ring.push_back({left.back().x + last * k / (2.0 * waves), hem + (k % 2 ? 6.0 : -2.0)});
    ring.insert(ring.end(), right.rbegin(), right.rend());
    pen.smooth(ring);
}

// Soft folds from the waist down a skirt.
void folds(Pen& pen, const Body& b, double top, double hem, double hemHalf, const Rgb& colour,
           int count) {
    cairo_t* cr = pen.cr();
    // Draws count - 1 folds spread evenly about the centre: count 5 gives f = -0.6, -0.2, 0.2 and
    // 0.6. They end at 0.85 of hemHalf and 6 above the hem, so hemHalf should not exceed the
    // skirt's real width there.
    for (int k = 1; k < count; ++k) {
        const double f = -1 + 2.0 * k / count;
        cairo_new_path(cr);
        cairo_move_to(cr, b.centreX + f * 18, top + 14);
        cairo_curve_to(cr, b.centreX + f * 30, top + (hem - top) * 0.4,
                       b.centreX + f * hemHalf * 0.7, hem - (hem - top) * 0.25,
                       b.centreX + f * hemHalf * 0.85, hem - 6);
        pen.strokeUnits(darker(colour, 0.78), 2.2, 0.45);
    }
}

// Round covers the shoulders for sleeves that start on them. Strapless and Off share one bodice
// outline; they differ in that only Strapless may carry a gem.
enum class Neck { Strapless, Round, Off };

void bodicePath(Pen& pen, const Body& b, Neck neck, double bottom) {
    // Only the left half is listed, from the top centre down to the waist. The literal rows sit
    // among the girl's shoulder, armpit and bust anchors and have to move with them.
    const double c = b.centreX;
    std::vector<Pt> left;
    if (neck == Neck::Round) {
        left = {{c, 284},
                {c - 20, b.shoulderY - 2},
                {c - 32, b.shoulderY + 2},
                {b.shoulderL.x + 6, b.shoulderL.y - 5},
                {b.shoulderL.x + 3, b.shoulderL.y + 12},
                {c - b.bustHalf - 5, b.armpitY + 8}};
    } else {
        left = {{c, 301}, {c - 17, 292}, {c - b.bustHalf - 7, 294}};
    }
    left.push_back({c - b.bustHalf - 5, b.bustY + 6});
    // The bottom must lie below bustY + 6 (328 on the girl), or the side would fold back on
    // itself. The cuts pass 398, 340 or 334.
    left.push_back({c - torsoHalfAt(b, bottom) - 5, bottom});
    std::vector<Pt> ring = left;
    ring.push_back({c, bottom + 7});
    // Mirrors the left points from the bottom up, x = 118 becoming 182 about centre 150. It stops
    // before the first point, which lies on the centre line and would otherwise be doubled.
    for (auto it = left.rbegin(); it != left.rend() - 1; ++it)
        ring.push_back({2 * c - it->x, it->y});
    pen.smooth(ring);
}

void sleeves(Pen& pen, const Body& b, const std::string& kind, const Cloth& cloth) {
    const double c = b.centreX;
    cairo_t* cr = pen.cr();
    // Horizontal offsets are multiplied by side, so one set of numbers serves both arms: a
    // positive offset points outwards.
    for (int side : {-1, 1}) {
        const Pt sh = side < 0 ? b.shoulderL : b.shoulderR;
        if (kind == "puff") {
            pen.ellipse(sh.x - side * 4, sh.y + 8, 21, 18);
            fabric(pen, cloth);
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, sh.x - side * 4 + k * 8, sh.y - 4);
                cairo_line_to(cr, sh.x - side * 4 + k * 9, sh.y + 20);
            }
            pen.strokeUnits(darker(cloth.colour, 0.75), 1.6, 0.5);
        } else if (kind == "cap") {
            pen.smooth({{sh.x + side * 14, sh.y - 10},
                        {sh.x - side * 10, sh.y - 6},
                        {sh.x - side * 14, sh.y + 14},
                        {sh.x + side * 6, sh.y + 20}});
            fabric(pen, cloth);
        } else if (kind == "long") {
            armPath(pen, b, side, 3);
            fabric(pen, cloth);
            const Pt w = side < 0 ? b.wristL : b.wristR;
            pen.ellipse(w.x, w.y - 4, b.wristHalf + 5, 6);
            pen.ink(cloth.accent, {.shade = false});
        } else if (kind == "straps") {
            cairo_move_to(cr, c + side * 25, 298);
            cairo_curve_to(cr, c + side * 26, 285, c + side * 27, 275, c + side * 29,
                           b.shoulderY - 1);
            // Each strap is stroked twice along the same curve: 8.5 wide in the outline colour,
            // then 5.5 wide in the cloth's, which leaves a rim of 1.5 on either side.
            pen.strokeUnits(outlineOf(cloth.colour), 8.5);
            cairo_move_to(cr, c + side * 25, 298);
            cairo_curve_to(cr, c + side * 26, 285, c + side * 27, 275, c + side * 29,
                           b.shoulderY - 1);
            pen.strokeUnits(cloth.colour, 5.5);
        } else if (kind == "off") {
            // One band spans both arms, so it is drawn in the left pass and skipped in the right
            // one.
            if (side > 0) continue;
            // A ruffled band across the upper arms.
            std::vector<Pt> band = {{b.shoulderL.x - 10, 286}, {c, 292}, {b.shoulderR.x + 10, 286}};
            // Runs from right to left to continue the outline from the band's top right corner.
            // Even points lie at 306 and odd ones at 314, which makes the ruffle.
            for (int k = 8; k >= 0; --k)
                band.push_back({b.shoulderL.x - 10 + (b.shoulderR.x - b.shoulderL.x + 20) * k / 8,
                                (k % 2 ? 314.0 : 306.0)});
            pen.smooth(band);
            pen.ink(lighter(cloth.colour, 0.25));
        } else if (kind != "none") {
            // The sleeve word is read as free text, so this is where an unknown one is rejected,
            // after the skirt and bodice have been painted.
            throw DrawError("sleeves=" + kind + " is none of none, straps, puff, cap, long, off");
        }
    }
}

void sash(Pen& pen, const Body& b, double y, const Cloth& cloth, bool bow) {
    // One unit wider on each side than the bodice's lower edge, and deep enough at the centre (y +
    // 9) to cover the bodice's dip (y + 7), so the seam is hidden.
    const double c = b.centreX, h = torsoHalfAt(b, y) + 6;
    pen.smooth(
        {{c - h, y - 6}, {c, y - 3}, {c + h, y - 6}, {c + h, y + 6}, {c, y + 9}, {c - h, y + 6}});
    pen.ink(cloth.accent, {.shade = false});
    if (bow) drawBow(pen, c + 0.0, y + 1, 30, cloth.accent);
}

// A tulle layer's scalloped edge over a skirt.
void tulle(Pen& pen, const Body& b, double top, double hem, double hemHalf, const Rgb& colour) {
    const double c = b.centreX;
    std::vector<Pt> ring = {{c - b.waistHalf - 8, top}, {c + b.waistHalf + 8, top}};
    const int bumps = 9;
    // Goes from right to left because the ring has just reached the top right corner; the other
    // direction would cross the outline over itself. Both ends have an even k and so sit 4 above
    // the hem.
    for (int k = bumps * 2; k >= 0; --k)
        ring.push_back({c - hemHalf + 2 * hemHalf * k / (bumps * 2.0), hem + (k % 2 ? 8.0 : -4.0)});
    pen.smooth(ring);
    pen.ink(colour, {.light = 0.5, .dark = 0.12});
}

}  // namespace

// The cut sets the waist row, the hem row, hemHalf and the profile, and everything after it works
// from those. The profile maps t, 0 at the skirt's top and 1 at its hem, to a half width. The
// lambdas copy the values they capture, so a cut must adjust waist, hem and hemHalf before it
// creates its profile.
void drawDress(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    const Cloth cloth = clothOf(p);
    const bool isLong = p.choice("length", {"short", "long"}) == "long";
    // The length decides which cuts may be asked for; a-line is the one cut in both lists, and its
    // hem width depends on the length.
    const std::string cut =
        isLong ? p.choice("cut", {"a-line", "ballgown", "mermaid", "empire", "tiered"})
               : p.choice("cut", {"a-line", "tutu", "bubble", "shift", "skater"});
    const std::string sleeve = p.text("sleeves", "none");
    // Straps, no sleeves and any unknown word all give the strapless neckline.
    const Neck neck = sleeve == "puff" || sleeve == "cap" || sleeve == "long" ? Neck::Round
                      : sleeve == "off"                                       ? Neck::Off
                                                                              : Neck::Strapless;
    const double c = b.centreX;
    double waist = b.waistY, hem = isLong ? b.longHemY : b.shortHemY;
    double hemHalf = 0;
    std::function<double(double)> half;
    const double w = b.waistHalf + 5;
    if (cut == "a-line") {
        hemHalf = isLong ? 116 : 84;
        half = [=](double t) { return w + (hemHalf - w) * t; };
    } else if (cut == "ballgown") {
        hemHalf = 128;
        // An exponent below 1 widens the skirt early: halfway down it is about 90 wide on each
        // side, where a straight flare would give 80.
        half = [=](double t) { return w + (hemHalf - w) * std::pow(t, 0.72); };
    } else if (cut == "mermaid") {
        hemHalf = 120;
        half = [=, &b](double t) {
            const double fitted = coverHalf(b, waist + (hem - waist) * t) + 1;
            // Follows the legs closely for the first 62 percent, which on the girl ends near row
            // 756, just below the knees, then flares to 120 at the hem.
            return t < 0.62 ? fitted
                            : fitted + (hemHalf - fitted) * std::pow((t - 0.62) / 0.38, 1.6);
        };
    } else if (cut == "empire") {
        // Raising the waist here also moves the bodice's lower edge and the sash, since both are
        // placed by it.
        waist = b.bustY + 18;
        hemHalf = 104;
        const double top = b.bustHalf + 6;
        half = [=](double t) { return top + (hemHalf - top) * std::pow(t, 1.1); };
    } else if (cut == "tiered") {
        hemHalf = 118;
        half = [=](double t) { return w + (hemHalf - w) * t; };
    } else if (cut == "tutu") {
        hem -= 40;
        hemHalf = 104;
        // The small exponent makes the skirt stand out almost at once: about 85 of its 104 is
        // reached halfway down.
        half = [=](double t) { return w + (hemHalf - w) * std::pow(t, 0.45); };
    } else if (cut == "bubble") {
        hemHalf = 66;
        half = [=](double t) {
            // The sine peaks at about t = 0.81 with a half width near 86, then falls back to 82 at
            // the hem, which gives the tucked-in balloon. hemHalf plays no part in this profile;
            // its 66 only spaces the folds.
            return w + (82 - w) * std::sin(std::min(t, 1.0) * M_PI * 0.62) / 0.93;
        };
    } else if (cut == "shift") {
        waist = b.bustY + 12;
        hemHalf = 62;
        half = [=](double t) { return b.bustHalf + 6 + (hemHalf - b.bustHalf - 6) * t; };
    } else {  // skater
        hemHalf = 98;
        half = [=](double t) { return w + (hemHalf - w) * std::pow(t, 0.8); };
    }

    // The skirt, then what lies over it.
    skirtPath(pen, b, waist - 6, hem, torsoHalfAt(b, waist) + 4, half, isLong ? 9 : 7);
    fabric(pen, cloth);
    folds(pen, b, waist, hem, hemHalf, cloth.colour, isLong ? 6 : 5);
    if (cut == "tiered") {
        // The lower tier is painted first so the upper one falls over it. On the girl their hems
        // lie near rows 783 and 590.
        for (int k = 2; k >= 1; --k) {
            const double h = waist + (hem - waist) * k / 3.0;
            tulle(pen, b, waist, h, w + (hemHalf - w) * k / 3.0 + 6, darker(cloth.colour, 0.96));
        }
    } else if (cut == "tutu") {
        // The second layer is shorter, narrower and paler than the first, so each edge shows below
        // the next: rows 589 and 563 over a hem at 615.
        tulle(pen, b, waist, hem - 26, hemHalf - 12, lighter(cloth.colour, 0.3));
        tulle(pen, b, waist, hem - 52, hemHalf - 26, lighter(cloth.colour, 0.5));
    }
    if (p.text("trim", "none") == "lace") {
        // The two clips intersect, leaving the part of the skirt from 22 above the hem downwards.
        // The outline needs the same arguments as the fabric's, or the lace would not meet its
        // edge. When the scope ends the clip goes too; otherwise it would cut off the bodice.
        Saved keep(pen);
        skirtPath(pen, b, waist - 6, hem, torsoHalfAt(b, waist) + 4, half, isLong ? 9 : 7);
        cairo_clip(pen.cr());
        cairo_rectangle(pen.cr(), c - 200, hem - 22, 400, 40);
        cairo_clip(pen.cr());
        pattern(pen, "lace", cloth.colour, cloth.accent, 8);
    }
    bodicePath(pen, b, neck, waist);
    fabric(pen, cloth);
    sleeves(pen, b, sleeve, cloth);
    if (cut != "shift" && cut != "bubble") sash(pen, b, waist, cloth, p.integer("bow", 0) != 0);
    if (neck == Neck::Strapless && p.integer("gem", 0) != 0) {
        gem(pen, c, 306, 12);
        pen.ink(cloth.accent);
    }
}

// Two nested outlines: the outer one in the cloth, then a smaller one in a lighter accent as the
// lining. What stays visible of the first is a rim, 6 wide at the neck and 20 at the lower
// corners.
void drawCapeBack(Canvas& canvas) {
    const Body& b = canvas.body();
    Pen& pen = canvas.pen;
    const Cloth cloth = clothOf(canvas.params);
    const double c = b.centreX, hem = 862;
    // The cloak behind her: its lining shows between its edges.
    pen.smooth({{c - 36, 252},
                {c - 78, 290},
                {34, 560},
                {10, hem - 8},
                {c, hem + 6},
                {290, hem - 8},
                {266, 560},
                {c + 78, 290},
                {c + 36, 252}});
    fabric(pen, cloth, 12);
    pen.smooth({{c - 30, 262},
                {c - 62, 300},
                {46, 560},
                {30, hem - 14},
                {c, hem - 4},
                {270, hem - 14},
                {254, 560},
                {c + 62, 300},
                {c + 30, 262}});
    pen.ink(lighter(cloth.accent, 0.2), {.lineK = 0.6});
}

void drawCape(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    const Cloth cloth = clothOf(p);
    const std::string style = p.choice("style", {"cloak", "capelet", "poncho"});
    const std::string trim = p.choice("trim", {"plain", "fur", "gold", "stars", "bow"});
    const double c = b.centreX;
    // An icon shows the whole cloak in one picture, so the back is painted first and the front
    // panels go over it.
    if (canvas.icon && style == "cloak") drawCapeBack(canvas);
    if (style == "cloak") {
        // Over the shoulders, open down the front.
        for (int side : {-1, 1}) {
            const Pt sh = side < 0 ? b.shoulderL : b.shoulderR;
            pen.smooth({{c + side * 12, 254},
                        {sh.x - side * 2, sh.y - 8},
                        {sh.x + side * 6, sh.y + 34},
                        {sh.x - side * 16, sh.y + 44},
                        {c + side * 30, 298}});
            fabric(pen, cloth, 12);
        }
    } else {
        // Round the shoulders and closed in front: a capelet to the elbows, a poncho
        // past the hips.
        const double hem = style == "capelet" ? 392 : 505;
        const double reach = style == "capelet" ? 70 : 96;
        std::vector<Pt> ring = {{c - 16, 252}, {c + 16, 252}, {c + 50, 268}, {c + reach, hem - 40}};
        for (int k = 10; k >= 0; --k) {
            const double f = -1 + 2.0 * k / 10;
            // The first term lifts a capelet's hem by up to 22 at the centre; for a poncho the
            // last term cancels it and the hem stays level. Odd points drop 7 for a ripple, so a
            // capelet's centre point (k = 5) is at 392 - 22 + 7 = 377.
            ring.push_back({c + f * (reach + 4), hem - 22 * (1 - f * f) + (k % 2 ? 7 : 0) +
                                                     (style == "poncho" ? 22 * (1 - f * f) : 0)});
        }
        ring.push_back({c - reach, hem - 40});
        ring.push_back({c - 50, 268});
        pen.smooth(ring);
        fabric(pen, cloth, 12);
        if (style == "poncho") {
            cairo_t* cr = pen.cr();
            for (int k = 0; k <= 16; ++k) {
                const double f = -1 + 2.0 * k / 16, x = c + f * (reach + 2);
                // The 17 fringe threads start 4 below the hem at the sides and 6 below it in the
                // middle.
                const double y = hem + (1 - f * f) * 2 + 4;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 14);
            }
            pen.strokeUnits(cloth.accent, 3);
        }
    }
    // The collar round the base of her neck, under her chin, and the clasp.
    pen.smooth({{c - 36, 262}, {c - 24, 250}, {c, 262}, {c + 24, 250}, {c + 36, 262}, {c, 280}});
    pen.ink(trim == "fur" ? named("snow") : darker(cloth.colour, 0.9));
    if (trim == "fur") {
        // A soft white fur edge along the collar.
        for (int k = 0; k < 7; ++k) pen.circle(c - 30 + k * 10, 266 + std::abs(k - 3) * -1.5, 5.5);
        pen.ink(named("snow"), {.outline = false});
    }
    if (trim == "bow") {
        // The bow takes the clasp's place. Of the other trims, stars changes the clasp's shape and
        // gold its colour.
        drawBow(pen, c, 276, 36, cloth.accent);
    } else {
        const Rgb clasp = trim == "gold" ? named("gold") : cloth.accent;
        if (trim == "stars") {
            star(pen, c, 278, 12);
        } else {
            gem(pen, c, 278, 16);
        }
        pen.ink(clasp);
    }
}

void drawShoes(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string style = p.choice(
        "style", {"flats", "maryjanes", "heels", "sandals", "ankleboots", "kneeboots", "sneakers"});
    for (int side : {-1, 1}) {
        const Pt a = side < 0 ? b.ankleL : b.ankleR;
        // Shifts the toe part 3 units outwards on each foot, so the feet turn slightly apart.
        const double out = side * 3.0;
        if (style == "ankleboots" || style == "kneeboots") {
            // An ankle boot starts 46 above the ankle, at row 894 on the girl; a knee boot at 812,
            // below her knee at 728.
            const double top = style == "ankleboots" ? a.y - 46 : 812;
            const double topHalf = style == "ankleboots" ? b.ankleHalf + 8 : b.kneeHalf + 5;
            pen.smooth({{a.x - topHalf, top},
                        {a.x + topHalf, top},
                        {a.x + b.ankleHalf + 5, a.y - 2},
                        {a.x + b.footHalf + 4 + out, b.soleY - 14},
                        {a.x + out * 1.6, b.soleY + 3},
                        {a.x - b.footHalf - 4 + out, b.soleY - 14},
                        {a.x - b.ankleHalf - 5, a.y - 2}});
            fabric(pen, cloth, 8);
            // The cuff at the top.
            pen.ellipse(a.x, top + 2, topHalf + 2, 6);
            pen.ink(cloth.accent, {.shade = false});
        } else if (style == "sandals") {
            for (double y : {a.y + 2.0, a.y + 22.0, a.y + 38.0}) {
                // Each strap needs its own saved state. Clips only ever narrow, so without the
                // restore a later strap would be limited by the earlier clips as well.
                Saved keep(cr);
                footPath(pen, b, side, 2.5);
                cairo_clip(cr);
                cairo_rectangle(cr, a.x - 40, y, 80, 8);
                fabric(pen, cloth);
            }
        } else {
            Saved keep(cr);
            // The clip cuts the foot's outline off at a level line, which forms the shoe's
            // opening: 14 below the ankle, or 20 for heels, which show more of the foot.
            cairo_rectangle(cr, a.x - 40, a.y + (style == "heels" ? 20 : 14), 80, 80);
            cairo_clip(cr);
            footPath(pen, b, side, 3);
            fabric(pen, cloth, 7);
        }
        // The sole.
        pen.ellipse(a.x + out * 1.6, b.soleY + 1, b.footHalf + 4, 4);
        pen.ink(darker(cloth.colour, 0.55), {.highlight = false, .shade = false});
        // What sits on top.
        if (style == "flats") {
            drawBow(pen, a.x + out, a.y + 24, 16, cloth.accent);
        } else if (style == "maryjanes") {
            cairo_move_to(cr, a.x - b.footHalf - 2, a.y + 16);
            cairo_line_to(cr, a.x + b.footHalf + 2, a.y + 14);
            pen.strokeUnits(darker(cloth.colour, 0.8), 5);
            pen.circle(a.x + side * 8, a.y + 15, 3.2);
            pen.ink(cloth.accent, {.shade = false});
        } else if (style == "heels") {
            gem(pen, a.x + out, a.y + 28, 10);
            pen.ink(cloth.accent);
        } else if (style == "sneakers") {
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, a.x - 6 + out, a.y + 18 + 7 * k);
                cairo_line_to(cr, a.x + 6 + out, a.y + 22 + 7 * k);
            }
            pen.strokeUnits(named("snow"), 2.5);
            // Same size as the sole but 4 higher and painted over it, so a white rim appears with
            // a dark sliver of sole beneath.
            pen.ellipse(a.x + out * 1.6, b.soleY - 3, b.footHalf + 4, 4);
            pen.ink(named("snow"), {.highlight = false, .shade = false});
        } else if (style == "sandals") {
            pen.circle(a.x + out, a.y + 26, 4);
            pen.ink(cloth.accent, {.shade = false});
        }
    }
}

}  // namespace art
