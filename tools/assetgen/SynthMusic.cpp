/*
 * Writes a looping background tune from a style, key, tempo and meter, and renders it to stereo.
 * renderTune picks the style's row, fixes the length in bars, gives each bar a chord and writes
 * the whole melody as a list of notes before it renders a sound. Lead, chords, bass and beat are
 * then added to one shared Track, where notes wrap past the end, and the reverb runs last over the
 * finished mix. One Rng serves the motifs, then the lead, then each bar's chords and beat, so an
 * extra draw changes whatever follows it.
 */
#include "SynthMusic.h"

#include "SynthInstruments.h"

namespace sounds {

using namespace synth;

namespace {

// These four enums select the cases of playLead, playChords, playBass and playBeat. Those switches
// have no default, so a value added without a case of its own plays nothing.
enum class Lead { Glockenspiel, Marimba, Flute, ElectricPiano, Brass, MusicBox, FluteAndBell };
enum class Chords { Harp, Offbeat, Pad, PadAndHarp, Stabs, Waltz };
enum class Bass { Roots, RootFifth, Bouncy, Long };
enum class Beat { Gentle, Parade, Shaker, Studio, Stage, Waltz };

struct StyleFacts {
    Style style;
    Lead lead;
    Chords chords;
    Bass bass;
    Beat beat;
    // Must not be empty, since its size is used as a divisor. Degrees 0 to 5 also suit the bass,
    // which takes its fifth as a fixed seven semitones.
    std::vector<int> progression;  // the chords, one a bar, as degrees of the scale (0 = I)
    // Adds a fourth note to every voicing and lets the melody land on the seventh at strong beats,
    // though not on a phrase's last note.
    bool sevenths;
    double reverb;
};

const StyleFacts kStyles[] = {
    // I V vi IV on a glockenspiel over a harp: a storybook.
    {Style::Storybook,
     Lead::Glockenspiel,
     Chords::Harp,
     Bass::Roots,
     Beat::Gentle,
     {0, 4, 5, 3},
     false,
     0.3},
    // I vi IV V, marimba and bouncing keys: a little parade.
    {Style::Parade,
     Lead::Marimba,
     Chords::Offbeat,
     Bass::Bouncy,
     Beat::Parade,
     {0, 5, 3, 4},
     false,
     0.22},
    // Slow sevenths under a flute, a harp and a shaker: a quiet garden.
    {Style::Garden,
     Lead::Flute,
     Chords::PadAndHarp,
     Bass::Long,
     Beat::Shaker,
     {0, 3, 0, 3, 5, 1, 3, 4},
     true,
     0.45},
    // I iii IV V on electric piano over a pad: the makeup studio.
    {Style::Studio,
     Lead::ElectricPiano,
     Chords::Pad,
     Bass::RootFifth,
     Beat::Studio,
     {0, 2, 3, 4},
     true,
     0.3},
    // I vi ii V in bright horns with plucked stabs: the stage.
    {Style::Stage,
     Lead::Brass,
     Chords::Stabs,
     Bass::Bouncy,
     Beat::Stage,
     {0, 5, 1, 4},
     false,
     0.25},
    // A music-box waltz.
    {Style::Waltz,
     Lead::MusicBox,
     Chords::Waltz,
     Bass::Roots,
     Beat::Waltz,
     {0, 3, 0, 4, 0, 3, 4, 0},
     false,
     0.35},
    // vi IV I V, flute with a bell over a harp: a meadow.
    {Style::Meadow,
     Lead::FluteAndBell,
     Chords::Harp,
     Bass::RootFifth,
     Beat::Gentle,
     {5, 3, 0, 4},
     false,
     0.32},
    // IV V iii vi ii V I I on marimba, pad and harp: a sunny day.
    {Style::Sunny,
     Lead::Marimba,
     Chords::PadAndHarp,
     Bass::RootFifth,
     Beat::Gentle,
     {3, 4, 2, 5, 1, 4, 0, 0},
     false,
     0.3},
};

const StyleFacts& factsOf(Style style) {
    for (const StyleFacts& f : kStyles)
        if (f.style == style) return f;
    // A style without a row plays as the first one, Storybook.
    return kStyles[0];
}

const int kMajor[] = {0, 2, 4, 5, 7, 9, 11};

// Degrees run on past the octave both ways: 9 is octave 1 and index 2, so tonic + 16; -1 is octave
// -1 and index 6, so tonic - 1.
double degreeMidi(int degree, double tonic) {
    // Integer division truncates toward zero, so negative degrees are shifted by 6 to round down.
    // Without that, -1 would give octave 0 and a negative index into kMajor.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return tonic + 12.0 * octave + kMajor[degree - 7 * octave];
}

bool inChord(int degree, int root, bool sevenths) {
    // Scale steps above the root with octaves removed. The second modulo folds negative remainders
    // back into 0..6: degree -3 over root 5 gives -8, then -1, then 6, the seventh.
    const int d = ((degree - root) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4 || (sevenths && d == 6);
}

// Times are in beats, so the melody is independent of tempo until playLead turns lengths into
// seconds.
struct Note {
    double beat;   // from the loop's start
    double beats;  // how long
    int degree;    // of the scale, from the lead's tonic
    double velocity;
};

using Rhythm = std::vector<double>;  // note lengths in beats; a bar's worth or less (a rest)

// Lengths are multiples of half a beat, which doubles hold exactly; writePhrase relies on that
// when it compares positions with ==.
const std::vector<Rhythm>& plainRhythms(int meter) {
    static const std::vector<Rhythm> four = {{1, 1, 1, 1}, {1, .5, .5, 1, 1}, {1.5, .5, 1, 1},
                                             {2, 1, 1},    {1, 1, 2},         {.5, .5, 1, 1, 1}};
    static const std::vector<Rhythm> three = {{1, 1, 1}, {2, 1}, {1, .5, .5, 1}, {1.5, .5, 1}};
    return meter == 3 ? three : four;
}
const std::vector<Rhythm>& busyRhythms(int meter) {
    static const std::vector<Rhythm> four = {
        {.5, .5, .5, .5, 1, 1}, {.5, .5, 1, .5, .5, 1}, {1, .5, .5, .5, .5, 1}};
    static const std::vector<Rhythm> three = {{.5, .5, 1, 1}, {1, .5, .5, .5, .5}};
    return meter == 3 ? three : four;
}
// The first entry has a second job: renderTune puts it at the end of answering phrases, so they
// close on a three-beat note in either meter. {3} in four and {2} in three leave a beat's rest.
const std::vector<Rhythm>& cadenceRhythms(int meter) {
    static const std::vector<Rhythm> four = {{1, 3}, {2, 2}, {3}};
    static const std::vector<Rhythm> three = {{3}, {1, 2}, {2}};
    return meter == 3 ? three : four;
}

// One phrase of four bars: its rhythms and a seed for its notes.
struct Motif {
    std::vector<Rhythm> bars;
    uint64_t seed;
    int lift;  // degrees up from the middle of the lead's range
};

Motif makeMotif(int meter, bool busy, int lift, Rng& rng) {
    const auto& pool = busy ? busyRhythms(meter) : plainRhythms(meter);
    Motif m;
    const Rhythm first = pool[rng.below(static_cast<int>(pool.size()))];
    // Taken from the plain pool even for a busy motif, so only its first and third bars are busy.
    const Rhythm second =
        plainRhythms(meter)[rng.below(static_cast<int>(plainRhythms(meter).size()))];
    // Statement, answer, the statement again, and the phrase's long note.
    m.bars = {first, second, first,
              cadenceRhythms(meter)[rng.below(static_cast<int>(cadenceRhythms(meter).size()))]};
    m.seed = rng.next();
    m.lift = lift;
    return m;
}

// The notes of a phrase over its four chords: chord notes on the strong beats, steps
// between, an arch up and back, and a last note that rests on the chord (`resolve`: its
// root).
std::vector<Note> writePhrase(const Motif& motif, const std::vector<int>& chords, int meter,
                              double startBeat, bool resolve, bool sevenths, int& previous) {
    // A generator of its own, so a returning motif starts from the same random numbers. Its notes
    // can still differ, because the chords and the previous note do.
    Rng rng(motif.seed);
    std::vector<Note> notes;
    // Thirteen degrees, more than a full octave of seven, so every chord has notes in range and
    // the searches below always find one.
    const int lo = -3 + motif.lift, hi = 9 + motif.lift;
    int count = 0, total = 0;
    for (const Rhythm& r : motif.bars) total += static_cast<int>(r.size());
    for (size_t bar = 0; bar < motif.bars.size(); ++bar) {
        const int chord = chords[bar];
        double pos = 0;
        for (size_t k = 0; k < motif.bars[bar].size(); ++k, ++count) {
            const double beats = motif.bars[bar][k];
            const bool last = count + 1 == total;
            const bool strong = pos == 0 || (meter == 4 && pos == 2);
            // The target line starts at 2 + lift, rises to about 5 + lift halfway through the
            // phrase and comes back. The max keeps a phrase of one note from dividing by zero.
            const double arch =
                2 + motif.lift + 3.0 * std::sin(kPi * count / std::max(1, total - 1));
            int degree = previous;
            if (last) {
                // Takes the nearest fitting note, without chance. From degree 5 over chord 0 with
                // `resolve`, the roots 0 and 7 cost 5 and 2, so 7 wins; on a tie the lower stays,
                // as the search runs upward.
                int best = previous, bestCost = 1000;
                for (int d = lo; d <= hi; ++d) {
                    const int rel = ((d - chord) % 7 + 7) % 7;
                    // An open phrase ends on the chord's third or fifth, so it sounds unfinished
                    // until an answer reaches the root.
                    const bool fits = resolve ? rel == 0 : (rel == 2 || rel == 4);
                    if (!fits) continue;
                    const int cost = std::abs(d - previous);
                    if (cost < bestCost) best = d, bestCost = cost;
                }
                degree = best;
            } else if (strong) {
                // A chord note costs its leap from the last note, half its distance from the arch
                // and up to 1.2 of chance, so chance only decides between notes of similar cost.
                // With previous and arch both 2 over chord 0, degree 2 costs at most 1.2 while 0
                // and 4 cost at least 3.
                double bestCost = 1e9;
                for (int d = lo; d <= hi; ++d) {
                    if (!inChord(d, chord, sevenths)) continue;
                    const double cost =
                        std::abs(d - previous) + 0.5 * std::fabs(d - arch) + rng.range(0, 1.2);
                    if (cost < bestCost) degree = d, bestCost = cost;
                }
            } else {
                // Six in ten step toward the arch, two in ten step away and one in ten skips two
                // degrees toward it. The last tenth repeats the note, since degree already holds
                // previous.
                const double roll = rng.uniform();
                const int toward = arch > previous ? 1 : -1;
                if (roll < 0.6)
                    degree = previous + toward;
                else if (roll < 0.8)
                    degree = previous - toward;
                else if (roll < 0.9)
                    degree = previous + 2 * toward;
                // At the edge of the range a step outward becomes a repeat.
                degree = std::clamp(degree, lo, hi);
            }
            const double velocity = (strong ? 0.9 : 0.75) * rng.range(0.92, 1.0);
            notes.push_back({startBeat + pos, beats, degree, velocity});
            // A reference to the caller's variable, so the next phrase measures its first leap
            // from this note.
            previous = degree;
            pos += beats;
        }
        // Advances by the full meter, not by the sum of the rhythm, so a short bar ends in a rest
        // and later bars stay in place.
        startBeat += meter;
    }
    return notes;
}

// Which motif each phrase plays: A, A answered, B, B answered.
std::vector<int> phrasePlan(int phrases) {
    // The values index the motifs array in renderTune, so they must stay within 0..3. The plans
    // for two to six phrases all end on 1, an answer that resolves before the loop comes round.
    switch (phrases) {
        case 2:
            return {0, 1};
        case 3:
            return {0, 2, 1};
        case 4:
            return {0, 1, 2, 1};
        case 5:
            return {0, 1, 2, 3, 1};
        case 6:
            return {0, 1, 2, 3, 0, 1};
        default: {
            // Other counts cycle through 0, 1, 2, 1; a single phrase gets just the statement.
            std::vector<int> plan;
            for (int k = 0; k < phrases; ++k) plan.push_back(std::vector<int>{0, 1, 2, 1}[k % 4]);
            return plan;
        }
    }
}

// The loop being written: every note lands in it, wrapping past the end.
struct Track {
    Stereo mix;
    double beatSeconds;
    size_t at(double beat) const { return samplesFor(beat * beatSeconds); }
    void add(const Mono& note, double beat, double gain, double pan) {
        mixInto(mix, note, at(beat), static_cast<float>(gain), static_cast<float>(pan), true);
    }
};

// Instruments that take a length get 0.85 to 0.95 of the note's, so it is let go just before the
// next one. At 120 beats a minute a one-beat flute note is held for 0.475 s.
void playLead(Track& track, Lead lead, const Note& n, double tonic, Rng& rng) {
    const double midi = degreeMidi(n.degree, tonic);
    const double seconds = n.beats * track.beatSeconds;
    switch (lead) {
        case Lead::Glockenspiel:
            track.add(glockenspiel(midi, n.velocity), n.beat, 0.5, 0.05);
            break;
        case Lead::MusicBox:
            track.add(musicBox(midi, n.velocity), n.beat, 0.55, 0.05);
            break;
        case Lead::Marimba:
            track.add(marimba(midi, n.velocity), n.beat, 0.65, 0.0);
            break;
        case Lead::Flute:
            track.add(flute(midi, seconds * 0.95, n.velocity, rng), n.beat, 0.42, 0.0);
            break;
        case Lead::FluteAndBell:
            track.add(flute(midi, seconds * 0.95, n.velocity, rng), n.beat, 0.36, -0.1);
            track.add(glockenspiel(midi + 12, n.velocity * 0.5), n.beat, 0.3, 0.15);
            break;
        case Lead::ElectricPiano:
            track.add(electricPiano(midi, seconds * 0.9, n.velocity), n.beat, 0.5, 0.0);
            break;
        case Lead::Brass:
            track.add(brass(midi, seconds * 0.85, n.velocity), n.beat, 0.32, 0.0);
            track.add(glockenspiel(midi + 12, n.velocity * 0.25), n.beat, 0.25, 0.2);
            break;
    }
}

// The chord's notes placed close round the middle of the accompaniment.
std::vector<double> voicing(int root, bool sevenths, double tonic) {
    std::vector<double> notes;
    for (int k = 0; k < (sevenths ? 4 : 3); ++k) {
        // Stacks thirds on the root, then shifts each note by octaves into tonic - 5 to tonic + 7,
        // a window wide enough for any pitch. With tonic 60 and root 5, 69, 72 and 76 become 57,
        // 60 and 64.
        double m = degreeMidi(root + 2 * k, tonic);
        while (m > tonic + 7) m -= 12;
        while (m < tonic - 5) m += 12;
        notes.push_back(m);
    }
    // playChords depends on this order: the harp climbs through the notes and takes the first as
    // the lowest.
    std::sort(notes.begin(), notes.end());
    return notes;
}

void playChords(Track& track, Chords chords, const std::vector<double>& notes, double bar,
                int meter, Rng& rng) {
    const double seconds = meter * track.beatSeconds;
    auto harp = [&](double step, double gain) {
        std::vector<double> up = notes;
        up.push_back(notes.front() + 12);
        const int count = static_cast<int>(meter / step);
        for (int k = 0; k < count; ++k) {
            // Runs up and back without striking either end twice. A triad plus its octave is four
            // notes, so the cycle is six plucks: 0 1 2 3 2 1.
            const int i = k % (2 * static_cast<int>(up.size()) - 2);
            const int idx =
                i < static_cast<int>(up.size()) ? i : 2 * static_cast<int>(up.size()) - 2 - i;
            // Each string is held for two steps, so it overlaps the next pluck.
            track.add(pluckedString(up[idx], step * 2 * track.beatSeconds, 0.7, 0.35, rng),
                      bar + k * step, gain, k % 2 ? 0.3 : -0.3);
        }
    };
    switch (chords) {
        case Chords::Harp:
            harp(0.5, 0.28);
            break;
        case Chords::PadAndHarp:
            for (double n : notes)
                track.add(pad(n, seconds * 0.95, 0.5), bar, 0.16, n > notes[0] ? 0.3 : -0.3);
            harp(1.0, 0.24);
            break;
        case Chords::Pad:
            for (double n : notes)
                track.add(pad(n, seconds * 0.95, 0.5), bar, 0.2, n > notes[0] ? 0.3 : -0.3);
            break;
        case Chords::Offbeat:
            for (int b = 0; b < meter; ++b)
                for (double n : notes)
                    track.add(electricPiano(n, 0.3 * track.beatSeconds, 0.55), bar + b + 0.5, 0.16,
                              0.25);
            break;
        case Chords::Stabs:
            for (double at : {1.0, 2.5, 3.0})
                for (double n : notes)
                    track.add(pluckedString(n, 0.25 * track.beatSeconds, 0.6, 0.7, rng), bar + at,
                              0.16, -0.25);
            for (double n : notes) track.add(pad(n, seconds * 0.95, 0.4), bar, 0.1, 0.3);
            break;
        case Chords::Waltz:
            // Starts on the second beat, leaving the first to the bass and the kick.
            for (int b = 1; b < meter; ++b)
                for (double n : notes)
                    track.add(electricPiano(n, 0.7 * track.beatSeconds, 0.5), bar + b, 0.15, 0.2);
            break;
    }
}

void playBass(Track& track, Bass bass, int root, double tonic, double bar, int meter) {
    // Two octaves below the chord, then raised until it is at least MIDI 36. With a chord tonic of
    // 55, root 0 gives 31 and ends at 43.
    double low = degreeMidi(root, tonic) - 24;
    while (low < 36) low += 12;
    // Seven semitones stay within the major scale over degrees 0 to 5, but not over degree 6.
    const double fifth = low + 7;
    const double beat = track.beatSeconds;
    switch (bass) {
        case Bass::Roots:
            track.add(softBass(low, (meter == 4 ? 1.8 : 0.9) * beat, 0.8), bar, 0.5, 0);
            if (meter == 4) track.add(softBass(low, 1.8 * beat, 0.7), bar + 2, 0.5, 0);
            break;
        case Bass::RootFifth:
            track.add(softBass(low, 1.8 * beat, 0.8), bar, 0.5, 0);
            if (meter == 4)
                track.add(softBass(fifth, 1.8 * beat, 0.7), bar + 2, 0.5, 0);
            else
                track.add(softBass(fifth, 0.9 * beat, 0.6), bar + 2, 0.5, 0);
            break;
        case Bass::Bouncy: {
            // One note a beat; in three the last entry is not reached, leaving root, octave,
            // fifth.
            const double line[] = {low, low + 12, fifth, low + 12};
            for (int b = 0; b < meter; ++b)
                track.add(softBass(line[b % 4], 0.45 * beat, b ? 0.65 : 0.8), bar + b, 0.5, 0);
            break;
        }
        case Bass::Long:
            // Stops a fifth of a beat short of the next bar's root.
            track.add(softBass(low, (meter - 0.2) * beat, 0.7), bar, 0.5, 0);
            break;
    }
}

void playBeat(Track& track, Beat beat, double bar, int meter, Rng& rng) {
    // Takes up to 15 percent off a level so that repeated hits differ.
    auto vary = [&] { return rng.range(0.85, 1.0); };
    const int eighths = 2 * meter;
    switch (beat) {
        case Beat::Gentle:
            track.add(kick(0.7 * vary()), bar, 0.42, 0);
            if (meter == 4) track.add(kick(0.5 * vary()), bar + 2, 0.42, 0);
            // The shaker leans on the offbeats, the odd eighths; the hats of Parade and Stage lean
            // on the beats instead.
            for (int e = 0; e < eighths; ++e)
                track.add(shaker(e % 2 ? 0.8 : 0.5, rng), bar + e * 0.5, 0.07 * vary(), -0.35);
            // Beats 1 and 3 counted from zero, the backbeat; in three only beat 1.
            for (int b = 1; b < meter; b += 2)
                track.add(snap(0.7 * vary(), rng), bar + b, 0.14, 0.2);
            break;
        case Beat::Parade:
            track.add(kick(0.8 * vary()), bar, 0.45, 0);
            track.add(kick(0.6 * vary()), bar + 2, 0.45, 0);
            for (int b = 1; b < meter; b += 2)
                track.add(clap(0.8 * vary(), rng), bar + b, 0.16, 0.1);
            for (int e = 0; e < eighths; ++e)
                track.add(hat(e % 2 ? 0.5 : 0.8, rng), bar + e * 0.5, 0.1 * vary(), 0.35);
            break;
        case Beat::Shaker:
            track.add(kick(0.4), bar, 0.3, 0);
            for (int e = 0; e < eighths; ++e)
                track.add(shaker(e % 2 ? 0.7 : 0.45, rng), bar + e * 0.5, 0.07 * vary(), -0.3);
            break;
        case Beat::Studio:
            track.add(kick(0.75 * vary()), bar, 0.42, 0);
            track.add(kick(0.55 * vary()), bar + 1.5, 0.42, 0);
            track.add(kick(0.65 * vary()), bar + 2, 0.42, 0);
            for (int b = 0; b < meter; ++b)
                track.add(hat(0.7 * vary(), rng), bar + b + 0.5, 0.11, 0.35);
            for (int b = 1; b < meter; b += 2)
                track.add(snap(0.75 * vary(), rng), bar + b, 0.14, -0.15);
            break;
        case Beat::Stage:
            track.add(kick(0.85 * vary()), bar, 0.45, 0);
            track.add(kick(0.7 * vary()), bar + 2, 0.45, 0);
            for (int b = 1; b < meter; b += 2)
                track.add(clap(0.9 * vary(), rng), bar + b, 0.17, 0.1);
            for (int e = 0; e < eighths; ++e)
                track.add(hat(e % 2 ? 0.55 : 0.8, rng), bar + e * 0.5, 0.1 * vary(), 0.35);
            // Quarter-beat steps, sixteen to a bar of four, at an even level under the hats.
            for (int s = 0; s < 2 * eighths; ++s)
                track.add(shaker(0.5, rng), bar + s * 0.25, 0.04, -0.4);
            break;
        case Beat::Waltz:
            track.add(kick(0.5 * vary()), bar, 0.35, 0);
            for (int b = 1; b < meter; ++b)
                track.add(shaker(0.7 * vary(), rng), bar + b, 0.09, -0.3);
            break;
    }
}

}  // namespace

int barsFor(int tempo, int meter, int progressionBars) {
    const double barSeconds = meter * 60.0 / std::max(1, tempo);
    // The smallest whole number of four-bar phrases that also completes the progression: 4 chords
    // give 4, 8 give 8. progressionBars must be above zero.
    int unit = 4;
    while (unit % progressionBars != 0) unit += 4;
    // Stays the answer when even one unit runs past 40 seconds, so a very slow tune can exceed the
    // limit.
    int best = unit;
    double bestMiss = 1e9;
    // At tempo 100 in four a bar lasts 2.4 s. With a unit of 4, 8 bars (19.2 s) are too short, 12
    // (28.8 s) miss by 1.2 and 16 (38.4 s) by 8.4, so 12 wins.
    for (int bars = unit; bars * barSeconds <= 40.0; bars += unit) {
        const double seconds = bars * barSeconds;
        if (seconds < 20.0) continue;
        const double miss = std::fabs(seconds - 30.0);
        if (miss < bestMiss) best = bars, bestMiss = miss;
    }
    return best;
}

Stereo renderTune(const SoundParams& p, Rng& rng) {
    const StyleFacts& style = factsOf(p.style);
    // Any meter other than 3 is played in four.
    const int meter = p.meter == 3 ? 3 : 4;
    const int bars = barsFor(p.tempo, meter, static_cast<int>(style.progression.size()));
    const double beatSeconds = 60.0 / std::max(1, p.tempo);
    Track track{{Mono(samplesFor(bars * meter * beatSeconds)),
                 Mono(samplesFor(bars * meter * beatSeconds))},
                beatSeconds};
    // The lead's tonic sits between G4 and F#5; the chords an octave below it.
    double tonic = 60 + (p.key % 12 + 12) % 12;
    // Keys 0 to 6 move up an octave and 7 to 11 stay: key 0 gives 72, key 7 gives 67. Negative
    // keys were already wrapped, so -1 counts as 11.
    if (tonic < 67) tonic += 12;
    const double chordTonic = tonic - 12;

    std::vector<int> chords(bars);
    // barsFor returns whole turns of the progression, so the last bar leads into the first chord
    // again.
    for (int b = 0; b < bars; ++b) chords[b] = style.progression[b % style.progression.size()];

    // The motifs: A and its answer share their rhythm; B is busier and higher.
    Motif a = makeMotif(meter, false, 0, rng);
    Motif b = makeMotif(meter, true, 2, rng);
    // Indexed by phrasePlan: odd entries are the answers, built from the same rhythm and seed as
    // the statement before them.
    Motif motifs[] = {a, a, b, b};
    // bars is a multiple of four, so each phrase finds its four chords below.
    const std::vector<int> plan = phrasePlan(bars / 4);
    int previous = 2;
    std::vector<Note> melody;
    for (size_t k = 0; k < plan.size(); ++k) {
        const int which = plan[k];
        const std::vector<int> phraseChords(chords.begin() + 4 * k, chords.begin() + 4 * k + 4);
        // The answers come home to the chord's root; the statements stay open.
        const bool resolve = which == 1 || which == 3;
        Motif m = motifs[which];
        // Changes only this copy, so the statement keeps the cadence it drew.
        if (resolve) m.bars.back() = cadenceRhythms(meter).front();
        std::vector<Note> phrase =
            writePhrase(m, phraseChords, meter, 4.0 * k * meter, resolve, style.sevenths, previous);
        melody.insert(melody.end(), phrase.begin(), phrase.end());
    }
    // The melody is complete by now, so random draws made while rendering cannot alter its notes.
    for (const Note& n : melody) playLead(track, style.lead, n, tonic, rng);

    for (int bar = 0; bar < bars; ++bar) {
        const double at = static_cast<double>(bar) * meter;
        playChords(track, style.chords, voicing(chords[bar], style.sevenths, chordTonic), at, meter,
                   rng);
        playBass(track, style.bass, chords[bar], chordTonic, at, meter);
        playBeat(track, style.beat, at, meter, rng);
    }

    Reverb room(0.6, 0.45);
    // Runs after every part is mixed, so the wrapped tails feed the room too.
    room.process(track.mix, style.reverb, true);
    // track.mix is a member, not a whole local, so without std::move it would be copied.
    return std::move(track.mix);
}

}  // namespace sounds
