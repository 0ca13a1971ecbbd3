#pragma once
// What a drawer draws on: the pen, the frame the picture belongs to, the picture's
// window onto it (its slot) and the picture's parameters. When a drawer is called the
// user space is the frame's own units, so a drawer draws where the figure is whatever
// part of the frame its picture shows.

#include <cairo.h>

#include <string>

#include "art/Frames.h"
#include "art/Params.h"
#include "art/Pen.h"

namespace art {

struct Canvas {
    Pen& pen;
    const Frame& frame;
    const Params& params;
    Box slot;                      // the picture's window on the frame (frame units)
    bool icon = false;             // drawn small on an icon: a drawer may pose its item for it
    cairo_matrix_t frameMatrix{};  // user space = frame units (set by the renderer)

    cairo_t* cr() const { return pen.cr(); }
    const Body& body() const;  // the frame's body; a DrawError when it has none
    // Multiplies the face transform into the current matrix: user space becomes face
    // units (for the head's parts, which are laid out on the makeup station's face).
    void faceSpace() const;
    // Back to frame units.
    void frameSpace() const { cairo_set_matrix(pen.cr(), &frameMatrix); }
};

using Drawer = void (*)(Canvas&);

}  // namespace art
