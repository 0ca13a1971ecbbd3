#pragma once
// Paths of a standing figure's body, from its frame's anchors: the limbs as tapered
// tubes, the torso with its neck, and the feet and hands. The girl's body is drawn
// with them, and the garments and hair use them to fit her (a sleeve follows the arm,
// a bodice the torso, hair behind her is cut out where she stands).

#include <vector>

#include "art/Frames.h"

namespace art {

// A tube along a spine of points with a half width at each, rounded at both ends.
void tube(Pen& pen, const std::vector<Pt>& spine, const std::vector<double>& half);

// side: -1 for the picture's left, +1 for its right.
void armPath(Pen& pen, const Body& body, int side, double grow = 0);
void legPath(Pen& pen, const Body& body, int side, double grow = 0);
void footPath(Pen& pen, const Body& body, int side, double grow = 0);
void handPath(Pen& pen, const Body& body, int side);
// The torso from the neck to the top of the legs; grow widens it (a bodice, a slip).
void torsoPath(Pen& pen, const Body& body, double grow = 0);
// The half width of the torso at a row (between the armpits and the crotch).
double torsoHalfAt(const Body& body, double y);

// The points of one arm's spine and its half widths (shoulder, elbow, wrist).
std::vector<Pt> armSpine(const Body& body, int side);

}  // namespace art
