#pragma once
// The background tunes: a loop of some thirty seconds with a melody, chords, a bass and
// a light beat, in the key, pace and style its table line gives. The melody is written
// by rule (chord notes on the strong beats, steps between, phrases that repeat and
// answer), seeded by the file's name. Every note and the reverb wrap round the loop's
// end, so it plays on without a seam.

#include "SoundTable.h"
#include "Synth.h"

namespace sounds {

synth::Stereo renderTune(const SoundParams& params, synth::Rng& rng);

// The loop's length in bars for a tempo and meter: whole phrases of four bars and whole
// turns of the chords, as near thirty seconds as fits between twenty and forty.
int barsFor(int tempo, int meter, int progressionBars);

}  // namespace sounds
