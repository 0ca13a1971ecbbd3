/*
 * Turns the body's measures into outlines for the torso, arms, legs, feet and hands. The path
 * functions only lay a path on the pen, and painting it is left to the caller. Limb points are
 * kept for the left side and mirrored for the right; arms and legs then go through one routine
 * that wraps a spine in a given thickness. Where there is a g, it pushes the outline outwards, and
 * 0 gives the bare measures.
 */
#include "art/Body.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// A negative side keeps the point; otherwise it is reflected about the centre line: with centreX
// 100, x 80 becomes 120.
Pt mirror(const Body& b, Pt p, int side) {
    return side < 0 ? p : Pt{2 * b.centreX - p.x, p.y};
}

// The torso's left outline from the neck's top down to the crotch.
std::vector<Pt> torsoLeft(const Body& b, double g) {
    // g counts in full at the bust, waist and hips but only 0.3 at the neck, and at the crotch it
    // moves the outline down instead of out.
    const double c = b.centreX;
    return {
        {c - b.neckHalf - g * 0.3, b.chinY - 20},
        {c - b.neckHalf - g * 0.3, b.neckBaseY - 8},
        {c - b.neckHalf - 13 - g, b.shoulderY - 1 - g * 0.5},
        {b.shoulderL.x + 3 - g, b.shoulderL.y - 7 - g * 0.7},
        {b.shoulderL.x - 2 - g, b.shoulderL.y + 10},
        {c - b.bustHalf - 4 - g, b.armpitY + 8},
        {c - b.bustHalf - g, b.bustY + 8},
        {c - b.waistHalf - g, b.waistY},
        {c - b.hipHalf - g, b.hipY},
        {c - b.hipHalf + 4 - g, b.crotchY - 10 + g},
        {c - 10, b.crotchY + 4 + g},
    };
}

}  // namespace

// half needs an entry for each spine point. With fewer than two points no path is laid.
void tube(Pen& pen, const std::vector<Pt>& spine, const std::vector<double>& half) {
    const size_t n = spine.size();
    if (n < 2) return;
    std::vector<Pt> left, right;
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its neighbour before to the one after, which shares a
        // bend evenly; an end uses itself in place of the missing neighbour.
        const Pt a = spine[i == 0 ? 0 : i - 1], b = spine[i == n - 1 ? n - 1 : i + 1];
        double dx = b.x - a.x, dy = b.y - a.y;
        // The floor avoids dividing by zero when the neighbours coincide; the edge then falls on
        // the spine.
        const double len = std::max(std::hypot(dx, dy), 1e-9);
        dx /= len;
        dy /= len;
        left.push_back({spine[i].x - dy * half[i], spine[i].y + dx * half[i]});
        right.push_back({spine[i].x + dy * half[i], spine[i].y - dx * half[i]});
    }
    auto dir = [](Pt a, Pt b) {
        const double len = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-9);
        return Pt{(b.x - a.x) / len, (b.y - a.y) / len};
    };
    // Both directions point out of the tube, so each end is rounded by a point 0.8 of its half
    // width beyond it.
    const Pt d0 = dir(spine[1], spine[0]), d1 = dir(spine[n - 2], spine[n - 1]);
    std::vector<Pt> ring;
    ring.push_back({spine[0].x + d0.x * half[0] * 0.8, spine[0].y + d0.y * half[0] * 0.8});
    ring.insert(ring.end(), left.begin(), left.end());
    ring.push_back(
        {spine[n - 1].x + d1.x * half[n - 1] * 0.8, spine[n - 1].y + d1.y * half[n - 1] * 0.8});
    // Backwards, so that the ring runs down one side and up the other without crossing itself.
    ring.insert(ring.end(), right.rbegin(), right.rend());
    pen.smooth(ring);
}

std::vector<Pt> armSpine(const Body& b, int side) {
    return {mirror(b, {b.shoulderL.x + 9, b.shoulderL.y + 4}, side), mirror(b, b.elbowL, side),
            mirror(b, b.wristL, side)};
}

void armPath(Pen& pen, const Body& b, int side, double g) {
    tube(pen, armSpine(b, side), {b.upperArmHalf + g, b.forearmHalf + g, b.wristHalf + g});
}

void legPath(Pen& pen, const Body& b, int side, double g) {
    const double c = b.centreX;
    const Pt top = mirror(b, {c - b.thighHalf - 1, b.hipY + 10}, side);
    // An extra point 95 below the knee, 1.5 wider than the knee, gives the calf its swell.
    const Pt calf = mirror(b, {(b.kneeL.x + b.ankleL.x) / 2 - 1, b.kneeL.y + 95}, side);
    tube(pen, {top, mirror(b, b.kneeL, side), calf, mirror(b, b.ankleL, side)},
         {b.thighHalf + 2 + g, b.kneeHalf + g, b.kneeHalf + 1.5 + g, b.ankleHalf + g});
}

void footPath(Pen& pen, const Body& b, int side, double g) {
    const Pt a = mirror(b, b.ankleL, side);
    const double h = b.footHalf + g, out = side * 3.0;
    pen.smooth({{a.x - b.ankleHalf - g, a.y - 6},
                {a.x + b.ankleHalf + g, a.y - 6},
                {a.x + h * 0.9 + out, a.y + 24},
                {a.x + h + out * 1.5, b.soleY - 12 + g},
                {a.x + out * 1.6, b.soleY + g},
                {a.x - h + out * 1.5, b.soleY - 12 + g},
                {a.x - h * 0.9 + out, a.y + 24}});
}

void handPath(Pen& pen, const Body& b, int side) {
    const Pt h = mirror(b, b.handL, side);
    const double r = b.handRadius;
    // A mitten: the palm and fingers as one drop, the thumb in front.
    pen.smooth({{h.x - r * 0.6, h.y - r * 1.2},
                {h.x + r * 0.6, h.y - r * 1.2},
                {h.x + r * 0.85, h.y + r * 0.1},
                {h.x + r * 0.45, h.y + r * 1.1},
                {h.x - r * 0.35, h.y + r * 1.05},
                {h.x - r * 0.85, h.y + r * 0.15}});
    // Minus side puts the thumb towards the body on both hands.
    pen.ellipse(h.x - side * r * 0.75, h.y - r * 0.2, r * 0.35, r * 0.55);
}

void torsoPath(Pen& pen, const Body& b, double g) {
    std::vector<Pt> left = torsoLeft(b, g), ring = left;
    for (auto it = left.rbegin(); it != left.rend(); ++it)
        ring.push_back({2 * b.centreX - it->x, it->y});
    pen.smooth(ring);
}

double torsoHalfAt(const Body& b, double y) {
    struct Row {
        double y, half;
    };
    // The rows must run from top to bottom, since the search takes the first one at or below y.
    // Heights outside them get the nearest end's width.
    const Row rows[] = {{b.armpitY, b.bustHalf + 4},
                        {b.bustY, b.bustHalf},
                        {b.waistY, b.waistHalf},
                        {b.hipY, b.hipHalf},
                        {b.crotchY, b.hipHalf - 2}};
    if (y <= rows[0].y) return rows[0].half;
    for (size_t i = 1; i < std::size(rows); ++i) {
        if (y <= rows[i].y) {
            const double t = (y - rows[i - 1].y) / (rows[i].y - rows[i - 1].y);
            // Eases in and out, so the width has no corner at a row: a quarter of the way down, s
            // is 0.0625 * 2.5, about 0.16.
            const double s = t * t * (3 - 2 * t);
            return rows[i - 1].half + (rows[i].half - rows[i - 1].half) * s;
        }
    }
    return rows[std::size(rows) - 1].half;
}

}  // namespace art
