// The tools while they work: sponge, scrub, mask brush, shower, steamer, tweezers,
// powder puff and brush, the cucumber slices, the sun oil and the makeup strokes. The
// loops are built round: their events wrap past the end into the start and their
// filters run round twice, so the end flows into the start.
#include "SoundRecipes.h"
#include "SynthInstruments.h"

namespace sounds {

using namespace synth;

namespace {

// A small rising bubble: the pitch climbs as it closes.
Mono bubble(double hz, double tau) {
    return tone(
        tau * 6, [hz, tau](double t) { return hz * (1 + 1.2 * t / (tau * 3)); },
        [tau](double t) { return pluckEnvelope(t, 0.001, tau); });
}

// Back-and-forth strokes: the level of `strokes` even strokes across a loop of n
// samples, each rising and falling (a touch of rest between).
float strokeLevel(size_t i, size_t n, int strokes, double fill) {
    const double u = static_cast<double>(i) / n * strokes;
    const double within = u - std::floor(u);
    return swell(within, fill, 0.35);
}

}  // namespace

Mono squish(Rng& rng) {
    // Soapy bubbles popping in a soft, wet squelch that swells twice a loop.
    const size_t n = samplesFor(2.0);
    Mono noise = noiseTable(n, rng);
    Svf wet;
    wet.set(650, 0.9);
    Mono out = periodicLoop(n, [&](size_t i) {
        const float squeeze = 0.35f + 0.65f * strokeLevel(i, n, 2, 0.8);
        return 0.7f * wet.low(noise[i]) * squeeze;
    });
    scatter(out, 30, 0.25, 0.6, rng,
            [&] { return bubble(rng.range(380, 950), rng.range(0.01, 0.022)); });
    loopRoom(out, 0.3, 0.25);
    return out;
}

Mono scrub(Rng& rng) {
    // A brush going back and forth, four times a second: bristles through a band of noise.
    const size_t n = samplesFor(2.0);
    Mono noise = noiseTable(n, rng);
    Svf forth, back, bristle;
    forth.set(3000, 0.9);
    back.set(2300, 0.9);
    bristle.set(5500, 0.7);
    Mono grains = noiseTable(n, rng);
    Svf soft;  // a soft brush: nothing sharp above 6 kHz
    soft.set(6000, 0.7);
    return periodicLoop(n, [&](size_t i) {
        const double u = static_cast<double>(i) / n * 8;
        const bool forward = static_cast<int>(u) % 2 == 0;
        const float level = strokeLevel(i, n, 8, 0.92);
        const float body = forward ? forth.band(noise[i]) : back.band(noise[i]);
        // Sparse ticks of single bristles.
        const float tick = std::fabs(grains[i]) > 0.995f ? grains[i] * 3.0f : 0.0f;
        return soft.low(level * (body + 0.3f * bristle.high(tick)));
    });
}

Mono maskBrush(Rng& rng) {
    // A wide soft brush laying on a creamy mask: slow, smooth strokes.
    const size_t n = samplesFor(2.4);
    Mono noise = noiseTable(n, rng);
    Svf body;
    body.set(1300, 0.7);
    OnePole cream;
    cream.setLowpass(450);
    return periodicLoop(n, [&](size_t i) {
        const float level = strokeLevel(i, n, 4, 0.95);
        return level * (body.band(noise[i]) + 0.6f * cream.lowpass(noise[i]));
    });
}

Mono water(Rng& rng) {
    // A shower: a steady hiss of falling water and many drops pattering on the skin.
    const size_t n = samplesFor(3.0);
    Mono noise = noiseTable(n, rng);
    Mono pink = pinkTable(n, rng);
    Svf hiss, splash;
    hiss.set(3200, 0.5);
    splash.set(450, 0.7);
    Mono out = periodicLoop(n, [&](size_t i) {
        const double t = static_cast<double>(i) / n;
        const float breathe = static_cast<float>(0.85 + 0.15 * std::sin(2 * kPi * 2 * t));
        return breathe * (0.5f * hiss.band(noise[i]) + 0.9f * splash.low(pink[i]));
    });
    scatter(out, 170, 0.05, 0.3, rng, [&] {
        const double hz = rng.range(1400, 4200), tau = rng.range(0.004, 0.012);
        return tone(
            tau * 6, [hz](double t) { return hz * (1 + 0.3 * t / 0.02); },
            [tau](double t) { return pluckEnvelope(t, 0.0005, tau); });
    });
    loopRoom(out, 0.4, 0.2);
    return out;
}

Mono steam(Rng& rng) {
    // The steamer's soft hiss, breathing slowly, over a little bubbling of its water.
    const size_t n = samplesFor(3.0);
    Mono noise = noiseTable(n, rng);
    Svf hiss, air;
    hiss.set(5000, 0.6);
    air.set(2000, 0.5);
    Mono out = periodicLoop(n, [&](size_t i) {
        const double t = static_cast<double>(i) / n;
        const float breathe = static_cast<float>(0.75 + 0.25 * std::sin(2 * kPi * t));
        return breathe * (hiss.band(noise[i]) + 0.35f * air.band(noise[i]));
    });
    scatter(out, 12, 0.15, 0.15, rng,
            [&] { return bubble(rng.range(180, 360), rng.range(0.02, 0.04)); });
    return out;
}

Mono tweeze(Rng& rng) {
    // The tips meet with a tiny tick, then the hair comes out: pip!
    Mono out = tone(
        0.03, [](double) { return 3800.0; },
        [](double t) { return 0.5 * pluckEnvelope(t, 0.0003, 0.004); });
    Svf hi;
    hi.set(5000, 0.7);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += 0.4f * hi.high(rng.white()) * pluckEnvelope(i / double(kRate), 0.0002, 0.002);
    Mono pip = tone(
        0.16, [](double t) { return 700 + 1000 * std::min(1.0, t / 0.05); },
        [](double t) { return pluckEnvelope(t, 0.002, 0.03); });
    mixInto(out, pip, samplesFor(0.05));
    out.resize(samplesFor(0.28));
    fadeEnds(out, 0, 0.02);
    return out;
}

Mono puff(Rng& rng) {
    // Poof: a puff of air from the powder, settling; one puff a loop.
    const size_t n = samplesFor(0.8);
    Mono noise = noiseTable(n, rng);
    Svf air;
    double phase = 0;
    Mono out = periodicLoop(n, [&](size_t i) {
        const double t = static_cast<double>(i) / kRate;
        if (i % 32 == 0) air.set(400 + 2100 * std::exp(-t / 0.08), 0.7);
        const float env = pluckEnvelope(t, 0.012, 0.09);
        phase += 120.0 / kRate;
        const float thump = 0.25f * sineOfPhase(phase) * pluckEnvelope(t, 0.004, 0.04);
        return env * air.low(noise[i]) + thump;
    });
    loopRoom(out, 0.3, 0.2);
    return out;
}

Mono powderBrush(Rng& rng) {
    // A big fluffy brush sweeping powder on: three airy sweeps a loop.
    const size_t n = samplesFor(2.1);
    Mono noise = noiseTable(n, rng);
    Mono pink = pinkTable(n, rng);
    Svf sweep;
    return periodicLoop(n, [&](size_t i) {
        const double u = static_cast<double>(i) / n * 3;
        const double within = u - std::floor(u);
        if (i % 32 == 0) sweep.set(1300 + 1200 * within, 0.5);
        return strokeLevel(i, n, 3, 0.85) *
               (0.6f * sweep.band(noise[i]) + 0.5f * sweep.band(pink[i]));
    });
}

Mono plop(Rng& rng) {
    // A cool cucumber slice lands: plop, and a little one after.
    auto drop = [&](double from, double to, double tau) {
        Mono d = tone(
            tau * 7, [=](double t) { return to + (from - to) * std::exp(-t / 0.03); },
            [tau](double t) { return pluckEnvelope(t, 0.002, tau); });
        mixInto(d,
                filteredNoise(
                    0.04, rng, [](double) { return 1200.0; }, [](double) { return 1.0; },
                    [](double t) { return 0.4 * pluckEnvelope(t, 0.0005, 0.008); }),
                samplesFor(0.004));
        return d;
    };
    Mono out = drop(480, 170, 0.045);
    mixInto(out, drop(620, 260, 0.025), samplesFor(0.13), 0.35f);
    out.resize(samplesFor(0.36));
    fadeEnds(out, 0, 0.03);
    return out;
}

Mono lotion(Rng& rng) {
    // Pfft goes the bottle, then the oil is smoothed on.
    Mono out = filteredNoise(
        0.14, rng, [](double) { return 2600.0; }, [](double) { return 2.0; },
        [](double t) { return swell(t, 0.14, 0.2); });
    OnePole smooth;
    smooth.setLowpass(900);
    Mono smear(samplesFor(0.45));
    for (size_t i = 0; i < smear.size(); ++i)
        smear[i] = 1.6f * smooth.lowpass(rng.white()) * swell(i / double(kRate), 0.45, 0.4);
    mixInto(out, smear, samplesFor(0.12));
    fadeEnds(out, 0.002, 0.02);
    return out;
}

Mono brushStroke(Rng& rng) {
    // One soft stroke of a makeup brush.
    return filteredNoise(
        0.45, rng, [](double t) { return 1800 + 1800 * t; }, [](double) { return 0.8; },
        [](double t) { return swell(t, 0.45, 0.3); });
}

Mono pencilStroke(Rng& rng) {
    // A pencil line: a fine, scratchy grain.
    Mono out(samplesFor(0.5));
    Svf lead;
    lead.set(4200, 3);
    double grain = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % 180 == 0) grain = rng.range(0.3, 1.0);
        out[i] = static_cast<float>(grain * lead.band(rng.white()) *
                                    swell(i / double(kRate), 0.5, 0.25));
    }
    return out;
}

}  // namespace sounds
