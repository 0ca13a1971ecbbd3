#pragma once
// A singing voice without words: a harmonic source shaped by the formants of a vowel,
// gliding from note to note, with a soft consonant at each syllable's start. The girls,
// the partners and the narrator sing their short jingles with it.

#include <vector>

#include "Synth.h"

namespace synth {

struct Syllable {
    double midi;      // the note
    double seconds;   // how long it is sung
    char consonant;   // 'l', 'm', 'n', 'h', 'y', 'd' or ' ' (none)
    char vowel;       // 'a', 'e', 'i', 'o', 'u'
    double velocity;  // 0..1
};

struct Singer {
    double formantScale;  // 1 a woman, above 1 a child, below 1 a man
    double tilt;          // how fast the harmonics fall: 1 bright, 1.6 soft
    double vibratoDepth;  // semitones
    double breath;        // the share of air in the voice
};

Mono sing(const std::vector<Syllable>& syllables, const Singer& singer, Rng& rng);

}  // namespace synth
