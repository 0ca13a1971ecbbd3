// The sounds the asset generator makes, read back through the mixer the window player
// plays them with: every sound the manifest lists is made from a line of the sound
// table, decodes, keeps its role's length and loudness without clipping, loops without a
// jump, differs from its kind's others, and comes out the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../common/ManifestPaths.h"
#include "../common/MixerDecoder.h"
#include "../common/RunCommand.h"
#include "../common/SoundAnalysis.h"
#include "../common/TempFolder.h"
#include "../common/TestNames.h"
#include "SoundTable.h"

namespace sounds {
// Cases print as the role they test.
void PrintTo(Role role, std::ostream* os) {
    *os << levelsOf(role).name;
}
}  // namespace sounds

namespace {

namespace fs = std::filesystem;
using sounds::Role;

// Every sound path the manifest's fragments list, once each.
std::vector<std::string> manifestSounds() {
    std::vector<std::string> fragments;
    for (const auto& e : fs::directory_iterator(fs::path(MAKEOVER_SOURCE_DIR) / "assets/manifest"))
        if (e.path().extension() == ".txt") fragments.push_back(e.path().filename().string());
    std::set<std::string> paths;
    for (const std::string& f : fragments)
        for (const std::string& p : manifestPaths(f))
            if (sounds::isSoundPath(p)) paths.insert(p);
    return {paths.begin(), paths.end()};
}

std::string bundled(const std::string& path) {
    return (fs::path(MAKEOVER_BUNDLE_DIR) / path).string();
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SoundTable, HasALineForEverySoundTheManifestListsAndEachLineIsUsed) {
    const std::vector<std::string> paths = manifestSounds();
    ASSERT_GT(paths.size(), 100u);
    std::set<const sounds::SoundLine*> used;
    for (const std::string& p : paths) {
        const auto choice = sounds::soundFor(p);
        EXPECT_TRUE(choice.has_value()) << p << " has no line in the sound table";
        if (choice) used.insert(choice->line);
    }
    for (const sounds::SoundLine& line : sounds::soundTable())
        EXPECT_TRUE(used.count(&line))
            << "no sound of the manifest takes \"" << line.pattern << "\"";
}

TEST(SoundTable, ANumberInTheNameChoosesTheVariant) {
    EXPECT_EQ(sounds::soundFor("sfx/common/7.mp3")->params.variant, 7);
    EXPECT_EQ(sounds::soundFor("sfx/charactor/c3.mp3")->params.who, sounds::Who::Girl);
    EXPECT_EQ(sounds::soundFor("sfx/charactor/c3.mp3")->params.variant, 3);
    // Earlier, more particular lines win over a pattern.
    EXPECT_EQ(sounds::soundFor("sfx/man/1.mp3")->line->recipe, sounds::Recipe::Voice);
    EXPECT_EQ(sounds::soundFor("sfx/man/5.mp3")->line->recipe, sounds::Recipe::Cheer);
    EXPECT_FALSE(sounds::soundFor("sfx/common/camera2.mp3").has_value());
    EXPECT_FALSE(sounds::soundFor("sfx/common/.mp3").has_value());
}

TEST(SoundTable, MusicIsQuieterThanEveryEffect) {
    const double music = sounds::levelsOf(Role::Music).rmsDb;
    for (Role role : sounds::allRoles()) {
        if (role == Role::Music) continue;
        EXPECT_GE(sounds::levelsOf(role).rmsDb, music + 3) << sounds::levelsOf(role).name;
    }
}

class SoundsOfARole : public ::testing::TestWithParam<Role> {};

TEST_P(SoundsOfARole, DecodeAtTheirLengthAndLoudnessWithoutClipping) {
    const sounds::RoleLevels& levels = sounds::levelsOf(GetParam());
    MixerDecoder mixer;
    ASSERT_TRUE(mixer.ready()) << mixer.error();
    int count = 0;
    for (const std::string& path : manifestSounds()) {
        const auto choice = sounds::soundFor(path);
        if (!choice || sounds::roleOf(choice->line->recipe) != GetParam()) continue;
        ++count;
        SCOPED_TRACE(path);
        const std::optional<Pcm> pcm = mixer.effect(bundled(path));
        ASSERT_TRUE(pcm.has_value()) << mixer.error();
        if (GetParam() == Role::Music) {
            // The player streams the tunes: Ogg Vorbis, whatever the name says.
            const auto music = mixer.music(bundled(path));
            ASSERT_TRUE(music.has_value()) << mixer.error();
            EXPECT_EQ(music->type, MUS_OGG);
            EXPECT_NEAR(music->seconds, pcm->seconds(), 0.01);
        }
        EXPECT_GE(pcm->seconds(), levels.minSeconds);
        EXPECT_LE(pcm->seconds(), levels.maxSeconds);
        // Within 1.5 dB of the role's level: any two of a role lie within 3 dB.
        EXPECT_NEAR(rmsDb(*pcm), levels.rmsDb, 1.5);
        EXPECT_LT(peakOf(*pcm), 0.99f);
    }
    EXPECT_GT(count, 0) << "no sound of the manifest has the role " << levels.name;
}

INSTANTIATE_TEST_SUITE_P(Roles, SoundsOfARole, ::testing::ValuesIn(sounds::allRoles()),
                         [](const ::testing::TestParamInfo<Role>& info) {
                             std::string name = sounds::levelsOf(info.param).name;
                             name[0] = static_cast<char>(std::toupper(name[0]));
                             return name;
                         });

TEST(SoundLoops, RunFromTheirEndIntoTheirStartWithoutAJump) {
    MixerDecoder mixer;
    ASSERT_TRUE(mixer.ready()) << mixer.error();
    int loops = 0;
    for (const std::string& path : manifestSounds()) {
        const auto choice = sounds::soundFor(path);
        if (!choice || !sounds::loops(choice->line->recipe)) continue;
        ++loops;
        SCOPED_TRACE(path);
        const std::optional<Pcm> pcm = mixer.effect(bundled(path));
        ASSERT_TRUE(pcm.has_value()) << mixer.error();
        // The step across the seam is an ordinary one, both for the sound just before and
        // after it (10 ms) and for the whole loop: a loop cut off in mid-note jumps there.
        const Seam seam = seamOf(*pcm);
        EXPECT_LE(seam.jump, std::max(seam.nearbyStep, 1e-3))
            << "largest step nearby " << seam.nearbyStep;
        EXPECT_LE(seam.jump, std::max(seam.usualStep, 1e-3)) << "usual step " << seam.usualStep;
    }
    EXPECT_GE(loops, 10);
}

struct Pair {
    const char* name;
    const char* a;
    const char* b;
};
void PrintTo(const Pair& pair, std::ostream* os) {
    *os << pair.a << " and " << pair.b;
}

class TwoOfAKind : public ::testing::TestWithParam<Pair> {};

TEST_P(TwoOfAKind, SoundApart) {
    MixerDecoder mixer;
    ASSERT_TRUE(mixer.ready()) << mixer.error();
    const auto a = mixer.effect(bundled(GetParam().a)), b = mixer.effect(bundled(GetParam().b));
    ASSERT_TRUE(a && b) << mixer.error();
    // A sound from itself is 0; the same girl singing another jingle is some 3 to 9.
    EXPECT_GT(spectralDistance(*a, *b), 4.0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TwoOfAKind,
    ::testing::Values(Pair{"Picks", "sfx/spa/p1_sponge select.mp3", "sfx/spa/p2_scrub select.mp3"},
                      Pair{"NeighbourPicks", "sfx/spa/p6_powder tool select.mp3",
                           "sfx/makeup/p1_makeup tool select.mp3"},
                      Pair{"Cheers", "sfx/common/1.mp3", "sfx/common/2.mp3"},
                      Pair{"CheersOfOneFigure", "sfx/common/1.mp3", "sfx/common/5.mp3"},
                      Pair{"GirlsVoices", "sfx/charactor/c1.mp3", "sfx/charactor/c2.mp3"},
                      Pair{"GirlsGreetings", "sfx/home/01_Hi, I am Velsa.mp3",
                           "sfx/home/02_Hi, I am Dorith.mp3"},
                      Pair{"PartnersVoices", "sfx/baby/b1.mp3", "sfx/baby/b2.mp3"},
                      Pair{"Tunes", "sfx/bgs/spa.mp3", "sfx/bgs/makeup.mp3"}),
    test_names::ByCaseName());

TEST(SoundGenerator, MakesTheSameBytesOnEveryRun) {
    const fs::path dir = makeTempFolder("makeover-sounds");
    const std::vector<std::string> some = {
        "sfx/bgs/girlbedroom.mp3",     "sfx/common/camera.mp3",      "sfx/home/c2.mp3",
        "sfx/spa/p1_p2_p4_shower.mp3", "sfx/charactor/applause.mp3", "sfx/common/3.mp3"};
    fs::create_directories(dir / "manifest");
    {
        std::ofstream fragment(dir / "manifest/sounds.txt");
        for (const std::string& p : some) fragment << p << "\n";
    }
    for (const char* run : {"one", "two"}) {
        const CommandResult made =
            runCommand("'" + std::string(ASSETGEN_BINARY) + "' '" + (dir / "manifest").string() +
                       "' '" + (dir / "none").string() + "' '" + (dir / run).string() + "' 2>&1");
        ASSERT_EQ(made.status, 0) << made.output;
    }
    for (const std::string& p : some) {
        const std::string one = readBytes(dir / "one" / p);
        EXPECT_FALSE(one.empty()) << p;
        EXPECT_EQ(one, readBytes(dir / "two" / p)) << p;
        EXPECT_EQ(one, readBytes(bundled(p))) << p << " differs from the build's";
    }
    fs::remove_all(dir);
}

}  // namespace
