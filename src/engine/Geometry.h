#pragma once
// Points, sizes, rectangles, colours and 2D affine transforms.
// World coordinates: origin at the bottom-left of the visible area, y up.
// Angles are degrees, positive clockwise.

#include <cmath>
#include <limits>

namespace engine {

struct Vec2 {
    double x = 0, y = 0;
    Vec2() = default;
    Vec2(double px, double py) : x(px), y(py) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double s) const { return {x * s, y * s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    double length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    double width = 0, height = 0;
    Size() = default;
    Size(double w, double h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
};

struct Color3 {
    int r = 255, g = 255, b = 255;
    bool operator==(const Color3& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Color4 {
    int r = 255, g = 255, b = 255, a = 255;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine identity() { return {}; }
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation in degrees (y up).
    static Affine rotate(double degrees) {
        double r = degrees * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs, -sn, sn, cs, 0, 0};
    }
    // this ∘ other: apply other first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::fabs(determinant()) > 1e-12; }
    // The inverse of a singular transform maps every point to infinity, which lies
    // outside every box: a node shrunk to scale 0 is never hit.
    Affine inverse() const {
        double det = determinant();
        if (std::fabs(det) <= 1e-12) {
            double inf = std::numeric_limits<double>::infinity();
            return {0, 0, 0, 0, inf, inf};
        }
        double id = 1.0 / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace engine
