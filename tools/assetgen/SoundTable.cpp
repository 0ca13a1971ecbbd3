#include "SoundTable.h"

#include <algorithm>
#include <cctype>

namespace sounds {

namespace {

using enum Recipe;

// Every sound file the game plays, first match wins. What each is for comes from its
// name and from the scene that plays it.
const std::vector<SoundLine> kTable = {
    // Taps on the sidebars' items and the benches' icons: a soft wooden tock.
    {"sfx/common/right side icon click.mp3", Tap},
    {"sfx/common/bottom icon click.mp3", Tap, {.pitch = -4}},
    // Button presses, the menu's toggle and the closing of a popup.
    {"sfx/common/menu-item-click.mp3", Press},
    {"sfx/common/menu toggle.mp3", Toggle},
    {"sfx/common/share close.mp3", Close},
    // The menu's arrow and the pages' swipes.
    {"sfx/common/arrow.mp3", Swish, {.variant = 1}},
    {"sfx/common/swipe left.mp3", Swish, {.direction = -1}},
    {"sfx/common/swipe right.mp3", Swish},
    // Picking up a tool: a sparkle on the tool's own note.
    {"sfx/spa/p1_sponge select.mp3", Pick, {.variant = 0}},
    {"sfx/spa/p2_scrub select.mp3", Pick, {.variant = 1}},
    {"sfx/spa/p3_steam machine select.mp3", Pick, {.variant = 2}},
    {"sfx/spa/p3_pimple tool select.mp3", Pick, {.variant = 3}},
    {"sfx/spa/p3_forcept select.mp3", Pick, {.variant = 4}},
    {"sfx/spa/p4_facial mask tool select.mp3", Pick, {.variant = 5}},
    {"sfx/spa/p6_powder sponge select.mp3", Pick, {.variant = 6}},
    {"sfx/spa/p6_powder tool select.mp3", Pick, {.variant = 7}},
    {"sfx/makeup/p1_makeup tool select.mp3", Pick, {.variant = 8}},
    // The cheer of every third pick and of the first touches; the number picks the tune.
    {"sfx/common/#.mp3", Cheer},
    // The second man's wardrobe: its entry jingle, then its own, lower cheers.
    {"sfx/man/1.mp3", Voice, {.syllables = 4}},
    {"sfx/man/2.mp3", Voice, {.syllables = 3}},
    {"sfx/man/begin.mp3", Voice, {.syllables = 4}},
    {"sfx/man/#.mp3", Cheer, {.pitch = -5}},
    // The spa's own jingles: entering, the sponge on the mask, the needle, the tweezers,
    // the brushes; its spare praises.
    {"sfx/spa/spa#.mp3", Voice},
    {"sfx/spa/#.mp3", Praise},
    // The nail station: entering, and the praise of every third pick.
    {"sfx/nail/1.mp3", Voice, {.syllables = 4}},
    {"sfx/nail/2 - love it.mp3", Praise, {.variant = 2, .syllables = 3}},
    {"sfx/nail/3 - that's beautiful.mp3", Praise, {.variant = 3, .syllables = 4}},
    {"sfx/nail/4 - i like that.mp3", Praise, {.variant = 4, .syllables = 3}},
    {"sfx/nail/5 - gorgious.mp3", Praise, {.variant = 5, .syllables = 2}},
    {"sfx/nail/6 - Perfect!.mp3", Praise, {.variant = 6, .syllables = 2}},
    // The shows: the stage's fanfare, and the fireworks of the particle show.
    {"sfx/show/1.mp3", StageFanfare},
    {"sfx/show/show.mp3", Fireworks},
    // The girls: each her own voice and tune, numbered as the choosers number them.
    {"sfx/charactor/c#.mp3", Voice, {.who = Who::Girl}},
    {"sfx/character/c#.mp3", Voice, {.who = Who::Girl}},
    {"sfx/home/c#.mp3", Voice, {.who = Who::Girl}},
    {"sfx/home/01_Hi, I am Velsa.mp3", Voice, {.variant = 1, .who = Who::Girl, .syllables = 5}},
    {"sfx/home/02_Hi, I am Dorith.mp3", Voice, {.variant = 2, .who = Who::Girl, .syllables = 5}},
    {"sfx/home/03_Hi,I am pemmalora.mp3", Voice, {.variant = 3, .who = Who::Girl, .syllables = 7}},
    // The partners: 1 a lady, 2 and 4 the men, 3 the child.
    {"sfx/baby/b#.mp3", Voice, {.who = Who::Partner}},
    {"sfx/partner/#.mp3", Voice, {.who = Who::Partner}},
    {"sfx/characters/2.mp3", Voice, {.variant = 1, .who = Who::Partner}},
    // The narrator: the choosers' openings, the map's stations, the stations' entries.
    {"sfx/charactor/1.mp3", Voice, {.syllables = 5}},
    {"sfx/character/1.mp3", Voice, {.syllables = 5}},
    {"sfx/home/1.mp3", Voice, {.syllables = 4}},
    {"sfx/homess/1.mp3", Voice, {.syllables = 4}},
    {"sfx/baby/1.mp3", Voice, {.syllables = 5}},
    {"sfx/map/begin.mp3", Voice, {.syllables = 3}},
    {"sfx/map/1.mp3", Voice, {.syllables = 3}},
    {"sfx/map/spa.mp3", Voice, {.syllables = 2}},
    {"sfx/map/makeup.mp3", Voice, {.syllables = 3}},
    {"sfx/map/dressup.mp3", Voice, {.syllables = 3}},
    {"sfx/map/show.mp3", Voice, {.syllables = 2}},
    {"sfx/map/s#.mp3", Voice, {.syllables = 3}},
    {"sfx/map/man.mp3", Voice, {.syllables = 2}},
    {"sfx/makeup/1.mp3", Voice, {.syllables = 4}},
    {"sfx/dress/1.mp3", Voice, {.syllables = 4}},
    // The tools while they work (the loops run as long as the tool does).
    {"sfx/spa/p1_bubble on face.mp3", Squish},
    {"sfx/spa/p2_facial scrub on face.mp3", Scrub},
    {"sfx/spa/p4_facial mask on face.mp3", MaskBrush},
    {"sfx/spa/p1_p2_p4_shower.mp3", Water},
    {"sfx/spa/p3_steam face.mp3", Steam},
    {"sfx/spa/p3_forcep sound on eyebrow.mp3", Tweeze},
    {"sfx/spa/p6_powder on face 3.mp3", Puff},
    {"sfx/spa/p6_powder on face 4.mp3", PowderBrush},
    {"sfx/spa/p4_cucumber eye mask on & off eyes.mp3", Plop},
    {"sfx/spa/p5_sun oil on face.mp3", Lotion},
    {"sfx/makeup/2.mp3", BrushStroke},
    {"sfx/makeup/3.mp3", PencilStroke},
    // The camera, the audience, the stage lights and the carriage.
    {"sfx/common/camera.mp3", Shutter},
    {"sfx/charactor/applause.mp3", Applause},
    {"sfx/charactor/light open.mp3", LightOn},
    {"sfx/dress/carriage.mp3", Carriage},
    // The background tunes, each scene in a key and at a pace of its own.
    {"sfx/bgs/home_map.mp3", Tune, {.style = Style::Storybook, .key = 2, .tempo = 100}},
    {"sfx/bgs/dressup.mp3", Tune, {.style = Style::Parade, .key = 5, .tempo = 112}},
    {"sfx/bgs/spa.mp3", Tune, {.style = Style::Garden, .key = 9, .tempo = 76}},
    {"sfx/bgs/makeup.mp3", Tune, {.style = Style::Studio, .key = 3, .tempo = 96}},
    {"sfx/bgs/show.mp3", Tune, {.style = Style::Stage, .key = 0, .tempo = 120}},
    {"sfx/bgs/girlbedroom.mp3", Tune, {.style = Style::Waltz, .key = 7, .tempo = 132, .meter = 3}},
    {"sfx/bgs/1.mp3", Tune, {.style = Style::Meadow, .key = 10, .tempo = 104}},
    {"sfx/bgs/2.mp3", Tune, {.style = Style::Sunny, .key = 4, .tempo = 108}},
    {"sfx/bgs/3.mp3", Tune, {.style = Style::Stage, .key = 8, .tempo = 92}},
    {"sfx/bgs/4.mp3", Tune, {.style = Style::Parade, .key = 1, .tempo = 118}},
    {"sfx/bgs/bg01.mp3", Tune, {.style = Style::Meadow, .key = 6, .tempo = 126, .meter = 3}},
    {"sfx/baby/2.mp3", Tune, {.style = Style::Waltz, .key = 11, .tempo = 84, .meter = 3}},
};

struct RecipeFacts {
    Recipe recipe;
    const char* name;
    Role role;
    bool loops;
};

const RecipeFacts kRecipes[] = {
    {Tap, "tap", Role::Tap, false},
    {Press, "press", Role::Press, false},
    {Toggle, "toggle", Role::Press, false},
    {Close, "close", Role::Press, false},
    {Swish, "swish", Role::Swish, false},
    {Pick, "pick", Role::Pick, false},
    {Cheer, "cheer", Role::Cheer, false},
    {StageFanfare, "stage fanfare", Role::Cheer, false},
    {Voice, "voice", Role::Voice, false},
    {Praise, "praise", Role::Voice, false},
    {Squish, "squish", Role::Tool, true},
    {Scrub, "scrub", Role::Tool, true},
    {MaskBrush, "mask brush", Role::Tool, true},
    {Water, "water", Role::Tool, true},
    {Steam, "steam", Role::Tool, true},
    {Tweeze, "tweeze", Role::Tool, false},
    {Puff, "puff", Role::Tool, true},
    {PowderBrush, "powder brush", Role::Tool, true},
    {Plop, "plop", Role::Tool, false},
    {Lotion, "lotion", Role::Tool, false},
    {BrushStroke, "brush stroke", Role::Tool, false},
    {PencilStroke, "pencil stroke", Role::Tool, false},
    {Shutter, "shutter", Role::Shutter, false},
    {Applause, "applause", Role::Applause, false},
    {Fireworks, "fireworks", Role::Fireworks, false},
    {LightOn, "light on", Role::Light, false},
    {Carriage, "carriage", Role::Carriage, false},
    {Tune, "tune", Role::Music, true},
};

const RecipeFacts& factsOf(Recipe recipe) {
    for (const RecipeFacts& f : kRecipes)
        if (f.recipe == recipe) return f;
    return kRecipes[0];
}

// '#' takes one or more digits (the last one taken is the number), '*' anything.
bool matches(const char* pattern, const char* path, int& number) {
    for (;; ++pattern, ++path) {
        if (*pattern == '*') {
            for (const char* rest = path;; ++rest) {
                if (matches(pattern + 1, rest, number)) return true;
                if (!*rest) return false;
            }
        }
        if (*pattern == '#') {
            if (!std::isdigit(static_cast<unsigned char>(*path))) return false;
            int value = 0;
            while (std::isdigit(static_cast<unsigned char>(*path)) && value < 100000)
                value = value * 10 + (*path++ - '0');
            number = value;
            return matches(pattern + 1, path, number);
        }
        if (*pattern != *path) return false;
        if (!*pattern) return true;
    }
}

}  // namespace

const RoleLevels& levelsOf(Role role) {
    // Effects are louder than the music, which the game also plays at 0.6 of full volume.
    static const RoleLevels levels[] = {
        {"tap", -20, 0.05, 0.2},      {"press", -19, 0.08, 0.35}, {"swish", -21, 0.15, 0.5},
        {"pick", -19, 0.3, 1.0},      {"cheer", -17, 0.8, 3.0},   {"voice", -18, 0.4, 2.6},
        {"tool", -21, 0.2, 3.5},      {"shutter", -18, 0.2, 0.5}, {"applause", -19, 2.0, 4.0},
        {"fireworks", -18, 2.0, 4.0}, {"light", -19, 0.5, 1.5},   {"carriage", -20, 2.5, 4.5},
        {"music", -24, 20, 40},
    };
    return levels[static_cast<int>(role)];
}

const std::vector<Role>& allRoles() {
    static const std::vector<Role> roles = {
        Role::Tap,   Role::Press,    Role::Swish,   Role::Pick,     Role::Cheer,
        Role::Voice, Role::Tool,     Role::Shutter, Role::Applause, Role::Fireworks,
        Role::Light, Role::Carriage, Role::Music};
    return roles;
}

Role roleOf(Recipe recipe) {
    return factsOf(recipe).role;
}
const char* nameOf(Recipe recipe) {
    return factsOf(recipe).name;
}
bool loops(Recipe recipe) {
    return factsOf(recipe).loops;
}

const std::vector<SoundLine>& soundTable() {
    return kTable;
}

std::optional<SoundChoice> soundFor(const std::string& path) {
    for (const SoundLine& line : kTable) {
        int number = -1;
        if (!matches(line.pattern, path.c_str(), number)) continue;
        SoundChoice choice{&line, line.params};
        if (number >= 0) choice.params.variant = number;
        return choice;
    }
    return std::nullopt;
}

bool isSoundPath(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "mp3" || ext == "wav" || ext == "ogg" || ext == "m4a" || ext == "caf";
}

}  // namespace sounds
