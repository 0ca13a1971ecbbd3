#pragma once
// The synthesiser's instruments: each renders one note (or one hit) as a buffer that
// starts at the note's onset and holds its whole ring-out. Pitches are MIDI numbers
// (fractions bend), `length` the time the note is held, `velocity` 0..1.

#include "Synth.h"

namespace synth {

// Struck and plucked: they ring on after `length` by their own decay.
Mono glockenspiel(double midi, double velocity);
Mono musicBox(double midi, double velocity);
Mono marimba(double midi, double velocity);
Mono electricPiano(double midi, double length, double velocity);
// A string: Karplus-Strong, `brightness` 0 (a soft harp) to 1 (a bright guitar).
Mono pluckedString(double midi, double length, double velocity, double brightness, Rng& rng);

// Blown and bowed: they sound for `length` and then fade in `release`.
Mono flute(double midi, double length, double velocity, Rng& rng);
Mono brass(double midi, double length, double velocity);
Mono pad(double midi, double length, double velocity);
Mono softBass(double midi, double length, double velocity);

// The light beat.
Mono kick(double velocity);
Mono hat(double velocity, Rng& rng);
Mono shaker(double velocity, Rng& rng);
Mono clap(double velocity, Rng& rng);
Mono snap(double velocity, Rng& rng);
Mono woodBlock(double midi, double velocity);
Mono snareRoll(double seconds, double velocity, Rng& rng);
Mono cymbal(double seconds, double velocity, Rng& rng);

// Noise through a band-pass whose centre and width follow the given functions of time,
// shaped by `envelope` (all functions of seconds since the start).
template <typename Centre, typename Q, typename Env>
Mono filteredNoise(double seconds, Rng& rng, Centre centre, Q q, Env envelope) {
    Mono out(samplesFor(seconds));
    Svf f;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (i % 32 == 0) f.set(centre(t), q(t));
        out[i] = f.band(rng.white()) * envelope(t);
    }
    return out;
}

// A sine whose frequency and level follow the given functions of time.
template <typename Freq, typename Env>
Mono tone(double seconds, Freq freq, Env envelope) {
    Mono out(samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(sineOfPhase(phase) * envelope(t));
        phase += freq(t) / kRate;
        phase -= std::floor(phase);
    }
    return out;
}

// A loop of n samples made by a stateful step (filters and the like) over an input that
// repeats every n samples: the step runs round twice and the second round is kept, so
// the state at the loop's end is the state its start was made with.
template <typename Step>
Mono periodicLoop(size_t n, Step step) {
    Mono out(n);
    for (size_t i = 0; i < 2 * n; ++i) {
        const float v = step(i % n);
        if (i >= n) out[i - n] = v;
    }
    return out;
}

// n samples of white (or pink) noise, for the loops' repeating input.
Mono noiseTable(size_t n, Rng& rng);
Mono pinkTable(size_t n, Rng& rng);

}  // namespace synth
