#pragma once
// The recipes of the sound effects, by the kind of sound: clicks and swishes
// (SoundClicks.cpp), tools at work (SoundTools.cpp), the scenes' big moments
// (SoundScenes.cpp) and the tuned jingles (SoundJingles.cpp). Each makes a mono buffer
// at any level; Sounds.cpp sets the role's level afterwards. A looping recipe makes a
// buffer whose end runs on into its start.

#include "SoundTable.h"
#include "Synth.h"

namespace sounds {

// Shared by the recipes.
// The end of a one-shot: cut to `seconds`, a room of `size` (0..1) mixed in at `wet`, and
// a fade over its last `fade` seconds.
synth::Mono finish(synth::Mono out, double seconds, double size, double wet, double fade);
// A loop's room: its echoes ring on past the end into the start.
void loopRoom(synth::Mono& loop, double size, double wet);
// `count` sounds made by `make` dropped round a loop at random places and levels.
template <typename Make>
void scatter(synth::Mono& loop, int count, double low, double high, synth::Rng& rng, Make make) {
    for (int k = 0; k < count; ++k) {
        const synth::Mono one = make();
        synth::mixInto(loop, one, static_cast<size_t>(rng.uniform() * loop.size()),
                       static_cast<float>(rng.range(low, high)), true);
    }
}

// The one place that turns a table line into samples (every recipe but the tunes).
synth::Mono renderEffect(Recipe recipe, const SoundParams& params, synth::Rng& rng);

// Clicks, swishes, the shutter and the light switch.
synth::Mono tap(const SoundParams& p, synth::Rng& rng);
synth::Mono press(synth::Rng& rng);
synth::Mono toggle(synth::Rng& rng);
synth::Mono closeClick(synth::Rng& rng);
synth::Mono swish(const SoundParams& p, synth::Rng& rng);
synth::Mono shutter(synth::Rng& rng);
synth::Mono lightOn(synth::Rng& rng);

// Tools at work.
synth::Mono squish(synth::Rng& rng);
synth::Mono scrub(synth::Rng& rng);
synth::Mono maskBrush(synth::Rng& rng);
synth::Mono water(synth::Rng& rng);
synth::Mono steam(synth::Rng& rng);
synth::Mono tweeze(synth::Rng& rng);
synth::Mono puff(synth::Rng& rng);
synth::Mono powderBrush(synth::Rng& rng);
synth::Mono plop(synth::Rng& rng);
synth::Mono lotion(synth::Rng& rng);
synth::Mono brushStroke(synth::Rng& rng);
synth::Mono pencilStroke(synth::Rng& rng);

// The scenes' moments.
synth::Mono applause(synth::Rng& rng);
synth::Mono fireworks(synth::Rng& rng);
synth::Mono carriage(synth::Rng& rng);

// Tuned jingles.
synth::Mono pick(const SoundParams& p, synth::Rng& rng);
synth::Mono cheer(const SoundParams& p, synth::Rng& rng);
synth::Mono stageFanfare(synth::Rng& rng);
synth::Mono voice(const SoundParams& p, synth::Rng& rng);
synth::Mono praise(const SoundParams& p, synth::Rng& rng);

}  // namespace sounds
