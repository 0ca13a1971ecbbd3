#pragma once
// The window chooser `scene_characters14`: four windows in a 2 x 2 board, each with a
// girl standing behind its doors. A first tap on a window opens its doors and snaps
// every other window shut; a second tap on the open window chooses that girl, and
// 5.0 s later the loading scene opens the map for her.

namespace engine {
class Scene;
}

namespace characters {
struct ChooserLook;
}

namespace scene_characters14 {

// A new scene whose only child is the root layer, ready to run, in the chooser's own
// look or in another entry's (a chooser variant registers one of these).
engine::Scene* create();
engine::Scene* create(const characters::ChooserLook& look);

}  // namespace scene_characters14
