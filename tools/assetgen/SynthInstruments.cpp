/*
 * Renders single notes and drum hits, each into a new mono buffer that a caller can mix in. Struck
 * instruments add up decaying sines, sustained ones run oscillators through a filter and an
 * envelope, and most of the percussion shapes noise. Oscillators and filters are local to a call,
 * so notes do not affect one another; only the Rng is shared, and the order of calls decides which
 * noise each gets. Sustained notes last longer than `length`, because their release follows it.
 */
#include "SynthInstruments.h"

namespace synth {

namespace {

// The ratio multiplies the note's pitch, and tau is the time in seconds for the partial to fall to
// about 37%.
struct Partial {
    double ratio, amplitude, tau;
};

// Sine partials, each with its own exponential decay, after a short attack; the tail is
// cut where the loudest partial has fallen by some 50 dB.
Mono struck(double midi, double velocity, const std::vector<Partial>& partials, double attack,
            double maxSeconds) {
    const double hz = midiHz(midi);
    double longest = 0;
    for (const Partial& p : partials) longest = std::max(longest, p.tau);
    // After 5.5 time constants the level is exp(-5.5), about 0.004. The cap often wins: a
    // glockenspiel would need 4.95 s but stops at 2.6.
    const double seconds = std::min(maxSeconds, attack + longest * 5.5);
    Mono out(samplesFor(seconds));
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // Partials fade out between 8 and 14 kHz: bright, never shrill.
        const double soft = std::clamp((14000.0 - f) / 6000.0, 0.0, 1.0);
        // Skipping from 14 kHz up also keeps out partials beyond half the sample rate, which would
        // fold back as false low tones. One at 9 kHz keeps 0.83 of its level.
        if (soft <= 0) continue;
        const double w = 2.0 * kPi * f / kRate;
        // A rotating phasor and a running decay factor: two multiplies a sample.
        double c = std::cos(w), s = std::sin(w), re = 1, im = 0;
        // The factor for one sample; after tau seconds of them the level has fallen to 1/e.
        const double fall = std::exp(-1.0 / (p.tau * kRate));
        double level = p.amplitude * velocity * soft;
        // At least one sample, so the ramp never divides by zero and the note starts from 0.
        const size_t attackSamples = std::max<size_t>(1, samplesFor(attack));
        for (size_t i = 0; i < out.size(); ++i) {
            const double ramp = i < attackSamples ? static_cast<double>(i) / attackSamples : 1.0;
            out[i] += static_cast<float>(im * level * ramp);
            // The new real part waits in nre because the next line still needs the old one.
            const double nre = re * c - im * s;
            im = re * s + im * c;
            re = nre;
            // The decay waits for the attack to finish, so each partial reaches its full level
            // first.
            if (i >= attackSamples) level *= fall;
            if ((i & 1023) == 0) {  // keep the phasor on the unit circle
                const double norm = 1.0 / std::sqrt(re * re + im * im);
                re *= norm;
                im *= norm;
            }
        }
    }
    // Needed when maxSeconds cuts a note short: the glockenspiel's main partial is still near 6%
    // at 2.6 s and would click. The quarter limit keeps the fade from swallowing very short
    // sounds.
    fadeEnds(out, 0, std::min(0.05, seconds / 4));
    return out;
}

}  // namespace

// The ratios are not whole numbers, which gives the ring of a metal bar, and the higher partials
// die sooner, so the strike is bright and the tail nearly pure.
Mono glockenspiel(double midi, double velocity) {
    return struck(midi, velocity,
                  {{1, 1, 0.9}, {2.76, 0.45, 0.35}, {5.40, 0.22, 0.16}, {8.93, 0.09, 0.08}}, 0.0015,
                  2.6);
}

// The top partial lasts only some hundredths of a second, a small ping on top of the longer tone.
Mono musicBox(double midi, double velocity) {
    return struck(midi, velocity,
                  {{1, 1, 0.75}, {2.0, 0.12, 0.4}, {3.9, 0.3, 0.14}, {9.6, 0.12, 0.035}}, 0.001,
                  2.2);
}

Mono marimba(double midi, double velocity) {
    // Low bars ring longer: the factor is 1 at middle C and about 1.27 an octave below. The
    // highest partial is left unscaled, so the knock of the mallet is equally short at every
    // pitch.
    const double low = std::pow(261.6 / midiHz(midi), 0.35);
    Mono out =
        struck(midi, velocity, {{1, 1, 0.42 * low}, {3.93, 0.3, 0.09 * low}, {9.2, 0.06, 0.025}},
               0.002, 1.6);
    return out;
}

Mono electricPiano(double midi, double length, double velocity) {
    const double hz = midiHz(midi);
    // Leaves room for the 0.3 s fade that begins when `length` is over.
    const double seconds = length + 0.5;
    Mono out(samplesFor(seconds));
    Osc carrier, body, tine;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The modulation depth falls from 1.65 towards 0.25, so a note starts bright and mellows
        // as it rings.
        const double index = 1.4 * std::exp(-t / 0.3) + 0.25;
        // The tine sits 14 times above the note and fades with a time constant of 20 ms, which
        // leaves just a chime at the strike.
        const double m = body.sine(hz) * index + tine.sine(hz * 14) * 0.5 * std::exp(-t / 0.02);
        // Phase modulation through a slightly bent frequency keeps it cheap.
        const float c = carrier.sine(hz * (1.0 + 0.02 * m));
        const float env = pluckEnvelope(t, 0.002, 1.4) *
                          (t < length ? 1.0f : std::max(0.0f, 1.0f - float((t - length) / 0.3)));
        out[i] = static_cast<float>(velocity * 0.8 * env * c);
    }
    fadeEnds(out, 0, 0.03);
    return out;
}

Mono pluckedString(double midi, double length, double velocity, double brightness, Rng& rng) {
    const double hz = midiHz(midi);
    // Low strings ring longer: 1.8 s at middle C, while two octaves lower the formula gives 3.0
    // and the cap makes it 2.4.
    const double ring = std::min(2.4, 0.6 + 1.2 * std::pow(261.6 / hz, 0.5));
    const double seconds = std::min(ring, length + 0.35);
    Mono out(samplesFor(seconds));
    // The delay holds one period; the two-point average adds half a sample.
    const double delay = kRate / hz - 0.5;
    // The spare samples keep both interpolated reads inside the line. At 440 Hz the delay is 99.73
    // and the size 103.
    const size_t size = static_cast<size_t>(delay) + 4;
    std::vector<float> line(size);
    OnePole colour;
    colour.setLowpass(800 + 7000 * brightness);
    // The pluck is a line full of noise. A lower brightness removes treble before the string
    // starts, so it sounds softer from the first sample.
    for (size_t i = 0; i < size; ++i) line[i] = colour.lowpass(rng.white());
    // hz * ring is the number of periods in the ring, so this loss, taken once a period, adds up
    // to exp(-5.5) by its end.
    const double fall = std::exp(-1.0 / (hz * ring / 5.5));  // per period
    size_t write = 0;
    float last = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The delay is not a whole number of samples, so the read falls between two of them;
        // rounding it would put high notes out of tune. At 440 Hz with write at 0, it wraps to
        // 3.27 and blends entries 3 and 4.
        double readAt = static_cast<double>(write) - delay;
        while (readAt < 0) readAt += size;
        const size_t r0 = static_cast<size_t>(readAt) % size, r1 = (r0 + 1) % size;
        const double frac = readAt - std::floor(readAt);
        const float x = static_cast<float>(line[r0] * (1 - frac) + line[r1] * frac);
        // Averaging with the previous sample takes off treble on each trip, so the string grows
        // duller as it fades.
        const float damped = static_cast<float>((x + last) * 0.5 * fall);
        last = x;
        line[write] = damped;
        write = (write + 1) % size;
        float env = 1;
        // Past `length` the string is damped over 0.3 s, like a finger laid on it.
        if (t > length) env = std::max(0.0f, 1.0f - float((t - length) / 0.3));
        out[i] = static_cast<float>(x * velocity * 1.6 * env);
    }
    fadeEnds(out, 0.001, 0.04);
    return out;
}

Mono flute(double midi, double length, double velocity, Rng& rng) {
    const double hz = midiHz(midi);
    const double release = 0.15;
    Mono out(samplesFor(length + release));
    Osc one, two, three, vib;
    Svf breath;
    breath.set(hz * 2, 4);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Vibrato starts after 0.18 s and reaches its full 0.4% at 0.48 s, so short notes stay
        // steady.
        const double depth = 0.004 * std::clamp((t - 0.18) / 0.3, 0.0, 1.0);
        const double f = hz * (1.0 + depth * vib.sine(5.2));
        const float env = adsr(t, 0.07, 0.1, 0.85, release, length);
        const float chiff = static_cast<float>(std::exp(-t / 0.03));
        // All three sines follow the same bent pitch, so the harmonics stay locked together
        // through the vibrato.
        const float tone = one.sine(f) + 0.22f * two.sine(2 * f) + 0.06f * three.sine(3 * f);
        // The breath starts strong, at 0.43, and settles to 0.08 once the chiff has died away.
        const float air = breath.band(rng.white()) * (0.08f + 0.35f * chiff);
        out[i] = static_cast<float>(velocity * 0.8 * env * (tone + air));
    }
    return out;
}

Mono brass(double midi, double length, double velocity) {
    const double hz = midiHz(midi);
    const double release = 0.12;
    Mono out(samplesFor(length + release));
    // Different starting phases and a detuning of 0.2% each way keep the two saws from moving as
    // one; at 440 Hz they beat about 1.8 times a second.
    Osc a(0.0), b(0.37), vib;
    Svf tone;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double bend = 1.0 + 0.003 * std::clamp((t - 0.25) / 0.2, 0.0, 1.0) * vib.sine(5.5);
        // The bell opens on the attack and settles a little.
        const double open = std::min(1.0, t / 0.04) * (0.65 + 0.35 * std::exp(-t / 0.15));
        // Setting the filter costs a tangent, so it is done every 32 samples, beginning with the
        // first. At 440 Hz the cutoff climbs from 528 Hz to about 2750 in 0.04 s, then settles
        // near 2100.
        if (i % 32 == 0) tone.set(std::min(9000.0, hz * (1.2 + 5.5 * open)), 0.9);
        const float saw = 0.5f * (a.saw(hz * 0.998 * bend) + b.saw(hz * 1.002 * bend));
        out[i] = static_cast<float>(velocity * 0.9 * adsr(t, 0.025, 0.12, 0.8, release, length) *
                                    tone.low(saw));
    }
    return out;
}

Mono pad(double midi, double length, double velocity) {
    const double hz = midiHz(midi);
    const double release = 0.7;
    Mono out(samplesFor(length + release));
    Osc a(0.1), b(0.5), c(0.8);
    Svf tone;
    tone.set(std::min(2400.0, hz * 4), 0.7);
    // Seven cents, a factor of about 1.004: one saw is that much flat and one that much sharp,
    // which gives a slow shimmer around the true pitch.
    const double d = std::exp2(7.0 / 1200.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float saw = (a.saw(hz / d) + b.saw(hz) + c.saw(hz * d)) / 3.0f;
        out[i] = static_cast<float>(velocity * 0.7 * adsr(t, 0.35, 0.4, 0.8, release, length) *
                                    tone.low(saw));
    }
    return out;
}

Mono softBass(double midi, double length, double velocity) {
    const double hz = midiHz(midi);
    const double release = 0.08;
    Mono out(samplesFor(length + release));
    Osc s, tri, second;
    OnePole lp;
    lp.setLowpass(900);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float env = adsr(t, 0.006, 0.25, 0.6, release, length);
        // The triangle and the octave add harmonics that make a low note easier to hear, and the
        // lowpass then rounds them off.
        const float v = s.sine(hz) + 0.3f * tri.triangle(hz) + 0.2f * second.sine(2 * hz);
        out[i] = static_cast<float>(velocity * env * lp.lowpass(v));
    }
    fadeEnds(out, 0, 0.01);
    return out;
}

Mono kick(double velocity) {
    Mono out(samplesFor(0.35));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = 48 + 70 * std::exp(-t / 0.035);
        // The phase is summed step by step because the pitch falls from 118 Hz towards 48;
        // multiplying the current pitch by t would bend the sweep wrongly.
        phase += hz / kRate;
        out[i] = static_cast<float>(velocity * sineOfPhase(phase) * pluckEnvelope(t, 0.002, 0.12));
    }
    fadeEnds(out, 0, 0.02);
    return out;
}

Mono hat(double velocity, Rng& rng) {
    Svf hi;
    hi.set(8000, 0.8);
    Mono out(samplesFor(0.09));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(velocity * 0.7 * hi.high(rng.white()) *
                                    pluckEnvelope(t, 0.0008, 0.018));
    }
    return out;
}

// The 12 ms attack is what makes this a shake; the hat, with 0.8 ms, strikes.
Mono shaker(double velocity, Rng& rng) {
    return filteredNoise(
        0.12, rng, [](double) { return 6000.0; }, [](double) { return 1.2; },
        [velocity](double t) {
            return static_cast<float>(velocity * pluckEnvelope(t, 0.012, 0.03));
        });
}

Mono clap(double velocity, Rng& rng) {
    return filteredNoise(
        0.25, rng, [](double) { return 1300.0; }, [](double) { return 1.1; },
        [velocity](double t) {
            // Three hands a few milliseconds apart, then the room.
            double e = 0;
            // The hands land at 0, 9 and 18 ms, and the envelope is 0 before each. Taking the
            // largest instead of the sum keeps overlapping hands from growing louder.
            for (int k = 0; k < 3; ++k)
                e = std::max(e, (double)pluckEnvelope(t - k * 0.009, 0.0005, 0.004));
            e = std::max(e, 0.5 * pluckEnvelope(t - 0.02, 0.002, 0.05));
            return static_cast<float>(velocity * 1.6 * e);
        });
}

Mono snap(double velocity, Rng& rng) {
    Mono out = filteredNoise(
        0.1, rng, [](double) { return 2300.0; }, [](double) { return 2.5; },
        [velocity](double t) {
            return static_cast<float>(velocity * 1.5 * pluckEnvelope(t, 0.0005, 0.012));
        });
    // A very short 1800 Hz tone under the noise gives the snap a pitch.
    Osc ping;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += static_cast<float>(velocity * 0.25 * ping.sine(1800) *
                                     pluckEnvelope(static_cast<double>(i) / kRate, 0.0005, 0.008));
    return out;
}

// Time constants of 45 ms and less make it a dry knock that is over within a quarter of a second.
Mono woodBlock(double midi, double velocity) {
    return struck(midi, velocity, {{1, 1, 0.045}, {2.71, 0.4, 0.018}, {5.1, 0.12, 0.008}}, 0.0008,
                  0.25);
}

Mono snareRoll(double seconds, double velocity, Rng& rng) {
    Mono out(samplesFor(seconds + 0.1));
    const double rate = 26;
    for (double at = 0; at < seconds; at += 1.0 / rate) {
        // The roll grows from 0.35 to full level, and the random factor keeps the strokes from
        // sounding mechanical. With zero seconds the loop never runs, so the division is not
        // reached.
        const double level = (0.35 + 0.65 * at / seconds) * rng.range(0.8, 1.0);
        Mono hit = filteredNoise(
            0.08, rng, [](double) { return 3200.0; }, [](double) { return 0.8; },
            [&](double t) { return static_cast<float>(level * pluckEnvelope(t, 0.001, 0.025)); });
        // Strokes come every 38 ms and last 80, so they overlap into a continuous roll.
        mixInto(out, hit, samplesFor(at), static_cast<float>(velocity));
    }
    return out;
}

Mono cymbal(double seconds, double velocity, Rng& rng) {
    Mono out(samplesFor(seconds));
    Svf hi;
    hi.set(6500, 0.7);
    Osc m1, m2, m3;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Three squares at unrelated pitches give a clang with no clear note; the highpass then
        // removes most of their fundamentals.
        const float metal = 0.2f * (m1.square(3150) + m2.square(4270) + m3.square(5590));
        out[i] = static_cast<float>(velocity * 0.6 * hi.high(rng.white() * 0.8f + metal) *
                                    pluckEnvelope(t, 0.002, seconds / 3.5));
    }
    // The envelope is still at about 3% when the buffer ends, so the fade closes it.
    fadeEnds(out, 0, 0.05);
    return out;
}

// Noise kept in a table can be read again by index, so a loop that runs its filters round twice
// meets the same samples both times.
Mono noiseTable(size_t n, Rng& rng) {
    Mono out(n);
    for (float& x : out) x = rng.white();
    return out;
}

Mono pinkTable(size_t n, Rng& rng) {
    Mono out(n);
    PinkNoise pink;
    for (float& x : out) x = pink.next(rng);
    return out;
}

}  // namespace synth
