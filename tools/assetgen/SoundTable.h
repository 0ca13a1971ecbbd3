#pragma once
// What every sound file of the game is and how it is made: one table, one line a file or
// a pattern of files (SoundTable.cpp). A new sound is one line there. The roles give
// each kind of sound one loudness and a range of lengths; the recipes are the
// synthesiser's ways of making them (SoundRecipes.cpp, SynthMusic.cpp).

#include <optional>
#include <string>
#include <vector>

namespace sounds {

// What a sound is for; all sounds of a role are made equally loud.
enum class Role {
    Tap,        // taps and clicks
    Press,      // button presses and toggles
    Swish,      // arrows and slides
    Pick,       // picking a tool or an item
    Cheer,      // praise fanfares and the stage's fanfare
    Voice,      // the girls', the partners' and the narrator's jingles
    Tool,       // a tool while it works
    Shutter,    // the camera
    Applause,   // many hands
    Fireworks,  // whistle and burst
    Light,      // lights switching on
    Carriage,   // wheels and the horse
    Music,      // the looping background tunes
};

struct RoleLevels {
    const char* name;
    double rmsDb;  // the loudness every sound of the role is made to (dB of full scale)
    double minSeconds, maxSeconds;
};
const RoleLevels& levelsOf(Role role);
const std::vector<Role>& allRoles();

// How a sound is made.
enum class Recipe {
    Tap,
    Press,
    Toggle,
    Close,
    Swish,
    Pick,
    Cheer,
    StageFanfare,
    Voice,
    Praise,
    Squish,
    Scrub,
    MaskBrush,
    Water,
    Steam,
    Tweeze,
    Puff,
    PowderBrush,
    Plop,
    Lotion,
    BrushStroke,
    PencilStroke,
    Shutter,
    Applause,
    Fireworks,
    LightOn,
    Carriage,
    Tune,
};
Role roleOf(Recipe recipe);
const char* nameOf(Recipe recipe);
// Whether the game plays it looped: its end runs straight into its start.
bool loops(Recipe recipe);

// Who sings a voice.
enum class Who { Narrator, Girl, Partner };

// The character of a tune: its instruments, accompaniment and beat.
enum class Style { Storybook, Parade, Garden, Studio, Stage, Waltz, Meadow, Sunny };

struct SoundParams {
    int variant = 0;    // which one of its kind; a '#' in the pattern sets it to the number
    double pitch = 0;   // semitones up (down when negative)
    int direction = 1;  // swishes: 1 rising, -1 falling
    Who who = Who::Narrator;
    int syllables = 0;  // voices: the notes of the jingle (0: its own count)
    Style style = Style::Storybook;
    int key = 0;      // tunes: the tonic's pitch class, 0 = C
    int tempo = 100;  // tunes: beats a minute
    int meter = 4;    // tunes: beats a bar
};

struct SoundLine {
    SoundLine(const char* pattern, Recipe recipe, SoundParams params = {})
        : pattern(pattern), recipe(recipe), params(params) {}
    const char* pattern;  // a path; '#' stands for a number, '*' for anything
    Recipe recipe;
    SoundParams params;
};
const std::vector<SoundLine>& soundTable();

struct SoundChoice {
    const SoundLine* line;
    SoundParams params;  // the line's, with the number of a '#' filled in
};
// The first line whose pattern matches the whole path.
std::optional<SoundChoice> soundFor(const std::string& path);

// Whether a manifest path names a sound (by its extension).
bool isSoundPath(const std::string& path);

}  // namespace sounds
