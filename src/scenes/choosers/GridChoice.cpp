#include "scenes/choosers/GridChoice.h"

#include <utility>

#include "core/Canvas.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "layers/Layer.h"
#include "scenes/common/TaggedActions.h"

namespace grid_choice {

int oddJudgment(int i) {
    return i % 2 != 0 ? 1 : 2;
}

int myJudgment2(int i) {
    return i > 2 ? 1 : 2;
}

engine::Vec2 GridPlaces::place(int n) const {
    const engine::Vec2& own = offsets.at(n - 1);
    return {columnStep * oddJudgment(n) + own.x, rowStep * myJudgment2(n) + own.y};
}

engine::ParticleSystem* createTapParticle() {
    engine::ParticleSystem* emitter = engine::ParticleSystem::create("particles/tap.plist");
    if (emitter) emitter->setPosition(G::visibleSize.width / 2, G::visibleSize.height / 2);
    return emitter;
}

engine::Vec2 glideGoal(const Layer& root, const ChoiceLook& look, int n) {
    const engine::Node* anchor = root.getChildByTag(look.anchorTag);
    const engine::Vec2 from = anchor ? anchor->getPosition() : engine::Vec2();
    return from + look.glideOffsets.at(n - 1).pick();
}

namespace {

// The press that chose began on a responder of the root, and touch is off from now on:
// its end would never come and the pressed control would stay dimmed, so it is ended
// once the began has been answered.
void endHeldPress(Layer& root, double x, double y) {
    root.scheduleOnce(
        [&root, x, y] {
            if (root.touchHasBegan()) root.onTouch(engine::TouchPhase::Cancelled, x, y);
        },
        0);
}

}  // namespace

void modelClickedFunc(Layer& root, const ChoiceLook& look, int n, double x, double y,
                      const std::function<void(int)>& chosen, std::function<void()> leave) {
    const engine::RefPtr<Layer> keepAlive(&root);
    // The choice is final: no pending switch may bring touch back.
    navigation::stopTagged(&root, look.touchSwitchTag);
    root.enableTouchDispatching(false);
    endHeldPress(root, x, y);

    if (auto* sparkle =
            dynamic_cast<engine::ParticleSystem*>(root.getChildByTag(look.sparkleTag))) {
        sparkle->setPosition(root.convertToNodeSpace({x, y}));
        sparkle->resetSystem();
    }
    sound::playEffect(look.voice(n));
    if (chosen) chosen(n);

    for (int j = 1; j <= 4; ++j) {
        engine::Node* model = root.getChildByTag(look.modelTag + j);
        if (!model) continue;
        if (j != n) {
            model->runAction(engine::FadeOut::create(look.fadeSeconds));
            continue;
        }
        model->runAction(engine::Spawn::createWith(
            engine::MoveTo::create(look.glideSeconds, glideGoal(root, look, n)),
            engine::ScaleTo::create(look.glideSeconds, look.glideScale)));
    }
    root.runAction(navigation::after(look.leaveAt, std::move(leave)));
}

}  // namespace grid_choice
