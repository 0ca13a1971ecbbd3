#pragma once
// The audio back end of the window player: music and effects through SDL2_mixer.
// Files are found through the engine's search paths.

#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"

namespace player {

// A back end that really plays, or nullptr (and a log line) when no audio device opens.
// With `log` it logs each music and effect the mixer starts and each volume it sets.
std::unique_ptr<engine::AudioBackend> openSdlAudio(bool log = false);

}  // namespace player
