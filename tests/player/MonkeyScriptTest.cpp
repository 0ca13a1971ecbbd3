// A storm of random input over every scene: a seeded generator writes a runner script
// of touches, gestures, tag taps, keys, alert answers, ad events from both threads,
// lifecycle changes and dumps, and the runner plays it against the scene under the
// sanitizers. Afterwards the counts of what the game holds stay bounded and the home
// screen still answers a tap on its sound toggle. The scenes are every scene module
// and variant in the registry (what `--scene` with `--variant` can start), so a scene
// that lands later is stormed too.
//
// MAKEOVER_MONKEY_EVENTS sets the number of events a run (default 2000).

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "../common/TestNames.h"
#include "core/ModuleRegistry.h"
#include "core/SceneModule.h"
#include "core/SoundSettings.h"
#include "core/World.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "native/NativeHost.h"
#include "player/Options.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"
#include "player/Startup.h"

namespace {

constexpr double kWidth = 640, kHeight = 1136;
constexpr int kSoundTag = 9;  // the home screen's sound toggle

int monkeyEvents() {
    const char* text = std::getenv("MAKEOVER_MONKEY_EVENTS");
    const int events = text ? std::atoi(text) : 0;
    return events > 0 ? events : 2000;
}

// One random command a line, at times that go on by up to 0.4 s.
std::string monkeyScript(uint32_t seed, int events) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    auto x = [&] { return std::to_string(pick(static_cast<int>(kWidth) + 40) - 20); };
    auto y = [&] { return std::to_string(pick(static_cast<int>(kHeight) + 40) - 20); };
    const std::vector<std::string> tags = {"1",    "2",    "3",     "5",    "8",    "9",
                                           "10",   "11",   "95536", "8001", "8002", "8003",
                                           "8004", "8005", "-1",    "0"};
    const std::vector<std::string> words = {
        "key back",
        "key menu",
        "alert yes",
        "alert cancel",
        "alert ok",
        "ad interstitialDidShow",
        "ad interstitialDidDismiss",
        "ad-thread interstitialDidDismiss",
        "ad newsblastDidShow",
        "ad newsblastDidClickOK",
        "ad newsblastDidClickCancel",
        "ad willPresentModalViewForBanner",
        "ad didDismissModalViewForBanner",
        "background",
        "foreground",
        "dump scene",
        "dump state",
        "dump tree",
        "dump counts",
    };
    std::ostringstream script;
    double at = 0.5;
    for (int i = 0; i < events; ++i) {
        at += pick(400) / 1000.0;
        script << "at " << at << " ";
        const int kind = pick(10);
        if (kind < 4) {
            script << "tap " << x() << " " << y();
        } else if (kind == 4) {
            script << "drag " << x() << " " << y() << " " << x() << " " << y() << " "
                   << pick(500) / 1000.0;
        } else if (kind == 5) {
            static const char* const phases[] = {"down", "move", "up", "cancel"};
            script << phases[pick(4)] << " " << x() << " " << y();
        } else if (kind == 6) {
            script << "tap-tag " << tags[static_cast<size_t>(pick(static_cast<int>(tags.size())))];
        } else {
            script << words[static_cast<size_t>(pick(static_cast<int>(words.size())))];
        }
        script << "\n";
    }
    return script.str();
}

size_t nodesUnder(const engine::Node* node) {
    size_t count = 1;
    for (const engine::Node* child : node->getChildren()) count += nodesUnder(child);
    return count;
}

struct MonkeyRun {
    std::string scene;
    std::string variant;  // "" for the live module
    uint32_t seed;
    std::string name() const {
        return test_names::readable(scene + (variant.empty() ? "" : "_" + variant) + "_seed" +
                                    std::to_string(seed));
    }
};

void PrintTo(const MonkeyRun& run, std::ostream* out) {
    *out << run.name();
}

// Two seeds for every scene module and every scene variant that is registered. Scene
// modules are the ones named scene_...; the registry is filled by static initializers,
// all run before the test cases are made. The stand-ins that other tests register
// (their variant names say "test") are not the game's and are left out.
std::vector<MonkeyRun> monkeyRuns() {
    std::vector<MonkeyRun> runs;
    for (const auto& [name, variant] : shell::ModuleRegistry::instance().registered())
        if (name.rfind("scene_", 0) == 0 && variant.find("test") == std::string::npos)
            for (uint32_t seed : {1u, 2u}) runs.push_back({name, variant, seed});
    return runs;
}

// The last counts line a storm's dumps printed, read as numbers.
std::map<std::string, long> countsOf(const std::string& line) {
    std::map<std::string, long> counts;
    std::istringstream words(line.substr(line.find(' ') + 1));
    for (std::string word; words >> word;) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) counts[word.substr(0, eq)] = std::stol(word.substr(eq + 1));
    }
    return counts;
}

class MonkeyScript : public ::testing::TestWithParam<MonkeyRun> {
  protected:
    void SetUp() override {
        player::Options options;
        options.platform = engine::OsKind::Ios;
        options.frame = {kWidth, kHeight};
        options.ads = native::AdMode::Auto;
        options.seed = GetParam().seed;
        player::configureEngine(options);
        // After the fresh start of the engine, before the game loads its modules.
        if (!GetParam().variant.empty())
            shell::ModuleRegistry::instance().select(GetParam().scene, GetParam().variant);
        engine::setLogSink([](const std::string&) {});
        player::startGame();
    }
    void TearDown() override {
        G::resetWorld();
        shell::ModuleRegistry::instance().clearSelections();
        engine::setLogSink(nullptr);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().step();
    }
    int fired = 0;
    std::string lastCounts;
    engine::Node* root() const {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene || scene->isTransition() || scene->getChildrenCount() == 0) return nullptr;
        return scene->getChildren().front();
    }
};

TEST_P(MonkeyScript, TheGameSurvivesAStormAndStillAnswersATap) {
    const MonkeyRun& run = GetParam();
    engine::Scene* scene = shell::createScene(run.scene);
    ASSERT_NE(scene, nullptr) << run.name();
    engine::Director::instance().replaceScene(scene);
    steps(2);

    const int events = monkeyEvents();
    player::ScriptParse parsed = player::parseScript(monkeyScript(run.seed, events));
    ASSERT_TRUE(std::holds_alternative<player::Script>(parsed))
        << std::get<player::ScriptError>(parsed).text();
    player::RunSettings settings;
    settings.screenshotsDir = ::testing::TempDir();
    settings.errors = [](const std::string&) {};
    player::ScriptRunner runner(std::get<player::Script>(std::move(parsed)), settings,
                                [this](const std::string& line) {
                                    if (line.rfind("[", 0) == 0) ++fired;
                                    if (line.rfind("counts: ", 0) == 0) lastCounts = line;
                                });
    // A storm has commands that cannot act (a tag not shown, no alert open); the runner
    // reports them and exits with 1, never more.
    EXPECT_LE(runner.runHeadless(), 1);
    // On iOS nothing ends the game's loop, so every event is played.
    EXPECT_EQ(fired, events);

    // What the storm left open is closed, as a player would.
    for (int i = 0; i < 64 && !native::Alerts::instance().open().empty(); ++i) {
        if (!native::Alerts::instance().answer(native::AlertAnswer::Cancel))
            native::Alerts::instance().answer(native::AlertAnswer::Ok);
    }
    native::Lifecycle::instance().enterForeground();
    native::AdService::instance().deliver("interstitialDidDismiss");
    steps(240);

    // Bounded: the scene's nodes, the open alerts, the cached textures.
    engine::Node* shown = root();
    const size_t nodes = shown ? nodesUnder(shown) : 0;
    EXPECT_LT(nodes, 3000u);
    EXPECT_TRUE(native::Alerts::instance().open().empty());
    EXPECT_LT(engine::TextureCache::instance().size(), 1000u);
    // What the storm's own dumps saw last.
    ASSERT_FALSE(lastCounts.empty()) << "the storm dumped its counts";
    std::map<std::string, long> counts = countsOf(lastCounts);
    EXPECT_LT(counts["nodes"], 3000) << lastCounts;
    EXPECT_LT(counts["textures"], 1000) << lastCounts;
    EXPECT_LT(counts["actions"], 3000) << lastCounts;
    EXPECT_LT(counts["schedules"], 1000) << lastCounts;
    RecordProperty("events", fired);
    RecordProperty("nodes", static_cast<int>(nodes));

    // The home screen still answers: its sound toggle flips the mute flag.
    engine::Director::instance().replaceScene(shell::createScene("scene_home"));
    steps(240);
    engine::Node* home = root();
    ASSERT_NE(home, nullptr);
    engine::Node* sound = home->getChildByTag(kSoundTag);
    ASSERT_NE(sound, nullptr);
    const bool muted = G::isSoundMute;
    const engine::Rect box = sound->boundingBoxInWorld();
    const engine::Vec2 centre(box.minX() + box.size.width / 2, box.minY() + box.size.height / 2);
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Began, centre);
    steps(1);
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Ended, centre);
    steps(30);  // the click comes once the press bounce is over
    EXPECT_NE(G::isSoundMute, muted) << "the sound toggle did not answer";
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyScript, ::testing::ValuesIn(monkeyRuns()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
