// The tool behaviours that make sounds, particles and a jump.

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "kit/ConfigTools.h"
#include "layers/BenchLayer.h"

namespace config_tools {

namespace {

constexpr double kJumpDuration = 0.5;
constexpr double kJumpHeight = 30;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

// Does nothing for a tool whose bench is gone or was never set.
void showShadowOf(ToolLayer* tool, bool shown) {
    if (BenchLayer* bench = tool->benchParent.get()) bench->toggleToolShadow(tool->getTag(), shown);
}

// The emitter of a particle layer sits at the point of the tool, in the layer's space.
void follow(engine::ParticleSystem* emitter, engine::Node* layer, ToolLayer* tool,
            const engine::Vec2& onTool) {
    emitter->setPosition(layer->convertToNodeSpace(tool->convertToWorldSpace(onTool)));
}

}  // namespace

// Makes tool2 hop on the spot whenever tool1 is touched. The action stays on tool1 for as long as
// tool1 keeps it, so tool2 is held weakly and may go first.
void bounceAnotherTool(ToolLayer* tool1, ToolLayer* tool2) {
    if (!tool1 || !tool2) {
        engine::logf("++++++[config_tools] bounceAnotherTool without both tools ++++++");
        return;
    }
    const engine::WeakRef<ToolLayer> jumper(tool2);
    tool1->addTouchBeganAction([jumper](ToolLayer*, double, double) {
        ToolLayer* t2 = jumper.get();
        // Also what keeps a second jump from starting while one runs.
        if (!t2 || !t2->isTouchEnabled()) return;
        // Off at once, so that nothing in between can start another jump.
        t2->setTouchEnabled(false);
        showShadowOf(t2, false);
        // JumpBy with no displacement brings the tool back to where it stood, after one hop of
        // kJumpHeight. The callback can hold t2 as a bare pointer because the sequence runs on t2
        // itself.
        t2->runAction(engine::Sequence::createWith(
            engine::JumpBy::create(kJumpDuration, {0, 0}, kJumpHeight, 1),
            engine::CallFunc::create([t2] {
                // Reached only by a tool that was enabled when the jump began, so a tool disabled
                // elsewhere beforehand is not switched on here.
                t2->setTouchEnabled(true);
                showShadowOf(t2, true);
            })));
    });
}

// Emits particles from a point of the tool while it is touched. Without a particle layer the
// emitter is the tool's child and moves with it; with one it lives in that layer and has to be
// moved to the tool's point by hand at each touch event.
void withParticleAnimation(ToolLayer* tool, const std::string& particlePlist,
                           std::optional<engine::Vec2> particlePosition, int particleZ,
                           engine::Node* particleLayer) {
    if (!tool) {
        engine::logf("++++++[config_tools] withParticleAnimation without a tool ++++++");
        return;
    }
    engine::RefPtr<engine::ParticleSystem> emitter(engine::ParticleSystem::create(particlePlist));
    if (!emitter) {
        engine::logf("++++++[config_tools] no particles \"%s\" for tool %d ++++++",
                     particlePlist.c_str(), tool->getTag());
        return;
    }
    // Free particles stay where they were emitted; the emitter itself is never scaled
    // or turned here.
    emitter->setPositionType(engine::PositionType::Free);
    // Keeps the emitter still until the first touch, which starts it through resetSystem.
    emitter->stopSystem();
    // Read once, here: a later change of the tool's toolPointLocal does not move the emitter's
    // point.
    const engine::Vec2 onTool = particlePosition.value_or(tool->toolPointLocal);
    const engine::WeakRef<engine::ParticleSystem> weakEmitter(emitter.get());
    const engine::WeakRef<engine::Node> weakLayer(particleLayer);
    // Kept apart from weakLayer, which is null both when no layer was given and when the layer has
    // gone.
    const bool inLayer = particleLayer != nullptr;

    if (inLayer) {
        particleLayer->addChild(emitter.get(), particleZ);
        follow(emitter.get(), particleLayer, tool, onTool);
    } else {
        emitter->setPosition(onTool);
        tool->addChild(emitter.get(), particleZ);
    }
    auto followTool = [weakEmitter, weakLayer, onTool](ToolLayer* t) {
        engine::ParticleSystem* e = weakEmitter.get();
        engine::Node* layer = weakLayer.get();
        if (e && layer) follow(e, layer, t, onTool);
    };
    tool->addTouchBeganAction([weakEmitter, followTool, inLayer](ToolLayer* t, double, double) {
        // The emitter is moved before it restarts; otherwise the first free particles would appear
        // where the last touch left it.
        if (inLayer) followTool(t);
        if (engine::ParticleSystem* e = weakEmitter.get()) e->resetSystem();
    });
    if (inLayer)
        tool->addTouchMovedAction([followTool](ToolLayer* t, double, double) { followTool(t); });
    // Stopping ends only the emission; particles already in the air live out their time.
    tool->addTouchEndedAction([weakEmitter](ToolLayer*, double, double) {
        if (engine::ParticleSystem* e = weakEmitter.get()) e->stopSystem();
    });
}

// Loops a sound while the tool is in the area. The playing flag and the sound handle belong to the
// tool, not to this call, so two loop areas on one tool share them: while one sound plays, the
// other does not start.
void playLoopSoundInsideArea(ToolLayer* tool, const engine::Rect& areaRect,
                             std::optional<engine::Vec2> detectPoint, const std::string& sound) {
    auto stop = [](ToolLayer* t, double, double) {
        ToolBehaviourState& state = behaviourStateOf(t);
        // The same function serves two of the callbacks below, so it may run again after the sound
        // has stopped; the flag makes the second run do nothing.
        if (!state.playingSoundInside) return;
        state.playingSoundInside = false;
        if (state.loopSoundHandle) audio().stopEffect(*state.loopSoundHandle);
    };
    actionInsideArea(
        tool, areaRect, detectPoint,
        [sound](ToolLayer* t, double, double) {
            ToolBehaviourState& state = behaviourStateOf(t);
            // Repeated calls inside the area start the loop once. noAction holds back only the
            // start; stopping does not look at it.
            if (state.playingSoundInside || t->noAction) return;
            state.playingSoundInside = true;
            // The flag can be cleared without stopping the sound, as one callback below does, so
            // an earlier loop may still be running under the old handle. It is stopped before the
            // handle is overwritten, after which nothing could reach it.
            if (state.loopSoundHandle) audio().stopEffect(*state.loopSoundHandle);
            state.loopSoundHandle = audio().playEffect(sound, true);
        },
        stop, [](ToolLayer* t, double, double) { behaviourStateOf(t).playingSoundInside = false; },
        stop);
}

// Plays the sound at most once between two runs of newTouch, however often the area action is
// called. With playOnceGlobally it plays once for the tool's whole state, since nothing here
// clears that second flag.
void playOneOffSoundInsideArea(ToolLayer* tool, const engine::Rect& areaRect,
                               std::optional<engine::Vec2> detectPoint, const std::string& sound,
                               bool playOnceGlobally) {
    auto newTouch = [](ToolLayer* t, double, double) {
        behaviourStateOf(t).oneOffSoundPlayed = false;
    };
    actionInsideArea(
        tool, areaRect, detectPoint,
        [sound, playOnceGlobally](ToolLayer* t, double, double) {
            ToolBehaviourState& state = behaviourStateOf(t);
            if (playOnceGlobally && state.oneOffSoundPlayedGlobally) return;
            if (state.oneOffSoundPlayed) return;
            // Both flags are set in either mode, so a sound played without playOnceGlobally also
            // silences a later playOnceGlobally sound on the same tool.
            state.oneOffSoundPlayed = state.oneOffSoundPlayedGlobally = true;
            audio().playEffect(sound, false);
        },
        {}, newTouch, newTouch);
}

// Ties a sound to the hold: it starts when the touch begins and is cut off when the touch ends,
// even if it does not loop and has not finished.
void playSoundOnPickup(ToolLayer* tool, const std::string& sound, bool isLoop) {
    if (!tool) {
        engine::logf("++++++[config_tools] playSoundOnPickup without a tool ++++++");
        return;
    }
    tool->addTouchBeganAction([sound, isLoop](ToolLayer* t, double, double) {
        behaviourStateOf(t).soundOnPickupHandle = audio().playEffect(sound, isLoop);
    });
    tool->addTouchEndedAction([](ToolLayer* t, double, double) {
        ToolBehaviourState& state = behaviourStateOf(t);
        if (!state.soundOnPickupHandle) return;
        audio().stopEffect(*state.soundOnPickupHandle);
        // Forgotten once stopped, so an end without a new beginning does not stop the same handle
        // twice.
        state.soundOnPickupHandle.reset();
    });
}

}  // namespace config_tools
