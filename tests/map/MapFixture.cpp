/*
 * Starts a clean game for a test, plays it by simulated steps and touches, and gathers what the
 * map hands on. Recorders are registered as module variants during static initialisation; startAs
 * resets the world, selects them and starts the game, and runMap then puts up the map scene, so
 * startAs has to come first. Recorded calls land in the one object behind recorders(), log lines
 * in the fixture's own list.
 */
#include "MapFixture.h"

#include <cmath>

#include "../common/SimulatedClock.h"
#include "core/World.h"
#include "engine/Inspect.h"
#include "scenes/figure/ModelBuilder.h"
#include "shell/SceneLoading.h"

namespace map_test {

// A function-local static is built on first use, so the initialisers below can call this before
// main. Resets assign into the same object, so its address stays good.
Recorders& recorders() {
    static Recorders all;
    return all;
}

namespace {

const char* const kRecordedModules[] = {"scene_spa",  "scene_makeup",      "scene_dress",
                                        "scene_show", "scene_characters8", "scene_home"};

// The bool exists for its initialiser, which registers the variant before any test runs; startAs
// is what selects it.
const bool sceneRecorders =
    recording::registerRecorders(kRecordVariant, recorders().loadings, recorders().scenes,
                                 {std::begin(kRecordedModules), std::end(kRecordedModules)});

const bool builderRecorder = [] {
    shell::ModuleOptions options;
    options.variant = kRecordVariant;
    return shell::registerModule(
        model_builder::kModule,
        [] {
            ModelBuilderTable table;
            table.initModelLayerWithMakeup = [](engine::Node* model, engine::Node* makeup) {
                recorders().modelBuilderCalls.push_back({model, makeup});
                // The call is noted before this condition, so null arguments or a cleared
                // builderAttaches still leave a record.
                if (recorders().builderAttaches && model && makeup)
                    model->addChild(makeup, 100, G::tagLayerMakeup);
            };
            return std::any(table);
        },
        options);
}();

// A fresh world that reads the built resources.
void resetEverything() {
    G::resetWorld();
    engine::FileUtils::instance().setResourceRoot(MAKEOVER_BUNDLE_DIR);
    // This also puts builderAttaches back to true, so a test that changes it must do so after
    // startAs.
    recorders() = Recorders{};
}

}  // namespace

void MapTest::SetUp() {
    resetEverything();
    engine::setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex_);
        log_.push_back(line);
    });
}

void MapTest::TearDown() {
    resetEverything();
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    engine::setLogSink(nullptr);
}

void MapTest::startAs(const Device& device, bool recordLoading,
                      const std::vector<std::string>& absent,
                      const std::vector<std::string>& live) {
    resetEverything();
    engine::PlatformProfile profile;
    profile.os = device.os;
    profile.target = device.target;
    profile.frameSize = device.frame;
    engine::Platform::instance().setProfile(profile);

    shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    if (recordLoading) modules.select(scene_loading::kModule, kRecordVariant);
    for (const char* name : kRecordedModules)
        if (std::find(live.begin(), live.end(), name) == live.end())
            modules.select(name, kRecordVariant);
    modules.select(model_builder::kModule, kRecordVariant);
    // Comes after the record selections so that absent wins: the model builder is set to record
    // just above, then to absent when a test names it.
    for (const std::string& name : absent) modules.select(name, kAbsentVariant);
    shell::startGame();
    step();
    // Drops whatever start-up recorded, so a test counts only calls made after this point.
    recorders() = Recorders{};
}

scene_map::MapLayer* MapTest::runMap(const shell::SceneArgs& args) {
    engine::Scene* scene = shell::createScene(scene_map::kModule, args);
    engine::Director::instance().replaceScene(scene);
    step();
    return map();
}

scene_map::MapLayer* MapTest::map() const {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<scene_map::MapLayer*>(child)) return layer;
    return nullptr;
}

void MapTest::step(int n) {
    simulated::steps(n);
}

void MapTest::advance(double seconds) {
    simulated::advance(seconds);
}

void MapTest::press(const engine::Vec2& world) {
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Began, world);
}

void MapTest::release(const engine::Vec2& world) {
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Ended, world);
}

// No step follows the release, so the caller steps or advances to see what the tap led to.
void MapTest::tap(const engine::Vec2& world) {
    press(world);
    step();
    release(world);
}

// A child 200 by 100 gives its local point (100, 50) in world coordinates. With no map running or
// no such tag the result is a default Vec2, not a failure.
engine::Vec2 MapTest::worldCentreOf(int tag) const {
    engine::Node* node = map() ? map()->getChildByTag(tag) : nullptr;
    if (!node) return {};
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

const scene_map::Station& MapTest::station(const std::string& brandKey) const {
    for (const scene_map::Station& s : scene_map::stations())
        if (s.brandKey == brandKey) return s;
    throw std::runtime_error("no station " + brandKey);
}

engine::Vec2 MapTest::stationPoint(const std::string& brandKey) const {
    return worldCentreOf(station(brandKey).touchAreaTag);
}

// Returns a copy taken under the lock, so the searches below can walk it while more lines arrive.
std::vector<std::string> MapTest::logLines() {
    std::lock_guard<std::mutex> lock(logMutex_);
    return log_;
}

bool MapTest::logged(const std::string& line) {
    return countLogged(line) > 0;
}

int MapTest::countLogged(const std::string& line) {
    auto lines = logLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool MapTest::loggedContaining(const std::string& part) {
    for (const std::string& line : logLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

void MapTest::clearLog() {
    std::lock_guard<std::mutex> lock(logMutex_);
    log_.clear();
}

// Keeps the calls that start with the prefix and cuts its 11 characters off, so "playEffect a.mp3"
// gives "a.mp3"; order and repeats are kept.
std::vector<std::string> MapTest::effectsPlayed() const {
    std::vector<std::string> played;
    const std::string prefix = "playEffect ";
    for (const std::string& call : engine::AudioEngine::instance().calls())
        if (call.rfind(prefix, 0) == 0) played.push_back(call.substr(prefix.size()));
    return played;
}

}  // namespace map_test
