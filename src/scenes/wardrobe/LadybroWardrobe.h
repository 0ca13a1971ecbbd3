#pragma once
// The second male partner's wardrobe `scene_dress_ladybro`: the partner wardrobe
// dressing one of two male models from a bench of eight categories, with a grey fade on
// every pick and an idle finger hint. The partner number picks the model
// (modelIDChange: partner 3 is model 1, partner 4 model 2, any other keeps the model of
// the visit before), at create and again at every entry. create's argument is the
// default outfit's visibility flag: 1 shows the glasses and no hat, any other value the
// hat and no glasses; a reset takes the model number as the flag. Its look is built
// from the data module (images.dressman) when the module loads; the rules of his
// wardrobe alone are its hooks: some tops lie under the bottom, and the shoes go behind
// the bottom for bottom 1 and for some shoes.

#include <memory>
#include <optional>

#include "core/ModuleNames.h"
#include "scenes/wardrobe/WardrobeLayer.h"

namespace scene_dress_ladybro {

inline constexpr const char* kModule = module_names::kSceneDressLadybro;

// Bench positions of his categories.
enum Bench { kTop = 1, kBottom, kShoes, kNecklace, kHat, kGlasses, kHand, kAccessory };

// Tags of the model's children besides the garments (11 to 18 in bench order).
constexpr int kTagBody = 1111, kTagHair = 33;
// The z orders the picks give: a top under or over the bottom, shoes behind or before it.
constexpr int kTopUnder = 90, kTopOver = 105, kShoesBehind = 99, kShoesFront = 108;

// A new look for the device class in force (reads the data module).
std::shared_ptr<const partner_wardrobe::WardrobeLook> makeLook();

// The default outfit table for a model number (1 or 2) and a visibility flag.
partner_wardrobe::DefaultOutfit configDefaultTable(int model, std::optional<int> flag);

// The model number a visit with this partner dresses, given the one before (1 or 2).
int modelIDChange(int partnerId, int previous);

}  // namespace scene_dress_ladybro
