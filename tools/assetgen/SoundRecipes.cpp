/*
 * Sends a recipe to the function that makes it, and holds the two closing steps that recipes
 * share. The table's parameters reach just the recipes that take them, while the random generator
 * is handed to each by reference. One-shots close with finish, which sets their length and fades
 * them out. loopRoom works on its buffer in place and adds no fade, since a fade would be heard as
 * a dip at each turn of the loop.
 */
#include "SoundRecipes.h"

namespace sounds {

synth::Mono finish(synth::Mono out, double seconds, double size, double wet, double fade) {
    // Sized before the room is added, so a short mix gains silence for its echoes to ring in and a
    // long one loses its excess before it can echo.
    out.resize(synth::samplesFor(seconds));
    synth::Reverb room(size, 0.45);
    room.process(out, wet, false);
    // Comes last so that echoes still sounding at the cut are faded too.
    synth::fadeEnds(out, 0.001, fade);
    return out;
}

void loopRoom(synth::Mono& loop, double size, double wet) {
    synth::Reverb room(size, 0.5);
    room.process(loop, wet, true);
}

synth::Mono renderEffect(Recipe recipe, const SoundParams& p, synth::Rng& rng) {
    switch (recipe) {
        case Recipe::Tap:
            return tap(p, rng);
        case Recipe::Press:
            return press(rng);
        case Recipe::Toggle:
            return toggle(rng);
        case Recipe::Close:
            return closeClick(rng);
        case Recipe::Swish:
            return swish(p, rng);
        case Recipe::Pick:
            return pick(p, rng);
        case Recipe::Cheer:
            return cheer(p, rng);
        case Recipe::StageFanfare:
            return stageFanfare(rng);
        case Recipe::Voice:
            return voice(p, rng);
        case Recipe::Praise:
            return praise(p, rng);
        case Recipe::Squish:
            return squish(rng);
        case Recipe::Scrub:
            return scrub(rng);
        case Recipe::MaskBrush:
            return maskBrush(rng);
        case Recipe::Water:
            return water(rng);
        case Recipe::Steam:
            return steam(rng);
        case Recipe::Tweeze:
            return tweeze(rng);
        case Recipe::Puff:
            return puff(rng);
        case Recipe::PowderBrush:
            return powderBrush(rng);
        case Recipe::Plop:
            return plop(rng);
        case Recipe::Lotion:
            return lotion(rng);
        case Recipe::BrushStroke:
            return brushStroke(rng);
        case Recipe::PencilStroke:
            return pencilStroke(rng);
        case Recipe::Shutter:
            return shutter(rng);
        case Recipe::Applause:
            return applause(rng);
        case Recipe::Fireworks:
            return fireworks(rng);
        case Recipe::LightOn:
            return lightOn(rng);
        case Recipe::Carriage:
            return carriage(rng);
        // Tunes are not made here: the caller gets an empty buffer. With no default label, a
        // compiler can warn when a new Recipe has no case.
        case Recipe::Tune:
            break;
    }
    return {};
}

}  // namespace sounds
