// The partners' capes, shoes, mittens and costume tails (art/PartnerClothes.h).

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Body.h"
#include "art/PartnerCloth.h"
#include "art/PartnerClothes.h"
#include "art/Shapes.h"

namespace art {

namespace {

// What a cape's parameters come to once read. The front and the back piece both build theirs
// through capeOf, so the same words give matching halves. The emblem is free text passed on to
// drawMotif, while style and trim are picked from fixed lists.
struct Cape {
    std::string style, emblem, trim;
    Cloth cloth;
};

// The values fill Cape by position, so their order must match its fields: style, emblem, trim,
// cloth. Swapping two of the strings would still compile and would mix up their meanings.
Cape capeOf(const Params& p) {
    return {p.choice("style", {"hero", "cloak", "royal", "wizard", "capelet", "poncho", "back"}),
            p.text("emblem", "none"), p.choice("trim", {"plain", "fur", "zigzag", "stars", "gold"}),
            clothOf(p)};
}

// Where a long cape's hem hangs: below the knees.
double capeHem(const Body& b) {
    // Measured on the left leg alone, so the hem is level on a figure whose legs differ. With the
    // knee at y 300 and the ankle at 400, it hangs at 345.
    return b.kneeL.y + (b.ankleL.y - b.kneeL.y) * 0.45;
}

// Lays the outline without painting it; the caller inks it next. The ring runs from the neck down
// the right side, back along the hem and up the left side. A larger inset draws the neck,
// shoulders, sides and hem inwards, so that outlines of growing inset nest in one another.
void capeBackPath(Pen& pen, const Body& b, double inset, const std::string& trim) {
    const double c = b.centreX, hem = capeHem(b) - inset;
    const double reach = (b.shoulderR.x - b.shoulderL.x) * 0.5 + 34 - inset;
    std::vector<Pt> ring = {{c - b.neckHalf - 8 + inset, b.neckBaseY - 6 + inset},
                            {c + b.neckHalf + 8 - inset, b.neckBaseY - 6 + inset},
                            {b.shoulderR.x + 6 - inset, b.shoulderR.y - 4 + inset},
                            {c + reach * 0.9, (b.shoulderR.y + hem) / 2},
                            {c + reach, hem - 8}};
    const int waves = 8;
    // Counts down so that the hem goes on from the right side towards the left: k=16 is at c +
    // reach, k=8 at the centre and k=0 at c - reach. Counting up would make the ring cross itself.
    for (int k = 2 * waves; k >= 0; --k) {
        // Odd points hang low and even ones sit high, which gives eight waves or teeth. Both ends
        // are even, so the hem meets each side at a high point.
        const double depth = trim == "zigzag" ? (k % 2 ? 22.0 : -4.0) : (k % 2 ? 8.0 : -2.0);
        ring.push_back({c - reach + 2 * reach * k / (2.0 * waves), hem + depth});
    }
    ring.push_back({c - reach, hem - 8});
    ring.push_back({c - reach * 0.9, (b.shoulderL.y + hem) / 2});
    ring.push_back({b.shoulderL.x - 6 + inset, b.shoulderL.y - 4 + inset});
    // Straight edges keep the teeth sharp; a smooth curve through the same points would round them
    // off.
    if (trim == "zigzag") {
        pen.polygon(ring);
    } else {
        pen.smooth(ring);
    }
}

// The back of a cape as it shows behind the figure: its inside, a shade darker than
// its outside, within an edge of the outside, and its trim.
void drawBack(Pen& pen, const Body& b, const Cape& cape) {
    // Three layers, each painted over the one before, so the order matters. Insets of 0, 5 and 14
    // leave a rim of trim colour about 5 wide, then a band of fabric about 9 wide, then the darker
    // inside.
    capeBackPath(pen, b, 0, cape.trim);
    pen.ink(cape.trim == "gold" ? named("gold") : cape.cloth.accent);
    capeBackPath(pen, b, 5, cape.trim);
    fabric(pen, cape.cloth, 12);
    capeBackPath(pen, b, 14, cape.trim);
    pen.ink(darker(cape.cloth.colour, 0.8), {.lineK = 0.5, .light = 0.25});
    if (cape.trim == "fur") {
        // Ermine along the hem: white fur with little dark tails.
        const double c = b.centreX, hem = capeHem(b);
        // The same reach as in capeBackPath with no inset. The two must change together, or the
        // fur will stop short of the hem's ends or run past them.
        const double reach = (b.shoulderR.x - b.shoulderL.x) * 0.5 + 34;
        // Tufts of radius 9 set 14 apart overlap, so they join into one band without gaps.
        for (double x = c - reach + 8; x <= c + reach - 8; x += 14) {
            pen.circle(x, hem - 4, 9);
        }
        pen.ink(named("snow"), {.shade = false});
        // Steps of 28 are twice those of the tufts, so there is about one dark tail to every two
        // tufts.
        for (double x = c - reach + 16; x <= c + reach - 16; x += 28) {
            pen.ellipse(x, hem - 4, 2.5, 5);
            pen.flat(named("lash"));
        }
    }
}

// Over the shoulders: the cape's edge from the neck along each shoulder to its point,
// where it falls behind the arm.
void shoulderDrapes(Pen& pen, const Body& b, const Cloth& cloth, double down) {
    const double c = b.centreX;
    for (int side : {-1, 1}) {
        const Pt sh = side < 0 ? b.shoulderL : b.shoulderR;
        // Adding side times a number moves a point outwards on either shoulder, and subtracting it
        // moves the point inwards. `down` lowers the outer corner in full and the inner one by
        // half: with 8, the corners move from 8 below the shoulder to 16 below, and from 2 above
        // it to 2 below.
        pen.smooth({{c + side * (b.neckHalf + 1), b.neckBaseY - 9},
                    {sh.x - side * 8, sh.y - 16},
                    {sh.x + side * 5, sh.y - 6},
                    {sh.x + side * 4, sh.y + 8 + down},
                    {sh.x - side * 10, sh.y - 2 + down * 0.5},
                    {c + side * (b.neckHalf + 12), b.neckBaseY + 8}});
        fabric(pen, cloth, 12);
    }
}

}  // namespace

// Draws the same kind of back for each style, since drawBack looks just at the trim and the cloth.
// It has to be painted before the figure to lie behind it.
void drawCapeBehind(Canvas& canvas) {
    drawBack(canvas.pen, canvas.body(), capeOf(canvas.params));
}

// Paints from the back forwards: the back piece if one is wanted, the style's front shape, the
// collars, and the clasp last so that nothing covers it. Style "back" skips the front shapes but
// still gets the clasp, and the fur collar too when its trim is fur.
void drawCapeFront(Canvas& canvas) {
    const Body& b = canvas.body();
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cape cape = capeOf(canvas.params);
    const double c = b.centreX;
    // On its icon a cape shows its back too, so that it reads as a cape.
    if (cape.style == "back" || (canvas.icon && cape.style != "capelet" && cape.style != "poncho"))
        drawBack(pen, b, cape);
    if (cape.style == "capelet" || cape.style == "poncho") {
        // Round the shoulders and closed in front: to the chest, or past the waist.
        const double hem = cape.style == "capelet" ? b.bustY + 18 : b.waistY + 30;
        const double reach =
            (b.shoulderR.x - b.shoulderL.x) * 0.5 + (cape.style == "capelet" ? 16 : 34);
        std::vector<Pt> ring = {{c - b.neckHalf - 4, b.neckBaseY - 8},
                                {c + b.neckHalf + 4, b.neckBaseY - 8},
                                {b.shoulderR.x + 8, b.shoulderR.y - 2},
                                {c + reach, hem - 12}};
        // Runs from right to left, like the hem of the back. The squared term bows the hem down by
        // 10 in the middle and by nothing at the sides, and odd points add a ripple of 5: k=5 lies
        // at hem + 15, k=10 at hem.
        for (int k = 10; k >= 0; --k) {
            const double f = -1 + 2.0 * k / 10;
            ring.push_back({c + f * reach, hem + 10 * (1 - f * f) + (k % 2 ? 5 : 0)});
        }
        ring.push_back({c - reach, hem - 12});
        ring.push_back({b.shoulderL.x - 8, b.shoulderL.y - 2});
        pen.smooth(ring);
        fabric(pen, cape.cloth, 10);
        if (cape.style == "poncho") {
            // The fringe follows the same bow as the hem, without the ripple. Its 15 threads are
            // gathered into one path and stroked together after the loop, so a change to the hem's
            // curve must be made here as well.
            for (int k = 0; k <= 14; ++k) {
                const double f = -1 + 2.0 * k / 14, x = c + f * reach;
                const double y = hem + 10 * (1 - f * f) + 3;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 12);
            }
            pen.strokeUnits(cape.cloth.accent, 3);
        }
    } else if (cape.style == "cloak") {
        // Its front edges fall over the arms.
        for (int side : {-1, 1}) {
            const Pt sh = side < 0 ? b.shoulderL : b.shoulderR;
            pen.smooth({{c + side * (b.neckHalf + 2), b.neckBaseY - 8},
                        {sh.x + side * 6, sh.y - 8},
                        {sh.x + side * 16, b.waistY},
                        {sh.x + side * 4, b.waistY + 12},
                        {c + side * (b.neckHalf + 24), b.neckBaseY + 24}});
            fabric(pen, cape.cloth, 12);
        }
    } else if (cape.style != "back") {
        // Of the listed styles, hero, royal and wizard come here. Royal falls lower than the other
        // two.
        shoulderDrapes(pen, b, cape.cloth, cape.style == "royal" ? 8 : 0);
    }
    if (cape.style == "wizard") {
        // A tall collar standing up behind the neck.
        for (int side : {-1, 1}) {
            pen.polygon({{c + side * (b.neckHalf + 2), b.neckBaseY - 2},
                         {c + side * (b.neckHalf + 26), b.chinY - 8},
                         {c + side * (b.neckHalf + 30), b.neckBaseY + 6}});
            pen.ink(cape.cloth.accent);
        }
    }
    if (cape.style == "royal" || cape.trim == "fur") {
        // A white fur collar round the shoulders.
        for (int k = 0; k <= 8; ++k) {
            // The row arches over the shoulders: its middle tuft is 8 higher than its ends. The
            // tufts are a quarter of (neckHalf + 22) apart, so a neckHalf of 18 sets them 10
            // apart, and with a radius of 10 they overlap.
            const double f = -1 + 2.0 * k / 8;
            pen.circle(c + f * (b.neckHalf + 22), b.neckBaseY + 2 + 8 * f * f, 10);
        }
        pen.ink(named("snow"), {.shade = false});
        for (int k = 0; k < 4; ++k) {
            // Four tails at even thirds of the collar, from 14 outside the neck on one side to 14
            // outside it on the other.
            pen.ellipse(c - b.neckHalf - 14 + k * (2 * b.neckHalf + 28) / 3.0, b.neckBaseY + 6, 2,
                        4);
            pen.flat(named("lash"));
        }
    }
    // The clasp under the chin, with its emblem.
    const Pt clasp{c, b.neckBaseY + 6};
    pen.circle(clasp.x, clasp.y, b.neckHalf * 0.7);
    pen.ink(cape.trim == "gold" ? named("gold") : cape.cloth.accent);
    // The emblem takes the cape's main colour because the clasp under it is in the accent or gold.
    drawMotif(pen, cape.emblem, clasp, b.neckHalf * 0.9, cape.cloth.colour);
}

void drawFootwear(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string style =
        p.choice("style", {"sneakers", "boots", "loafers", "oxfords", "sandals", "slippers",
                           "hightops", "wellies", "moccasins", "clogs"});
    const Rgb sole =
        style == "sneakers" || style == "hightops" ? named("snow") : darker(cloth.colour, 0.5);
    for (int side : {-1, 1}) {
        const Pt a = side < 0 ? b.ankleL : b.ankleR;
        // Turns each toe slightly outwards: the foot's widest points shift by 3 and the toe by
        // 4.8, to the left for the left foot and to the right for the right.
        const double out = side * 3.0;
        // Y grows downwards, so a smaller value is a taller shoe. Low shoes open at 14 below the
        // ankle, level with the side points of the outline below, so they have no shaft.
        const double top = style == "wellies"    ? a.y - 36
                           : style == "boots"    ? a.y - 22
                           : style == "hightops" ? a.y - 12
                                                 : a.y + 14;
        const double topHalf = b.ankleHalf + (style == "wellies" ? 8 : 5);
        if (style == "sandals") {
            for (double y : {a.y + 16.0, a.y + 30.0}) {
                Saved keep(cr);
                // The straps are plain bars 80 wide, cut to the foot's outline by the clip. Clips
                // can only shrink, so `keep` must end with each strap, or the sole drawn
                // afterwards would be cut as well.
                footPath(pen, b, side, 2.5);
                cairo_clip(cr);
                cairo_rectangle(cr, a.x - 40, y, 80, 7);
                fabric(pen, cloth);
            }
        } else {
            pen.smooth({{a.x - topHalf, top},
                        {a.x + topHalf, top},
                        {a.x + b.ankleHalf + 6, a.y + 14},
                        {a.x + b.footHalf + 5 + out, b.soleY - 14},
                        {a.x + out * 1.6, b.soleY + 3},
                        {a.x - b.footHalf - 5 + out, b.soleY - 14},
                        {a.x - b.ankleHalf - 6, a.y + 14}});
            fabric(pen, cloth, 6);
        }
        // The sole.
        pen.ellipse(a.x + out * 1.6, b.soleY + 1, b.footHalf + 6, 4.5);
        pen.ink(sole, {.highlight = false, .shade = false});
        // Halfway between ankle and sole, so laces, straps and buttons keep their place on feet of
        // other heights.
        const double y = (a.y + b.soleY) / 2;
        if (style == "sneakers" || style == "hightops" || style == "oxfords") {
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, a.x - 6 + out, y - 10 + 6 * k);
                cairo_line_to(cr, a.x + 6 + out, y - 7 + 6 * k);
            }
            pen.strokeUnits(style == "oxfords" ? darker(cloth.colour, 0.6) : named("snow"), 2.4);
            if (style != "oxfords") {
                // The side stripe is mirrored by `side`: it starts low on the inner edge and
                // sweeps up to the outer one.
                cairo_move_to(cr, a.x - side * 12, b.soleY - 10);
                cairo_curve_to(cr, a.x, b.soleY - 14, a.x + side * 6, y, a.x + side * 14, y - 4);
                pen.strokeUnits(cloth.accent, 3.5);
            }
            if (style == "hightops") {
                // The badge sits at ankle height, because a hightop begins 12 above the ankle.
                pen.circle(a.x - side * 4, top + 12, 6);
                pen.ink(cloth.accent, {.shade = false, .lineK = 0.6});
            }
        } else if (style == "loafers" || style == "moccasins") {
            cairo_move_to(cr, a.x - 9 + out, y);
            cairo_curve_to(cr, a.x - 6 + out, y + 12, a.x + 6 + out, y + 12, a.x + 9 + out, y);
            pen.strokeUnits(cloth.accent, style == "loafers" ? 4 : 2);
        } else if (style == "slippers") {
            pen.circle(a.x + out * 2, y - 2, 8);
            pen.ink(cloth.accent, {.shade = false});
        } else if (style == "boots" || style == "wellies") {
            // A band slightly wider than the opening, drawn after the upper so that it covers the
            // upper's top edge.
            pen.ellipse(a.x, top + 2, topHalf + 1, 4.5);
            pen.ink(cloth.accent, {.shade = false});
        } else if (style == "clogs") {
            pen.circle(a.x + out, y + 2, 5);
            pen.ink(cloth.accent, {.shade = false});
        }
    }
}

void drawMittens(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    const Cloth cloth = clothOf(p);
    const std::string style =
        p.choice("style", {"mittens", "paws", "gloves", "boxing", "frills", "stars"});
    const double r = b.handRadius * (style == "boxing" ? 1.6 : 1.3);
    for (int side : {-1, 1}) {
        // The negative factor puts the cuff beyond the wrist, on the forearm's side, by 15% of the
        // distance from wrist to hand. With the wrist at y 200 and the hand at 220, the cuff is at
        // 197.
        const Pt h = side < 0 ? b.handL : b.handR, w = side < 0 ? b.wristL : b.wristR;
        // The cuff round the wrist, then the hand.
        const Pt cuff = lerp(w, h, -0.15);
        if (style == "frills") {
            std::vector<Pt> frill;
            // Sixteen points alternate between the full radius and 0.78 of it, which gives eight
            // ruffles. The 0.6 on y flattens the ring so that it seems to go round the wrist.
            for (int k = 0; k < 16; ++k) {
                const double a = 2 * M_PI * k / 16, rr = (b.wristHalf + 9) * (k % 2 ? 1.0 : 0.78);
                frill.push_back({cuff.x + rr * std::cos(a), cuff.y + rr * 0.6 * std::sin(a)});
            }
            pen.smooth(frill);
            pen.ink(cloth.accent);
        } else {
            pen.ellipse(cuff.x, cuff.y, b.wristHalf + 5, b.wristHalf * 0.75);
            pen.ink(style == "boxing" ? named("snow") : cloth.accent, {.shade = false});
        }
        const Pt m{h.x, h.y + r * 0.1};
        // Measured in multiples of r, so the whole mitten grows with the hand. It is painted after
        // the cuff and overlaps it, and it stays upright whatever the arm's angle.
        pen.smooth({{m.x - r * 0.75, m.y - r * 0.9},
                    {m.x + r * 0.75, m.y - r * 0.9},
                    {m.x + r * 0.95, m.y + r * 0.2},
                    {m.x + r * 0.5, m.y + r * 1.0},
                    {m.x - r * 0.5, m.y + r * 1.0},
                    {m.x - r * 0.95, m.y + r * 0.2}});
        fabric(pen, cloth, 6);
        // The thumb, on the side towards the body.
        pen.ellipse(m.x - side * r * 0.85, m.y - r * 0.15, r * 0.38, r * 0.55);
        fabric(pen, cloth, 6);
        if (style == "paws") {
            pen.ellipse(m.x, m.y + r * 0.35, r * 0.38, r * 0.3);
            pen.ink(named("blush"), {.shade = false, .lineK = 0.6});
            for (int k = -1; k <= 1; ++k) {
                pen.circle(m.x + k * r * 0.38, m.y - r * 0.25 - (k == 0 ? r * 0.1 : 0), r * 0.14);
                pen.ink(named("blush"), {.shade = false, .lineK = 0.5});
            }
        } else if (style == "gloves") {
            cairo_t* cr = pen.cr();
            // Three lines from near the lower edge upwards part the glove into four fingers, as
            // the hand hangs down.
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, m.x + k * r * 0.32, m.y + r * 0.95);
                cairo_line_to(cr, m.x + k * r * 0.3, m.y + r * 0.35);
            }
            pen.stroke(outlineOf(cloth.colour), 0.8);
        } else if (style == "stars") {
            star(pen, m.x, m.y + r * 0.15, r * 0.45);
            pen.ink(cloth.accent);
        } else if (style == "boxing") {
            pen.ellipse(m.x - r * 0.2, m.y - r * 0.35, r * 0.35, r * 0.2);
            pen.flat({1, 1, 1}, 0.5);
        }
    }
}

namespace {

// A tube along a smooth spine with a half width going from `root` to `tip`.
void taperedTube(Pen& pen, const std::vector<Pt>& spine, double root, double tip) {
    // The width changes evenly from point to point, whatever their spacing. Five points from 7 to
    // 5.5 get 7, 6.625, 6.25, 5.875 and 5.5. The spine needs at least two points, since the step
    // divides by their number less one.
    std::vector<double> half;
    for (size_t i = 0; i < spine.size(); ++i)
        half.push_back(root + (tip - root) * i / double(spine.size() - 1));
    tube(pen, spine, half);
}

}  // namespace

void drawTail(Canvas& canvas) {
    const Body& b = canvas.body();
    const Params& p = canvas.params;
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const Cloth cloth = clothOf(p);
    const std::string style =
        p.choice("style", {"cat", "fox", "dino", "bunny", "lion", "monkey", "mermaid", "dragon",
                           "pig", "unicorn", "mouse", "squirrel", "bee", "peacock", "zebra"});
    // From behind the right hip, out to the picture's right.
    const Pt r{b.centreX + b.hipHalf - 10, b.hipY + 14};
    const double u = b.hipHalf / 46;  // the tail grows with the hips
    // Turns an offset drawn for a hipHalf of 46 into a point on this figure, with positive dy
    // going down. On a hipHalf of 23, at(38, 22) lies 19 across and 11 down from the root. Plain
    // numbers that skip `at` and `u`, such as tube widths, stay the same on each figure.
    auto at = [&](double dx, double dy) { return Pt{r.x + dx * u, r.y + dy * u}; };
    if (style == "cat" || style == "mouse" || style == "lion" || style == "zebra") {
        const bool thin = style == "mouse";
        taperedTube(pen, {at(0, 0), at(38, 22), at(66, -14), at(70, -60), at(86, -84)},
                    thin ? 4.5 : 7, thin ? 2 : 5.5);
        fabric(pen, cloth, 6);
        if (style == "lion" || style == "zebra") {
            const Pt t = at(88, -90);
            pen.smooth({{t.x - 10, t.y + 12},
                        {t.x - 4, t.y - 14},
                        {t.x + 12, t.y - 16},
                        {t.x + 14, t.y + 6},
                        {t.x, t.y + 18}});
            pen.ink(cloth.accent);
        }
        if (style == "zebra") {
            Saved keep(cr);
            // The same tube as above, laid again as a clip so that the stripes end at its edges.
            // Its points and widths must stay equal to those of the first one.
            taperedTube(pen, {at(0, 0), at(38, 22), at(66, -14), at(70, -60), at(86, -84)}, 7, 5.5);
            cairo_clip(cr);
            for (int k = 0; k < 8; ++k) {
                const Pt s = at(10 + 10 * k, 14 - 12 * k);
                cairo_move_to(cr, s.x - 12, s.y - 6);
                cairo_line_to(cr, s.x + 12, s.y + 6);
            }
            pen.strokeUnits(named("lash"), 4);
        }
        if (style == "cat") {
            const Pt t = at(86, -84);
            pen.circle(t.x, t.y, 6 * u);
            pen.ink(cloth.accent, {.shade = false});
        }
    } else if (style == "fox" || style == "squirrel") {
        const bool curl = style == "squirrel";
        std::vector<Pt> shape =
            curl ? std::vector<Pt>{at(-4, 6),    at(30, 30),  at(70, 10),  at(88, -50), at(70, -98),
                                   at(36, -104), at(40, -70), at(58, -40), at(40, -6),  at(10, -8)}
                 : std::vector<Pt>{at(-4, 6),   at(30, 26),  at(78, 30), at(104, 4),
                                   at(96, -22), at(60, -14), at(24, -8)};
        pen.smooth(shape);
        fabric(pen, cloth, 7);
        if (!curl) {
            // The white tip shares two points with the fox's outline, so moving those in one list
            // means moving them in the other.
            pen.smooth({at(78, 30), at(104, 4), at(98, -18), at(84, 8)});
            pen.ink(named("snow"), {.shade = false});
        }
    } else if (style == "dino" || style == "dragon") {
        pen.smooth(
            {at(-6, -18), at(40, -6), at(80, 30), at(104, 66), at(66, 40), at(20, 30), at(-6, 24)});
        fabric(pen, cloth, 7);
        // Spikes along its top.
        for (int k = 0; k < 4; ++k) {
            // The squared term makes the spikes drop faster as the tail steepens: dy goes -10, 2,
            // 18, 38 while dx goes up by 22 each time.
            const Pt s = at(18 + 22 * k, -10 + 10 * k + k * k * 2);
            pen.polygon(
                {{s.x - 8 * u, s.y + 4}, {s.x + 2 * u, s.y - 14 * u}, {s.x + 9 * u, s.y + 6}});
            pen.ink(cloth.accent);
        }
        if (style == "dragon") {
            const Pt t = at(104, 66);
            pen.polygon({{t.x - 10, t.y - 4}, {t.x + 14, t.y + 2}, {t.x + 2, t.y + 20}});
            pen.ink(cloth.accent);
        }
    } else if (style == "bunny") {
        std::vector<Pt> puff;
        for (int k = 0; k < 18; ++k) {
            const double a = 2 * M_PI * k / 18, rr = 18 * u * (k % 2 ? 1.0 : 0.86);
            puff.push_back({r.x + 10 * u + rr * std::cos(a), r.y + 6 * u + rr * std::sin(a)});
        }
        pen.smooth(puff);
        // An accent is used just when it is pale, its channels averaging over 0.8. One of 0.9,
        // 0.8, 0.75 adds up to 2.45 and is kept; 0.9, 0.5, 0.5 gives 1.9, so the puff turns to
        // snow.
        pen.ink(cloth.accent.r + cloth.accent.g + cloth.accent.b > 2.4 ? cloth.accent
                                                                       : named("snow"));
    } else if (style == "monkey" || style == "pig") {
        const bool pig = style == "pig";
        std::vector<Pt> spine = {at(0, 0), at(24, 12)};
        const Pt centre = pig ? at(34, 2) : at(62, -30);
        const double rr = (pig ? 12 : 26) * u;
        for (int k = 0; k <= 10; ++k) {
            // Winds through 324 degrees, from below the centre round by the right and over the
            // top, while the radius shrinks to half. That makes a curl whose end lies inside its
            // start.
            const double a = M_PI * (0.6 - 1.8 * k / 10), shrink = 1 - 0.05 * k;
            spine.push_back(
                {centre.x + rr * shrink * std::cos(a), centre.y + rr * shrink * std::sin(a)});
        }
        cairo_new_path(cr);
        pen.smooth(spine, false);
        // The curl is an open line with no area to outline, so it is stroked twice: a wide line in
        // the outline's colour, then a narrower one on top. The rim left on each side is 1.5u for
        // the monkey and 1.25u for the pig.
        pen.strokeUnits(outlineOf(cloth.colour), (pig ? 7 : 9) * u);
        pen.smooth(spine, false);
        pen.strokeUnits(cloth.colour, (pig ? 4.5 : 6) * u);
    } else if (style == "mermaid") {
        taperedTube(pen, {at(0, 0), at(30, 20), at(58, 30)}, 10, 5);
        fabric(pen, cloth, 6);
        const Pt f = at(62, 30);
        pen.smooth({f,
                    {f.x + 30 * u, f.y - 26 * u},
                    {f.x + 26 * u, f.y + 4 * u},
                    {f.x + 32 * u, f.y + 30 * u}});
        // The fin swaps the two colours and asks for "plain" in place of the cloth's own pattern,
        // which sets it off from the tail.
        inkPatterned(pen, cloth.accent, cloth.colour, "plain", 6);
    } else if (style == "unicorn") {
        const Rgb bands[] = {named("rose"), named("lemon"), named("mint"), named("sky"),
                             named("lavender")};
        for (int k = 0; k < 5; ++k) {
            // Offsets run from -14 to 14 around the middle band. They are scaled down at the root
            // and the far end, so the bands bunch together there and spread between. The colours
            // are fixed, so the cloth's are not used.
            const double off = (k - 2) * 7.0;
            pen.smooth({at(-2, off * 0.5), at(36, 10 + off), at(70, 34 + off),
                        at(94, 74 + off * 0.6), at(66, 52 + off), at(30, 26 + off * 0.8)});
            pen.ink(bands[k], {.light = 0.3});
        }
    } else if (style == "bee") {
        pen.smooth({at(-4, -14), at(30, -12), at(52, 4), at(30, 20), at(-4, 18)});
        {
            Saved keep(cr);
            pen.smooth({at(-4, -14), at(30, -12), at(52, 4), at(30, 20), at(-4, 18)});
            // Keeping the path lets the lemon fill use the very shape that now clips the stripes.
            cairo_clip_preserve(cr);
            pen.flat(named("lemon"));
            for (int k = 0; k < 3; ++k) {
                const Pt s = at(6 + 14 * k, 2);
                cairo_rectangle(cr, s.x, s.y - 30, 6 * u, 60);
            }
            pen.flat(named("lash"));
        }
        // The outline waits until the clip is lifted, as half of its width lies outside the shape
        // and would be cut off. Its points must match those used for the clip.
        pen.smooth({at(-4, -14), at(30, -12), at(52, 4), at(30, 20), at(-4, 18)});
        pen.stroke(outlineOf(named("lemon")));
        const Pt t = at(52, 4);
        pen.polygon({{t.x - 2, t.y - 5}, {t.x + 12 * u, t.y}, {t.x - 2, t.y + 5}});
        pen.ink(named("lash"));
    } else {  // peacock: a fan of feathers, each with its eye
        for (int k = 0; k < 5; ++k) {
            // The feathers fan from about 69 degrees above the horizontal to 34 below it. Each is
            // widest halfway along, where sine and cosine change places to step sideways from its
            // direction, and the later ones overlap the earlier.
            const double a = -1.2 + 0.45 * k;
            const Pt tip{r.x + 12 * u + 84 * u * std::cos(a), r.y - 10 * u + 84 * u * std::sin(a)};
            pen.smooth(
                {at(0, 0),
                 {(r.x + tip.x) / 2 + 10 * std::sin(a), (r.y + tip.y) / 2 - 10 * std::cos(a)},
                 tip,
                 {(r.x + tip.x) / 2 - 10 * std::sin(a), (r.y + tip.y) / 2 + 10 * std::cos(a)}});
            pen.ink(cloth.colour);
            pen.circle(tip.x - 10 * u * std::cos(a), tip.y - 10 * u * std::sin(a), 7 * u);
            pen.ink(cloth.accent, {.lineK = 0.6});
            pen.circle(tip.x - 10 * u * std::cos(a), tip.y - 10 * u * std::sin(a), 3 * u);
            pen.flat(named("navy"));
        }
    }
}

}  // namespace art
