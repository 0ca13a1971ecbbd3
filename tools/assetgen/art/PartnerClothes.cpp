/*
 * Draws tops, trousers, skirts and frocks over a figure, from the item's parameters. Each drawer
 * reads the colours and pattern, picks a cut, and derives its outlines from the Body's anchors
 * plus a few units of ease, so one garment fits figures of different build. The outline helpers
 * only lay down a path, which the caller then inks or clips to. Layering rests entirely on paint
 * order: sleeves before bodies, trimmings and waistbands last.
 */
#include "art/PartnerClothes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Body.h"
#include "art/Palette.h"
#include "art/PartnerCloth.h"
#include "art/Partners.h"
#include "art/Patterns.h"
#include "art/Shapes.h"

namespace art {

namespace {

// A ring from one side's points (top to bottom, on the picture's left) and the
// middle's top and bottom: the right side is the left mirrored.
std::vector<Pt> mirroredRing(const Body& b, Pt top, const std::vector<Pt>& left, Pt bottom) {
    // Goes from the top down the right side, through the bottom and back up the left, so the ring
    // never doubles back on itself. The left points must run top to bottom and leave out the
    // middle ones, which are passed separately. With centreX 200, a left point at x 160 gives a
    // right one at 240.
    std::vector<Pt> ring = {top};
    for (const Pt& p : left) ring.push_back({2 * b.centreX - p.x, p.y});
    ring.push_back(bottom);
    for (auto it = left.rbegin(); it != left.rend(); ++it) ring.push_back(*it);
    return ring;
}

// The sleeves of a top: short to half way down the upper arm, long to the wrist.
void sleevesOf(Pen& pen, const Body& b, const std::string& kind, const Cloth& cloth,
               const Rgb& cuff) {
    // "none" leaves before the check, so only names other than the three known ones throw.
    if (kind == "none") return;
    if (kind != "short" && kind != "long")
        throw DrawError("sleeves=" + kind + " is none of short, long, none");
    for (int side : {-1, 1}) {
        const std::vector<Pt> arm = armSpine(b, side);
        if (kind == "short") {
            // Ends 0.6 of the way along the arm's first segment, and each half-width is the arm's
            // own plus 5 or 6 of ease.
            tube(pen, {arm[0], lerp(arm[0], arm[1], 0.6)},
                 {b.upperArmHalf + 6, b.upperArmHalf + 5});
            fabric(pen, cloth);
            continue;
        }
        tube(pen, {arm[0], arm[1], lerp(arm[1], arm[2], 0.95)},
             {b.upperArmHalf + 5, b.forearmHalf + 5, b.wristHalf + 5});
        fabric(pen, cloth);
        // The cuff is centred at 0.93 of the lower segment, just short of the sleeve's end at
        // 0.95, so that it covers the raw edge.
        const Pt w = lerp(arm[1], arm[2], 0.93);
        pen.ellipse(w.x, w.y, b.wristHalf + 6, b.wristHalf * 0.55);
        pen.ink(cuff, {.shade = false});
    }
}

// The body of a top from the neck to its hem: a scoop, a round or a vee neck.
void topBodyPath(Pen& pen, const Body& b, double hemY, double neckDip, bool shoulders) {
    // Only builds the path, so callers can fill it or clip to it. neckDip is how far the middle of
    // the neckline lies below neckBaseY: 12 gives a round neck, and the jacket passes half the
    // distance to the waist for a deep vee. The sides below the armpit are the same with or
    // without shoulders.
    const double c = b.centreX;
    std::vector<Pt> left;
    if (shoulders) {
        left = {{c - b.neckHalf - 3, b.neckBaseY - 6},
                {b.shoulderL.x + 6, b.shoulderL.y - 10},
                {b.shoulderL.x - 3, b.shoulderL.y + 6}};
    } else {
        // Straps over the shoulders, the arms bare.
        left = {{c - b.neckHalf - 6, b.neckBaseY - 2},
                {c - b.neckHalf - 18, b.shoulderY},
                {c - torsoHalfAt(b, b.armpitY) + 4, b.armpitY - 6}};
    }
    left.push_back({c - torsoHalfAt(b, b.armpitY + 12) - 5, b.armpitY + 12});
    left.push_back({c - b.waistHalf - 5, b.waistY});
    left.push_back({c - torsoHalfAt(b, hemY) - 6, hemY});
    pen.smooth(mirroredRing(b, {c, b.neckBaseY + neckDip}, left, {c, hemY + 3}));
}

// Spreads the buttons evenly with one at each end: five from 0 to 100 fall at 0, 25, 50, 75 and
// 100. The max keeps a single button from dividing by zero and puts it at `from`.
void buttonsDown(Pen& pen, double x, double from, double to, int count, const Rgb& colour) {
    for (int k = 0; k < count; ++k) {
        pen.circle(x, from + (to - from) * k / std::max(1, count - 1), 3.4);
        pen.ink(colour, {.highlight = false, .shade = false, .lineK = 0.6});
    }
}

// Two mirrored flaps that almost meet at the middle, 4 units apart, and reach 22 below the neck's
// base. They must be drawn after the garment's body, which would cover them.
void shirtCollar(Pen& pen, const Body& b, const Rgb& colour) {
    const double c = b.centreX;
    for (int side : {-1, 1}) {
        pen.polygon({{c + side * 2, b.neckBaseY + 10},
                     {c + side * (b.neckHalf + 6), b.neckBaseY - 8},
                     {c + side * (b.neckHalf + 14), b.neckBaseY + 4},
                     {c + side * (b.neckHalf * 0.5), b.neckBaseY + 22}});
        pen.ink(colour, {.highlight = false});
    }
}

}  // namespace

// Paints from back to front: hood, sleeves, body, the cut's own details, then the motif. The vest
// is built whole in its own branch and returns early, so the sleeves and motif parameters have no
// effect on it.
void drawTop(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string cut = p.choice(
        "cut", {"tee", "polo", "shirt", "hoodie", "sweater", "jacket", "vest", "tank", "raglan"});
    // Depends on the cut alone. A tank that is given sleeves still has the strap-shaped body, with
    // the sleeves drawn beneath it.
    const bool sleeveless = cut == "tank";
    const std::string defaultSleeves = sleeveless ? "none"
                                       : (cut == "tee" || cut == "polo" || cut == "raglan")
                                           ? "short"
                                           : "long";
    const std::string sleeves = p.text("sleeves", defaultSleeves);
    const bool tucked = p.choice("hem", {"loose", "tucked"}) == "tucked";
    const double c = b.centreX;
    // A tucked hem stops halfway from waist to hip, below the line where drawBottom starts, so a
    // bottom drawn afterwards covers it. With waist 300, hip 340 and crotch 380, tucked gives 320,
    // loose 352, and the bottom starts at 308.
    const double hemY =
        tucked ? b.waistY + (b.hipY - b.waistY) * 0.5 : b.hipY + (b.crotchY - b.hipY) * 0.3;
    const Rgb trim = darker(cloth.colour, 0.82);

    if (cut == "vest") {
        // A waistcoat over a shirt: the shirt first, with its collar and sleeves.
        const Cloth shirt{cloth.accent, cloth.accent, "plain"};
        sleevesOf(pen, b, "long", shirt, cloth.accent);
        topBodyPath(pen, b, hemY, 12, true);
        fabric(pen, shirt);
        // The waistcoat's vee starts 14 below the bust line and its armholes sit inside the
        // shirt's shoulders, so the shirt shows at the neck and the arms. Its lower edge falls 4
        // below hemY at the sides and 16 in the middle, which hides the shirt's own hem.
        const double v = b.bustY + 14;
        pen.smooth(mirroredRing(b, {c, v},
                                {{c - b.neckHalf - 2, b.neckBaseY + 2},
                                 {c - torsoHalfAt(b, b.armpitY) + 2, b.armpitY - 2},
                                 {c - torsoHalfAt(b, b.armpitY + 14) - 5, b.armpitY + 14},
                                 {c - b.waistHalf - 5, b.waistY},
                                 {c - torsoHalfAt(b, hemY) - 6, hemY + 4}},
                                {c, hemY + 16}));
        fabric(pen, cloth);
        cairo_move_to(cr, c, v);
        cairo_line_to(cr, c, hemY + 14);
        pen.stroke(outlineOf(cloth.colour), 0.8);
        buttonsDown(pen, c + 6, v + 14, hemY - 4, 3, named("gold"));
        shirtCollar(pen, b, lighter(cloth.accent, 0.3));
        return;
    }

    // Must come before the sleeves and the body, which cover the hood's lower part and leave only
    // the folds round the neck.
    if (cut == "hoodie") {
        // The hood lies folded round the back of the neck.
        pen.smooth({{c - b.neckHalf - 24, b.neckBaseY + 16},
                    {c - b.neckHalf - 18, b.chinY + 8},
                    {c, b.chinY},
                    {c + b.neckHalf + 18, b.chinY + 8},
                    {c + b.neckHalf + 24, b.neckBaseY + 16},
                    {c, b.neckBaseY + 24}});
        pen.ink(trim);
    }
    // A raglan swaps the two colours for its sleeves and drops the pattern there; the other cuts
    // use one cloth throughout.
    const Cloth sleeveCloth = cut == "raglan" ? Cloth{cloth.accent, cloth.colour, "plain"} : cloth;
    sleevesOf(pen, b, sleeves, sleeveCloth,
              cut == "sweater" || cut == "hoodie" ? trim : cloth.accent);
    // Kept in a variable because the same dip is needed again when a stripe is clipped to this
    // body. With the neck at 200 and the waist at 300, a jacket's vee is 50 deep.
    const double dip = cut == "jacket" ? (b.waistY - b.neckBaseY) * 0.5 : cut == "shirt" ? 18 : 12;
    topBodyPath(pen, b, hemY, dip, !sleeveless);
    fabric(pen, cloth);

    if (cut == "jacket") {
        // The shirt in the vee, lapels along it, two buttons below.
        pen.smooth({{c - b.neckHalf - 1, b.neckBaseY - 4},
                    {c + b.neckHalf + 1, b.neckBaseY - 4},
                    {c + 2, b.neckBaseY + dip - 2},
                    {c - 2, b.neckBaseY + dip - 2}});
        pen.ink(cloth.accent, {.highlight = false});
        // The lapels follow the vee down to its point and so cover the seam between the shirt's
        // fill and the jacket's. They have to come after both.
        for (int side : {-1, 1}) {
            pen.polygon({{c + side * (b.neckHalf + 1), b.neckBaseY - 6},
                         {c + side * (b.neckHalf + 16), b.neckBaseY + 4},
                         {c + side * 14, b.neckBaseY + dip * 0.75},
                         {c + side * 2, b.neckBaseY + dip}});
            pen.ink(trim, {.highlight = false});
            // A pocket at each hip.
            cairo_move_to(cr, c + side * (b.waistHalf - 26), hemY - 30);
            cairo_line_to(cr, c + side * (b.waistHalf - 2), hemY - 30);
            pen.stroke(outlineOf(cloth.colour), 1);
        }
        buttonsDown(pen, c + 4, b.neckBaseY + dip + 14, hemY - 26, 2, cloth.accent);
        cairo_move_to(cr, c, b.neckBaseY + dip);
        cairo_line_to(cr, c, hemY + 2);
        pen.stroke(outlineOf(cloth.colour), 0.8);
    } else if (cut == "shirt" || cut == "polo") {
        shirtCollar(pen, b, cut == "shirt" ? cloth.accent : trim);
        // A shirt opens down to 10 above its hem with five buttons, a polo only to the bust line
        // with two. The last button sits 8 above the end of the opening.
        const double down = cut == "shirt" ? hemY - 10 : b.bustY;
        cairo_move_to(cr, c, b.neckBaseY + 18);
        cairo_line_to(cr, c, down);
        pen.stroke(outlineOf(cloth.colour), 0.8);
        buttonsDown(pen, c + 5, b.neckBaseY + 26, down - 8, cut == "shirt" ? 5 : 2, cloth.accent);
        if (cut == "shirt") {
            pen.roundedRect(c - b.bustHalf * 0.75, b.bustY - 12, b.bustHalf * 0.4,
                            b.bustHalf * 0.42, 3);
            pen.ink(cloth.colour, {.highlight = false, .lineK = 0.8});
        }
    } else if (cut == "hoodie") {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, c + side * 10, b.neckBaseY + 12);
            cairo_line_to(cr, c + side * 12, b.neckBaseY + 52);
            pen.strokeUnits(cloth.accent, 3);
            pen.circle(c + side * 12, b.neckBaseY + 54, 3.5);
            pen.ink(cloth.accent, {.highlight = false, .shade = false, .lineK = 0.6});
        }
        const double top = b.waistY + (hemY - b.waistY) * 0.1, w = b.waistHalf * 0.7;
        pen.smooth({{c - w, top}, {c + w, top}, {c + w + 10, hemY - 10}, {c - w - 10, hemY - 10}});
        pen.ink(trim, {.highlight = false});
    } else if (cut == "sweater") {
        // Ribbed bands at the neck and the hem.
        pen.ellipse(c, b.neckBaseY + 4, b.neckHalf + 8, 8);
        pen.ink(trim, {.highlight = false});
        // The band is made by clipping to a strip from 10 above the hem to 4 below and filling the
        // whole body again in the trim colour, so its ends follow the sweater's sides exactly. The
        // neck dip and shoulders passed below must match the body drawn earlier. The strip's 400
        // units need only be wider than the figure.
        cairo_rectangle(cr, c - 200, hemY - 10, 400, 14);
        {
            Saved keep(cr);
            cairo_clip(cr);
            topBodyPath(pen, b, hemY, 12, true);
            pen.ink(trim, {.highlight = false});
        }
    }
    const std::string motif = p.text("motif", "none");
    // Jackets and shirts carry no motif. "stripe" is handled here and not by drawMotif, which
    // would throw on it, because a stripe needs the garment's outline to end at.
    if (cut != "jacket" && cut != "shirt" && cut != "vest") {
        const double y = b.bustY + (b.waistY - b.bustY) * 0.35;
        if (motif == "stripe") {
            Saved keep(cr);
            topBodyPath(pen, b, hemY, dip, !sleeveless);
            // The clip goes on before the rectangle is laid down, so the 20 unit stripe is cut off
            // at the garment's sides. Saved lifts the clip again at the end of the block.
            cairo_clip(cr);
            cairo_rectangle(cr, c - 200, y - 10, 400, 20);
            pen.flat(cloth.accent);
        } else {
            drawMotif(pen, motif, {c, y}, (b.waistHalf + b.bustHalf) * 0.55, cloth.accent);
        }
    }
}

namespace {

// The outline of trousers or shorts from the waistband to a hem, both legs in one.
void legsPath(Pen& pen, const Body& b, double top, double hem, double grow, double flare) {
    // Samples the left leg's two edges at seven heights, from halfway between hip and crotch down
    // to the hem, and mirrors them for the right leg. `grow` is even ease all the way down, while
    // `flare` grows from nothing at the first row to its full amount at the hem.
    const double c = b.centreX;
    std::vector<Pt> outer, inner;
    const double start = b.hipY + (b.crotchY - b.hipY) * 0.5;
    const int rows = 6;
    for (int i = 0; i <= rows; ++i) {
        const double y = start + (hem - start) * i / rows, t = double(i) / rows;
        const LegRow l = legAt(b, -1, y);
        outer.push_back({l.x - l.half - grow - flare * t, y});
        // The inner edge takes 0.6 of the flare: with flare 5 the hem gains 5 outside and 3
        // inside. Stopping it at c - 2 keeps the legs from crossing where the thighs are wide and
        // leaves at least 4 units between them.
        inner.push_back({std::min(l.x + l.half + grow + flare * t * 0.6, c - 2), y});
    }
    std::vector<Pt> ring = {{c - torsoHalfAt(b, top) - grow + 1, top},
                            {c - b.hipHalf - grow, b.hipY}};
    ring.insert(ring.end(), outer.begin(), outer.end());
    // The first inner row is left out on both sides, because it lies above the crotch. The single
    // point just below the crotch joins the two legs instead.
    for (auto it = inner.rbegin(); it != inner.rend() - 1; ++it) ring.push_back(*it);
    ring.push_back({c, b.crotchY + 6});
    for (auto it = inner.begin() + 1; it != inner.end(); ++it)
        ring.push_back({2 * c - it->x, it->y});
    for (auto it = outer.rbegin(); it != outer.rend(); ++it) ring.push_back({2 * c - it->x, it->y});
    ring.push_back({c + b.hipHalf + grow, b.hipY});
    ring.push_back({c + torsoHalfAt(b, top) + grow - 1, top});
    pen.polygon(ring);
}

}  // namespace

// Draws the dungarees' bib if there is one, then the skirt or legs with their details, and the
// waistband last, since it hides the upper edge of whatever lies below it.
void drawBottom(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string style = p.choice("style", {"trousers", "jeans", "shorts", "cargo",
                                                 "sweatpants", "skirt", "dungarees", "leggings"});
    const double c = b.centreX;
    const double top = b.waistY + (b.hipY - b.waistY) * 0.2;
    // Only dungarees look at `length`, and they are short unless told otherwise. For the other
    // styles the name alone decides which hem is used.
    const bool shortOnes = style == "shorts" || style == "skirt" ||
                           (style == "dungarees" && p.text("length", "short") == "short");
    const double hem = shortOnes ? b.shortHemY : b.longHemY;
    const Rgb trim = darker(cloth.colour, 0.8);

    if (style == "dungarees") {
        // The bib and its straps over the chest.
        const double bibTop = b.bustY + 6, w = b.waistHalf * 0.62;
        // Each strap is stroked twice along the same line, 11 wide in the outline colour and then
        // 8 wide in the cloth, which leaves an edge of 1.5 on either side. The bib follows and
        // covers the lower ends.
        for (int side : {-1, 1}) {
            const Pt sh = side < 0 ? b.shoulderL : b.shoulderR;
            cairo_move_to(cr, c + side * w * 0.7, bibTop + 4);
            cairo_line_to(cr, sh.x - side * 16, sh.y - 6);
            pen.strokeUnits(outlineOf(cloth.colour), 11);
            cairo_move_to(cr, c + side * w * 0.7, bibTop + 4);
            cairo_line_to(cr, sh.x - side * 16, sh.y - 6);
            pen.strokeUnits(cloth.colour, 8);
        }
        // Reaches 12 below the waist line so that no skin shows where the bib meets the legs,
        // which are painted over it.
        pen.roundedRect(c - w, bibTop, 2 * w, top - bibTop + 12, 6);
        fabric(pen, cloth);
        for (int side : {-1, 1}) {
            pen.circle(c + side * w * 0.7, bibTop + 6, 4);
            pen.ink(named("gold"), {.shade = false, .lineK = 0.6});
        }
        pen.roundedRect(c - w * 0.5, bibTop + 16, w, (top - bibTop) * 0.45, 4);
        pen.ink(cloth.colour, {.highlight = false, .lineK = 0.8});
    }
    if (style == "skirt") {
        // The skirt spreads 0.35 to each side for every unit of length, so a longer one is also
        // wider: 100 units down add 35 to the hip's half-width.
        const double hemHalf = b.hipHalf + (hem - top) * 0.35;
        std::vector<Pt> ring = {{c - torsoHalfAt(b, top) - 3, top},
                                {c + torsoHalfAt(b, top) + 3, top}};
        const int waves = 6;
        ring.push_back({c + hemHalf, hem - 4});
        // Runs the hem from right to left in 13 points, odd ones 5 below the hem and even ones 1
        // above it. Starting and ending on an even k keeps the two sides alike.
        for (int k = 2 * waves; k >= 0; --k)
            ring.push_back(
                {c - hemHalf + 2 * hemHalf * k / (2.0 * waves), hem + (k % 2 ? 5.0 : -1.0)});
        ring.push_back({c - hemHalf, hem - 4});
        pen.polygon(ring);
        fabric(pen, cloth);
        // Five folds fan out from 10 apart at the waist to 0.32 of hemHalf apart at the hem. They
        // are gathered in one path, so a single stroke draws them all.
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, c + k * 10, top + 10);
            cairo_line_to(cr, c + k * hemHalf * 0.32, hem - 6);
        }
        pen.strokeUnits(trim, 1.8, 0.5);
    } else {
        const double grow = style == "leggings" ? 2.5 : style == "sweatpants" ? 7 : 5;
        const double flare = style == "trousers" ? 3 : style == "cargo" ? 5 : 0;
        legsPath(pen, b, top, hem, grow, flare);
        fabric(pen, cloth);
        // The fly or the middle seam, and what each style has.
        cairo_move_to(cr, c, top + 6);
        cairo_line_to(cr, c, b.crotchY - 4);
        pen.stroke(outlineOf(cloth.colour), 0.7);
        if (style == "jeans") {
            for (int side : {-1, 1}) {
                cairo_move_to(cr, c + side * (b.hipHalf - 4), top + 10);
                cairo_curve_to(cr, c + side * (b.hipHalf - 12), top + 28,
                               c + side * (b.hipHalf - 24), top + 34, c + side * (b.hipHalf - 34),
                               top + 34);
                pen.strokeUnits(named("gold"), 1.8, 0.9);
                // The 5 added to the half-width is the ease that jeans get from `grow`, so the
                // stitching ends at the cloth's edge. A change to one needs the other changed too.
                const LegRow l = legAt(b, side, hem - 2);
                cairo_move_to(cr, l.x - l.half - 5, hem - 10);
                cairo_line_to(cr, l.x + l.half + 5, hem - 10);
                pen.strokeUnits(named("gold"), 1.6, 0.8);
            }
        } else if (style == "cargo") {
            for (int side : {-1, 1}) {
                const double y = (b.crotchY + b.kneeL.y) / 2;
                const LegRow l = legAt(b, side, y);
                // Shifted outwards by 0.35 of the leg's half-width, so the pocket spans from 0.2
                // inside the leg's middle to 0.9 towards its outer edge.
                const double x = l.x + side * (l.half * 0.35);
                pen.roundedRect(x - l.half * 0.55, y - 16, l.half * 1.1, 30, 4);
                pen.ink(trim, {.highlight = false, .lineK = 0.8});
            }
        } else if (style == "sweatpants") {
            for (int side : {-1, 1}) {
                const LegRow l = legAt(b, side, hem);
                // The 7 on each side equals the sweatpants' `grow`, which makes the cuff as wide
                // as the leg it closes.
                pen.roundedRect(l.x - l.half - 7, hem - 10, 2 * l.half + 14, 12, 5);
                pen.ink(cloth.accent, {.highlight = false});
            }
            for (int side : {-1, 1}) {
                cairo_move_to(cr, c + side * 6, top + 8);
                cairo_line_to(cr, c + side * 9, top + 30);
                pen.strokeUnits(cloth.accent, 2.4);
            }
        } else if (style == "trousers" && !shortOnes) {
            // Pressed creases down each leg.
            for (int side : {-1, 1}) {
                // Both ends are looked up with legAt, so the crease slants with the leg and does
                // not hang straight.
                const double from = b.crotchY + 24, to = hem - 8;
                cairo_move_to(cr, legAt(b, side, from).x, from);
                cairo_line_to(cr, legAt(b, side, to).x, to);
                pen.strokeUnits(trim, 1.6, 0.5);
            }
        }
    }
    // The waistband, with a belt for the ones that have one.
    pen.smooth({{c - torsoHalfAt(b, top) - 5, top - 6},
                {c, top - 3},
                {c + torsoHalfAt(b, top) + 5, top - 6},
                {c + torsoHalfAt(b, top) + 5, top + 7},
                {c, top + 10},
                {c - torsoHalfAt(b, top) - 5, top + 7}});
    // The band's path is already laid down, and each branch inks it first. The buckle's rectangle
    // may only follow that ink.
    if (p.integer("belt", 0)) {
        pen.ink(named("navy"), {.highlight = false});
        pen.roundedRect(c - 9, top - 6, 18, 15, 3);
        pen.ink(named("gold"), {.shade = false, .lineK = 0.8});
    } else {
        pen.ink(style == "sweatpants" ? cloth.accent : trim, {.highlight = false});
    }
}

namespace {

// A skirt from its waist row to its hem, with a soft wave along the hem.
void skirt(Pen& pen, const Body& b, double waist, double hem, double hemHalf, int waves) {
    // Lays down the path only. The waist is 4 wider on each side than the torso there, and `waves`
    // sets how many dips the hem has: 7 give 15 hem points, alternating between 6 below and 2
    // above.
    const double c = b.centreX, top = torsoHalfAt(b, waist) + 4;
    std::vector<Pt> ring = {{c - top, waist}, {c + top, waist}, {c + hemHalf, hem - 6}};
    for (int k = 2 * waves; k >= 0; --k)
        ring.push_back({c - hemHalf + 2 * hemHalf * k / (2.0 * waves), hem + (k % 2 ? 6.0 : -2.0)});
    ring.push_back({c - hemHalf, hem - 6});
    pen.smooth(ring);
}

// Draws nothing for a name it does not know, so drawFrock checks the name beforehand. "short" is
// passed on once, outside the loop, because sleevesOf handles both arms itself.
void puffSleeves(Pen& pen, const Body& b, const std::string& kind, const Cloth& cloth) {
    for (int side : {-1, 1}) {
        const Pt sh = side < 0 ? b.shoulderL : b.shoulderR;
        if (kind == "puff") {
            pen.ellipse(sh.x - side * 2, sh.y + 6, b.upperArmHalf + 9, b.upperArmHalf + 7);
            fabric(pen, cloth);
        } else if (kind == "frill") {
            std::vector<Pt> frill;
            for (int k = 0; k <= 8; ++k) {
                // The left frill sweeps from 0.9 to 1.8 pi, over the top of the shoulder, and the
                // right one uses pi minus that angle as its mirror image. Nine points alternate
                // between 0.82 and the full radius to make the scallops.
                const double a =
                    M_PI * (0.9 + 0.9 * k / 8) * (side < 0 ? 1 : -1) + (side < 0 ? 0 : M_PI);
                const double r = (b.upperArmHalf + 12) * (k % 2 ? 1.0 : 0.82);
                frill.push_back({sh.x + r * std::cos(a), sh.y + 4 + r * std::sin(a)});
            }
            frill.push_back({sh.x + side * 8, sh.y + 4});
            pen.smooth(frill);
            pen.ink(lighter(cloth.colour, 0.3));
        }
    }
    if (kind == "short") sleevesOf(pen, b, "short", cloth, cloth.accent);
}

}  // namespace

// Sleeves and skirt go down first, then the bodice over both, and the collar, sash and bow on top.
// The pinafore is finished in its own branch and returns before the sash, so `collar` and `bow` do
// not affect it.
void drawFrock(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string cut =
        p.choice("cut", {"a-line", "tutu", "smock", "pinafore", "sailor", "party"});
    const std::string sleeves = p.text("sleeves", "puff");
    // Checked before anything is drawn, as puffSleeves would pass over an unknown name in silence.
    if (sleeves != "none" && sleeves != "puff" && sleeves != "short" && sleeves != "frill")
        throw DrawError("sleeves=" + sleeves + " is none of none, puff, short, frill");
    const double c = b.centreX;
    // A smock is gathered high, 0.3 of the way from bust to waist. The skirt, the bodice and the
    // sash all take their place from this value.
    const double waist = cut == "smock" ? b.bustY + (b.waistY - b.bustY) * 0.3 : b.waistY;
    const double hem = b.shortHemY + (cut == "tutu" ? -14 : 0);
    const double hemHalf = b.hipHalf + (cut == "smock" ? 30 : cut == "tutu" ? 50 : 38);

    if (cut == "pinafore") {
        // A blouse under the pinafore: its puffed sleeves and its collar.
        const Cloth blouse{cloth.accent, cloth.accent, "plain"};
        // A pinafore always has blouse sleeves: "none" becomes "puff". The blouse is painted first
        // and the pinafore's bodice has straps and a neckline 30 deep, so the blouse stays visible
        // at the shoulders and the neck.
        puffSleeves(pen, b, sleeves == "none" ? "puff" : sleeves, blouse);
        topBodyPath(pen, b, waist, 10, true);
        pen.ink(cloth.accent);
        skirt(pen, b, waist - 4, hem, hemHalf, 7);
        fabric(pen, cloth, 7);
        topBodyPath(pen, b, waist + 2, 30, false);
        fabric(pen, cloth, 7);
        shirtCollar(pen, b, lighter(cloth.accent, 0.4));
        return;
    }
    puffSleeves(pen, b, sleeves, cloth);
    skirt(pen, b, waist - 4, hem, hemHalf, cut == "tutu" ? 10 : 7);
    fabric(pen, cloth, 7);
    if (cut == "tutu" || cut == "party") {
        // Layers of tulle (or a frill) over the skirt.
        for (int k = 1; k <= 2; ++k) {
            const double h = waist + (hem - waist) * (cut == "tutu" ? 0.35 * k + 0.2 : 0.45 * k);
            skirt(pen, b, waist - 4, h, b.hipHalf + (hemHalf - b.hipHalf) * (0.5 + 0.2 * k), 9);
            pen.ink(lighter(cloth.colour, 0.2 + 0.15 * k), {.light = 0.5, .dark = 0.1});
        }
    } else {
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, c + k * 9, waist + 8);
            cairo_line_to(cr, c + k * hemHalf * 0.3, hem - 6);
        }
        pen.strokeUnits(darker(cloth.colour, 0.8), 1.6, 0.45);
    }
    topBodyPath(pen, b, waist, cut == "sailor" ? 26 : 10, true);
    fabric(pen, cloth, 7);
    if (cut == "smock") {
        // The smocking across the chest: rows of little stitches.
        for (int row = 0; row < 3; ++row) {
            // Rows lie 22, 31 and 40 below the neck's base. Each stitch is a slant 4 wide in a
            // step of 8, and the stroke after the loops draws all three rows together.
            const double y = b.neckBaseY + 22 + row * 9;
            for (double x = c - b.bustHalf * 0.6; x <= c + b.bustHalf * 0.6; x += 8) {
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 4, y + 4);
            }
        }
        pen.strokeUnits(cloth.accent, 1.6);
    }
    if (cut == "sailor") {
        // The square collar with its stripes and the knotted scarf.
        const Rgb navy = named("navy");
        // The flaps meet at 26 below the neck's base, the same depth as the sailor bodice's
        // neckline, and the bow at 28 covers the point where they join. This cut ignores the
        // `collar` parameter.
        for (int side : {-1, 1}) {
            pen.polygon({{c + side * 2, b.neckBaseY + 26},
                         {c + side * (b.neckHalf + 2), b.neckBaseY - 6},
                         {c + side * (b.neckHalf + 24), b.neckBaseY + 2},
                         {c + side * (b.neckHalf + 18), b.neckBaseY + 30}});
            pen.ink(navy, {.highlight = false});
            cairo_move_to(cr, c + side * (b.neckHalf + 6), b.neckBaseY + 2);
            cairo_line_to(cr, c + side * (b.neckHalf + 20), b.neckBaseY + 6);
            pen.strokeUnits(named("snow"), 2.2);
        }
        drawBow(pen, c, b.neckBaseY + 28, 26, named("ruby"));
    } else if (p.integer("collar", 0)) {
        shirtCollar(pen, b, cloth.accent);
    }
    // A sash at the waist, and a bow when the item has one.
    const double h = torsoHalfAt(b, waist) + 5;
    // The sash runs from 5 above the waist to 7 below in the middle. That hides the join where the
    // bodice ends over the skirt, which starts 4 above the waist.
    pen.smooth({{c - h, waist - 5},
                {c, waist - 3},
                {c + h, waist - 5},
                {c + h, waist + 5},
                {c, waist + 7},
                {c - h, waist + 5}});
    pen.ink(cloth.accent, {.shade = false});
    // A party frock has its bow whatever the parameter says.
    if (p.integer("bow", 0) || cut == "party") drawBow(pen, c, waist, 24, cloth.accent);
}

}  // namespace art
