/*
 * Wraps a cairo context in the drawing style of the pictures. The shape methods only add to the
 * current path; ink, flat and the stroke methods then paint that path and use it up. ink builds a
 * finished shape in layers: fill, optional inner drawing, shade, highlight and outline. Outline
 * widths are kept in picture pixels and converted through the current matrix, so they look the
 * same at any scale.
 */
#include "art/Pen.h"

#include <algorithm>
#include <cmath>

namespace art {

double Pen::line(double k) const {
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    // The root of the determinant is the mean scale, which holds under rotation and uneven
    // scaling: 4 across and 1 down count as 2, so a 2 pixel line becomes 1 unit. The floor below
    // avoids dividing by zero.
    const double scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    return k * linePx_ / std::max(scale, 1e-9);
}

void Pen::colour(const Rgb& c, double alpha) const {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
}

void Pen::ellipse(double cx, double cy, double rx, double ry) {
    // A zero scale would put the cairo context into an error state and stop all later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    // Restoring brings back the matrix but leaves the path, so a later stroke has an even width
    // instead of one stretched with the ellipse.
    cairo_restore(cr_);
}

void Pen::ellipseArc(double cx, double cy, double rx, double ry, double a0, double a1) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    // No new sub-path is begun, so a current point would be joined to the arc's start; clear the
    // path first if that is not wanted.
    cairo_arc(cr_, 0, 0, 1, a0, a1);
    cairo_restore(cr_);
}

void Pen::roundedRect(double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 40 by 10 box with r = 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr_);
}

void Pen::smooth(const std::vector<Pt>& p, bool closed) {
    const size_t n = p.size();
    if (n < 2) return;
    auto at = [&](long i) -> const Pt& {
        // A closed curve wraps round its points, even for index -1; an open one repeats its end
        // points.
        if (closed) return p[static_cast<size_t>((i % static_cast<long>(n) + n) % n)];
        return p[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, p[0].x, p[0].y);
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const Pt &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
        // A Catmull-Rom curve written as Bezier pieces: it passes through every point, and each
        // handle is a sixth of the gap between the point's two neighbours. Neighbours 60 apart
        // give a handle of 10.
        cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr_);
}

void Pen::polygon(const std::vector<Pt>& points) {
    if (points.empty()) return;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    cairo_close_path(cr_);
}

void Pen::ink(const Rgb& fill, const Finish& f) {
    ink(fill, f, nullptr);
}

void Pen::ink(const Rgb& fill, const Finish& f, const std::function<void()>& inside) {
    double x0, y0, x1, y1;
    // Measured once for the shade and highlight. An empty path gives no size, and both are then
    // skipped.
    cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
    colour(fill);
    cairo_fill_preserve(cr_);
    if (inside) {
        // The path is not part of cairo's saved state, and both the clip and the inner drawing use
        // it up. This copy brings the shape back for the shading and the outline.
        cairo_path_t* shape = cairo_copy_path(cr_);
        {
            Saved keep(cr_);
            cairo_clip(cr_);
            inside();
            cairo_new_path(cr_);
        }
        cairo_new_path(cr_);
        cairo_append_path(cr_, shape);
        cairo_path_destroy(shape);
    }
    const double w = x1 - x0, h = y1 - y0;
    if ((f.highlight || f.shade) && w > 0 && h > 0) {
        Saved keep(cr_);
        cairo_clip_preserve(cr_);
        if (f.shade) {
            // One soft shade on the side away from the light (the light comes from the
            // top left), growing towards the lower-right edge.
            const Rgb dark = darker(fill, 0.55);
            cairo_pattern_t* g = cairo_pattern_create_linear(x0 + w * 0.25, y0 + h * 0.2, x1, y1);
            // Clear up to halfway along the gradient: on a 100 by 100 shape the shade begins at
            // about (62, 60) and is strongest in the lower right corner.
            cairo_pattern_add_color_stop_rgba(g, 0.5, dark.r, dark.g, dark.b, 0);
            cairo_pattern_add_color_stop_rgba(g, 1.0, dark.r, dark.g, dark.b, f.dark);
            cairo_set_source(cr_, g);
            cairo_paint(cr_);
            cairo_pattern_destroy(g);
        }
        if (f.highlight) {
            // One soft highlight up and to the left of the middle, shaped like the shape.
            const double rx = std::max(w * 0.5, h * 0.22), ry = std::max(h * 0.5, w * 0.22);
            cairo_matrix_t m;
            cairo_matrix_init_scale(&m, 1 / rx, 1 / ry);
            // A pattern matrix maps user space to the pattern, so it is the inverse of the
            // placement: the highlight's centre goes to 0 and its radii to 1.
            cairo_matrix_translate(&m, -(x0 + w * 0.36), -(y0 + h * 0.3));
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, f.light);
            cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 1, 1, f.light * 0.5);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
            cairo_pattern_set_matrix(g, &m);
            cairo_set_source(cr_, g);
            cairo_paint(cr_);
            cairo_pattern_destroy(g);
        }
    }
    if (f.outline) {
        colour(f.line ? *f.line : outlineOf(fill));
        cairo_set_line_width(cr_, line(f.lineK));
        cairo_stroke(cr_);
    } else {
        // Drops the path that the fill preserved, or it would become part of the next shape.
        cairo_new_path(cr_);
    }
}

void Pen::flat(const Rgb& fill, double alpha) {
    colour(fill, alpha);
    cairo_fill(cr_);
}

void Pen::stroke(const Rgb& c, double lineK, double alpha) {
    colour(c, alpha);
    cairo_set_line_width(cr_, line(lineK));
    cairo_stroke(cr_);
}

void Pen::strokeUnits(const Rgb& c, double width, double alpha) {
    colour(c, alpha);
    // The width is in user units and scales with the drawing, unlike the pixel width in stroke.
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Pen::glow(double cx, double cy, double rx, double ry, const Rgb& c, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    Saved keep(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr_, g);
    // Discards any unfinished path, so a glow cannot be placed between building a shape and inking
    // it.
    cairo_new_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
}

}  // namespace art
