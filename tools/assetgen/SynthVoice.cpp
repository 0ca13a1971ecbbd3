#include "SynthVoice.h"

#include <array>

namespace synth {

namespace {

struct Formants {
    std::array<double, 3> hz, width, gain;
};

Formants vowelFormants(char vowel) {
    switch (vowel) {
        case 'e':
            return {{600, 2100, 2800}, {90, 120, 180}, {1.0, 0.6, 0.3}};
        case 'i':
            return {{330, 2700, 3300}, {70, 130, 200}, {1.0, 0.65, 0.35}};
        case 'o':
            return {{520, 920, 2750}, {80, 100, 180}, {1.0, 0.55, 0.15}};
        case 'u':
            return {{380, 950, 2650}, {70, 100, 180}, {1.0, 0.4, 0.1}};
        default:  // 'a'
            return {{850, 1220, 2810}, {100, 120, 180}, {1.0, 0.6, 0.25}};
    }
}

// Where the mouth starts a consonant: the formants it glides from into the vowel.
Formants consonantFormants(char consonant, const Formants& vowel) {
    Formants f = vowel;
    switch (consonant) {
        case 'l':
            f.hz = {360, 1250, 2700};
            break;
        case 'm':
            f.hz = {260, 1000, 2300};
            f.gain = {1.0, 0.1, 0.05};
            break;
        case 'n':
            f.hz = {280, 1700, 2600};
            f.gain = {1.0, 0.15, 0.05};
            break;
        case 'y':
            f.hz = {300, 2600, 3200};
            break;
        case 'd':
            f.hz = {300, 1700, 2700};
            break;
        default:
            break;
    }
    return f;
}

Formants blend(const Formants& a, const Formants& b, double u) {
    Formants f;
    for (int i = 0; i < 3; ++i) {
        f.hz[i] = a.hz[i] + (b.hz[i] - a.hz[i]) * u;
        f.width[i] = a.width[i] + (b.width[i] - a.width[i]) * u;
        f.gain[i] = a.gain[i] + (b.gain[i] - a.gain[i]) * u;
    }
    return f;
}

// The vocal tract's response at `hz`: three resonances over a small floor.
double response(const Formants& f, double hz) {
    double r = 0.015;
    for (int i = 0; i < 3; ++i) {
        const double half = f.width[i] / 2;
        const double d = hz - f.hz[i];
        r += f.gain[i] * half * half / (d * d + half * half);
    }
    return r;
}

constexpr size_t kBlock = 32;
constexpr int kMaxHarmonics = 48;

// How far the voice dips at a syllable's consonant (1: not at all).
double dipOf(char consonant) {
    switch (consonant) {
        case 'd':
            return 0.08;
        case 'h':
            return 0.25;
        case 'm':
        case 'n':
            return 0.4;
        case ' ':
            return 0.85;
        default:
            return 0.5;
    }
}

// The loudness of the whole line at time t: a soft start, a smooth dip at each later
// syllable's consonant, the velocities blended, and a fade into the tail.
struct Loudness {
    std::vector<double> starts, dips, velocities;
    double end = 0, tail = 0;
    double at(double t) const {
        if (t <= 0 || t >= end + tail) return 0;
        double a = std::min(1.0, t / 0.04);
        if (t > end) a *= 1.0 - (t - end) / tail;
        size_t k = 0;
        while (k + 1 < starts.size() && starts[k + 1] <= t) ++k;
        a *= velocities[k];
        for (size_t j = 1; j < starts.size(); ++j) {
            const double d = t - starts[j];
            const double width = d < 0 ? 0.03 : 0.05;
            const double u = std::max(0.0, 1.0 - std::fabs(d) / width);
            a *= 1.0 - (1.0 - dips[j]) * u;
        }
        return a;
    }
};

}  // namespace

Mono sing(const std::vector<Syllable>& syllables, const Singer& singer, Rng& rng) {
    Loudness loudness;
    double total = 0;
    for (const Syllable& s : syllables) {
        loudness.starts.push_back(total);
        loudness.dips.push_back(dipOf(s.consonant));
        loudness.velocities.push_back(s.velocity);
        total += s.seconds;
    }
    loudness.end = total;
    loudness.tail = 0.12;
    Mono out(samplesFor(total + loudness.tail));
    if (syllables.empty()) return out;

    std::array<double, kMaxHarmonics> re{}, im{}, was{};
    re.fill(1);
    Svf air1, air2;
    OnePole soften;
    soften.setLowpass(3500);
    Osc vibrato;
    OnePole drift;
    drift.setLowpass(3.0 / kBlock);  // run once a block: some 3 Hz of wander
    double pitch = syllables.front().midi;
    double amp = 0, air = singer.breath;
    Formants previous = vowelFormants(syllables.front().vowel);

    size_t n = 0;
    for (size_t b = 0; b < out.size(); b += kBlock) {
        const double t = static_cast<double>(b) / kRate;
        while (n + 1 < syllables.size() && loudness.starts[n + 1] <= t) {
            previous = vowelFormants(syllables[n].vowel);
            ++n;
        }
        const Syllable& syl = syllables[n];
        const double sinceStart = t - loudness.starts[n];
        // The pitch glides to the note in some 30 ms; vibrato grows in on long notes.
        pitch +=
            (syl.midi - pitch) * (1.0 - std::exp(-static_cast<double>(kBlock) / (0.03 * kRate)));
        const double depth = singer.vibratoDepth * std::clamp((sinceStart - 0.15) / 0.25, 0.0, 1.0);
        const double wobble = depth * vibrato.sine(5.6 * kBlock);  // once a block
        const double jitter = drift.lowpass(rng.white()) * 0.5;
        const double f0 = midiHz(pitch + wobble + jitter);

        // The mouth moves from the consonant (or the vowel before) to this vowel.
        const Formants vowel = vowelFormants(syl.vowel);
        const Formants from =
            syl.consonant == ' ' ? previous : consonantFormants(syl.consonant, vowel);
        Formants now = blend(from, vowel, std::clamp(sinceStart / 0.07, 0.0, 1.0));
        for (int i = 0; i < 3; ++i) now.hz[i] *= singer.formantScale;

        const double nextAmp = loudness.at(t + static_cast<double>(kBlock) / kRate);
        // An 'h' breathes in over 15 ms and out over the next 60.
        const double later = sinceStart + static_cast<double>(kBlock) / kRate;
        const double nextAir =
            singer.breath + (syl.consonant == 'h' ? 0.2 * swell(later, 0.075, 0.2) : 0.0);

        std::array<double, kMaxHarmonics> gain{}, cosStep{}, sinStep{};
        int harmonics = 0;
        for (int k = 1; k <= kMaxHarmonics; ++k) {
            const double hz = f0 * k;
            if (hz > 9000) break;
            // Rolled off above 7.5 kHz rather than cut, so a harmonic fades as the pitch rises.
            gain[k - 1] = response(now, hz) * std::pow(k, -singer.tilt) *
                          std::clamp((9000 - hz) / 1500, 0.0, 1.0);
            const double w = 2 * kPi * hz / kRate;
            cosStep[k - 1] = std::cos(w);
            sinStep[k - 1] = std::sin(w);
            harmonics = k;
        }
        air1.set(now.hz[0], 3);
        air2.set(now.hz[1], 4);
        // Levels and harmonic weights slide across the block, so nothing steps.
        const size_t blockEnd = std::min(out.size(), b + kBlock);
        const double span = static_cast<double>(blockEnd - b);
        for (size_t i = b; i < blockEnd; ++i) {
            const double u = (i - b + 1) / span;
            double v = 0;
            for (int k = 0; k < harmonics; ++k) {
                const double nre = re[k] * cosStep[k] - im[k] * sinStep[k];
                im[k] = re[k] * sinStep[k] + im[k] * cosStep[k];
                re[k] = nre;
                v += (was[k] + (gain[k] - was[k]) * u) * im[k];
            }
            const float noise = soften.lowpass(rng.white());
            const double airy = air1.band(noise) + 0.7 * air2.band(noise);
            const double a = amp + (nextAmp - amp) * u;
            const double breath = air + (nextAir - air) * u;
            out[i] = static_cast<float>(a * (0.5 * v + breath * airy));
        }
        amp = nextAmp;
        air = nextAir;
        was = gain;
        for (int k = harmonics; k < kMaxHarmonics; ++k) was[k] = 0;
        for (int k = 0; k < harmonics; ++k) {
            const double norm = 1.0 / std::sqrt(re[k] * re[k] + im[k] * im[k]);
            re[k] *= norm;
            im[k] *= norm;
        }
    }
    fadeEnds(out, 0.004, 0.03);
    return out;
}

}  // namespace synth
