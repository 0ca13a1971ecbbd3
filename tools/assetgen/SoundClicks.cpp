// Clicks, presses, swishes, the camera's shutter and the stage light's switch.
#include "SoundRecipes.h"
#include "SynthInstruments.h"

namespace sounds {

using namespace synth;

namespace {

// A soft, bright tock: a sine that drops a little in pitch as it dies, a quieter
// overtone and a breath of click on top.
Mono tock(double hz, double tau, Rng& rng) {
    const double seconds = std::max(0.06, tau * 6);
    Mono out = tone(
        seconds, [hz](double t) { return hz * (1 + 0.12 * std::exp(-t / 0.004)); },
        [tau](double t) { return pluckEnvelope(t, 0.0008, tau); });
    mixInto(out,
            tone(
                seconds, [hz](double) { return hz * 2.4; },
                [tau](double t) { return 0.22 * pluckEnvelope(t, 0.0005, tau * 0.4); }),
            0);
    Svf hi;
    hi.set(4500, 0.7);
    for (size_t i = 0; i < out.size() && i < 300; ++i)
        out[i] += 0.25f * hi.high(rng.white()) * pluckEnvelope(i / double(kRate), 0.0002, 0.0012);
    fadeEnds(out, 0, 0.01);
    return out;
}

// A bubble-like pop gliding from one pitch to another.
Mono pop(double fromHz, double toHz, double glide, double tau) {
    return tone(
        std::max(0.1, tau * 5),
        [=](double t) { return toHz + (fromHz - toHz) * std::exp(-t / glide); },
        [tau](double t) { return pluckEnvelope(t, 0.0015, tau); });
}

// A dry mechanical clack: a band of noise struck once, with a little thump below it.
Mono clack(double centre, double tau, double thumpHz, Rng& rng) {
    Mono out = filteredNoise(
        tau * 6 + 0.01, rng, [centre](double) { return centre; }, [](double) { return 1.4; },
        [tau](double t) { return 1.4 * pluckEnvelope(t, 0.0003, tau); });
    mixInto(out,
            tone(
                tau * 6 + 0.01,
                [thumpHz](double t) { return thumpHz * (1 + 0.4 * std::exp(-t / 0.01)); },
                [tau](double t) { return 0.5 * pluckEnvelope(t, 0.001, tau * 1.3); }),
            0);
    return out;
}

}  // namespace

Mono tap(const SoundParams& p, Rng& rng) {
    return tock(midiHz(86 + p.pitch), 0.016, rng);
}

Mono press(Rng& rng) {
    Mono out = pop(520, 900, 0.012, 0.035);
    mixInto(out, tock(1400, 0.01, rng), 0, 0.35f);
    mixInto(out,
            tone(
                0.08, [](double) { return 2640.0; },
                [](double t) { return 0.12 * pluckEnvelope(t, 0.001, 0.018); }),
            samplesFor(0.012));
    fadeEnds(out, 0, 0.02);
    return out;
}

Mono toggle(Rng& rng) {
    // Tick-tock: a switch flipped, low then high.
    Mono out = tock(1046.5, 0.018, rng);
    mixInto(out, tock(1568, 0.022, rng), samplesFor(0.075));
    fadeEnds(out, 0, 0.02);
    return out;
}

Mono closeClick(Rng& rng) {
    Mono out = pop(950, 480, 0.02, 0.04);
    mixInto(out, tock(700, 0.012, rng), samplesFor(0.05), 0.4f);
    fadeEnds(out, 0, 0.02);
    return out;
}

Mono swish(const SoundParams& p, Rng& rng) {
    // Air pushed past: a band of noise sweeping up (or down), loudest two fifths in.
    const double seconds = p.variant == 1 ? 0.22 : 0.32;
    const double from = p.direction < 0 ? 3600 : 700, to = p.direction < 0 ? 700 : 3600;
    Mono out = filteredNoise(
        seconds, rng, [=](double t) { return from * std::pow(to / from, t / seconds); },
        [=](double t) { return 2.5 + 1.5 * t / seconds; },
        [=](double t) { return swell(t, seconds, 0.4); });
    PinkNoise pink;
    OnePole soft;
    soft.setLowpass(1800);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += 0.12f * soft.lowpass(pink.next(rng)) * swell(i / double(kRate), seconds, 0.45);
    return out;
}

Mono shutter(Rng& rng) {
    // Click-clack: the shutter opens and shuts, then the film winds on.
    Mono out(samplesFor(0.3));
    mixInto(out, clack(1700, 0.014, 230, rng), 0);
    mixInto(out, tock(3200, 0.004, rng), 0, 0.6f);
    mixInto(out, clack(2400, 0.011, 180, rng), samplesFor(0.085), 0.8f);
    Mono whirr = filteredNoise(
        0.13, rng, [](double) { return 1100.0; }, [](double) { return 2.0; },
        [](double t) {
            return 0.12 * swell(t, 0.13, 0.3) * (0.6 + 0.4 * std::sin(2 * kPi * 90 * t));
        });
    mixInto(out, whirr, samplesFor(0.15));
    out.resize(samplesFor(0.3));
    fadeEnds(out, 0, 0.02);
    return out;
}

Mono lightOn(Rng& rng) {
    // Ka-chunk goes the big switch, and the light comes up with a warm shimmer.
    Mono out(samplesFor(1.1));
    mixInto(out, clack(900, 0.012, 150, rng), 0);
    mixInto(out, clack(1500, 0.009, 200, rng), samplesFor(0.035), 0.7f);
    const double chord[] = {72, 76, 79, 83, 84};
    for (int k = 0; k < 5; ++k) {
        Mono bell = glockenspiel(chord[k] + 12, 0.12);
        mixInto(out, bell, samplesFor(0.09 + 0.06 * k));
    }
    for (double note : {60.0, 64.0, 67.0}) {
        Mono warm = pad(note, 0.55, 0.18);
        mixInto(out, warm, samplesFor(0.06));
    }
    return finish(std::move(out), 1.1, 0.5, 0.4, 0.15);
}

}  // namespace sounds
