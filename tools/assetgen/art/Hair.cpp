/*
 * Builds one hairstyle in layers, in face units mirrored about x = 250: the fall behind her, what
 * is tied up, the locks beside the face, the crown, and last the ties that sit on it. A named
 * style supplies a word for each part, and a parameter of the same name can replace any one of
 * them. The fall is composed in a group of its own with her figure cut out, and that group must be
 * finished before the other layers start, or they would be cut as well. A word that no part knows
 * ends the drawing with a DrawError that lists the valid ones.
 */
#include "art/Hair.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/Girl.h"
#include "art/Palette.h"

namespace art {

namespace {

// A style: how the hair meets the forehead, what falls behind her, the locks that frame
// the face, and what is tied up.
struct Style {
    // Must be unique, since the lookup returns the first match.
    const char* name;
    const char* fringe;  // straight, curtain, swept, scallop, back (pulled back)
    // The word shoulder is used by no preset and is reached only through the back parameter.
    const char* back;    // long, wavy, shoulder, bob, flip, short, nape, curly
    const char* locks;   // none, jaw, long
    const char* extra;   // none, buns, topbun, puffs, ponytail, pigtails, braids, sidebraid
};

// Each row gives name, fringe, back, locks and extra, in the order of the fields. The words are
// plain text checked only while drawing, so a misspelt one shows up when that style is first
// drawn.
const Style kStyles[] = {
    {"straight-long", "straight", "long", "jaw", "none"},
    {"wavy-long", "swept", "wavy", "jaw", "none"},
    {"parted-long", "curtain", "long", "long", "none"},
    {"curly-long", "scallop", "wavy", "long", "none"},
    {"bob", "straight", "bob", "none", "none"},
    {"pixie", "swept", "short", "none", "none"},
    {"space-buns", "straight", "nape", "jaw", "buns"},
    {"top-bun", "curtain", "nape", "none", "topbun"},
    {"ponytail", "swept", "short", "none", "ponytail"},
    {"pigtails", "straight", "short", "none", "pigtails"},
    {"curly", "scallop", "curly", "none", "none"},
    {"puffs", "back", "nape", "none", "puffs"},
    {"side-braid", "swept", "short", "jaw", "sidebraid"},
    {"twin-braids", "curtain", "short", "none", "braids"},
    {"flip", "straight", "flip", "none", "none"},
};

// The returned reference points into the constant table, so it stays valid for the whole run.
const Style& styleNamed(const std::string& name) {
    for (const Style& s : kStyles)
        if (name == s.name) return s;
    std::string all;
    for (const Style& s : kStyles) all += std::string(all.empty() ? "" : ", ") + s.name;
    throw DrawError("style=" + name + " is none of " + all);
}

// Reflects a left-hand outline and also reverses it, so that appending the result carries on round
// the shape from the bottom up. For example (-10, 230), (80, 902) becomes (420, 902), (510, 230).
std::vector<Pt> mirrored(const std::vector<Pt>& left) {
    std::vector<Pt> right;
    for (auto it = left.rbegin(); it != left.rend(); ++it) right.push_back({500 - it->x, it->y});
    return right;
}

// The crown's outer dome, left temple to right temple.
const std::vector<Pt> kDome = {{-8, 345}, {-14, 210}, {30, 80},   {140, -8}, {250, -28},
                               {360, -8}, {470, 80},  {514, 210}, {508, 345}};

// The edge the hair makes on the forehead, right temple to left (it never comes down
// over the brows, which start at 270).
std::vector<Pt> fringeEdge(const std::string& kind) {
    // Each edge runs from right to left because the dome runs from left to right; joined end to
    // end they form a single ring. A new fringe must keep that direction and end near the temples.
    if (kind == "straight")
        return {{470, 345}, {458, 262}, {410, 252}, {360, 258}, {305, 250}, {250, 257},
                {195, 250}, {140, 258}, {90, 252},  {42, 262},  {30, 345}};
    if (kind == "curtain")
        return {{470, 380}, {455, 300}, {420, 220}, {360, 165}, {292, 132}, {250, 142},
                {208, 132}, {140, 165}, {80, 220},  {45, 300},  {30, 380}};
    if (kind == "swept")
        return {{470, 360}, {460, 270}, {420, 258}, {350, 256}, {290, 242}, {232, 210},
                {172, 170}, {112, 152}, {70, 192},  {40, 270},  {30, 360}};
    if (kind == "scallop") {
        std::vector<Pt> e = {{470, 345}, {455, 262}};
        // Eleven points 35 apart, from x = 420 to x = 70, alternate between 256 and 226, which
        // makes the scallops. Even steps are the low ones, so both ends finish low.
        for (int k = 0; k <= 10; ++k) e.push_back({420 - 35.0 * k, k % 2 ? 226.0 : 256.0});
        e.push_back({45, 262});
        e.push_back({30, 345});
        return e;
    }
    if (kind == "back")
        return {{470, 340}, {455, 200}, {400, 120}, {320, 82}, {250, 76},
                {180, 82},  {100, 120}, {45, 200},  {30, 340}};
    throw DrawError("fringe=" + kind + " is none of straight, curtain, swept, scallop, back");
}

std::vector<Pt> backShape(const std::string& kind) {
    // Only the left half is listed, from the middle of the top down to near the middle of the
    // bottom; the right half is its reflection.
    std::vector<Pt> left;
    if (kind == "long" || kind == "wavy") {
        left = {{250, 150},  {-10, 230},  {-62, 480}, {-78, 850},
                {-64, 1250}, {-20, 1470}, {100, 1525}};
        if (kind == "wavy") {
            // The same fall with waves along both sides.
            std::vector<Pt> w = {{250, 150}, {-10, 230}};
            // Nine points 130 apart take the side from y = 330 to 1370. Odd steps are pushed out
            // by 18 and even ones in by 14, so the first two x values are -48 and about -85; the
            // sine term adds a slow drift that keeps the waves from looking regular.
            for (int k = 0; k < 9; ++k) {
                const double y = 330 + 130.0 * k;
                w.push_back({-62 - 12.0 * std::sin(k * 0.4) + (k % 2 ? -18 : 14), y});
            }
            w.push_back({-10, 1480});
            w.push_back({110, 1528});
            left = w;
        }
        std::vector<Pt> ring = left;
        ring.push_back({250, 1540});
        // The first point lies on the mirror line, so it is left out of the reflection; otherwise
        // the ring would hold it twice.
        std::vector<Pt> right = mirrored({left.begin() + 1, left.end()});
        ring.insert(ring.end(), right.begin(), right.end());
        return ring;
    }
    if (kind == "shoulder")
        left = {{250, 150}, {-10, 230}, {-50, 480}, {-60, 760}, {-30, 880}, {80, 902}};
    else if (kind == "bob")
        left = {{250, 160}, {-12, 240}, {-44, 460}, {-36, 620}, {20, 698}, {120, 716}};
    else if (kind == "flip")
        left = {{250, 150}, {-10, 230}, {-40, 480}, {-34, 690}, {-84, 782}, {40, 800}};
    else if (kind == "short")
        left = {{250, 150}, {-12, 250}, {-30, 400}, {-12, 520}, {60, 560}};
    else if (kind == "nape")
        left = {{250, 150}, {-10, 250}, {-14, 350}, {20, 410}};
    else if (kind == "curly") {
        std::vector<Pt> ring;
        // The curls are a full ring, so nothing is mirrored. Nine lobes of 22 units ride on an
        // ellipse of 300 by 460, and 40 points give each lobe a little over four, enough for the
        // smoothing to show it.
        for (int k = 0; k < 40; ++k) {
            const double t = 2 * M_PI * k / 40;
            const double bump = 22 * std::cos(9 * t);
            ring.push_back({250 + (300 + bump) * std::cos(t), 400 + (460 + bump) * std::sin(t)});
        }
        return ring;
    } else {
        throw DrawError("back=" + kind +
                        " is none of long, wavy, shoulder, bob, flip, short, nape, curly");
    }
    std::vector<Pt> ring = left;
    // The middle of the bottom hangs 6 below the last listed point, so the bob, ending at 716,
    // reaches 722 there.
    ring.push_back({250, left.back().y + 6});
    std::vector<Pt> right = mirrored({left.begin() + 1, left.end()});
    ring.insert(ring.end(), right.begin(), right.end());
    return ring;
}

// A plait of overlapping ovals down a spine, from its top to its tip.
void plait(Pen& pen, Pt top, Pt tip, double width, const Rgb& colour, const Rgb& tie) {
    const int links = 7;
    // Links are painted from the tip upwards so that each one overlaps the link below it.
    for (int k = links - 1; k >= 0; --k) {
        // Dividing by one less than the number of links puts the first oval exactly on the top and
        // the last exactly on the tip.
        const double t = k / double(links - 1);
        const double x = top.x + (tip.x - top.x) * t, y = top.y + (tip.y - top.y) * t;
        // The plait narrows to 65 percent of its width at the tip: 96 becomes 62.4.
        const double w = width * (1 - 0.35 * t);
        // Each oval is taller than the step between links, so no gaps open: a plait 620 long has
        // steps of about 103 and ovals about 133 high.
        pen.ellipse(x, y, w * 0.5, (tip.y - top.y) / links * 0.75);
        pen.ink(colour, {.shade = false});
    }
    // The tie and the tuft lie beyond the given tip, so the plait really ends about 70 units lower
    // than the tip that was passed in.
    pen.ellipse(tip.x, tip.y + 10, width * 0.22, width * 0.16);
    pen.ink(tie, {.highlight = false, .shade = false});
    // The tuft under the tie.
    pen.smooth({{tip.x - width * 0.2, tip.y + 18},
                {tip.x + width * 0.2, tip.y + 18},
                {tip.x + width * 0.05, tip.y + 70},
                {tip.x - width * 0.05, tip.y + 70}});
    pen.ink(colour, {.shade = false});
}

// A tail hanging from a tie: thick at the top, a soft point at the tip.
void tail(Pen& pen, Pt top, Pt bulge, Pt tip, double width, const Rgb& colour) {
    // The side the tail swings to, which gets the fuller edge: at a width of 130 the bulge reaches
    // 65 units outward and 58.5 inward. A bulge straight below the top counts as a swing to the
    // left.
    const double dx = bulge.x > top.x ? 1 : -1;
    pen.smooth({{top.x - width * 0.3, top.y},
                {top.x + width * 0.3, top.y},
                {bulge.x + dx * width * 0.5, bulge.y},
                {tip.x + dx * width * 0.12, tip.y - 40},
                tip,
                {tip.x - dx * width * 0.2, tip.y - 60},
                {bulge.x - dx * width * 0.45, bulge.y + 40}});
    pen.ink(colour);
}

void strands(Pen& pen, const std::vector<Pt>& edge, const Rgb& colour) {
    cairo_t* cr = pen.cr();
    const Rgb line = darker(colour, 0.72);
    // Every second point of the fringe gets a strand, leaving out the temples at both ends; an
    // edge of 11 points gives four. Adding 2 on the left of the test avoids an unsigned
    // subtraction that would wrap on a very short edge.
    for (size_t k = 2; k + 2 < edge.size(); k += 2) {
        cairo_new_path(cr);
        // Strands start close together at the crown and fan out, a quarter of the way from the
        // middle: for an edge point at x = 410 the start is 290. They stop 20 units above the edge
        // so as not to touch the hairline.
        cairo_move_to(cr, 250 + (edge[k].x - 250) * 0.25, 10);
        cairo_curve_to(cr, 250 + (edge[k].x - 250) * 0.7, 60, edge[k].x, edge[k].y - 90, edge[k].x,
                       edge[k].y - 20);
        pen.strokeUnits(line, 4.5, 0.55);
    }
}

}  // namespace

std::vector<std::string> hairStyleNames() {
    std::vector<std::string> names;
    for (const Style& s : kStyles) names.push_back(s.name);
    return names;
}

void drawHair(Canvas& canvas) {
    const Params& p = canvas.params;
    // The style is looked up even when all four parts are given, so an unknown name fails in that
    // case too.
    const Style& preset = styleNamed(p.text("style", "straight-long"));
    const std::string fringe = p.text("fringe", preset.fringe), back = p.text("back", preset.back);
    const std::string locks = p.text("locks", preset.locks), extra = p.text("extra", preset.extra);
    const Rgb colour = p.colour("colour");
    const Rgb tie = p.colour("tie", named("magenta"));
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    canvas.faceSpace();

    // Behind her: the fall of the hair, cut out where she stands.
    cairo_push_group(cr);
    pen.smooth(backShape(back));
    pen.ink(darker(colour, 0.9));
    // The ponytail belongs to this group so that her figure hides it as it does the loose hair;
    // the other tied pieces are painted later, in front of the fall.
    if (extra == "ponytail") tail(pen, {405, 40}, {560, 260}, {520, 780}, 130, colour);
    // The erasing touches only the group's own pixels, which is why the fall is not drawn straight
    // onto the canvas.
    eraseFigure(canvas);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // On its icon the hair is worn by a plain head, so that it reads as hair.
    if (canvas.icon) {
        // The plain head comes after the fall and before the rest, so the crown and locks lie over
        // it as they would on her.
        headShape(pen);
        pen.ink(named("skin-peach"), {.highlight = false, .shade = false});
    }

    // Tied up on top of her head.
    if (extra == "buns") {
        for (double side : {-1.0, 1.0}) {
            pen.circle(250 + side * 158, 58, 72);
            pen.ink(colour);
        }
    } else if (extra == "topbun") {
        // The crown painted later covers the lower part of the bun: it spans -72 to 68, and the
        // dome's top is at -28, so roughly the upper 44 units show.
        pen.circle(250, -2, 70);
        pen.ink(colour);
    } else if (extra == "puffs") {
        // Two round, fluffy puffs.
        for (double side : {-1.0, 1.0}) {
            std::vector<Pt> puff;
            for (int k = 0; k < 28; ++k) {
                // Four points fall on each of the seven lobes, so the radius cycles through 121,
                // 112, 103, 112 and gives a fluffy edge.
                const double t = 2 * M_PI * k / 28, r = 112 + 9 * std::cos(7 * t);
                puff.push_back({250 + side * 236 + r * std::cos(t), 112 + r * std::sin(t)});
            }
            pen.smooth(puff);
            pen.ink(colour);
        }
    } else if (extra == "pigtails") {
        for (double side : {-1.0, 1.0})
            tail(pen, {250 + side * 262, 330}, {250 + side * 318, 620}, {250 + side * 278, 1080},
                 120, colour);
    } else if (extra == "braids") {
        for (double side : {-1.0, 1.0})
            plait(pen, {250 + side * 250, 380}, {250 + side * 262, 1000}, 96, colour, tie);
    } else if (extra == "sidebraid") {
        // A single plait on the picture's right. Like the twin braids it brings its own tie, so
        // neither appears among the ties at the end.
        plait(pen, {470, 400}, {440, 1160}, 104, colour, tie);
    } else if (extra != "none" && extra != "ponytail") {
        // The ponytail is let through because it was already drawn with the fall.
        throw DrawError("extra=" + extra +
                        " is none of none, buns, topbun, puffs, ponytail, pigtails, braids, "
                        "sidebraid");
    }

    // Locks framing the face, from under the crown down past the cheeks.
    if (locks != "none") {
        // The value -1 marks an unknown word and is caught on the next line.
        const double tip = locks == "long" ? 820 : locks == "jaw" ? 660 : -1;
        if (tip < 0) throw DrawError("locks=" + locks + " is none of none, jaw, long");
        for (double side : {-1.0, 1.0}) {
            // Takes x as measured for the left lock and mirrors it for the right: 58 stays 58 on
            // the left and becomes 442 on the right.
            auto x = [side](double v) { return 250 + side * (250 - v); };
            pen.smooth({{x(-10), 250},
                        {x(58), 270},
                        {x(56), 420},
                        {x(44), 560},
                        {x(30), tip},
                        {x(6), 580},
                        {x(-18), 420}});
            pen.ink(colour, {.light = 0.3});
        }
    }

    // The crown, over the top of the head down to the fringe.
    std::vector<Pt> cap = kDome;
    const std::vector<Pt> edge = fringeEdge(fringe);
    // Dome and fringe edge close into one shape that also hides the upper ends of the locks, so it
    // has to follow them.
    cap.insert(cap.end(), edge.begin(), edge.end());
    pen.smooth(cap);
    pen.ink(colour, {.light = 0.45});
    strands(pen, edge, colour);

    // The ties of what is tied up.
    if (extra == "ponytail") {
        // The ties come after the crown, which would otherwise cover them.
        pen.ellipse(402, 46, 24, 18);
        pen.ink(tie, {.shade = false});
    } else if (extra == "pigtails") {
        for (double side : {-1.0, 1.0}) {
            pen.ellipse(250 + side * 262, 334, 26, 20);
            pen.ink(tie, {.shade = false});
        }
    }
}

}  // namespace art
