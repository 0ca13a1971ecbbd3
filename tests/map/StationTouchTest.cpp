// A touch on a station: what it plays, shows and zooms, and what it hands to the
// loading scene 1.5 s later.

#include "MapFixture.h"
#include "core/PreloadLists.h"
#include "engine/ParticleSystem.h"
#include "engine/Transition.h"
#include "scenes/map/MapZoom.h"

using namespace map_test;

namespace {

struct StationCase {
    const char* brandKey;
    const char* sound;
    const char* preloadList;
    const char* nextModule;
    std::optional<int> stage;  // G::sceneId set by the touch
    bool crossFade;
    bool takesCharacter;
};

// A failing case names itself in the test output.
void PrintTo(const StationCase& c, std::ostream* out) {
    *out << c.brandKey;
}

const StationCase kStations[] = {
    {"spa", "sfx/map/spa.mp3", "spa", "scene_spa", std::nullopt, true, true},
    {"makeup", "sfx/map/makeup.mp3", "makeup", "scene_makeup", std::nullopt, true, true},
    {"dressup", "sfx/map/dressup.mp3", "dress", "scene_dress", std::nullopt, true, true},
    {"scene1", "sfx/map/s1.mp3", "show", "scene_show", 1, true, true},
    {"scene2", "sfx/map/s2.mp3", "show", "scene_show", 2, true, true},
    {"scene3", "sfx/map/s3.mp3", "show", "scene_show", 3, false, true},
    {"man", "sfx/map/man.mp3", "characters", "scene_characters8", std::nullopt, false, false},
};

class StationTouchTest : public MapTest, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationTouchTest, TouchPlaysZoomsJumpsAndChangesThroughTheLoadingScene) {
    const StationCase& c = GetParam();
    startAs(kIphone5);
    G::characterId = 3;
    G::sceneId = 0;
    scene_map::MapLayer* layer = runMap();
    ASSERT_NE(layer, nullptr);
    advance(1.0);  // the entry zoom is over: the map lies at scale 1.0, (0, 0)
    engine::AudioEngine::instance().clearCalls();
    const scene_map::Station& touched = station(c.brandKey);
    engine::Node* brand = layer->getChildByTag(touched.brandTag);
    const double brandY = brand->getPositionY();
    const engine::Vec2 point = stationPoint(c.brandKey);

    press(point);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{c.sound});
    EXPECT_EQ(G::sceneId, c.stage.value_or(0));
    // The guide stops at the first station touch, whichever station it is.
    EXPECT_FALSE(layer->getChildByTag(scene_map::kTagBubble)->isVisible());
    EXPECT_FALSE(layer->getChildByTag(scene_map::kTagFinger)->isVisible());
    // The sparkle goes off where the finger is.
    std::vector<engine::ParticleSystem*> sparkles;
    for (engine::Node* child : layer->getChildren())
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) sparkles.push_back(system);
    ASSERT_FALSE(sparkles.empty());
    EXPECT_EQ(sparkles.front()->getPosition(), layer->convertToNodeSpace(point));
    EXPECT_TRUE(sparkles.front()->isActive());
    release(point);

    // Later touches go nowhere: not to another station, nor to the home button.
    press(stationPoint(c.brandKey == std::string("spa") ? "man" : "spa"));
    release(stationPoint("spa"));
    tap(worldCentreOf(scene_map::kTagHomeButton));
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{c.sound});
    EXPECT_TRUE(native::Alerts::instance().open().empty());

    advance(1.0);
    EXPECT_NEAR(brand->getPositionY(), brandY + 10, 1e-6);  // the jump ends 10 higher
    EXPECT_DOUBLE_EQ(layer->getScale(), scene_map::kMapCenterScale);
    EXPECT_TRUE(recorders().loadings.empty());

    advance(0.5);
    step();
    ASSERT_EQ(recorders().loadings.size(), 1u);
    const LoadingCall& loading = recorders().loadings.front();
    const shell::PreloadList& list = shell::ModuleRegistry::instance().table<shell::PreloadTable>(
        shell::kPreloadListsModule)[c.preloadList];
    EXPECT_EQ(loading.images, list.images.list());
    EXPECT_EQ(loading.sounds, list.sounds.list());
    EXPECT_EQ(loading.musics, list.musics.list());
    EXPECT_EQ(loading.adType, "TP");

    engine::Scene* running = engine::Director::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    if (c.crossFade) {
        auto* fade = dynamic_cast<engine::TransitionCrossFade*>(running);
        ASSERT_NE(fade, nullptr);
        EXPECT_DOUBLE_EQ(fade->getDuration(), scene_map::kCrossFadeSeconds);
        EXPECT_EQ(fade->getIncoming()->getModuleName(), "recorded loading");
    } else {
        EXPECT_EQ(running->getModuleName(), "recorded loading");
    }

    // The next scene is made only when the loading scene asks for it.
    EXPECT_TRUE(recorders().scenes.empty());
    ASSERT_TRUE(static_cast<bool>(loading.next));
    engine::RefPtr<engine::Scene> next(loading.next());
    ASSERT_EQ(recorders().scenes.size(), 1u);
    EXPECT_EQ(recorders().scenes.front().module, c.nextModule);
    const shell::SceneArgs& args = recorders().scenes.front().args;
    EXPECT_EQ(args.characterId, c.takesCharacter ? std::optional<int>(3) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationTouchTest, ::testing::ValuesIn(kStations),
                         [](const auto& info) { return std::string(info.param.brandKey); });

// Until a station's scene exists, the loading scene reports its missing module when it
// goes on, and the game goes on with the loading scene showing.
TEST_F(MapTest, MissingStationModuleIsReportedWhenTheLoadingSceneGoesOn) {
    startAs(kIphone5, false, {"scene_spa"});
    runMap();
    clearLog();  // the start-up has reported it too, when it loaded the scene modules
    tap(stationPoint("spa"));
    advance(1.6);
    EXPECT_FALSE(loggedContaining("module not found: scene_spa"));
    advance(4.0);  // the 2 s cross-fade, the preload, the 0.5 s before going on
    EXPECT_TRUE(loggedContaining("module not found: scene_spa (map-test:absent)"));
    engine::Scene* running = engine::Director::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getModuleName(), "scene_loading");
}

// The girl the stations get, as the map settles it.
TEST_F(MapTest, StationsGetTheGivenGirlOrTheChosenOneWhenItIsOneToFour) {
    struct Case {
        std::optional<int> given;
        int chosen;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {std::nullopt, 3, 3},
        {std::nullopt, 4, 4},
        {std::nullopt, 7, std::nullopt},
        {std::nullopt, 0, std::nullopt},
        {2, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        startAs(kIphone5);
        G::characterId = c.chosen;
        shell::SceneArgs args;
        args.characterId = c.given;
        scene_map::MapLayer* layer = runMap(args);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->characterId(), c.expected);
        EXPECT_EQ(G::version, 2);

        tap(stationPoint("spa"));
        advance(1.6);
        ASSERT_EQ(recorders().loadings.size(), 1u);
        engine::RefPtr<engine::Scene> next(recorders().loadings.front().next());
        ASSERT_EQ(recorders().scenes.size(), 1u);
        EXPECT_EQ(recorders().scenes.front().args.characterId, c.expected);
        EXPECT_FALSE(recorders().scenes.front().args.fromMap);
    }
}

// The zoom to the touched point, and where it stops at the corners of the map.
TEST_F(MapTest, ZoomBringsTheTouchedPointToTheCentreWithinTheMapsBounds) {
    startAs(kIphone5);
    const double w = G::canvasSize.width, h = G::canvasSize.height;
    struct Case {
        const char* name;
        engine::Vec2 mapPoint;
        engine::Vec2 offset;
        bool xLine, yLine;
    };
    const engine::Vec2 c = G::canvasCenter;
    const Case cases[] = {
        {"bottom-left", {0, 0}, {0, 0}, true, false},
        {"top-right", {w, h}, {-1.2 * w, -1.2 * h}, false, true},
        {"top-left", {0, h}, {0, -1.2 * h}, true, true},
        {"bottom-right", {w, 0}, {-1.2 * w, 0}, false, false},
        {"middle", {w / 2, h / 2}, {c.x - 2.2 * w / 2, c.y - 2.2 * h / 2}, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        clearLog();
        const engine::Vec2 offset = scene_map::zoomOffset(k.mapPoint, 2.2);
        EXPECT_NEAR(offset.x, k.offset.x, 1e-9);
        EXPECT_NEAR(offset.y, k.offset.y, 1e-9);
        EXPECT_EQ(logged("+++++offset.x > 0+++++"), k.xLine);
        EXPECT_EQ(logged("+++++offset.y > 0+++++"), k.yLine);
    }
}

TEST_F(MapTest, StationTouchZoomsTheMapOnTheTouchedPointOverHalfASecond) {
    startAs(kIphone5);
    scene_map::MapLayer* layer = runMap();
    ASSERT_NE(layer, nullptr);
    advance(1.0);
    const engine::Vec2 point = stationPoint("dressup");
    const engine::Vec2 mapPoint = layer->convertToNodeSpace(point);
    const engine::Vec2 expected = scene_map::zoomOffset(mapPoint, 2.2);
    press(point);
    advance(0.25);
    EXPECT_NEAR(layer->getScale(), 1.6, 0.05);  // linear, not eased
    advance(0.3);
    EXPECT_DOUBLE_EQ(layer->getScale(), 2.2);
    EXPECT_NEAR(layer->getPositionX(), expected.x, 1e-6);
    EXPECT_NEAR(layer->getPositionY(), expected.y, 1e-6);
}

TEST_F(MapTest, ZoomBelowOnePointZeroOneDoesNothing) {
    startAs(kIphone5);
    scene_map::MapLayer* layer = runMap();
    ASSERT_NE(layer, nullptr);
    advance(1.0);
    const size_t before = layer->getNumberOfRunningActions();
    scene_map::setMoveToCenter(layer, 10, 10, 1.0, 0.5);
    EXPECT_EQ(layer->getNumberOfRunningActions(), before);
}

// A touch during the entry zoom leaves both zooms running to their ends.
TEST_F(MapTest, StationTouchDuringTheEntryZoomLeavesTheEntryZoomRunning) {
    startAs(kIphone5);
    scene_map::MapLayer* layer = runMap();
    ASSERT_NE(layer, nullptr);
    advance(0.3);
    const size_t entryActions = layer->getNumberOfRunningActions();
    press(stationPoint("spa"));
    step();
    EXPECT_GE(layer->getNumberOfRunningActions(), entryActions + 2);
    advance(1.6);
    EXPECT_EQ(recorders().loadings.size(), 1u);
}

}  // namespace
