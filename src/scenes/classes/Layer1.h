#pragma once
// `Layer1`, the earlier `Layer`, a variant of the class module "Layer": nothing loads it,
// and selected in the registry it stands in for the live class. It is the live class
// with a few values of its own: the idle callback comes after 5 s instead of 7, the hit
// rectangle is never shifted (no touchHitOffset), it has no name, and the strict
// transparent-pixel test is handed the touch point in world coordinates, unconverted.

#include "layers/LayerClass.h"

namespace Layer1 {

inline constexpr const char* kVariant = "Layer1";
extern const LayerClass kClass;  // named "Layer"

}  // namespace Layer1
