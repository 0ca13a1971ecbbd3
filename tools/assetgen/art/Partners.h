#pragma once
// The partners who are not the girl: the man (both male wardrobes) and the child (the
// child's wardrobe), each on his own frame (art/PartnerFrames.h). The partner girl is
// the girl's own drawers on the shrunk "woman" frame.
//
// draw=man skin= eyes= brows= beard=none|short|full moustache=0|1 vest= shorts=
//   his body in a plain vest and shorts, his head with a grown man's face: a broad jaw,
//   thick straight brows, eyes without lashes;
// draw=man-hair style=crew|side|quiff|curly|spiky|waves|buzz colour=
//   his short hair over the top of his head;
// draw=child skin= eyes= brows= freckles=1 suit=
//   the child's body in a plain romper, a big round head with big eyes, round cheeks
//   and a little smile; the child's hair is draw=hair on the child's frame.

#include "art/Canvas.h"

namespace art {

// The bare body of a standing figure in its skin: legs, feet, arms, torso and hands.
void drawBareBody(Pen& pen, const Body& body, const Rgb& skin);
// One leg at a row between the top of the thighs and the ankle: the middle of the leg
// and its half width (side -1: the picture's left).
struct LegRow {
    double x, half;
};
LegRow legAt(const Body& body, int side, double y);

// Face parts in face units: both ears, `spread` from the face's middle line, their middle
// at row y; an eye's white with its iris (radius `iris`) a little below its middle.
void drawEars(Pen& pen, const Rgb& skin, double spread, double y, double height);
void drawEye(Pen& pen, Pt centre, double rx, double ry, double iris, double drop, const Rgb& colour,
             const Rgb& rim);
// A small open smile with its tongue, in the box (left, top) to (right, bottom), and a
// band of teeth under the upper lip for a grown-up.
void drawSmile(Pen& pen, double left, double right, double top, double bottom, bool teeth);

// Erases the whole figure (head, body, arms, legs, feet) from what the current group
// holds: a picture the game lays over the figure then reads as hanging behind it.
void eraseSilhouette(Canvas& canvas);

void drawMan(Canvas& canvas);
// draw=figure layers=PATH,PATH,...: a whole dressed figure on a plain picture.
void drawFigure(Canvas& canvas);
void drawManHair(Canvas& canvas);
void drawChild(Canvas& canvas);

// The man's head outline in face units (for what sits on it: hair, hats, glasses).
void manHeadShape(Pen& pen);
// The man's eye centres in face units.
Pt manEye(int side);
// The child's eye centres in face units.
Pt childEye(int side);

}  // namespace art
