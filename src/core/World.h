#pragma once
// One reset for the whole program: every singleton and game global back to what a
// fresh process holds. Every test fixture starts from it, and so does the runner's
// fresh start, so the two can never drift apart.
//
// The engine, the native side and the core are put back by resetWorld itself; each
// part above the core registers the reset of its own state from a static initializer
// (`G::registerWorldReset(G::WorldPart::Layers, [] { ... })`), and resetWorld runs them
// part by part, lowest first. What is configuration rather than state stays: the
// platform profile and design size, and the random source (whoever starts the game
// sets them).

#include <functional>

namespace G {

enum class WorldPart { Data, Layers, Kit, Shell, Scenes };

// Returns true, for use in a static initializer.
bool registerWorldReset(WorldPart part, std::function<void()> reset);

void resetWorld();

}  // namespace G
