// The tuned jingles: a pick's sparkle, the cheers' fanfares, the stage's fanfare and the
// sung voices of the girls, the partners and the narrator.
#include <array>

#include "SoundRecipes.h"
#include "SynthInstruments.h"
#include "SynthVoice.h"

namespace sounds {

using namespace synth;

namespace {

// The major pentatonic, the scale no two notes of which clash.
double pentatonic(int step) {
    static const int steps[] = {0, 2, 4, 7, 9};
    const int octave = step >= 0 ? step / 5 : (step - 4) / 5;
    return 12.0 * octave + steps[step - 5 * octave];
}

// A jingle's end: a little room and a short fade.
Mono ring(Mono out, double seconds, double wet, double room) {
    return finish(std::move(out), seconds, room, wet, std::min(0.25, seconds / 4));
}

struct FanfareNote {
    double step;   // semitones from the tonic
    double beats;  // how long
};

// The cheers' figures: ta-da, a rising arpeggio, da-da-da-daa and ta-ra-ta-taa.
const std::vector<FanfareNote>& figure(int which) {
    static const std::vector<FanfareNote> figures[] = {
        {{-5, 0.5}, {0, 1.6}},
        {{0, 1.0 / 3}, {4, 1.0 / 3}, {7, 1.0 / 3}, {12, 1.6}},
        {{7, 0.25}, {7, 0.25}, {9, 0.25}, {12, 1.6}},
        {{0, 0.5}, {4, 0.25}, {7, 0.25}, {4, 0.5}, {12, 1.6}},
    };
    return figures[which % 4];
}

// A fanfare in brass with a bell an octave above, ending on a full major chord.
Mono fanfare(const std::vector<FanfareNote>& notes, double tonic, double beat, double velocity,
             Rng& rng) {
    Mono out;
    double at = 0;
    for (size_t k = 0; k < notes.size(); ++k) {
        const bool last = k + 1 == notes.size();
        const double length = notes[k].beats * beat * (last ? 1.0 : 0.85);
        const double midi = tonic + notes[k].step;
        mixInto(out, brass(midi, length, velocity), samplesFor(at));
        mixInto(out, glockenspiel(midi + 12, 0.3 * velocity), samplesFor(at));
        if (last) {
            // The chord under the last note, and a sparkle running up over it.
            for (double third : {-8.0, -5.0})
                mixInto(out, brass(midi + third, length, 0.55 * velocity), samplesFor(at));
            for (int s = 0; s < 5; ++s)
                mixInto(out, glockenspiel(midi + 12 + pentatonic(s + 2), 0.16 * velocity),
                        samplesFor(at + 0.12 + 0.05 * s));
            mixInto(out, cymbal(1.2, 0.16 * velocity, rng), samplesFor(at));
        }
        at += notes[k].beats * beat;
    }
    return out;
}

struct SingerFacts {
    double base;  // the MIDI note the jingle centres on
    Singer singer;
    const char* vowels;
    const char* consonants;
};

// One voice per girl and per partner, and the narrator's: pitch, timbre and the sounds
// they like to sing.
SingerFacts singerFor(Who who, int number) {
    static const SingerFacts girls[] = {
        {71, {1.18, 1.2, 0.25, 0.05}, "aia", "ly"},
        {76, {1.14, 1.35, 0.3, 0.06}, "oao", "ml"},
        {67, {1.2, 1.1, 0.2, 0.04}, "iea", "nd"},
        {74, {1.12, 1.3, 0.3, 0.05}, "uai", "yl"},
    };
    static const SingerFacts partners[] = {
        {67, {1.0, 1.3, 0.25, 0.06}, "aoe", "lm"},   // the lady
        {55, {0.86, 1.4, 0.15, 0.05}, "oau", "hd"},  // the man
        {77, {1.25, 1.15, 0.3, 0.05}, "iai", "ly"},  // the child
        {52, {0.84, 1.5, 0.12, 0.06}, "aoa", "dm"},  // the second man
    };
    static const SingerFacts narrator = {69, {1.05, 1.3, 0.22, 0.06}, "aeio", "lmnyd"};
    const int k = ((std::max(1, number) - 1) % 4 + 4) % 4;
    if (who == Who::Girl) return girls[k];
    if (who == Who::Partner) return partners[k];
    return narrator;
}

// A short sing-song line: steps of the pentatonic round the singer's note, short
// syllables and a long last one that ends up (a call) or settles (an answer).
std::vector<Syllable> jingle(const SingerFacts& who, int count, double lift, Rng& rng) {
    const std::string vowels = who.vowels, consonants = who.consonants;
    std::vector<Syllable> line;
    int step = rng.below(3);
    const bool endsUp = rng.uniform() < 0.6;
    for (int k = 0; k < count; ++k) {
        const bool last = k + 1 == count;
        if (k > 0) {
            int move = rng.below(5) - 2;  // -2..2 steps
            if (move == 0) move = rng.uniform() < 0.5 ? 1 : -1;
            step = std::clamp(step + move, -2, 5);
        }
        if (last) step = endsUp ? std::max(step + 1, 3) : (rng.uniform() < 0.5 ? 0 : 2);
        const char consonant = k == 0 ? (rng.uniform() < 0.5 ? 'h' : ' ')
                                      : consonants[rng.below(static_cast<int>(consonants.size()))];
        const char vowel = vowels[(k + rng.below(2)) % vowels.size()];
        const double seconds = last ? 0.42 : rng.range(0.15, 0.2);
        line.push_back({who.base + lift + pentatonic(step), seconds, consonant, vowel,
                        last ? 0.9 : rng.range(0.75, 0.95)});
    }
    return line;
}

}  // namespace

Mono pick(const SoundParams& p, Rng& rng) {
    // A two-note sparkle on the item's own note, with a few tiny twinkles after it.
    const double root = 76 + pentatonic(p.variant) + p.pitch;
    Mono out = glockenspiel(root, 0.8);
    mixInto(out, glockenspiel(root + 7, 0.6), samplesFor(0.07));
    for (int k = 0; k < 5; ++k)
        mixInto(out, glockenspiel(root + 24 + pentatonic(rng.below(5)), 0.12),
                samplesFor(0.06 + rng.range(0.0, 0.25)));
    return ring(std::move(out), 0.7, 0.25, 0.4);
}

Mono cheer(const SoundParams& p, Rng& rng) {
    // Each number its own figure and key, so no two cheers in a row sound alike.
    const int shift = (p.variant * 5) % 7 - 3;
    const double tonic = 67 + shift + p.pitch;
    Mono out = fanfare(figure(p.variant), tonic, 0.36, 0.9, rng);
    double length = 0;
    for (const FanfareNote& n : figure(p.variant)) length += n.beats * 0.36;
    return ring(std::move(out), length + 0.35, 0.3, 0.55);
}

Mono stageFanfare(Rng& rng) {
    // A drum roll, then the big ta-ra-ta-taa with a crash on the chord.
    Mono out = snareRoll(0.8, 0.5, rng);
    Mono horns = fanfare(figure(3), 72, 0.3, 1.0, rng);
    for (double note : {60.0, 64.0, 67.0}) mixInto(horns, pad(note, 1.2, 0.35), samplesFor(0.45));
    mixInto(out, horns, samplesFor(0.8));
    mixInto(out, cymbal(1.6, 0.35, rng), samplesFor(0.8 + 1.5 * 0.3));
    return ring(std::move(out), 2.8, 0.3, 0.6);
}

Mono voice(const SoundParams& p, Rng& rng) {
    const SingerFacts who = singerFor(p.who, p.variant);
    const int count = p.syllables > 0 ? p.syllables : 3;
    // A girl or a partner sings her own tune wherever the game plays her: the line is
    // chosen by who she is, not by the file.
    Rng own = p.who == Who::Narrator
                  ? rng
                  : Rng::forName(std::to_string(static_cast<int>(p.who)) + "/" +
                                 std::to_string(p.variant) + "/" + std::to_string(count));
    std::vector<Syllable> line = jingle(who, count, 0, own);
    Mono out = sing(line, who.singer, rng);
    double length = 0.15;
    for (const Syllable& s : line) length += s.seconds;
    return ring(std::move(out), length + 0.1, 0.18, 0.35);
}

Mono praise(const SoundParams& p, Rng& rng) {
    // The narrator sings it a little higher, and a sparkle rings round the last note.
    const SingerFacts who = singerFor(Who::Narrator, 0);
    const int count = p.syllables > 0 ? p.syllables : 3;
    std::vector<Syllable> line = jingle(who, count, 3, rng);
    line.back().midi = who.base + 3 + pentatonic(rng.uniform() < 0.5 ? 3 : 5);
    Mono out = sing(line, who.singer, rng);
    double at = 0;
    for (size_t k = 0; k + 1 < line.size(); ++k) at += line[k].seconds;
    for (int s = 0; s < 4; ++s)
        mixInto(out, glockenspiel(line.back().midi + 12 + pentatonic(s + 1), 0.07),
                samplesFor(at + 0.1 + 0.05 * s));
    return ring(std::move(out), at + 0.42 + 0.5, 0.2, 0.4);
}

}  // namespace sounds
