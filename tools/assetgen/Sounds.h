#pragma once
// Short silent sounds: a tenth of a second of 8 kHz mono WAV data, written under
// whatever extension the game names (the player's mixer reads files by content).

#include <string>

namespace assetgen {

std::string makeSilentWav(double seconds = 0.1);

}  // namespace assetgen
