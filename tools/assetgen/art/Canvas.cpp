/*
 * Hands a drawer its frame's body and moves the pen into face units.
 */
#include "art/Canvas.h"

namespace art {

const Body& Canvas::body() const {
    if (!frame.body) throw DrawError("frame " + frame.name + " has no body to draw on");
    return *frame.body;
}

void Canvas::faceSpace() const {
    // Translate before scaling, so that dx and dy count in the units before the face scale.
    cairo_translate(pen.cr(), frame.face.dx, frame.face.dy);
    cairo_scale(pen.cr(), frame.face.scale, frame.face.scale);
}

}  // namespace art
