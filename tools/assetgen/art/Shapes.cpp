/*
 * Builds small shapes as cairo paths from a centre or top point and a size, with y growing
 * downwards. The plain shape functions only append to the path, so a caller can gather several and
 * paint them together. The draw functions at the end also paint, and since painting clears the
 * path, they build and ink one layer at a time, from back to front.
 */
#include "art/Shapes.h"

#include <cmath>

#include "art/Palette.h"

namespace art {

// Runs from the bottom tip up the left side to the notch and back down its mirror image. The
// control points lie outside the curve: the heart is about 0.88 s wide.
void heart(Pen& pen, double cx, double cy, double s) {
    cairo_t* cr = pen.cr();
    const double h = s / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + h * 0.95);
    cairo_curve_to(cr, cx - h * 1.25, cy + h * 0.1, cx - h * 1.1, cy - h * 1.05, cx, cy - h * 0.45);
    cairo_curve_to(cr, cx + h * 1.1, cy - h * 1.05, cx + h * 1.25, cy + h * 0.1, cx, cy + h * 0.95);
    cairo_close_path(cr);
}

void star(Pen& pen, double cx, double cy, double r, int n, double inner) {
    std::vector<Pt> p;
    for (int i = 0; i < 2 * n; ++i) {
        // Corners alternate between outer and inner radius every half step, 36 degrees for five
        // points; -pi/2 is straight up.
        const double a = -M_PI / 2 + i * M_PI / n;
        const double rr = i % 2 ? r * inner : r;
        p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    pen.polygon(p);
}

void petals(Pen& pen, double cx, double cy, double r, int count) {
    for (int i = 0; i < count; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / count;
        // 0.55 + 0.45 makes each petal just reach r. The centre itself stays uncovered, as it is
        // 0.55 r from every petal's middle but a petal's radius is only 0.45 r.
        pen.circle(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45);
    }
}

void drop(Pen& pen, double cx, double top, double w, double h) {
    cairo_t* cr = pen.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + w * 0.2, top + h * 0.3, cx + w * 0.5, top + h * 0.55, cx + w * 0.5,
                   top + h * 0.72);
    // The curve stops short of its control points, so the drop ends at about 0.93 h, not h.
    cairo_curve_to(cr, cx + w * 0.5, top + h * 1.0, cx - w * 0.5, top + h * 1.0, cx - w * 0.5,
                   top + h * 0.72);
    cairo_curve_to(cr, cx - w * 0.5, top + h * 0.55, cx - w * 0.2, top + h * 0.3, cx, top);
    cairo_close_path(cr);
}

void gem(Pen& pen, double cx, double cy, double s) {
    pen.polygon({{cx - s * 0.3, cy - s * 0.42},
                 {cx + s * 0.3, cy - s * 0.42},
                 {cx + s * 0.5, cy - s * 0.15},
                 {cx, cy + s * 0.5},
                 {cx - s * 0.5, cy - s * 0.15}});
}

void bowLoops(Pen& pen, double cx, double cy, double w, double h) {
    cairo_t* cr = pen.cr();
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy);
        // The control points overshoot so that the loops together come out about w wide and h
        // high.
        cairo_curve_to(cr, cx + side * w * 0.2, cy - h * 0.75, cx + side * w * 0.55, cy - h * 0.6,
                       cx + side * w * 0.5, cy);
        cairo_curve_to(cr, cx + side * w * 0.55, cy + h * 0.6, cx + side * w * 0.2, cy + h * 0.75,
                       cx, cy);
        cairo_close_path(cr);
    }
}

void crescent(Pen& pen, double cx, double cy, double r) {
    cairo_t* cr = pen.cr();
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI * 0.35, M_PI * 1.65);
    // Runs backwards through the left side to carve the hollow; cairo_arc would go round the right
    // instead. The inner edge reaches cx - 0.33 r against the outer cx - r, so the moon is 0.67 r
    // thick at its middle.
    cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.05, r * 0.78, M_PI * 1.45, M_PI * 0.55);
    cairo_close_path(cr);
}

void drawBow(Pen& pen, double cx, double cy, double w, const Rgb& c) {
    // Tails, loops, knot.
    cairo_t* cr = pen.cr();
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + side * w * 0.32, cy + w * 0.5);
        cairo_line_to(cr, cx + side * w * 0.16, cy + w * 0.45);
        cairo_line_to(cr, cx + side * w * 0.05, cy + w * 0.1);
        cairo_close_path(cr);
    }
    // The tails are inked first so that the loops cover their upper ends, and the knot goes last
    // to hide where everything meets.
    pen.ink(darker(c, 0.9), {.highlight = false});
    bowLoops(pen, cx, cy, w, w * 0.62);
    pen.ink(c);
    pen.ellipse(cx, cy, w * 0.1, w * 0.12);
    pen.ink(darker(c, 0.92), {.highlight = false, .shade = false});
}

void drawFlower(Pen& pen, double cx, double cy, double r, const Rgb& c, const Rgb& middle) {
    petals(pen, cx, cy, r, 5);
    pen.ink(c, {.shade = false});
    // The middle's 0.3 r covers the gap the petals leave at the centre, which reaches out to about
    // 0.13 r.
    pen.circle(cx, cy, r * 0.3);
    pen.ink(middle, {.shade = false});
}

void drawSparkle(Pen& pen, double cx, double cy, double r, double alpha) {
    cairo_t* cr = pen.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points coincide near the centre, which pulls each side inwards and leaves four
    // thin points.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    pen.flat({1, 1, 1}, alpha);
}

}  // namespace art
