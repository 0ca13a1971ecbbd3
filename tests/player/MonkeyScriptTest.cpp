// A storm of random input over every scene on every device class: a seeded generator
// writes a runner script of touches (some of them far outside the frame, up to 1e15
// points away), gestures, tag taps, keys, alert answers, every ad event from both
// threads, lifecycle changes and dumps, with runs of events on every step, and the
// runner plays it against the scene under the sanitizers. Afterwards the counts of what
// the game holds stay bounded and the scene the storm left still answers a tap on one
// of its own buttons. The scenes are every scene module and variant in the registry
// (what `--scene` with `--variant` can start), so a scene that lands later is stormed
// too; each is stormed once as each device: iOS iphone4, iphone5 and ipad, Android and
// the desktop.
//
// MAKEOVER_MONKEY_EVENTS sets the number of events a run (default 600).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "../common/TestNames.h"
#include "core/Canvas.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/SceneModule.h"
#include "core/World.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "native/NativeHost.h"
#include "player/Options.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"
#include "player/Startup.h"

namespace {

// The devices every scene is stormed as.
struct MonkeyDevice {
    const char* name;
    engine::OsKind os;
    engine::IosTarget target;
    engine::Size frame;
};
const MonkeyDevice kDevices[] = {
    {"iphone4", engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 960}},
    {"iphone5", engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 1136}},
    {"ipad", engine::OsKind::Ios, engine::IosTarget::Ipad, {1536, 2048}},
    {"android", engine::OsKind::Android, engine::IosTarget::Iphone, {720, 1280}},
    {"desktop", engine::OsKind::Desktop, engine::IosTarget::Iphone, {640, 1136}},
};

int monkeyEvents() {
    const char* text = std::getenv("MAKEOVER_MONKEY_EVENTS");
    const int events = text ? std::atoi(text) : 0;
    return events > 0 ? events : 600;
}

const char* const kAdEvents[] = {
    "interstitialDidShow",          "interstitialDidDismiss",  "newsblastDidShow",
    "newsblastDidClickOK",          "newsblastDidClickCancel", "willPresentModalViewForBanner",
    "didDismissModalViewForBanner",
};

// One random command a line. Half the events come one step after the one before, the
// others up to 0.4 s later. Touches fall on the visible area and a little beyond it,
// and one coordinate in twenty lies far away, up to 1e15 points.
std::string monkeyScript(uint32_t seed, int events, bool android) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    auto coordinate = [&](double origin, double size) {
        if (pick(20) == 0) {
            const double far = std::pow(10.0, 3 + pick(13));
            return std::to_string(pick(2) ? far : -far);
        }
        return std::to_string(origin + pick(static_cast<int>(size) + 40) - 20);
    };
    auto x = [&] { return coordinate(G::visibleOrigin.x, G::visibleSize.width); };
    auto y = [&] { return coordinate(G::visibleOrigin.y, G::visibleSize.height); };
    const std::vector<std::string> tags = {"1",    "2",    "3",     "5",    "8",    "9",
                                           "10",   "11",   "95536", "8001", "8002", "8003",
                                           "8004", "8005", "-1",    "0"};
    std::vector<std::string> words = {
        "key back",   "key menu",   "alert yes",  "alert cancel", "alert ok",    "background",
        "foreground", "dump scene", "dump state", "dump tree",    "dump counts",
    };
    for (const char* event : kAdEvents) {
        words.push_back(std::string("ad ") + event);
        words.push_back(std::string("ad-thread ") + event);
    }
    const double step = 1.0 / 60;
    std::ostringstream script;
    script << std::setprecision(12);
    double at = 0.5;
    for (int i = 0; i < events; ++i) {
        at += pick(2) ? step : pick(400) / 1000.0;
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
            const std::string& word =
                words[static_cast<size_t>(pick(static_cast<int>(words.size())))];
            script << word;
            // Android's back key asks to quit: the answer is no, so that the storm plays
            // on (the quit itself has its own tests).
            if (android && word == "key back") script << "\nat " << at << " alert cancel";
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
    const MonkeyDevice* device;
    uint32_t seed;
    std::string name() const {
        return test_names::readable(scene + (variant.empty() ? "" : "_" + variant) + "_" +
                                    device->name);
    }
};

void PrintTo(const MonkeyRun& run, std::ostream* out) {
    *out << run.name();
}

// Every scene module and every scene variant that is registered, once as each device,
// each with a storm of its own. Scene modules are the ones named scene_...; the
// registry is filled by static initializers, all run before the test cases are made.
// The stand-ins that other tests register (their variant names say "test") are not the
// game's and are left out.
std::vector<MonkeyRun> monkeyRuns() {
    std::vector<MonkeyRun> runs;
    for (const auto& [name, variant] : shell::ModuleRegistry::instance().registered())
        if (name.rfind("scene_", 0) == 0 && variant.find("test") == std::string::npos)
            for (const MonkeyDevice& device : kDevices)
                runs.push_back({name, variant, &device, static_cast<uint32_t>(runs.size() + 1)});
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
        options.platform = GetParam().device->os;
        options.target = GetParam().device->target;
        options.frame = GetParam().device->frame;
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
    // Whether the game is between scenes: a transition or the loading scene runs.
    static bool leaving() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        return !scene || scene->isTransition() ||
               scene->getModuleName() == module_names::kSceneLoadingName;
    }
    // Lets a scene change under way through to its scene.
    void settle() {
        for (int i = 0; i < 60 * 30 && leaving(); ++i) steps(1);
        steps(60);
    }
    // The buttons of a tree that a tap could reach: shown (with all above them) and
    // taking touches.
    static void buttonsUnder(engine::Node* node, std::vector<engine::WeakRef<ButtonLayer>>& out) {
        if (!node->isVisible()) return;
        if (auto* button = dynamic_cast<ButtonLayer*>(node); button && button->isTouchEnabled())
            out.emplace_back(button);
        for (engine::Node* child : node->getChildren()) buttonsUnder(child, out);
    }
    // Taps the scene's buttons one after another, at their centres inside the visible
    // area, until the scene answers: the tap or click handler of one of its buttons runs
    // (the tapped one's, or that of a button above it, a popup's close for instance).
    // False when none does or the scene changes first. A button gets a second tap, since
    // the first touch after an interruption may end the touch it left and is not taken.
    bool aButtonAnswers(std::string& tried) {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        engine::Node* shown = root();
        if (!shown) return false;
        std::vector<engine::WeakRef<ButtonLayer>> buttons;
        buttonsUnder(shown, buttons);
        auto answered = std::make_shared<bool>(false);
        struct Kept {
            engine::WeakRef<ButtonLayer> button;
            ClickHandler click;
            LayerTapHandler tap;
        };
        std::vector<Kept> kept;
        for (const engine::WeakRef<ButtonLayer>& weak : buttons) {
            ButtonLayer* button = weak.get();
            kept.push_back({weak, button->clickHandler, button->touchHandlers().tap});
            button->clickHandler = [answered, click = button->clickHandler](ButtonLayer* sender) {
                *answered = true;
                if (click) click(sender);
            };
            button->setTapHandler([answered, tap = button->touchHandlers().tap](Layer* sender) {
                *answered = true;
                if (tap) tap(sender);
            });
        }
        const engine::Rect visible(G::visibleOrigin.x, G::visibleOrigin.y, G::visibleSize.width,
                                   G::visibleSize.height);
        for (size_t n = 0; n < buttons.size() && !*answered; ++n) {
            for (int attempt = 0; attempt < 2 && !*answered; ++attempt) {
                ButtonLayer* button = buttons[n].get();
                if (!button || engine::Director::instance().getRunningScene() != scene) break;
                const engine::Rect box = button->boundingBoxInWorld();
                const engine::Vec2 centre(box.minX() + box.size.width / 2,
                                          box.minY() + box.size.height / 2);
                if (!visible.containsPoint(centre)) break;
                tried += " " + std::to_string(button->getTag());
                engine::Director::instance().dispatchTouch(engine::TouchPhase::Began, centre);
                steps(1);
                engine::Director::instance().dispatchTouch(engine::TouchPhase::Ended, centre);
                steps(40);  // a click comes once the press bounce is over
            }
            if (engine::Director::instance().getRunningScene() != scene) break;
        }
        for (const Kept& k : kept) {
            if (ButtonLayer* button = k.button.get()) {
                button->clickHandler = k.click;
                button->setTapHandler(k.tap);
            }
        }
        return *answered;
    }
};

TEST_P(MonkeyScript, TheGameSurvivesAStormAndStillAnswersATap) {
    const MonkeyRun& run = GetParam();
    engine::Scene* scene = shell::createScene(run.scene);
    ASSERT_NE(scene, nullptr) << run.name();
    engine::Director::instance().replaceScene(scene);
    steps(2);

    const int events = monkeyEvents();
    const bool android = run.device->os == engine::OsKind::Android;
    player::ScriptParse parsed = player::parseScript(monkeyScript(run.seed, events, android));
    ASSERT_TRUE(std::holds_alternative<player::Script>(parsed))
        << std::get<player::ScriptError>(parsed).text();
    const size_t commands = std::get<player::Script>(parsed).commands.size();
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
    // Nothing ends the game's loop (Android's quit question is always declined), so
    // every command is played.
    EXPECT_EQ(static_cast<size_t>(fired), commands);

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

    // The scene the storm left still answers a tap on one of its own buttons. It may go
    // on by itself meanwhile (a choice leads on a few seconds later): the scene it goes
    // to is asked in turn.
    std::string tried, module;
    bool answered = false;
    for (int round = 0; round < 3 && !answered; ++round) {
        settle();
        engine::Scene* left = engine::Director::instance().getRunningScene();
        ASSERT_NE(left, nullptr);
        module = left->getModuleName();
        tried += " [" + module + "]";
        answered = aButtonAnswers(tried);
    }
    RecordProperty("answered_in", module);
    EXPECT_TRUE(answered) << "no button answered a tap; tried" << tried;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyScript, ::testing::ValuesIn(monkeyRuns()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
