#pragma once
// The pen every drawer draws with: cairo paths and the one way the game's style paints
// a shape (a flat fill, one soft highlight, one soft shade and an outline a shade darker
// than the fill, its width by the picture's size). See docs/art.md.

#include <cairo.h>

#include <functional>
#include <vector>

#include "art/Colour.h"

namespace art {

struct Pt {
    double x = 0, y = 0;
};

// How a shape is finished. The defaults are the style; leave them unless a part is
// not a shape of its own (a pattern's dots, a strand line, a glow).
struct Finish {
    bool highlight = true;
    bool shade = true;
    bool outline = true;
    double lineK = 1;           // outline width, in picture lines
    double light = 0.42;        // the highlight's strength
    double dark = 0.20;         // the shade's strength
    const Rgb* line = nullptr;  // an outline colour of its own (default: a shade darker)
};

class Pen {
  public:
    // linePx: the picture's outline width in its own pixels.
    Pen(cairo_t* cr, double linePx) : cr_(cr), linePx_(linePx) {}
    cairo_t* cr() const { return cr_; }
    double linePx() const { return linePx_; }
    // A width of k picture lines in the current user space (it follows the transform,
    // so a shape drawn in face units gets the picture's line, not a shrunk one).
    double line(double k = 1) const;

    // Paths: each appends to the current path.
    void ellipse(double cx, double cy, double rx, double ry);
    void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
    // An arc of an ellipse from angle a0 to a1 (radians, clockwise on screen from +x).
    void ellipseArc(double cx, double cy, double rx, double ry, double a0, double a1);
    void roundedRect(double x, double y, double w, double h, double r);
    // A smooth curve through the points (Catmull-Rom), closed or open.
    void smooth(const std::vector<Pt>& points, bool closed = true);
    void polygon(const std::vector<Pt>& points);

    // Painting the current path; each clears it.
    void ink(const Rgb& fill, const Finish& finish = {});
    // The same, with what lies on the shape's surface (a pattern) drawn inside it after
    // the fill and under the finish; `inside` starts with an empty path.
    void ink(const Rgb& fill, const Finish& finish, const std::function<void()>& inside);
    void flat(const Rgb& fill, double alpha = 1);
    void stroke(const Rgb& colour, double lineK = 1, double alpha = 1);
    // A stroke of a width in user units: a feature's own line (a lid, a brow, a
    // strand), which grows and shrinks with what it belongs to.
    void strokeUnits(const Rgb& colour, double width, double alpha = 1);
    // A soft round glow (cheeks, shine): alpha at the centre fading to nothing.
    void glow(double cx, double cy, double rx, double ry, const Rgb& colour, double alpha);

    void colour(const Rgb& c, double alpha = 1) const;

  private:
    cairo_t* cr_;
    double linePx_;
};

// Saves the cairo state for a scope.
class Saved {
  public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    explicit Saved(const Pen& pen) : Saved(pen.cr()) {}
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace art
