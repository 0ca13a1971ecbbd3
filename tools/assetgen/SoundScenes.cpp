// The scenes' big moments: the audience's applause, the show's fireworks and the
// carriage that brings the wardrobe, horse and all.
#include "SoundRecipes.h"
#include "SynthInstruments.h"
#include "SynthVoice.h"

namespace sounds {

using namespace synth;

Mono applause(Rng& rng) {
    // Many pairs of hands, each at its own pace and pitch, coming in and dying away.
    const double seconds = 2.8;
    Mono out(samplesFor(seconds + 0.1));
    const int hands = 30;
    for (int h = 0; h < hands; ++h) {
        const double centre = rng.range(700, 2300);
        const double rate = rng.range(3.2, 5.2);
        const double tau = rng.range(0.005, 0.011);
        const double stop = rng.range(1.7, 2.6);
        // Late starts and uneven gaps keep the hands from clapping as one: at a rate of 4 the gaps
        // vary from 0.23 to 0.27 s.
        for (double at = rng.range(0.0, 0.35); at < stop;
             at += (1.0 / rate) * rng.range(0.92, 1.08)) {
            // Full level until 0.51 s before this pair stops, then a straight fall towards 0.15;
            // with 0.3 s left the factor is 0.65.
            const double level = rng.range(0.6, 1.0) * std::min(1.0, (stop - at) / 0.6 + 0.15);
            Mono clap = filteredNoise(
                0.05, rng, [centre](double) { return centre; }, [](double) { return 1.3; },
                [=](double t) { return level * pluckEnvelope(t, 0.0006, tau); });
            mixInto(out, clap, samplesFor(at));
        }
    }
    return finish(std::move(out), seconds, 0.55, 0.35, 0.3);
}

Mono fireworks(Rng& rng) {
    // A rocket whistles up, bursts with a soft boom and crackles into sparkles.
    const double seconds = 3.2;
    Mono out(samplesFor(seconds));
    const double rise = 0.9;
    Osc flutter;
    Mono whistle = tone(
        rise,
        [&](double t) {
            // Climbs from 900 Hz to 2520 Hz over the rise, slowly at first (about 1560 Hz
            // halfway), with a 1.5 percent wobble. The oscillator keeps its phase between calls,
            // so it is captured by reference.
            return 900 * (1 + 1.8 * std::pow(t / rise, 1.3)) * (1 + 0.015 * flutter.sine(9));
        },
        [=](double t) { return 0.35 * swell(t, rise, 0.9); });
    mixInto(out, whistle, 0);
    mixInto(out,
            filteredNoise(
                rise, rng, [](double) { return 5000.0; }, [](double) { return 0.7; },
                [=](double t) { return 0.3 * swell(t, rise, 0.85); }),
            0);

    const size_t burst = samplesFor(rise + 0.02);
    // The boom has two layers starting together, 0.02 s after the whistle ends: noise whose filter
    // drops from 1550 Hz towards 250 Hz, and below it a tone sinking from 75 Hz towards 45 Hz.
    mixInto(out,
            filteredNoise(
                1.2, rng, [](double t) { return 250 + 1300 * std::exp(-t / 0.12); },
                [](double) { return 0.6; },
                [](double t) { return 1.6 * pluckEnvelope(t, 0.003, 0.25); }),
            burst);
    mixInto(out,
            tone(
                0.6, [](double t) { return 45 + 30 * std::exp(-t / 0.05); },
                [](double t) { return 0.5 * pluckEnvelope(t, 0.003, 0.15); }),
            burst);

    // The sparkles thin out as they fall.
    for (int k = 0; k < 240; ++k) {
        // A uniform draw turned into an exponential delay, so sparkles crowd just after the burst:
        // a draw of 0.5 gives 0.45 s and lands at 1.43 s. The 0.95 keeps the logarithm away from
        // zero, and the cap puts the latest sparkle at 2.98 s.
        const double at = rise + 0.08 + std::min(2.0, -0.7 * std::log(1.0 - rng.uniform() * 0.95));
        if (at > seconds - 0.1) continue;
        // Measured from the end of the rise: a sparkle 1.2 s later has about 0.37 of the level.
        const double fade = std::exp(-(at - rise) / 1.2);
        if (rng.uniform() < 0.55) {
            const double hz = rng.range(2500, 6500), tau = rng.range(0.008, 0.03);
            mixInto(out,
                    tone(
                        tau * 6, [hz](double) { return hz; },
                        [=](double t) { return 0.25 * fade * pluckEnvelope(t, 0.0005, tau); }),
                    samplesFor(at));
        } else {
            mixInto(out,
                    filteredNoise(
                        0.02, rng, [](double) { return 4500.0; }, [](double) { return 0.8; },
                        [=](double t) { return 0.8 * fade * pluckEnvelope(t, 0.0002, 0.002); }),
                    samplesFor(at));
        }
    }
    return finish(std::move(out), seconds, 0.75, 0.45, 0.3);
}

Mono carriage(Rng& rng) {
    // Clip-clop trots the horse, the wheels rumble, the harness bells jingle, and the
    // horse gives a happy neigh as it stops.
    const double seconds = 3.6;
    Mono out(samplesFor(seconds + 0.5));
    // Eight strides, the last at 2.99 s. The second hoof follows after 0.16 s and the next stride
    // 0.26 s after that, which gives the uneven clip-clop.
    for (double at = 0.05; at < 3.0; at += 0.42) {
        // The horse draws nearer: the first three strides have factors of about 0.49, 0.84 and 1.
        const double come = std::min(1.0, 0.45 + at / 1.2);
        mixInto(out, woodBlock(79, 0.9 * come), samplesFor(at));
        mixInto(out, woodBlock(74, 0.8 * come), samplesFor(at + 0.16));
    }
    Svf rumble;
    rumble.set(170, 0.7);
    for (size_t i = 0; i < samplesFor(3.2); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double bumps = 0.6 + 0.4 * std::fabs(std::sin(kPi * 2.2 * t));
        // Written straight into the buffer, so the 3.2 s of rumble must stay within its length.
        // The filter carries its state from sample to sample and needs them in order.
        out[i] += static_cast<float>(1.2 * rumble.low(rng.white()) * bumps * swell(t, 3.2, 0.6));
    }
    for (int k = 0; k < 30; ++k) {
        const double at = rng.range(0.1, 3.0), hz = rng.range(3000, 4800);
        Osc mod;
        // Modulating the pitch at 1.41 times its own frequency gives overtones that are not whole
        // multiples, hence the metallic ring. Each bell has its own oscillator, so its phase does
        // not depend on the bell before.
        mixInto(out,
                tone(
                    0.12, [&](double) { return hz * (1 + 0.3 * mod.sine(hz * 1.41)); },
                    [](double t) { return 0.06 * pluckEnvelope(t, 0.0005, 0.03); }),
                samplesFor(at));
    }
    // The neigh: a high voice trilling quickly as it falls.
    std::vector<Syllable> neigh;
    for (int k = 0; k < 18; ++k) {
        // Drops half a semitone a syllable while the offset below swings 1.5 either way: 87.5, 84,
        // 86.5, 83 and so on. The 18 syllables last 0.63 s.
        const double fall = 86 - 9.0 * k / 18;
        neigh.push_back(
            {fall + (k % 2 ? -1.5 : 1.5), 0.035, k == 0 ? 'h' : ' ', k < 9 ? 'e' : 'a', 0.8});
    }
    // A copy, so the singing does not advance the caller's generator.
    Rng voiceRng = rng;
    mixInto(out, sing(neigh, {1.0, 1.0, 0.0, 0.25}, voiceRng), samplesFor(2.85), 0.45f);
    // The neigh's syllables run from 2.85 to 3.48 s, so they end before the cut at 3.6 s, the last
    // of them already inside the 0.2 s fade.
    return finish(std::move(out), seconds, 0.4, 0.2, 0.2);
}

}  // namespace sounds
