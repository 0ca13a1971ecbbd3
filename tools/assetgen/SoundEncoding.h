#pragma once
// The sound files' bytes: effects as 16-bit PCM WAV (small, exact, and a looped chunk
// repeats sample for sample), tunes as Ogg Vorbis through libvorbis. The mixer reads
// either by its content, whatever the file's extension.

#include <cstdint>
#include <string>

#include "Synth.h"

namespace sounds {

std::string encodeWav(const synth::Mono& samples);
// `quality` is libvorbis's -0.1..1; `serial` names the Ogg stream (the same serial and
// samples give the same bytes).
std::string encodeVorbis(const synth::Stereo& samples, double quality, uint32_t serial);

}  // namespace sounds
