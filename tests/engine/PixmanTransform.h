#pragma once
// An affine destination-to-texel transform in pixman's 16.16 fixed point, for the pixel
// tests' own pixman references.

#include <pixman.h>

#include <cmath>

#include "engine/Geometry.h"

// Whether every value of the transform fits pixman's fixed point.
inline bool fitsPixmanFixed(const engine::Affine& m) {
    constexpr double kLimit = 32767.0;
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        if (!(std::fabs(v) < kLimit)) return false;
    return true;
}

inline pixman_transform_t pixmanTransformOf(const engine::Affine& m) {
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(m.a);
    t.matrix[0][1] = pixman_double_to_fixed(m.c);
    t.matrix[0][2] = pixman_double_to_fixed(m.tx);
    t.matrix[1][0] = pixman_double_to_fixed(m.b);
    t.matrix[1][1] = pixman_double_to_fixed(m.d);
    t.matrix[1][2] = pixman_double_to_fixed(m.ty);
    return t;
}
