#pragma once
// The timed moves of the character choice's windows: the doors swinging open and
// shut, the name plates' pulse and wobble, and the drop that brings the board in.
//
// A door swings by its x scale: opening takes the scale it has to -0.5 times that
// (the picture narrows to nothing and comes back mirrored at half width) while the
// door slides outwards; closing takes it back. The first four serve a door whose
// pivot is its centre, the "2" forms a door whose pivot was moved to its
// bottom-left corner by a snap shut.

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace characters {

// Every door swing takes this long; scale and move run together.
inline constexpr double kDoorSeconds = 0.5;

// A swing that multiplies the door's x scale by `factor` while it slides by `dx`, and
// one back to the door's own scale on both axes; every door move is one of these.
engine::Action* doorSwing(double factor, double dx);
engine::Action* doorSwingHome(double dx);

engine::Action* OpendoorR();
engine::Action* OpendoorL();
engine::Action* ClosedoorR();
engine::Action* ClosedoorL();
engine::Action* Opendoor2R();
engine::Action* Opendoor2L();
engine::Action* Closedoor2R();
engine::Action* Closedoor2L();

// The name plate's wobble, endless: a 0.5 s rest, then 0, -10, +10, -10, 0 degrees
// in 0.4 s.
engine::Action* RotateBrand();
// Starts the plate's endless pulse: scale 1.2, 1.3, 1.2, half a second each.
void JumpBrand(engine::Node* plate);

// The entry drop of a window piece: down by 950 in 2.0 s, then two hops of 30 in
// place over `hopSeconds`.
engine::Action* entryDrop(double hopSeconds);

}  // namespace characters
