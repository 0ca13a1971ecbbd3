// The window board's choice step, which no tap calls: the sparkle at the touch, the
// girl's voice, the other girls fading while the chosen one grows on her way to the
// first name plate, and 1.5 s later the map through the loading scene.

#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "scenes/navigation/SceneChange.h"
#include "scenes/navigation/TaggedActions.h"
#include "scenes/variants/Characters13.h"
#include "scenes/variants/Characters13Table.h"

namespace characters13 {

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kGlideSeconds = 1.0;
constexpr double kChosenScale = 1.2;

// The chosen girl's way from name plate 1's centre.
engine::Vec2 glideOffset(int modelID) {
    if (modelID == 2) return G::iOSValue2(engine::Vec2(150, -190), engine::Vec2(120, -200));
    return G::iOSValue2(engine::Vec2(180, -130), engine::Vec2(180, -220));
}

}  // namespace

void WindowBoardLayer::modelClickedFunc(int modelID, double x, double y) {
    if (auto* sparkle = dynamic_cast<engine::ParticleSystem*>(getChildByTag(tags::kTapSparkle))) {
        sparkle->setPosition(convertToNodeSpace({x, y}));
        sparkle->resetSystem();
    }
    sound::playEffect(sounds::voice(modelID));
    G::characterId = modelID;
    for (int j = 1; j <= kWindows; ++j) {
        if (j == modelID) continue;
        if (engine::Node* girl = getChildByTag(tags::kGirl + j))
            girl->runAction(engine::FadeOut::create(kFadeSeconds));
    }
    engine::Node* plate = getChildByTag(tags::kPlate + 1);
    engine::Node* girl = getChildByTag(tags::kGirl + modelID);
    if (plate && girl) {
        girl->runAction(engine::Spawn::createWith(
            engine::ScaleTo::create(kGlideSeconds, kChosenScale),
            engine::MoveTo::create(kGlideSeconds, plate->getPosition() + glideOffset(modelID))));
    }
    runAction(navigation::after(times::kChoiceLeaves, [this] { releaseResouce(); }));
}

void WindowBoardLayer::releaseResouce() {
    G::MakeupLayer.letGo();
    engine::Director::instance().replaceScene(navigation::loadingSceneForChosenGirlsMap());
}

void WindowBoardLayer::Particlereset() {
    auto* fireworks = dynamic_cast<engine::ParticleSystem*>(getChildByTag(tags::kFireworks));
    if (!fireworks) return;
    fireworks->resetSystem();
    fireworks->runAction(
        navigation::after(times::kFireworksStop, [fireworks] { fireworks->stopSystem(); }));
}

}  // namespace characters13
