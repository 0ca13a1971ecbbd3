#pragma once
// Delayed calls as actions that can be found again by their tag, so that a later step
// of a scene can cancel one that has not run yet.

#include <functional>

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace navigation {

// A call `seconds` after the action starts, tagged (-1: untagged).
engine::Action* after(double seconds, std::function<void()> fn, int tag = -1);

// Stops every action of the node that has the tag.
void stopTagged(engine::Node* node, int tag);

}  // namespace navigation
