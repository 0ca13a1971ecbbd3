#pragma once
// The partner girl's wardrobe `scene_dress_woman`: the partner wardrobe dressing one of
// the four partner girls (G::partnerId) from a horse-drawn carriage of eight
// categories. Its look is built from the data module (images.dresswoman) when the
// module loads; the rules of her wardrobe alone are its hooks: the two dresses exclude
// each other, the accessory lies over or under the dresses after the last accessory
// picked, and some capes bring an under-piece.

#include <memory>

#include "core/ModuleNames.h"
#include "scenes/wardrobe/WardrobeLayer.h"

class SpriteLayer;

namespace scene_dress_woman {

inline constexpr const char* kModule = module_names::kSceneDressWoman;

// Bench positions of her categories.
enum Bench {
    kLongDress = 1,
    kShortDress,
    kCape,
    kShoes,
    kHeadwear,
    kNecklace,
    kAccessory,
    kHandItems
};

// Tags of the model's children besides the garments (11 to 18 in bench order).
constexpr int kTagBody = 1111, kTagHair = 33, kTagHairDown = 1313, kTagCapeDown = 1212;
// The accessory's z over and under the dresses.
constexpr int kAccessoryOver = 110, kAccessoryUnder = 106;

// A new look for the device class in force (reads the data module).
std::shared_ptr<const partner_wardrobe::WardrobeLook> makeLook();

// The default outfit table for a partner (1 to 4).
partner_wardrobe::DefaultOutfit configDefaultTable(int partnerId);

// Fills an empty sprite layer with the partner girl in her default outfit: the running
// wardrobe's partner and table, else G::partnerId's.
void createWomanLayer(SpriteLayer* layer);

}  // namespace scene_dress_woman
