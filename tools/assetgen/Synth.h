#pragma once
// The synthesiser's building blocks: a seeded random source, oscillators, noise,
// filters, envelopes, a reverb and the buffer helpers every recipe shares. Everything
// is plain arithmetic on floats at one sample rate, so the same build makes the same
// samples on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;
struct Stereo {
    Mono left, right;
};

inline size_t samplesFor(double seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kRate));
}
// Equal temperament, A4 = MIDI 69 = 440 Hz.
inline double midiHz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}
inline double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// sin(2 pi phase) from a table, for any phase (only its fraction counts); within 1e-6
// of the library's sine at a small part of its cost.
float sineOfPhase(double phase);

// splitmix64: small, fast and the same everywhere.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    static Rng forName(const std::string& name, uint64_t salt = 0);
    uint64_t next();
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    float white() { return static_cast<float>(uniform() * 2.0 - 1.0); }

  private:
    uint64_t state_;
};

// A phase accumulator with the common waveforms; the saw and square are band-limited
// (polyBLEP) so high notes do not alias into a hiss.
class Osc {
  public:
    explicit Osc(double phase = 0) : phase_(phase) {}
    float sine(double hz);
    float triangle(double hz);
    float saw(double hz);
    float square(double hz, double width = 0.5);

  private:
    void advance(double dt);
    double phase_;
};

// Pink noise (-3 dB an octave), the softer hiss of water and air.
class PinkNoise {
  public:
    float next(Rng& rng);

  private:
    float b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
};

class OnePole {
  public:
    void setLowpass(double hz);
    float lowpass(float x) { return state_ += coef_ * (x - state_); }
    float highpass(float x) { return x - lowpass(x); }

  private:
    float coef_ = 1, state_ = 0;
};

// The state-variable filter (trapezoidal form), stable while its cutoff moves.
class Svf {
  public:
    struct Out {
        float low, band, high;
    };
    void set(double hz, double q);
    Out run(float x);
    float low(float x) { return run(x).low; }
    float band(float x) { return run(x).band; }
    float high(float x) { return run(x).high; }

  private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    double ic1_ = 0, ic2_ = 0;
};

// Envelopes as functions of the time since the note began.
// Attack, then an exponential fall with time constant `tau`.
float pluckEnvelope(double t, double attack, double tau);
// Attack, decay to `sustain`, held until `length`, then released.
float adsr(double t, double attack, double decay, double sustain, double release, double length);
// A smooth bump from 0 to 1 and back over [0, length] (raised cosine), with the peak at
// `peakAt` (0..1 of the length).
float swell(double t, double length, double peakAt = 0.5);

// A small stereo room (parallel combs into allpasses). `wet` mixes it in.
class Reverb {
  public:
    Reverb(double size, double damping);
    // Processes in place; a periodic signal (a loop) is run twice so the tail of its end
    // rings on into its start.
    void process(Stereo& s, double wet, bool periodic);
    void process(Mono& m, double wet, bool periodic);

  private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t at = 0;
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<Allpass> allpasses;
    };
    float step(Channel& c, float x);
    Channel left_, right_;
    float feedback_, damping_;
};

// Buffer helpers.
// Adds `src` × gain into `dst` from sample `at`; past the end it wraps round when `loop`,
// else `dst` grows.
void mixInto(Mono& dst, const Mono& src, size_t at, float gain = 1, bool loop = false);
void mixInto(Stereo& dst, const Mono& src, size_t at, float gain, float pan, bool loop);
double rms(const Mono& m);
double rms(const Stereo& s);
float peak(const Mono& m);
float peak(const Stereo& s);
// Short fades at both ends, so a one-shot starts and stops without a click.
void fadeEnds(Mono& m, double inSeconds, double outSeconds);
// Scales to `targetRms` and rounds off the peaks above `ceiling` (a soft knee), a few
// times over, so the level lands on the target and no sample reaches full scale.
void levelTo(Mono& m, double targetRms, float ceiling);
void levelTo(Stereo& s, double targetRms, float ceiling);

}  // namespace synth
