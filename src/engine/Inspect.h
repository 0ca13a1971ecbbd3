#pragma once
// What the runner can print: the game registers the state it wants shown.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Node;

using StateLines = std::vector<std::pair<std::string, std::string>>;
void setStateDumper(std::function<StateLines()> dumper);
StateLines dumpState();

// One line per node, indented by depth: class, tag, z, position, size, scale,
// visibility, opacity and picture.
std::string dumpTree(const Node* root);
// The first visible node with the tag, depth first in draw order.
Node* findVisibleByTag(Node* root, int tag);

// What is alive and running, as (name, count): nodes, textures and their bytes,
// running actions, schedules and touch listeners.
StateLines dumpCounts();

}  // namespace engine
