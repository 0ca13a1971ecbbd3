// A touch on a station: the station's sound, the tap sparkle, the zoom in on the
// touched point and the brand's jump; then, with the map's touches off and the carried
// layers as the station expects them, the change through the loading scene 1.5 s later.

#include "core/GameState.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "scenes/common/SceneChange.h"
#include "scenes/map/CarriedLayers.h"
#include "scenes/map/MapArt.h"
#include "scenes/map/MapLayer.h"
#include "scenes/map/MapStations.h"
#include "scenes/map/MapZoom.h"

namespace scene_map {

namespace {

constexpr double kJumpSeconds = 1.0;
const engine::Vec2 kJumpBy{0, 10};
constexpr double kJumpHeight = 10;
constexpr int kJumps = 2;

}  // namespace

void MapLayer::onStationTouched(const Station& station, double x, double y) {
    sound::playEffect(station.sound);
    if (engine::Node* sparkle = tapParticle_.get()) {
        sparkle->setPosition(convertToNodeSpace({x, y}));
        restartParticle(sparkle);
    }
    setMoveToCenter(this, x, y, kMapCenterScale, kZoomSeconds);

    stopTipLeader();
    if (engine::Node* brand = getChildByTag(station.brandTag))
        brand->runAction(engine::JumpBy::create(kJumpSeconds, kJumpBy, kJumpHeight, kJumps));

    if (station.stage) G::sceneId = *station.stage;
    // No further touch reaches the map or any of its buttons: the station is taken once.
    enableTouchDispatching(false);

    switch (station.rule) {
        case CarriedRule::Detach:
            applyDetachRule();
            break;
        case CarriedRule::Attach:
            applyAttachRule();
            break;
        case CarriedRule::None:
            break;
    }
    scheduleOnce([this, station] { leaveFor(station); }, kEnterDelayTime);
}

void MapLayer::leaveFor(const Station& station) {
    const NextScene next = station.next;
    const std::optional<int> characterId = characterId_;
    // The carried layers are read when the loading scene goes on, not now.
    engine::Scene* loading = navigation::loadingSceneFor(
        station.preloadList,
        [next, characterId] {
            return shell::createScene(nextSceneModule(next), nextSceneArgs(next, characterId));
        },
        "TP");
    engine::Scene* change = station.crossFade
                                ? engine::TransitionCrossFade::create(kCrossFadeSeconds, loading)
                                : loading;
    engine::Director::instance().replaceScene(change);
}

}  // namespace scene_map
