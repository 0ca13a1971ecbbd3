#pragma once
// The pieces every wardrobe scene builds the same way (the dressing station and the
// partner wardrobes): the three bars of the root, the carriage's wheel strip and the
// next button's hop, the touch pause of the opening, the reset's question, and a
// sparkle restarted at a point.

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "kit/ResetQuestion.h"

class DressBench;
class Layer;

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace wardrobe_pieces {

// The bench bar, the sidebar bar and the show-bench button, laid out on the root at z 1
// by their bottom-left corners.
struct Bars {
    std::string benchBar, sidebarBar, showBenchButton;
    engine::Vec2 benchBarAt, sidebarBarAt, showBenchButtonAt;
    double showBenchButtonScale = 1;
    double showBenchButtonInterval = 0.5;
    int benchBarTag = 5, sidebarBarTag = 6, showBenchButtonTag = 8;
    int showBenchPriority = 1;
};
void layoutBars(Layer* root, const Bars& bars);

// Moves the wheel bench's container into the category bench's container, shifted by
// offset, at z under tag; the wheel bench itself is dropped. Returns the strip or null.
engine::Node* takeWheelStrip(DressBench* wheelBench, DressBench* categories, engine::Vec2 offset,
                             int z, int tag);
// Turns wheels 1 to count of the strip by turn degrees in seconds.
void turnWheels(engine::Node* strip, int count, double seconds, double turn);
// The next button jumps in place forever, one jump a second, half its height high.
void hopForever(engine::Node* next);

// The reset's yes/cancel question (the kit's, shared with the other stations).
using station_reset::askReset;

// Moves the system to the point and starts it again (nothing when null).
void restartAt(engine::ParticleSystem* system, const engine::Vec2& at);

}  // namespace wardrobe_pieces
