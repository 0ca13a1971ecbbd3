#pragma once
// `SpriteLayer_111`, the earlier `SpriteLayer`, a variant of the class module
// "SpriteLayer": nothing loads it, and selected in the registry it stands in for the
// live class. It is the live class without cap pictures (setCapSptire, setCapSptire1
// log and do nothing) and without the free drag in a band: a layer with `inside` set
// drags as one without, `Layer`'s moved step runs for it, and it keeps no last touch
// point.

#include "layers/LayerClass.h"

namespace SpriteLayer_111 {

inline constexpr const char* kVariant = "SpriteLayer_111";
extern const LayerClass kClass;  // named "SpriteLayer"

}  // namespace SpriteLayer_111
