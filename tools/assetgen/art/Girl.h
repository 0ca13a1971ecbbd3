#pragma once
// The girl: her body in a plain slip, her head and face, and the face's parts that the
// game lays over it as pictures of their own (pupils, lashes, brows, closed eyes). The
// head is drawn in face units (the makeup station's face picture) and lands on the
// body through the frame's face transform, so the makeup layer's parts fit both.

#include "art/Canvas.h"

namespace art {

// Who a girl is: skin=, eyes= (the iris colour), brows= (their colour), freckles=1.
struct GirlLook {
    Rgb skin, eyes, brows;
    bool freckles = false;
};
GirlLook girlLook(const Params& params);

// Parts, in face units (call Canvas::faceSpace first).
void headShape(Pen& pen);  // the face's outline, as a path
void drawIris(Pen& pen, double cx, double cy, const Rgb& colour);
void drawHead(Canvas& canvas, const GirlLook& look, bool neck);
// Erases the figure's silhouette (head, neck and, on a body frame, the body) from what
// the current group holds: what is drawn there then lies behind her.
void eraseFigure(Canvas& canvas);

// The drawers.
void drawGirl(Canvas& canvas);        // draw=girl: the body in its slip, with the head
void drawFace(Canvas& canvas);        // draw=face: the makeup station's face picture
void drawClosedEyes(Canvas& canvas);  // draw=closed-eyes
void drawPupils(Canvas& canvas);      // draw=pupils colour=
void drawBrows(Canvas& canvas);       // draw=brows colour=
void drawLashes(Canvas& canvas);      // draw=lashes

}  // namespace art
