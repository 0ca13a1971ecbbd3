/*
 * Starts a game on a given device with recorders in place of the scenes a chooser leads to, runs
 * the chooser, and reads back what it shows, plays, logs and hands on. startTray has to come
 * first, since it sets the device that gives the canvas size and the module that visitAgain runs.
 * Touches go through the director, with frames of the simulated clock between them. The recorders
 * write to one shared Records, emptied at the start and end of a test.
 */
#include "TrayFixture.h"

#include "../common/SimulatedClock.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "shell/SceneLoading.h"

namespace tray_test {

// Built on the first call, so the registration below can take references to its lists during
// static initialisation. They stay valid through each reset, which assigns to the same object.
Records& records() {
    static Records all;
    return all;
}

namespace {

const char* const kRecordedModules[] = {module_names::kSceneMap, module_names::kSceneSpa,
                                        module_names::kSceneHome};

const bool recorders =
    recording::registerRecorders(kRecordVariant, records().loadings, records().made,
                                 {std::begin(kRecordedModules), std::end(kRecordedModules)});

}  // namespace

void TrayTest::startTray(const Device& device, const std::string& module,
                         const std::string& variant) {
    // As the runner's --variant options: selected once the start has reset the world.
    player::Options options = optionsFor(device);
    options.variants = recording::recorderVariants(
        kRecordVariant, {std::begin(kRecordedModules), std::end(kRecordedModules)});
    if (!variant.empty()) options.variants.push_back({module, variant});
    device_ = device;
    player::configureEngine(options);
    // Set before startGame, so that countLogged also sees what the start logs.
    engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    player::startGame();
    module_ = module;
    visitAgain();
    // Drops what the start and the first entry recorded, so a test's counts begin at 0.
    records() = Records{};
}

void TrayTest::TearDown() {
    shell::ModuleRegistry::instance().clearSelections();
    records() = Records{};
    GameTest::TearDown();
}

void TrayTest::visitAgain() {
    // Taken before the scene runs, so that audioSince(enterAudio_) includes the calls made on
    // entry.
    enterAudio_ = audioMark();
    runScene(module_);
    enteredAt_ = now();
}

void TrayTest::leave() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    simulated::steps(1);
}

SpriteLayer* TrayTest::trayLayer() const {
    engine::Node* r = root();
    if (!r) return nullptr;
    // The tray layer is the one child that holds the items (tags 0 to 3) among others.
    for (engine::Node* node : r->getChildren()) {
        auto* layer = dynamic_cast<SpriteLayer*>(node);
        if (layer && layer->getChildByTag(100)) return layer;
    }
    return nullptr;
}

SpriteLayer* TrayTest::item(int i) const {
    SpriteLayer* base = trayLayer();
    return base ? dynamic_cast<SpriteLayer*>(base->getChildByTag(i - 1)) : nullptr;
}

void TrayTest::expectItem(int i, const ItemAt& expected) const {
    SCOPED_TRACE("item " + std::to_string(i));
    SpriteLayer* layer = item(i);
    ASSERT_NE(layer, nullptr);
    EXPECT_NEAR(layer->getPosition().x, expected.x, 1e-9);
    EXPECT_NEAR(layer->getPosition().y, expected.y, 1e-9);
    EXPECT_NEAR(layer->getScale(), expected.scale, 1e-9);
    EXPECT_EQ(layer->getLocalZOrder(), expected.z);
    EXPECT_EQ(pictureOf(layer), expected.picture);
}

std::string TrayTest::pictureOf(const SpriteLayer* layer) {
    if (!layer) return "no layer";
    auto* sprite = dynamic_cast<engine::Sprite*>(layer->getSprite());
    if (!sprite || !sprite->getTexture()) return "no picture";
    std::string key = sprite->getTexture()->getKey();
    // The cache key is the resolved path: keep the part from "images/" on.
    const size_t at = key.find("images/");
    return at == std::string::npos ? key : key.substr(at);
}

engine::Vec2 TrayTest::canvasCentre() const {
    const double width = device_.column == 2 ? 768 : 640;
    const double height = device_.column == 0 ? 960 : (device_.column == 1 ? 1136 : 1024);
    return {width / 2, height / 2};
}

void TrayTest::move(const engine::Vec2& at) {
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, at);
}

void TrayTest::drag(const engine::Vec2& from, const engine::Vec2& to, int moves) {
    press(from);
    simulated::steps(1);
    for (int k = 1; k <= moves; ++k) {
        move(from + (to - from) * (static_cast<double>(k) / moves));
        simulated::steps(1);
    }
    release(to);
}

// Each move adds the whole displacement since the touch went down, times 0.085. With dx = 200 the
// ten moves add 20 + 40 + ... + 200 = 1100 points, or 93.5 of translation: past the midpoint at
// 75, so the release snaps one place of 150. The number of moves matters: five would add 600
// points, only 51, and the tray would snap back.
void TrayTest::dragOnePlace(double dx) {
    const engine::Vec2 from = canvasCentre() + engine::Vec2(0, -300);
    drag(from, from + engine::Vec2(dx, 0));
    simulated::advance(0.1);
}

size_t TrayTest::audioMark() const {
    return engine::AudioEngine::instance().calls().size();
}

std::vector<std::string> TrayTest::audioSince(size_t mark) const {
    const auto& calls = engine::AudioEngine::instance().calls();
    // A mark beyond the end of the list gives an empty result.
    return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(mark, calls.size())), calls.end()};
}

int TrayTest::countLogged(const std::string& line) const {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

}  // namespace tray_test
