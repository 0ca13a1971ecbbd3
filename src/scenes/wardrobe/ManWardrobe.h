#pragma once
// The male partner's wardrobe `scene_dress_man`: the partner wardrobe dressing one of
// two male models from a plain bench of seven categories, under a starlight. The
// partner number picks the model (modelIDChange): partner 2 is model 1, partner 4
// model 2, any other keeps the model of the visit before. Its look is built from the
// data module (images.dressman) when the module loads; the rules of his wardrobe alone
// are its hooks: some capes bring a front piece, and handstuff items 9, 7 and 13 come
// alive as bobbing animations in place of their pictures.

#include <memory>

#include "core/ModuleNames.h"
#include "scenes/wardrobe/WardrobeLayer.h"

class SpriteLayer;

namespace scene_dress_man {

inline constexpr const char* kModule = module_names::kSceneDressMan;

// Bench positions of his categories.
enum Bench { kTop = 1, kBottom, kCape, kShoes, kHandstuff, kAccessory, kHeadwear };

// Tags of the model's children besides the garments (11 to 17 in bench order).
constexpr int kTagBody = 1111, kTagHair = 33, kTagCapeOn = 34;
// The handstuff animations' tags (items 9, 7 and 13).
constexpr int kTagPartner1 = 5237, kTagPartner2 = 5238, kTagPartner3 = 5239;

// A new look for the device class in force (reads the data module).
std::shared_ptr<const partner_wardrobe::WardrobeLook> makeLook();

// The default outfit table for a model number (1 or 2).
partner_wardrobe::DefaultOutfit configDefaultTable(int model);

// The model number a visit with this partner dresses, given the one before (1 or 2).
int modelIDChange(int partnerId, int previous);

// Fills an empty sprite layer with the male partner in his default outfit: the running
// wardrobe's model and table, else model 1's.
void createManLayer(SpriteLayer* layer);

}  // namespace scene_dress_man
