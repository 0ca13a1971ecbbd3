#pragma once
// Particle files: a property list with the usual emitter keys. Options: duration (s,
// -1 for endless; default 1), count (max particles), life, speed, size, rate, gravity
// mode (mode=gravity|radial), additive (1 for glowing sparkles).

#include <string>

#include "Manifest.h"

namespace assetgen {

std::string makeParticlePlist(const Resource& r, const Colour& colour,
                              const std::string& textureFileName);

}  // namespace assetgen
