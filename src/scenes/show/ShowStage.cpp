/*
 * Keeps the stage pictures and effects in step with the stage on show. The constructor reads the
 * pictures, the add methods create the nodes in the stage layer, and applyStage then switches
 * picture, visibility and rocket loops. The layer owns the nodes, and the lists here hold them
 * weakly, so each use tests for null. addFireworks must run before applyStage, or there are no
 * rockets to start.
 */
#include "scenes/show/ShowStage.h"

#include <exception>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/Log.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "engine/SpriteFrameCache.h"
#include "layers/Layer.h"
#include "layers/SpriteLayer.h"

namespace show {

namespace {

// The x is an offset from the visible centre: with the centre at 400, a dx of -150 gives 250. The
// y comes from the look as it is.
engine::Vec2 placeOf(const EffectNode& node) {
    return {G::visibleCenter.x + node.dx, node.y.pick()};
}

// The rocket's dark half: hidden and not emitting; and its light half.
engine::Action* hideRocket(const engine::WeakRef<engine::ParticleSystem>& rocket) {
    return engine::CallFunc::create([rocket] {
        if (!rocket) return;
        // Both calls are needed: hiding takes the particles already out off the screen, and
        // stopping ends the emission.
        rocket->setVisible(false);
        rocket->stopSystem();
    });
}
engine::Action* showRocket(const engine::WeakRef<engine::ParticleSystem>& rocket) {
    return engine::CallFunc::create([rocket] {
        if (!rocket) return;
        rocket->setVisible(true);
        rocket->resetSystem();
    });
}

}  // namespace

ShowStage::ShowStage(const StageEffectsLook& look, Layer* stageLayer)
    : look_(look), stage_(stageLayer) {
    for (const std::string& key : look_.stageKeys) {
        std::string path;
        try {
            path = data::recordOf(G::background[key]).image;
        } catch (const std::exception& e) {
            cclog("scene_show: no stage picture %s (%s)", key.c_str(), e.what());
        }
        // A failed key still adds an empty string, so pictures_[stage - 1] stays the right entry
        // for the stages after it.
        pictures_.push_back(path);
    }
}

std::string ShowStage::picture(int stage) const {
    if (stage < 1 || stage > static_cast<int>(pictures_.size())) return "";
    return pictures_[stage - 1];
}

engine::ParticleSystem* ShowStage::effect(const EffectNode& node, const std::string& what) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(node.file);
    if (!system) {
        cclog("scene_show: no %s from %s", what.c_str(), node.file.c_str());
        return nullptr;
    }
    // Stopped before it joins the layer, so it emits nothing until a burst's schedule or
    // startRocket resets it.
    system->stopSystem();
    system->setPosition(placeOf(node));
    system->setScale(node.scale);
    stage_->addChild(system, node.z, node.tag);
    return system;
}

void ShowStage::addAnimation() {
    if (!look_.on || !stage_) return;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(look_.animationExtraSheet,
                                                                 look_.animationExtraPicture);
    engine::ArmatureDataManager::instance().addArmatureFileInfo(
        look_.animationPicture, look_.animationSheet, look_.animationFile);
    engine::Armature* animation = engine::Armature::create(look_.animationName);
    if (!animation) {
        cclog("scene_show: no stage animation \"%s\"", look_.animationName.c_str());
        return;
    }
    animation->setPosition(look_.animationPosition.pick());
    animation->setVisible(false);
    stage_->addChild(animation, look_.animationZ, look_.animationTag);
    // The animation starts while hidden and is not restarted by applyStage, which flips its
    // visibility, so its stage may open on it in mid-course.
    animation->getAnimation()->playWithIndex(0);
}

void ShowStage::addFireworks() {
    if (!look_.on || !stage_) return;
    bursts_.clear();
    rockets_.clear();
    // A null from a missing file is stored too. Entry i of each list therefore matches row i of
    // the look, which the intervals below and startRocket rely on.
    for (const Burst& burst : look_.bursts) bursts_.emplace_back(effect(burst.node, "burst"));
    for (const Rocket& rocket : look_.rockets) rockets_.emplace_back(effect(rocket.node, "rocket"));
    // Each burst goes off on its own beat from now until the scene ends, on every stage.
    for (size_t i = 0; i < bursts_.size(); ++i) {
        const engine::WeakRef<engine::ParticleSystem> burst = bursts_[i];
        stage_->schedule(
            [burst](double) {
                if (burst) burst->resetSystem();
            },
            look_.bursts[i].interval);
    }
}

// Unlike the bursts and rockets, the starlight is not stopped here or switched by applyStage, so
// it shows on every stage. When its file is missing, the empty holder stays in the layer.
void ShowStage::addStarlight() {
    if (!look_.on || !stage_) return;
    engine::Node* holder = engine::Node::create();
    stage_->addChild(holder, 0, look_.starlightHolderTag);
    engine::ParticleSystem* starlight = engine::ParticleSystem::create(look_.starlightFile);
    if (!starlight) {
        cclog("scene_show: no starlight from %s", look_.starlightFile.c_str());
        return;
    }
    starlight->setPosition(G::visibleCenter.x + look_.starlightDx, look_.starlightY.pick());
    holder->addChild(starlight, 0);
}

void ShowStage::applyStage(int stage) {
    if (!stage_) return;
    if (auto* picture = dynamic_cast<SpriteLayer*>(stage_->getChildByTag(look_.pictureTag))) {
        const std::string path = this->picture(stage);
        // A stage without a picture keeps the one already shown.
        if (!path.empty()) picture->setSprite(path);
    }
    // The picture changes even in a look with the effects off; everything below needs them on.
    if (!look_.on) return;
    if (stage == look_.fireworksStage) {
        for (size_t i = 0; i < rockets_.size(); ++i) startRocket(i);
        setFireworksVisible(true);
    } else {
        // The loops must be stopped as well as the rockets hidden, because a loop left running
        // would make its rocket visible again at its next showRocket step.
        setFireworksVisible(false);
        stopRockets();
    }
    if (engine::Node* animation = stage_->getChildByTag(look_.animationTag))
        animation->setVisible(stage == look_.animationStage);
}

void ShowStage::startRocket(size_t index) {
    const engine::WeakRef<engine::ParticleSystem> rocket = rockets_[index];
    if (!rocket) return;
    // Applying the fireworks stage twice must not leave two loops moving the same rocket, so the
    // old one ends first and the rocket goes back to its start.
    if (index < loops_.size() && loops_[index]) rocket->stopAction(loops_[index].get());
    const Rocket& row = look_.rockets[index];
    const engine::Vec2 start = placeOf(row.node);
    rocket->setPosition(start);
    rocket->resetSystem();
    rocket->setVisible(true);

    std::vector<engine::Action*> steps;
    // This wait is part of the repeated sequence, so it returns every round. With darkFirst 1,
    // riseSeconds 2 and darkAfterRise 0.5, a round takes 3.5 seconds.
    if (row.darkFirst > 0) {
        steps.push_back(hideRocket(rocket));
        steps.push_back(engine::DelayTime::create(row.darkFirst));
        steps.push_back(showRocket(rocket));
    }
    steps.push_back(engine::MoveBy::create(look_.riseSeconds, look_.rise));
    steps.push_back(hideRocket(rocket));
    steps.push_back(engine::DelayTime::create(look_.darkAfterRise));
    // MoveBy is relative, so without this step each round would begin where the last one ended. It
    // runs while the rocket is dark, which hides the jump.
    steps.push_back(engine::Place::create(start));
    steps.push_back(showRocket(rocket));
    engine::Action* loop =
        rocket->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
    // Grown by index and not appended to, because a missing rocket returns early above. If rocket
    // 0 is missing, rocket 1 makes the size 2 and slot 0 stays empty.
    if (loops_.size() <= index) loops_.resize(index + 1);
    loops_[index] = loop;
}

void ShowStage::stopRockets() {
    for (size_t i = 0; i < loops_.size() && i < rockets_.size(); ++i)
        if (loops_[i] && rockets_[i]) rockets_[i]->stopAction(loops_[i].get());
    loops_.clear();
}

// Hidden bursts keep being reset by their schedules, so showing them again needs no restart.
void ShowStage::setFireworksVisible(bool visible) {
    for (const auto& burst : bursts_)
        if (burst) burst->setVisible(visible);
    for (const auto& rocket : rockets_)
        if (rocket) rocket->setVisible(visible);
}

}  // namespace show
