#pragma once
// The spa station `scene_spa`, the first of the makeover stations: the chosen girl in
// a bath cap and towel, with a stained, spotty face and messy brows, above a six-page
// bench of spa tools. The next-scene button on the last page leads to the makeup
// station, handing on a makeup layer that an earlier visit left on the carried model.

#include <memory>

namespace engine {
class Scene;
}

namespace scene_spa {

struct SpaStation;

// A new spa scene for girl characterId (1 to 4), not entered yet.
engine::Scene* create(int characterId);

// The station of the spa scene made last, while that scene lives (for tests and the
// runner's inspection).
std::shared_ptr<SpaStation> current();

}  // namespace scene_spa
