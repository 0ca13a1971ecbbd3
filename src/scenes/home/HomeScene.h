#pragma once
// The home screen `scene_home`, the game's first scene and the end of every road
// home: an animated background, the title that drops in with a bounce, a Play button
// that grows in spinning and then pulses, the sound toggle and the more-games button.
// Play leads, 2 s after the tap and through a 2.0 s cross-fade, into the loading scene
// that opens the character choice.

namespace engine {
class Scene;
}

namespace scene_home {

// A new scene holding the home screen's root layer.
engine::Scene* create();

}  // namespace scene_home
