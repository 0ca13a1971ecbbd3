/*
 * Draws a partner's neckwear, hats, glasses, wristwear and held things, each drawer picking its
 * shapes by the style word. An absent style means the first word of the list, and an unknown one
 * throws from choice, so a final else stands for the words not tested before it. Neckwear,
 * wristwear and held things take their places from the Body's measures, while hats and glasses
 * switch to face space first and use fixed numbers round x 250. Within a drawer the order of
 * painting is the layering: what is inked later covers the joins and ends of what came before.
 */
#include "art/PartnerAccessories.h"

#include <cmath>
#include <vector>

#include "art/Body.h"
#include "art/PartnerCloth.h"
#include "art/Partners.h"
#include "art/Shapes.h"

namespace art {

namespace {

// A straight rod with an outline, made of two strokes on the same line: the wider outline colour
// first, then the colour itself. The extra 2.5 shows as 1.25 on each side, whatever the width.
// Swapping the strokes would hide the colour.
void stick(Pen& pen, Pt from, Pt to, const Rgb& colour, double width) {
    cairo_t* cr = pen.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    pen.strokeUnits(outlineOf(colour), width + 2.5);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    pen.strokeUnits(colour, width);
}

}  // namespace

// Places things by the neck's base, the bust and the waist, and scales their sizes by k. Lengths
// that end at the bust or waist follow the body itself, so a longer chest gets a longer tie
// without a wider one.
void drawNeckwear(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string style =
        p.choice("style", {"tie", "bowtie", "scarf", "medal", "chain", "bandana", "lei", "cravat"});
    const double c = b.centreX, n = b.neckBaseY;
    // A neckHalf of 19 gives 1. At 9.5, k is 0.5 and the tie's knot is 11 units wide at the top
    // instead of 22.
    const double k = b.neckHalf / 19;  // the man's neck is the measure
    if (style == "tie") {
        // The blade comes before the knot. It starts at n + 14k and the knot reaches down to n +
        // 16k, so the knot covers the blade's square top. The tip stops 2 units above the waist.
        pen.polygon({{c - 9 * k, n + 14 * k},
                     {c + 9 * k, n + 14 * k},
                     {c + 12 * k, b.waistY - 18},
                     {c, b.waistY - 2},
                     {c - 12 * k, b.waistY - 18}});
        fabric(pen, cloth, 6);
        pen.polygon(
            {{c - 11 * k, n}, {c + 11 * k, n}, {c + 7 * k, n + 16 * k}, {c - 7 * k, n + 16 * k}});
        pen.ink(darker(cloth.colour, 0.85));
    } else if (style == "bowtie") {
        // The loops are inked first, so the darker knot hides where they meet.
        bowLoops(pen, c, n + 8 * k, 52 * k, 30 * k);
        fabric(pen, cloth, 5);
        pen.ellipse(c, n + 8 * k, 7 * k, 9 * k);
        pen.ink(darker(cloth.colour, 0.85));
    } else if (style == "scarf") {
        // Wound round the neck, its two ends down one side of the chest.
        for (int end = 0; end < 2; ++end) {
            // The two ends are centred 14k and 28k right of the middle. Each is 20k wide, so they
            // overlap by 6k and the second lies on top. With k = 1 the first ends at bustY + 56
            // and the second, 20 shorter, at bustY + 36.
            const double x = c + (14 + end * 14) * k;
            pen.roundedRect(x - 10 * k, n + 6, 20 * k, (b.bustY - n) + 50 * k - end * 20 * k,
                            6 * k);
            fabric(pen, cloth, 6);
            for (int f = -1; f <= 1; ++f) {
                // This is the lower edge of the strip just drawn, by the same sum as its top plus
                // its height. A change to the strip's length must be made here too, or the fringe
                // comes loose from it.
                const double y = n + 6 + (b.bustY - n) + 50 * k - end * 20 * k;
                cairo_move_to(cr, x + f * 6 * k, y);
                cairo_line_to(cr, x + f * 6 * k, y + 8 * k);
            }
            pen.strokeUnits(cloth.accent, 2.4 * k);
        }
        // The wrap round the neck is painted after both ends, so that it lies over the place where
        // they start.
        pen.smooth({{c - b.neckHalf - 10, n - 10},
                    {c, n - 2},
                    {c + b.neckHalf + 10, n - 10},
                    {c + b.neckHalf + 12, n + 10},
                    {c, n + 18},
                    {c - b.neckHalf - 12, n + 10}});
        fabric(pen, cloth, 6);
    } else if (style == "medal" || style == "chain") {
        // The two styles share a shape but swap their colours: a medal hangs a gold disc on a
        // ribbon of the cloth's colour, a chain hangs a disc of the cloth's colour on gold.
        const bool medal = style == "medal";
        const Pt bottom{c, b.bustY + (medal ? 10 : -4)};
        for (int side : {-1, 1}) {
            cairo_move_to(cr, c + side * (b.neckHalf + 2), n - 6);
            cairo_line_to(cr, bottom.x + side * 3, bottom.y - 14 * k);
        }
        // The same two strands are stroked twice, outline first. The medal's 11k under 8k leaves
        // an edge of 1.5k on each side, the chain's 4.5k under 2.5k leaves 1k.
        pen.strokeUnits(outlineOf(medal ? cloth.colour : named("gold")), medal ? 11 * k : 4.5 * k);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, c + side * (b.neckHalf + 2), n - 6);
            cairo_line_to(cr, bottom.x + side * 3, bottom.y - 14 * k);
        }
        pen.strokeUnits(medal ? cloth.colour : named("gold"), medal ? 8 * k : 2.5 * k);
        // Painted after the strands. The medal's disc has a radius of 17k, so it covers the
        // ribbon's ends, which stop 14k above its centre.
        pen.circle(bottom.x, bottom.y, (medal ? 17 : 12) * k);
        pen.ink(medal ? named("gold") : cloth.colour, {.light = 0.6});
        star(pen, bottom.x, bottom.y, (medal ? 10 : 7) * k);
        pen.ink(medal ? named("tangerine") : cloth.accent);
    } else if (style == "bandana") {
        pen.polygon({{c - b.neckHalf - 12, n - 4}, {c + b.neckHalf + 12, n - 4}, {c, n + 54 * k}});
        fabric(pen, cloth, 5);
    } else if (style == "lei") {
        for (int i = 0; i <= 12; ++i) {
            // Thirteen flowers run along an arc from 1.05 pi to -0.05 pi, a little more than a
            // half circle, so that the ends rise slightly up the neck. At i = 6 the angle is half
            // pi, the lowest point, 55 percent of the way from neck to bust plus 8 units. Even
            // flowers take the accent, so both ends match.
            const double a = M_PI * (1.05 - 1.1 * i / 12.0);
            const Pt at{c + (b.neckHalf + 16) * std::cos(a),
                        n + 8 + (b.bustY - n) * 0.55 * std::sin(a)};
            drawFlower(pen, at.x, at.y, 10 * k, i % 2 ? cloth.colour : cloth.accent,
                       named("lemon"));
        }
    } else {  // cravat: white ruffles under the chin
        // Counts down so that the lowest ruffle is painted first and each one above overlaps it.
        // Rows are 12k apart, and the middle one is lightened so that the layers can be told
        // apart.
        for (int row = 2; row >= 0; --row) {
            const double y = n + 8 + row * 12 * k;
            pen.smooth({{c - 16 * k + row * 2, y - 8},
                        {c, y - 4},
                        {c + 16 * k - row * 2, y - 8},
                        {c + 12 * k, y + 8},
                        {c, y + 12 * k},
                        {c - 12 * k, y + 8}});
            pen.ink(row % 2 ? lighter(cloth.colour, 0.3) : cloth.colour);
        }
        gem(pen, c, n + 6, 11 * k);
        pen.ink(cloth.accent);
    }
}

// Each hat is drawn round x 250 with its brim near y 150, and the transform below fits it to the
// head. The colours a style takes from the cloth vary: the crown, the chef's hat, the straw hat
// and the viking helmet have main parts in fixed colours and use the cloth for details.
void drawHat(Canvas& canvas) {
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string style = p.choice(
        "style", {"tophat", "cap", "fedora", "cowboy", "beanie", "crown", "chef", "straw", "santa",
                  "wizard", "bowler", "viking", "pirate", "party", "beret", "sombrero"});
    canvas.faceSpace();
    // Face units on the man's head: its top at y 46, the hairline near y 200. A hat
    // with a narrow crown is drawn larger, so that it sits over the whole top of his
    // head down to the brows' height.
    const double brim = 150;
    const struct {
        const char* style;
        double grow;
    } larger[] = {{"tophat", 1.35},  {"fedora", 1.3}, {"bowler", 1.3}, {"cowboy", 1.15},
                  {"sombrero", 1.1}, {"crown", 1.35}, {"chef", 1.3},   {"straw", 1.12},
                  {"wizard", 1.2},   {"party", 1.1}};
    double grow = 1;
    // A style that is not in the table keeps a scale of 1: the cap, beanie, santa hat, viking
    // helmet, pirate hat and beret.
    for (const auto& l : larger)
        if (style == l.style) grow = l.grow;
    // Scales about the brim's middle and lifts the hat by 6 units, even when grow is 1: a point at
    // y lands at 144 + grow * (y - 150). The top hat's top, at y -52, lands near -129, so growth
    // goes away from the brim in both directions.
    cairo_translate(cr, 250, brim - 6);
    cairo_scale(cr, grow, grow);
    cairo_translate(cr, -250, -brim);
    // A flat strip in the accent colour, centred on x 250; half is half its width. It is called
    // after the crown is inked, or the crown would cover it.
    auto band = [&](double top, double bottom, double half) {
        pen.roundedRect(250 - half, top, 2 * half, bottom - top, 6);
        pen.ink(cloth.accent, {.shade = false});
    };
    if (style == "tophat" || style == "bowler" || style == "fedora") {
        // The brim goes first, so that the crown stands on it and hides its middle.
        pen.ellipse(250, brim + 8, style == "bowler" ? 200 : 262, style == "fedora" ? 46 : 36);
        pen.ink(darker(cloth.colour, 0.9));
        if (style == "tophat") {
            pen.smooth({{128, brim + 8},
                        {136, -44},
                        {250, -52},
                        {364, -44},
                        {372, brim + 8},
                        {250, brim + 22}});
        } else if (style == "bowler") {
            pen.smooth({{84, brim + 10},
                        {120, -20},
                        {250, -66},
                        {380, -20},
                        {416, brim + 10},
                        {250, brim + 24}});
        } else {
            pen.smooth({{104, brim + 10},
                        {130, -10},
                        {200, -40},
                        {250, -8},
                        {300, -40},
                        {370, -10},
                        {396, brim + 10},
                        {250, brim + 26}});
        }
        fabric(pen, cloth, 14);
        // Each half width is just under that of the crown's base, so the band does not stick out:
        // 160 against 166 for the bowler, 120 against 122 for the top hat, 140 against 146 for the
        // fedora.
        band(brim - 34, brim + 2, style == "bowler" ? 160 : style == "tophat" ? 120 : 140);
    } else if (style == "cap") {
        pen.smooth(
            {{38, brim + 30}, {60, -6}, {250, -60}, {440, -6}, {462, brim + 30}, {250, brim + 40}});
        fabric(pen, cloth, 14);
        // The peak runs from x 150 to 500 and so points to the picture's right, over the crown's
        // lower edge.
        pen.smooth({{150, brim + 14},
                    {330, brim + 6},
                    {500, brim + 30},
                    {420, brim + 62},
                    {180, brim + 50}});
        pen.ink(cloth.accent);
        pen.circle(250, -54, 20);
        pen.ink(cloth.accent, {.shade = false});
    } else if (style == "cowboy" || style == "sombrero") {
        const bool wide = style == "sombrero";
        const double w = wide ? 330 : 290;
        // The outer tips lie at brim - 40 and the middle at brim + 36, which makes the sides turn
        // up. The sombrero's half width of 330 is scaled by 1.1 to 363, the cowboy hat's 290 by
        // 1.15 to about 334.
        pen.smooth({{250 - w, brim - 40},
                    {250 - w * 0.6, brim + 20},
                    {250, brim + 36},
                    {250 + w * 0.6, brim + 20},
                    {250 + w, brim - 40},
                    {250 + w * 0.7, brim + 50},
                    {250, brim + 70},
                    {250 - w * 0.7, brim + 50}});
        pen.ink(cloth.colour);
        pen.smooth({{124, brim + 16},
                    {140, -50},
                    {200, -80},
                    {250, -40},
                    {300, -80},
                    {360, -50},
                    {376, brim + 16},
                    {250, brim + 30}});
        fabric(pen, cloth, 14);
        band(brim - 30, brim + 4, 128);
        if (wide) {
            for (int k = -3; k <= 3; ++k) {
                // Seven baubles, 86 units apart, from x -8 to 508, rising 6 units a step away from
                // the middle to follow the brim. For a negative odd k, k % 2 is -1, which still
                // counts as true, so the colours are the same on both sides.
                pen.circle(250 + k * 86, brim + 46 - std::abs(k) * 6, 10);
                pen.ink(k % 2 ? named("ruby") : named("emerald"), {.shade = false, .lineK = 0.6});
            }
        }
    } else if (style == "beanie" || style == "santa") {
        if (style == "santa") {
            pen.smooth({{44, brim + 20},
                        {120, -50},
                        {300, -90},
                        {500, 40},
                        {540, 150},
                        {470, 60},
                        {456, brim + 20}});
        } else {
            pen.smooth({{44, brim + 30}, {60, -10}, {250, -70}, {440, -10}, {456, brim + 30}});
        }
        fabric(pen, cloth, 12);
        // The trim is painted after the body of the hat and is wide enough, from x 34 to 466, to
        // cover its lower edge in both styles.
        pen.roundedRect(34, brim, 432, 56, 26);
        pen.ink(style == "santa" ? named("snow") : cloth.accent);
        // The bobble sits at the hat's tip: the santa hat's hangs down at x 540, the beanie's
        // stands on top in the middle.
        pen.circle(style == "santa" ? 540 : 250, style == "santa" ? 160 : -80, 36);
        pen.ink(style == "santa" ? named("snow") : cloth.accent);
    } else if (style == "crown") {
        std::vector<Pt> ring = {{110, brim + 10}};
        // Nine steps of 35 units from x 110 to 390. Even steps are notches at y 50 and odd ones
        // points at y -30, which gives four points, with a notch at either end.
        for (int k = 0; k <= 8; ++k) ring.push_back({110 + 280.0 * k / 8, k % 2 ? -30.0 : 50.0});
        ring.push_back({390, brim + 10});
        pen.polygon(ring);
        pen.ink(named("gold"), {.light = 0.6});
        for (int k = 0; k <= 4; ++k) {
            pen.circle(110 + 70.0 * k, -36 + (k % 2) * 0, 13);
            pen.ink(k % 2 ? cloth.accent : cloth.colour, {.lineK = 0.6});
        }
        gem(pen, 250, brim - 40, 46);
        pen.ink(cloth.colour);
    } else if (style == "chef") {
        pen.roundedRect(110, brim - 60, 280, 90, 12);
        pen.ink(named("snow"));
        for (int k = -1; k <= 1; ++k) pen.circle(250 + k * 84, 10 - (k == 0 ? 26 : 0), 84);
        pen.ink(named("snow"), {.highlight = true});
        // The band is 142 to each side against the base's 140, so it just wraps past the edge, and
        // it ends level with the base at y 180.
        band(brim - 20, brim + 30, 142);
    } else if (style == "straw") {
        pen.ellipse(250, brim + 10, 300, 60);
        pen.ink(named("lemon"), {}, [&] {
            // Eight rings, with r from 60 to 270. The factor 0.2 keeps the brim's own proportion
            // of 300 to 60, so the rings run parallel to its edge.
            for (double r = 60; r < 300; r += 30) {
                cairo_new_path(cr);
                pen.ellipseArc(250, brim + 10, r, r * 0.2, 0, 2 * M_PI);
                pen.strokeUnits(darker(named("lemon"), 0.8), 3, 0.6);
            }
        });
        pen.smooth({{130, brim + 10},
                    {150, -20},
                    {250, -50},
                    {350, -20},
                    {370, brim + 10},
                    {250, brim + 26}});
        pen.ink(named("lemon"));
        band(brim - 30, brim + 4, 118);
    } else if (style == "wizard" || style == "party") {
        const bool party = style == "party";
        if (!party) {
            pen.ellipse(250, brim + 10, 250, 40);
            pen.ink(cloth.colour);
        }
        // The tip is off the middle, at x 300 for the wizard and 270 for the party hat, which
        // makes the cone lean. The party hat has no brim, and its bobble below uses the same tip,
        // so the two must move together.
        pen.polygon({{party ? 150.0 : 110.0, brim + 14},
                     {party ? 270.0 : 300.0, party ? -110.0 : -120.0},
                     {party ? 350.0 : 390.0, brim + 14}});
        inkPatterned(pen, cloth.colour, cloth.accent, party ? "dots" : "stars", 16);
        if (party) {
            pen.circle(270, -110, 26);
            pen.ink(cloth.accent);
        }
    } else if (style == "viking") {
        // The horns come before the helmet, which then covers their roots. The side factor mirrors
        // one list of points to both sides.
        for (double side : {-1.0, 1.0}) {
            pen.smooth({{250 + side * 170, 60},
                        {250 + side * 260, -10},
                        {250 + side * 300, -130},
                        {250 + side * 250, -50},
                        {250 + side * 190, 10}});
            pen.ink(named("cream"));
        }
        pen.smooth({{60, brim + 20}, {80, -20}, {250, -70}, {420, -20}, {440, brim + 20}});
        pen.ink(named("silver"), {.light = 0.6});
        band(brim - 10, brim + 30, 196);
    } else if (style == "pirate") {
        pen.smooth({{20, brim + 10},
                    {100, -40},
                    {250, 0},
                    {400, -40},
                    {480, brim + 10},
                    {250, brim + 40}});
        fabric(pen, cloth, 14);
        // The gold trim and the star lie over the finished hat, so they come after the fabric.
        cairo_new_path(cr);
        cairo_move_to(cr, 40, brim);
        cairo_curve_to(cr, 150, brim - 30, 350, brim - 30, 460, brim);
        pen.strokeUnits(named("gold"), 10);
        star(pen, 250, brim - 60, 40);
        pen.ink(cloth.accent);
    } else {  // beret
        Saved keep(pen);
        // The beret is drawn round its own origin, so that one rotation tilts the cap and its
        // stalk together. -0.18 radians is about 10 degrees and raises the right end by some 43
        // units.
        cairo_translate(cr, 280, 60);
        cairo_rotate(cr, -0.18);
        pen.ellipse(0, 0, 240, 84);
        fabric(pen, cloth, 14);
        pen.circle(0, -80, 16);
        pen.ink(darker(cloth.colour, 0.8));
    }
}

// Draws each lens with its rim, shine and arm, one eye at a time, and then the bridge that joins
// the two. Places come from manEye, so the glasses follow the eyes.
void drawGlasses(Canvas& canvas) {
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Rgb frame = p.colour("colour", named("navy"));
    const std::string style =
        p.choice("style", {"round", "square", "sun", "star", "heart", "aviator", "oval", "browline",
                           "goggles", "shades"});
    const bool dark = style == "sun" || style == "aviator" || style == "shades";
    // The accent colours the glass. Without one, dark styles get navy and the others sky. The
    // opacity depends on the style alone, so a light style with a dark accent still lets the eye
    // show through at 0.25.
    const Rgb tint = p.colour("accent", dark ? named("navy") : named("sky"));
    canvas.faceSpace();
    const double w = 6;
    // Only lays down the lens's outline and paints nothing; the loop below fills and strokes that
    // path.
    auto lens = [&](Pt e, int side) {
        if (style == "round") {
            pen.circle(e.x, e.y, 56);
        } else if (style == "square" || style == "shades" || style == "browline") {
            pen.roundedRect(e.x - 62, e.y - 46, 124, 92, 22);
        } else if (style == "star") {
            star(pen, e.x, e.y, 70, 5, 0.6);
        } else if (style == "heart") {
            heart(pen, e.x, e.y + 6, 120);
        } else if (style == "aviator") {
            pen.smooth({{e.x - 60, e.y - 40},
                        {e.x + 60, e.y - 40},
                        {e.x + side * 56, e.y + 30},
                        {e.x, e.y + 58},
                        {e.x - side * 56, e.y + 30}});
        } else if (style == "oval") {
            pen.ellipse(e.x, e.y, 64, 44);
        } else {  // goggles
            pen.roundedRect(e.x - 64, e.y - 50, 128, 100, 46);
        }
    };
    for (int side : {-1, 1}) {
        const Pt e = manEye(side);
        lens(e, side);
        pen.colour(tint, dark ? 0.8 : 0.25);
        // The path must survive the fill, because the stroke that follows uses it for the rim. The
        // line is 12 wide and centred on the edge, so it covers 6 units of the glass and 6
        // outside.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, w * 2);
        pen.colour(frame);
        cairo_stroke(cr);
        // A shine across the lens.
        cairo_move_to(cr, e.x - 30, e.y - 10);
        cairo_line_to(cr, e.x - 8, e.y - 30);
        pen.strokeUnits({1, 1, 1}, 8, 0.7);
        if (style == "browline") {
            cairo_move_to(cr, e.x - 62, e.y - 40);
            cairo_line_to(cr, e.x + 62, e.y - 40);
            pen.strokeUnits(darker(frame, 0.7), 18);
        }
        // The arm back to the ear.
        const double edge = e.x + side * 64;
        cairo_move_to(cr, edge, e.y - 20);
        cairo_line_to(cr, 250 + side * 236, e.y + 8);
        pen.strokeUnits(frame, style == "goggles" ? 28 : 10);
    }
    // The bridge over the nose.
    cairo_new_path(cr);
    // Starts and ends 56 units in from each eye's centre. The control points at 236 and 264 lie
    // evenly about x 250 and 20 units above the ends, so the bridge arches upwards.
    cairo_move_to(cr, manEye(-1).x + 56, manEye(-1).y - 10);
    cairo_curve_to(cr, 236, manEye(-1).y - 30, 264, manEye(-1).y - 30, manEye(1).x - 56,
                   manEye(1).y - 10);
    pen.strokeUnits(frame, 10);
}

// Puts the same piece on both wrists. The beads and chain are rows of small circles; the other
// styles share one curved strip and then add a face or a stripe. Thicknesses are fixed numbers,
// and only the width follows the body.
void drawWristwear(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string style =
        p.choice("style", {"watch", "band", "cuff", "beads", "sweatband", "smart", "chain"});
    for (int side : {-1, 1}) {
        const std::vector<Pt> arm = armSpine(b, side);
        // Nine tenths of the way along the arm's second stretch, so just short of its end. The
        // spine must have at least three points.
        const Pt w = lerp(arm[1], arm[2], 0.9);
        // 4 units past the wrist on each side, so that the piece goes round the arm instead of
        // ending at its edge.
        const double rx = b.wristHalf + 4;
        if (style == "beads" || style == "chain") {
            for (int k = 0; k < 6; ++k) {
                // Six circles from 0.1 pi to 0.9 pi, spread from left to right over about 95
                // percent of the width. The sine lowers the middle ones by up to 3 units, which
                // makes the row look wrapped round the arm.
                const double a = M_PI * (0.1 + 0.16 * k);
                pen.circle(w.x - rx * std::cos(a), w.y + 3 * std::sin(a),
                           style == "beads" ? 3.8 : 2.6);
                pen.ink(style == "chain" ? named("gold") : (k % 2 ? cloth.accent : cloth.colour),
                        {.lineK = 0.5});
            }
            continue;
        }
        const double thick = style == "cuff" || style == "sweatband" ? 14 : 8;
        // Both long edges dip by 2 units in the middle, for the same rounded look as the beads.
        pen.smooth({{w.x - rx, w.y - thick / 2},
                    {w.x, w.y - thick / 2 + 2},
                    {w.x + rx, w.y - thick / 2},
                    {w.x + rx, w.y + thick / 2},
                    {w.x, w.y + thick / 2 + 2},
                    {w.x - rx, w.y + thick / 2}});
        fabric(pen, cloth, 4);
        if (style == "watch" || style == "smart") {
            // Its face, on the wrist's front.
            if (style == "smart") {
                pen.roundedRect(w.x - 8, w.y - 9, 16, 18, 4);
                pen.ink(named("navy"));
                pen.roundedRect(w.x - 5, w.y - 6, 10, 12, 2);
                pen.ink(cloth.accent, {.shade = false, .outline = false});
            } else {
                pen.circle(w.x, w.y, 9.5);
                pen.ink(named("gold"));
                pen.circle(w.x, w.y, 6.5);
                pen.ink(named("snow"), {.shade = false, .lineK = 0.5});
                // Two hands from the centre in a single stroke, 5 and about 3.6 units long, so
                // that both stay within the dial's radius of 6.5.
                cairo_move_to(cr, w.x, w.y);
                cairo_line_to(cr, w.x, w.y - 5);
                cairo_move_to(cr, w.x, w.y);
                cairo_line_to(cr, w.x + 3.5, w.y + 1);
                pen.strokeUnits(named("lash"), 1.4);
            }
        } else if (style == "sweatband" || style == "band") {
            cairo_move_to(cr, w.x - rx, w.y);
            cairo_line_to(cr, w.x + rx, w.y + 1);
            pen.strokeUnits(cloth.accent, 2.4);
        }
    }
}

// Draws one thing in or at the hand handR. Shapes are given as offsets from the hand's centre,
// with negative y upwards, and are scaled to the hand's size.
void drawHeld(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string style =
        p.choice("style", {"umbrella", "gift", "trophy", "microphone", "book", "ball", "guitar",
                           "cup", "flag", "camera", "kite", "cane"});
    const Pt h = b.handR;
    const double k = b.handRadius / 17;  // the man's hand is the measure
    // Scales places only; widths, radii and line widths need their own * k. With a handRadius of
    // 34, k is 2 and at(14, -150) lies 28 right of the hand and 300 above it.
    auto at = [&](double dx, double dy) { return Pt{h.x + dx * k, h.y + dy * k}; };
    if (style == "umbrella" || style == "flag" || style == "kite" || style == "cane") {
        // Umbrella, flag and kite share a pole that starts 20 below the hand and rises to 150
        // above it. The cane goes the other way: from 34 above the hand to 56 below.
        const Pt top = at(style == "cane" ? 6 : 14, style == "cane" ? 56 : -150);
        stick(pen, at(-2, style == "cane" ? -34 : 20), top,
              style == "cane" ? cloth.colour : named("silver"), 4 * k);
        if (style == "umbrella") {
            std::vector<Pt> canopy = {at(-54, -118), at(14, -170), at(82, -118)};
            // Goes back along the lower edge from right to left, x 82, 48, 14, -20 and -54. The
            // odd steps hang 10 lower, which gives the canopy its scallops. It is painted after
            // the pole and hides the pole's top.
            for (int s = 4; s >= 0; --s)
                canopy.push_back(at(-54 + 34 * s, -118 + (s % 2 ? 10 : 0)));
            pen.smooth(canopy);
            inkPatterned(pen, cloth.colour, cloth.accent, "stripes", 12 * k);
        } else if (style == "flag") {
            pen.smooth({top, at(78, -140), at(70, -112), at(82, -88), at(14, -94)});
            fabric(pen, cloth, 8);
            star(pen, at(44, -116).x, at(44, -116).y, 12 * k);
            pen.ink(cloth.accent);
        } else if (style == "kite") {
            // The pole's top at (14, -150) lies inside this shape, so the kite covers it.
            pen.polygon({at(14, -200), at(54, -150), at(14, -80), at(-26, -150)});
            inkPatterned(pen, cloth.colour, cloth.accent, "checks", 10 * k);
        } else {
            // A walking stick with a round knob in his hand.
            pen.circle(at(-2, -38).x, at(-2, -38).y, 9 * k);
            pen.ink(named("gold"));
        }
    } else if (style == "gift") {
        pen.roundedRect(at(-34, -50).x, at(-34, -50).y, 68 * k, 56 * k, 6 * k);
        fabric(pen, cloth, 8);
        // The ribbon has the box's own top and height, so it runs from edge to edge; the bow then
        // covers its upper end.
        cairo_rectangle(cr, at(-5, -50).x, at(-5, -50).y, 10 * k, 56 * k);
        pen.ink(cloth.accent, {.shade = false, .lineK = 0.6});
        drawBow(pen, at(0, -52).x, at(0, -52).y, 44 * k, cloth.accent);
    } else if (style == "trophy") {
        pen.smooth({at(-30, -110), at(30, -110), at(24, -74), at(0, -56), at(-24, -74)});
        pen.ink(named("gold"), {.light = 0.7});
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            // Each handle is a half circle open towards the bowl: the left one sweeps from half pi
            // to one and a half pi, the right one from minus half pi to half pi.
            cairo_arc(cr, at(side * 30, -94).x, at(side * 30, -94).y, 12 * k,
                      side < 0 ? M_PI * 0.5 : -M_PI * 0.5, side < 0 ? M_PI * 1.5 : M_PI * 0.5);
            pen.strokeUnits(named("gold"), 5 * k);
        }
        // The stem overlaps the bowl above and the foot below by 2 units each, so no gap shows
        // between them. The foot is inked after it.
        pen.roundedRect(at(-6, -58).x, at(-6, -58).y, 12 * k, 40 * k, 3);
        pen.ink(named("gold"));
        pen.roundedRect(at(-20, -20).x, at(-20, -20).y, 40 * k, 14 * k, 3);
        pen.ink(cloth.colour);
        star(pen, at(0, -90).x, at(0, -90).y, 11 * k);
        pen.ink(cloth.accent);
    } else if (style == "microphone") {
        // The handle's end at -40 lies under the head, which reaches down to -38. Both have fixed
        // colours, so the cloth does not change the microphone.
        stick(pen, at(0, 10), at(6, -40), named("navy"), 9 * k);
        pen.circle(at(7, -56).x, at(7, -56).y, 18 * k);
        inkPatterned(pen, named("silver"), darker(named("silver"), 0.7), "checks", 4 * k);
    } else if (style == "book") {
        pen.roundedRect(at(-30, -66).x, at(-30, -66).y, 60 * k, 76 * k, 4 * k);
        pen.ink(cloth.colour);
        pen.roundedRect(at(-22, -58).x, at(-22, -58).y, 44 * k, 14 * k, 2);
        pen.ink(cloth.accent, {.shade = false, .lineK = 0.6});
        star(pen, at(0, -18).x, at(0, -18).y, 12 * k);
        pen.ink(cloth.accent);
    } else if (style == "ball") {
        pen.circle(at(4, -34).x, at(4, -34).y, 34 * k);
        pen.ink(cloth.colour, {}, [&] {
            for (int s = -1; s <= 1; s += 2) {
                cairo_new_path(cr);
                // The seams are arcs of two circles, 44 to either side of the ball's centre with a
                // radius of 30, so each comes within 14 units of the centre and curves away from
                // it.
                cairo_arc(cr, at(4 + s * 44, -34).x, at(4, -34).y, 30 * k, 0, 2 * M_PI);
                pen.strokeUnits(cloth.accent, 5 * k);
            }
        });
    } else if (style == "guitar") {
        // The neck goes first: the head then covers its upper end and the body its lower one.
        stick(pen, at(-4, -20), at(-6, -150), named("tangerine"), 8 * k);
        pen.roundedRect(at(-16, -166).x, at(-16, -166).y, 20 * k, 22 * k, 4);
        pen.ink(darker(cloth.colour, 0.6));
        pen.smooth({at(-30, -30), at(-4, -44), at(26, -30), at(30, 0), at(20, 30), at(-4, 40),
                    at(-34, 30), at(-40, 0)});
        pen.ink(cloth.colour, {.light = 0.6});
        pen.circle(at(-6, 0).x, at(-6, 0).y, 9 * k);
        pen.flat(darker(cloth.colour, 0.4));
    } else if (style == "cup") {
        pen.smooth({at(-22, -60), at(22, -60), at(18, 6), at(-18, 6)});
        fabric(pen, cloth, 6);
        cairo_new_path(cr);
        cairo_arc(cr, at(24, -30).x, at(24, -30).y, 12 * k, -M_PI * 0.5, M_PI * 0.5);
        pen.strokeUnits(cloth.colour, 5 * k);
        for (int s = -1; s <= 1; ++s) {
            // Three wisps of steam, 10 apart. The control points pull right by 8 and then left by
            // 8, which makes an S. at(0, dy).y stands in for the height, since dx does not affect
            // y.
            cairo_move_to(cr, at(s * 10, -70).x, at(s * 10, -70).y);
            cairo_curve_to(cr, at(s * 10 + 8, -84).x, at(0, -84).y, at(s * 10 - 8, -96).x,
                           at(0, -96).y, at(s * 10, -108).x, at(0, -108).y);
        }
        pen.strokeUnits(named("snow"), 4 * k, 0.8);
    } else {  // camera
        pen.roundedRect(at(-38, -56).x, at(-38, -56).y, 76 * k, 50 * k, 8 * k);
        pen.ink(cloth.colour);
        // The lens is centred on the body, which spans -56 to -6 in height. The smaller sky circle
        // on the navy one leaves a dark ring 8 wide.
        pen.circle(at(0, -31).x, at(0, -31).y, 17 * k);
        pen.ink(named("navy"));
        pen.circle(at(0, -31).x, at(0, -31).y, 9 * k);
        pen.ink(named("sky"), {.shade = false, .lineK = 0.5, .light = 0.8});
        pen.roundedRect(at(18, -64).x, at(18, -64).y, 14 * k, 8 * k, 2);
        pen.ink(cloth.accent, {.shade = false, .lineK = 0.5});
    }
}

}  // namespace art
