/*
 * Runs a chooser with the scenes it leads to replaced by recorders that write into one shared
 * Records. startChooser selects the recorders while the game starts, empties the records and only
 * then runs the scene, so a test sees just what its own scene caused. A choice first leaves a
 * loading call, and goOn then runs that call's continuation to get the scene made. Marks into the
 * audio log let a test look only at sounds played after a chosen moment.
 */
#include "CardsFixture.h"

#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "scenes/choosers/board/StationOverlay.h"
#include "shell/SceneLoading.h"

namespace cards_test {

// A local static is built on first use, so the registration below can already use it while the
// program's globals are being initialised.
Records& records() {
    static Records all;
    return all;
}

namespace {

constexpr const char* kRecordVariant = "cards-test:record";

const char* const kRecordedModules[] = {module_names::kSceneMap, module_names::kSceneSpa,
                                        module_names::kSceneMakeup, module_names::kSceneDress,
                                        module_names::kSceneHome};

const bool recorders =
    recording::registerRecorders(kRecordVariant, records().loadings, records().made,
                                 {std::begin(kRecordedModules), std::end(kRecordedModules)});

}  // namespace

void CardsTest::startChooser(const Device& device, const std::string& module,
                             const std::string& variant) {
    start(device, [&] {
        shell::ModuleRegistry& registry = shell::ModuleRegistry::instance();
        for (const auto& [name, recorder] : recording::recorderVariants(
                 kRecordVariant, {std::begin(kRecordedModules), std::end(kRecordedModules)}))
            registry.select(name, recorder);
        if (!variant.empty()) registry.select(module, variant);
    });
    module_ = module;
    // Assigning an empty Records keeps the same two vectors that were handed to the recorders and
    // only drops their contents.
    records() = Records{};
    runScene(module);
}

void CardsTest::TearDown() {
    shell::ModuleRegistry::instance().clearSelections();
    records() = Records{};
    GameTest::TearDown();
}

// The overlay is found by its z order among the root's children, so no other child may use
// kOverlayZ.
Layer* CardsTest::overlay() const {
    engine::Node* r = root();
    if (!r) return nullptr;
    for (engine::Node* node : r->getChildren())
        if (node->getLocalZOrder() == cards::kOverlayZ) return dynamic_cast<Layer*>(node);
    return nullptr;
}

engine::Node* CardsTest::overlayButton(int tag) const {
    Layer* layer = overlay();
    return layer ? layer->getChildByTag(tag) : nullptr;
}

// Each call runs the continuation again and may add another made scene. The pointer leads into the
// vector, so it is good only until the next scene is made or the records are cleared.
const recording::MadeScene* CardsTest::goOn(size_t index) {
    if (records().loadings.size() <= index) return nullptr;
    engine::Scene* next = records().loadings[index].next();
    if (!next || records().made.empty()) return nullptr;
    return &records().made.back();
}

size_t CardsTest::audioMark() const {
    return engine::AudioEngine::instance().calls().size();
}

std::vector<std::string> CardsTest::audioSince(size_t mark) const {
    const auto& calls = engine::AudioEngine::instance().calls();
    return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(mark, calls.size())), calls.end()};
}

}  // namespace cards_test
