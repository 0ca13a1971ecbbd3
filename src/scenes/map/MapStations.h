#pragma once
// The map's seven stations: each a brand (the station's sign) with an invisible touch
// area over it, the station's sound, and the way to the station's scene through the
// loading scene. The per-device values and the brand places are fixed when the map
// module loads, since they read the data module's brand records.

#include <optional>
#include <string>
#include <vector>

#include "core/SceneModule.h"
#include "engine/Geometry.h"

namespace scene_map {

// What a station does with the carried makeup and model layers before it leaves.
enum class CarriedRule { None, Detach, Attach };

// The scene a station leads to.
enum class NextScene { Spa, Makeup, Dress, Show, Partner };

struct Station {
    std::string brandKey;  // the record under images.map.brand
    int brandTag = 0;
    int touchAreaTag = 0;  // the brand's tag + 20
    int brandZ = 12;
    double brandScale = 1;
    engine::Vec2 offset;      // added to the brand record's place on the map
    engine::Vec2 place;       // bottom-left corner of the touch area
    double brandDrop = 0;     // how much lower than its touch area the brand is laid out
    engine::Size areaSize;    // the brand record's width and height
    std::string brandImage;   // the brand record's picture
    std::string sound;        // played when the station is touched
    std::string preloadList;  // the entry of config_preload handed to the loading scene
    CarriedRule rule = CarriedRule::None;
    std::optional<int> stage;  // show stations: the stage number for G::sceneId
    bool crossFade = true;     // the change cross-fades into the loading scene
    NextScene next = NextScene::Spa;
};

// The brands' scale on most stations: 1.0, 0.9, 0.9 (iphone4, iphone5, ipad).
double scaleInMap();

// Computes every station's values for the device class in force from the data
// module's brand records; the map module's load does this once.
void loadStations();

// The stations in layout order: spa, makeup, dress-up, show 1, show 2, show 3, partner.
const std::vector<Station>& stations();

// The scene module and arguments of a station's next scene, from the carried layers
// as they are now (the loading scene asks when it goes on, not at the touch).
std::string nextSceneModule(NextScene next);
shell::SceneArgs nextSceneArgs(NextScene next, std::optional<int> characterId);

}  // namespace scene_map
