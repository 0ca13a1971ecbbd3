/*
 * Draws the man in two separate pictures: drawMan paints body, shorts, vest and head, and
 * drawManHair paints only the hair that is laid over that head. Both build closed rings of points,
 * smooth them and ink them, later shapes covering earlier ones. The clothes are worked out in body
 * pixels from the frame's Body; the head and hair use fixed face units round x = 250, so each
 * drawer calls faceSpace before drawing those. The head outline and the eye centres are shared
 * with other drawers through manHeadShape and manEye.
 */
#include <cmath>
#include <vector>

#include "art/Body.h"
#include "art/Girl.h"
#include "art/Palette.h"
#include "art/Partners.h"
#include "core/PartnerFigures.h"

namespace art {

namespace {

// Face units, as the girl's: the face's centre line is x = 250; the eyes where
// core/PartnerFigures.h says.
constexpr partner_figure::Face kFace = partner_figure::faceOf(partner_figure::Figure::Man);
constexpr double kEyeRx = 34, kEyeRy = 29, kIris = kFace.iris;
// Left eye first: brows and manEye both depend on this order.
const Pt kEyes[2] = {{kFace.leftEye.x, kFace.leftEye.y}, {kFace.rightEye.x, kFace.rightEye.y}};

struct ManLook {
    Rgb skin, eyes, brows;
    std::string beard;
    bool moustache = false;
};

// Each part has a default, so a man can be drawn with no parameters at all. The beard takes its
// colour from the brows, not from the hair, which is another picture.
ManLook manLook(const Params& p) {
    return {p.colour("skin", named("skin-tan")), p.colour("eyes", named("eye-brown")),
            p.colour("brows", named("hair-brown")), p.choice("beard", {"none", "short", "full"}),
            p.integer("moustache", 0) != 0};
}

void eyes(Pen& pen, const ManLook& look) {
    cairo_t* cr = pen.cr();
    const Rgb rim = mix(look.skin, {0.35, 0.22, 0.2}, 0.6);
    for (const Pt& e : kEyes) {
        drawEye(pen, e, kEyeRx, kEyeRy, kIris, 2, look.eyes, rim);
        // A plain upper lid, no lashes.
        cairo_new_path(cr);
        // With y pointing down, angles from pi to 2 pi run over the top of the eye. Starting at
        // 1.08 pi and ending at 1.92 pi stops the lid about 14 degrees short of each corner. The
        // path is cleared first because the arc would otherwise be joined to a point left over.
        pen.ellipseArc(e.x, e.y, kEyeRx + 1, kEyeRy + 1, M_PI * 1.08, M_PI * 1.92);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        pen.strokeUnits(named("lash"), 7);
    }
}

void brows(Pen& pen, const Rgb& colour) {
    cairo_t* cr = pen.cr();
    for (int i = 0; i < 2; ++i) {
        const Pt e = kEyes[i];
        // Points away from the nose, so one set of offsets serves both brows: the inner end is 38
        // units towards the nose, the outer end 44 away from it.
        const int out = i == 0 ? -1 : 1;
        cairo_new_path(cr);
        cairo_move_to(cr, e.x - out * 38, e.y - 62);
        cairo_curve_to(cr, e.x - out * 10, e.y - 72, e.x + out * 20, e.y - 74, e.x + out * 44,
                       e.y - 64);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The outline is a wider stroke under the coloured one: 22 against 17 leaves a rim of 2.5
        // units on each side. Stroking uses up the path, so the same curve is built again for the
        // second pass.
        pen.strokeUnits(outlineOf(colour), 22);
        cairo_move_to(cr, e.x - out * 38, e.y - 62);
        cairo_curve_to(cr, e.x - out * 10, e.y - 72, e.x + out * 20, e.y - 74, e.x + out * 44,
                       e.y - 64);
        pen.strokeUnits(colour, 17);
    }
}

void beard(Pen& pen, const ManLook& look) {
    if (look.beard != "none") {
        // Along the jaw from ear to ear, round the chin; the full one up the cheeks.
        const bool full = look.beard == "full";
        // The outer edge runs from the left ear under the chin to the right ear. Its lowest point,
        // 714, lies just below the head's own 710, so no skin shows under the beard.
        std::vector<Pt> ring = {{28, full ? 420.0 : 470.0},
                                {54, 560},
                                {110, 648},
                                {190, 702},
                                {250, 714},
                                {310, 702},
                                {390, 648},
                                {446, 560},
                                {472, full ? 420.0 : 470.0}};
        // The inner edge comes back from right to left, so that both edges join into one ring
        // without crossing. It dips to 660 in the middle, below the smile's bottom at 640, leaving
        // a band 54 units deep on the chin.
        const std::vector<Pt> inner = {
            {446, full ? 430.0 : 480.0}, {410, 560}, {340, 584}, {250, 660}, {160, 584}, {90, 560},
            {54, full ? 430.0 : 480.0}};
        ring.insert(ring.end(), inner.begin(), inner.end());
        pen.smooth(ring);
        pen.ink(look.brows, {.light = 0.25});
    }
    // A full beard brings the moustache with it, whatever the moustache parameter says. Its lowest
    // points are at 592, just above the smile's top at 596.
    if (look.moustache || look.beard == "full") {
        pen.smooth({{250, 572},
                    {296, 560},
                    {320, 584},
                    {296, 592},
                    {250, 584},
                    {204, 592},
                    {180, 584},
                    {204, 560}});
        pen.ink(look.brows, {.light = 0.25});
    }
}

// Expects face units to be in force. The order matters: the ears go under the head, and the beard,
// eyes and brows go over the finished skin.
void head(Canvas& canvas, const ManLook& look) {
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    // The ears' middles are at 250 - 230 = 20 and 480, a little outside the head's edge at about
    // 30 and 470, so the head covers their inner halves and the outer ones stick out.
    drawEars(pen, look.skin, 230, 420, 104);
    manHeadShape(pen);
    pen.ink(look.skin, {.light = 0.3, .dark = 0.16});
    for (int side : {-1, 1}) pen.glow(250 + side * 140, 520, 46, 26, named("cheek"), 0.3);
    // A nose a little larger than the girls'.
    cairo_new_path(cr);
    cairo_move_to(cr, 238, 430);
    cairo_curve_to(cr, 236, 470, 224, 494, 240, 506);
    cairo_curve_to(cr, 250, 512, 262, 510, 270, 500);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pen.strokeUnits(darker(look.skin, 0.7), 6);
    drawSmile(pen, 196, 304, 596, 640, true);
    beard(pen, look);
    eyes(pen, look);
    brows(pen, look.brows);
}

// Short hair: the line it makes over the forehead and down to the ears (right to
// left), and how its top edge goes.
struct HairStyle {
    // Heights are rows with y growing downwards: a larger `sides` gives longer sideburns, a
    // smaller `hairline` a higher forehead. A `top` or `front` word that drawManHair does not test
    // for is drawn as smooth or straight.
    const char* name;
    double crown;       // how high the top stands over the head (face units)
    double hairline;    // the fringe's height on the forehead
    double sides;       // how far down the sides it comes
    const char* top;    // smooth, curls, spikes, quiff
    const char* front;  // straight, parted, swept
};

const HairStyle kStyles[] = {
    {"crew", 34, 196, 380, "smooth", "straight"},  {"side", 44, 190, 400, "smooth", "parted"},
    {"quiff", 40, 206, 380, "quiff", "swept"},     {"curly", 60, 200, 400, "curls", "straight"},
    {"spiky", 40, 200, 370, "spikes", "straight"}, {"waves", 50, 214, 470, "smooth", "swept"},
    {"buzz", 14, 178, 360, "smooth", "straight"},
};

const HairStyle& styleNamed(const std::string& name) {
    for (const HairStyle& s : kStyles)
        if (name == s.name) return s;
    // The list in the message is written by hand, so a style added to kStyles has to be added here
    // too.
    throw DrawError("style=" + name + " is none of crew, side, quiff, curly, spiky, waves, buzz");
}

}  // namespace

// Only builds the path; the caller inks, clips or erases with it. The points go clockwise from the
// crown and mirror each other about x = 250, as 372 and 128 do.
void manHeadShape(Pen& pen) {
    pen.smooth({{250, 46},
                {372, 62},
                {448, 150},
                {474, 300},
                {470, 452},
                {444, 570},
                {384, 654},
                {304, 702},
                {250, 710},
                {196, 702},
                {116, 654},
                {56, 570},
                {30, 452},
                {26, 300},
                {52, 150},
                {128, 62}});
}

// Negative gives the eye on the picture's left; zero counts as the right.
Pt manEye(int side) {
    return kEyes[side < 0 ? 0 : 1];
}

void drawMan(Canvas& canvas) {
    const ManLook look = manLook(canvas.params);
    const Body& b = canvas.body();
    Pen& pen = canvas.pen;
    drawBareBody(pen, b, look.skin);
    const double c = b.centreX;
    // Shorts from below the waist to the middle of his thighs.
    const Rgb shorts = canvas.params.colour("shorts", named("sky"));
    // Halfway between waist and hip: (380 + 450) / 2 = 415. Both garments are measured from this
    // row.
    const double top = (b.waistY + b.hipY) / 2;
    const LegRow hemL = legAt(b, -1, b.slipHemY), hemR = legAt(b, 1, b.slipHemY);
    // One ring for both legs: down the right side, along the right hem, up to a notch 8 below the
    // crotch, then the left leg in mirror image. The few units added at the sides keep the cloth
    // outside the skin's edge.
    pen.smooth({{c - torsoHalfAt(b, top) - 3, top},
                {c, top + 3},
                {c + torsoHalfAt(b, top) + 3, top},
                {c + b.hipHalf + 4, b.hipY + 4},
                {hemR.x + hemR.half + 5, b.slipHemY},
                {c + 6, b.slipHemY + 3},
                {c, b.crotchY + 8},
                {c - 6, b.slipHemY + 3},
                {hemL.x - hemL.half - 5, b.slipHemY},
                {c - b.hipHalf - 4, b.hipY + 4}});
    pen.ink(shorts, {.light = 0.35});
    // A plain vest from the shoulders to his hips.
    const Rgb vest = canvas.params.colour("vest", named("snow"));
    // The right edge only, from neck to hem. The hem lies 8 to 14 below the shorts' top row, so
    // the vest, drawn later, covers the waistband.
    std::vector<Pt> half = {
        {c + 26, b.neckBaseY + 6},       {c + 40, b.shoulderY + 2},
        {c + 44, b.armpitY - 8},         {c + torsoHalfAt(b, b.armpitY + 16) + 3, b.armpitY + 16},
        {c + b.waistHalf + 3, b.waistY}, {c + b.hipHalf + 3, top + 8}};
    std::vector<Pt> ring = {{c, b.neckBaseY + 36}};
    ring.insert(ring.end(), half.begin(), half.end());
    ring.push_back({c, top + 14});
    // Mirrors the right edge about the centre line, with c = 150 turning 176 into 124. It is
    // walked backwards, from hem to neck, so the ring carries on from the middle of the hem.
    for (auto it = half.rbegin(); it != half.rend(); ++it) ring.push_back({2 * c - it->x, it->y});
    pen.smooth(ring);
    pen.ink(vest, {.light = 0.45, .dark = 0.16});

    // The body has to be finished before this switch: what follows is measured in face units.
    canvas.faceSpace();
    head(canvas, look);
}

void drawManHair(Canvas& canvas) {
    const HairStyle& s = styleNamed(canvas.params.text("style", "crew"));
    const Rgb colour = canvas.params.colour("colour");
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    canvas.faceSpace();
    // Over the top: from the right sideburn up over the crown and down to the left one.
    std::vector<Pt> ring;
    const int steps = 24;
    for (int k = 0; k <= steps; ++k) {
        // The angle starts at 0.06 pi, just below level on the right, is -0.5 pi (straight up) at
        // k = 12 and ends at -1.06 pi on the left. For "crew" the top is at 330 - (300 + 34) = -4,
        // which is 50 above the head's own top at 46.
        const double a = M_PI * (0.06 - 1.12 * k / steps);  // right side round to the left
        const double rx = 236 + (s.crown * 0.4), ry = 300 + s.crown;
        double bump = 0;
        // The cosine is 1 on even steps and -1 on odd ones, so the edge swings 16 units out and
        // in. Spikes do the same unevenly: 30 out, 8 in.
        if (std::string(s.top) == "curls") bump = 16 * std::cos(k * M_PI);
        if (std::string(s.top) == "spikes") bump = k % 2 ? 30 : -8;
        ring.push_back({250 + (rx + bump) * std::cos(a), 330 + (ry + bump) * std::sin(a)});
    }
    if (std::string(s.top) == "quiff") {
        // A wave standing up over the forehead.
        ring.insert(ring.begin() + steps / 2 + 3, {{214, -10}, {300, -46}, {372, -6}});
    }
    // Down the left sideburn, then the hairline from left to right.
    ring.push_back({40, s.sides});
    ring.push_back({64, s.sides});
    ring.push_back({70, 300});
    const std::string front = s.front;
    if (front == "parted") {
        // The edge jumps up to 30 above the hairline at x = 180, the notch where the parting
        // begins, and then falls away to the right.
        ring.insert(ring.end(), {{150, s.hairline + 20},
                                 {180, s.hairline - 30},
                                 {260, s.hairline + 12},
                                 {380, s.hairline + 36}});
    } else if (front == "swept") {
        ring.insert(ring.end(),
                    {{140, s.hairline}, {250, s.hairline + 16}, {360, s.hairline + 40}});
    } else {
        ring.insert(ring.end(), {{140, s.hairline}, {250, s.hairline - 8}, {360, s.hairline}});
    }
    ring.push_back({430, 300});
    ring.push_back({436, s.sides});
    ring.push_back({460, s.sides});
    pen.smooth(ring);
    pen.ink(colour, {.light = 0.35});
    // A few strands, and the parting.
    const Rgb line = darker(colour, 0.7);
    // Five strands fan out from the crown: the middle one is straight, the outer ones lean away
    // and start 28 units lower, following the curve of the head. Each stops 14 units above the
    // style's hairline.
    for (int k = -2; k <= 2; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 250 + k * 60, 60 - s.crown * 0.5 + std::abs(k) * 14);
        cairo_curve_to(cr, 250 + k * 70, 110, 250 + k * 74, 150, 250 + k * 80, s.hairline - 14);
        pen.strokeUnits(line, 5, 0.5);
    }
    if (front == "parted") {
        // Starts in the notch of the parted hairline, at row 190 - 30 = 160 for "side", and runs
        // back up to row 30, so the two belong together.
        cairo_move_to(cr, 176, s.hairline - 30);
        cairo_curve_to(cr, 170, 120, 168, 80, 176, 30);
        pen.strokeUnits(line, 6, 0.8);
    }
}

}  // namespace art
