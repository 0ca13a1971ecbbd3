// The window board's choice step, which no tap calls: the sparkle at the touch, the
// girl's voice, the other girls fading while the chosen one grows on her way to the
// first name plate, and 1.5 s later the map through the loading scene.

#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "scenes/choosers/GridChoice.h"
#include "scenes/choosers/window/Characters13.h"
#include "scenes/choosers/window/Characters13Table.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/TaggedActions.h"

namespace characters13 {

namespace {

// The grid choosers' choice step with the board's tags; its voices, glide offsets and
// times are the step's own.
const grid_choice::ChoiceLook& choiceLook() {
    static const grid_choice::ChoiceLook look = [] {
        grid_choice::ChoiceLook l;
        l.sparkleTag = tags::kTapSparkle;
        l.modelTag = tags::kGirl;
        l.anchorTag = tags::kPlate + 1;
        l.leaveAt = times::kChoiceLeaves;
        return l;
    }();
    return look;
}

}  // namespace

void WindowBoardLayer::modelClickedFunc(int modelID, double x, double y) {
    grid_choice::modelClickedFunc(
        *this, choiceLook(), modelID, x, y, [](int chosen) { G::characterId = chosen; },
        [this] { releaseResouce(); });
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
