#pragma once
// The map's animated art: the two skeletal animations (the map itself and the
// carriage), its particle systems (the fountain and the tap sparkle) and the
// butterflies' wing beat.

#include <string>

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace scene_map {

// Loads an exported animation file's data and makes the animation of that name,
// playing its first movement. Null, with a log line, when it cannot be made.
engine::Node* createPlayingArmature(const std::string& exportFile, const std::string& name);
// Drops an exported animation file's data; animations already made go on working.
void unloadArmatureFile(const std::string& exportFile);

// A particle system of the file; null, with a log line, when it cannot be made.
engine::Node* createParticle(const std::string& file);
void stopParticle(engine::Node* system);
void restartParticle(engine::Node* system);

// The wing beat of a butterfly whose pictures are "<folder>/1.png" and
// "<folder>/2.png": the top-left 78 x 77 of picture 2, then of picture 1, 0.11 s each,
// repeated for ever. Null when the pictures cannot be loaded.
engine::Action* wingBeat(const std::string& folder);

}  // namespace scene_map
