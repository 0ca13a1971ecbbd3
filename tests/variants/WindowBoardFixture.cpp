/*
 * Starts a game with the loading scene and the map swapped for recorders, then runs the board and
 * notes the clock. The recorders register once, at static initialisation, and are given vectors in
 * one shared store, which is emptied on entry and on teardown.
 */
#include "WindowBoardFixture.h"

#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "shell/SceneLoading.h"

namespace window_board_test {

Records& records() {
    static Records all;
    return all;
}

namespace {

const bool recorders = recording::registerRecorders(kRecordVariant, records().loadings,
                                                    records().made, {module_names::kSceneMap});

}  // namespace

void WindowBoardTest::enter(const Device& device) {
    player::Options options = optionsFor(device);
    options.variants.push_back({scene_loading::kModule, kRecordVariant});
    options.variants.push_back({module_names::kSceneMap, kRecordVariant});
    device_ = device;
    player::configureEngine(options);
    engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    player::startGame();
    // Cleared after startGame, so nothing recorded while starting up counts; assigning keeps the
    // two vectors registered above.
    records() = Records{};
    runScene(module_names::kSceneCharacters13);
    t0 = now();
}

void WindowBoardTest::TearDown() {
    G::MakeupLayer.letGo();
    engine::Director::instance().step();
    shell::ModuleRegistry::instance().clearSelections();
    records() = Records{};
    GameTest::TearDown();
}

}  // namespace window_board_test
