#pragma once
// The child partner's wardrobe `scene_dress_child`: the partner wardrobe dressing one of
// four little partners (G::partnerId) on an animated bedroom from a turning bench of
// nine categories. Its look is built from the data module (images.dresschild) when the
// module loads; the rules of this wardrobe alone are its hooks: a top or a bottom takes
// the dress off and a dress takes both off, some tops lie over the bottom, some capes
// hang behind the body and some bring a back piece.

#include <memory>

#include "core/ModuleNames.h"
#include "scenes/wardrobe/WardrobeLayer.h"

class SpriteLayer;

namespace scene_dress_child {

inline constexpr const char* kModule = module_names::kSceneDressChild;

// Bench positions of the categories.
enum Bench { kTop = 1, kBottom, kDress, kCape, kTail, kHeadwear, kNecklace, kGloves, kHandstuff };

// Tags of the model's children besides the garments (11 to 19 in bench order).
constexpr int kTagBody = 1111, kTagHair = 33, kTagCapeDown = 6111;
// The top under and over the bottom; the cape in front of and behind the body.
constexpr int kTopUnder = 102, kTopOver = 104, kCapeFront = 111, kCapeBehind = 9;

// The background animation and its files.
inline constexpr const char* kBackground = "bg_partnerdress";
inline constexpr const char* kBackgroundJson =
    "images/animation/bg_partnerdress/bg_partnerdress.ExportJson";
inline constexpr const char* kBackgroundTexture =
    "images/animation/bg_partnerdress/bg_partnerdress0.png";
inline constexpr const char* kBackgroundSheet =
    "images/animation/bg_partnerdress/bg_partnerdress0.plist";

// A new look for the device class in force (reads the data module).
std::shared_ptr<const partner_wardrobe::WardrobeLook> makeLook();

// The default outfit table for a partner (1 to 4).
partner_wardrobe::DefaultOutfit configDefaultTable(int partnerId);

// Fills an empty sprite layer with the child partner in the default outfit: the running
// wardrobe's partner and table, else G::partnerId's.
void createChildLayer(SpriteLayer* layer);

}  // namespace scene_dress_child
