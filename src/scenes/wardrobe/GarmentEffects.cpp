/*
 * Runs a pick's two effects. For the fade, setGrayToCurrent records the garment and schedules a
 * step; each step calls updateColor until the value passes the target, and that, a second request
 * or finish empties the slot and restores full colour. The free functions share one static slot.
 * The fly-in has two halves: replaceAction adds the copy and starts its flight, and the caller
 * must end it with endFlyIn, since the flight itself does not remove the copy.
 */
#include "scenes/wardrobe/GarmentEffects.h"

#include "core/Log.h"
#include "core/SoundWrapper.h"
#include "core/World.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "kit/NumberedPath.h"
#include "layers/SpriteLayer.h"

namespace garment_effects {

namespace {

void tint(SpriteLayer* garment, int value) {
    if (engine::Node* picture = garment ? garment->getSprite() : nullptr)
        picture->setColor({value, value, value});
}

const bool reset = G::registerWorldReset(G::WorldPart::Scenes, [] { stationFade().clear(); });

}  // namespace

GreyFade& stationFade() {
    static GreyFade fade;
    return fade;
}

void GreyFade::stopStep() {
    if (engine::Action* step = step_.get())
        if (SpriteLayer* garment = garment_.get()) garment->unschedule(step);
}

void GreyFade::clear() {
    // The step is stopped first, since this reset drops the weak links needed to unschedule it.
    stopStep();
    *this = GreyFade{};
}

SpriteLayer* GreyFade::garment() const {
    // A step ended by the garment's clean-up leaves no fade running.
    const engine::Action* step = step_.get();
    if (!step || step->isDone()) return nullptr;
    return garment_.get();
}

double GreyFade::value() const {
    return garment() ? value_ : kGrey;
}

void GreyFade::setGrayToCurrent(SpriteLayer* garment, double seconds, int target) {
    if (!garment) {
        cclog("++++++[grey fade] no garment to fade ++++++");
        return;
    }
    tint(garment, kGrey);
    // If the garment already fading is asked for again, both tints below reach the same picture.
    if (SpriteLayer* running = this->garment()) {
        // A second request while one fades: both show full colour, no fade runs.
        clear();
        tint(running, 255);
        tint(garment, 255);
        return;
    }
    clear();
    garment_ = garment;
    value_ = kGrey;
    target_ = target;
    // The steps divide by this value, so zero or less becomes one second.
    seconds_ = seconds > 0 ? seconds : 1;
    const double interval = engine::Director::instance().getAnimationInterval();
    // The step captures this slot, so the slot must outlive it. It passes the set frame interval,
    // not the measured time, so slow frames lengthen the fade.
    step_ = garment->schedule(
        [this](double) { updateColor(engine::Director::instance().getAnimationInterval()); },
        interval);
}

void GreyFade::updateColor(double interval) {
    SpriteLayer* garment = garment_.get();
    if (!garment) {
        clear();
        return;
    }
    // At 60 frames a second, with target 255 and one second, a step adds 127 / 60, about 2.1, so
    // 128 reaches 255 in about 60 steps.
    value_ += (target_ - kGrey) * interval / seconds_;
    if (value_ > target_) {
        clear();
        tint(garment, 255);
        return;
    }
    tint(garment, static_cast<int>(value_));
}

void GreyFade::finish() {
    // Read before clear empties the slot; with no fade running it is null and tint does nothing.
    SpriteLayer* garment = this->garment();
    clear();
    tint(garment, 255);
}

void setGrayToCurrent(SpriteLayer* garment, double seconds, int target) {
    stationFade().setGrayToCurrent(garment, seconds, target);
}

void updateColor(double interval) {
    stationFade().updateColor(interval);
}

void finishGrayFade() {
    stationFade().finish();
}

SpriteLayer* fadingGarment() {
    return stationFade().garment();
}

double fadeValue() {
    return stationFade().value();
}

void replaceAction(engine::Node* model, double x, double y, const std::string& pattern, int itemId,
                   engine::Node* garment) {
    if (!model || !garment) return;
    const std::string path = numberedPath(pattern, itemId);
    engine::Sprite* copy = path.empty() ? nullptr : engine::Sprite::create(path);
    if (!copy || !copy->getTexture()) {
        cclog("++++++[fly-in] no picture \"%s\": no fly-in ++++++", path.c_str());
        return;
    }
    copy->setScale(kFlyInStartScale);
    copy->setPosition(x, y);
    model->addChild(copy, kFlyInZ, kFlyInTag);
    // The goal is read once, so a garment that moves during the flight is not followed.
    copy->runAction(engine::MoveTo::create(kFlyInSeconds, garment->getPosition()));
    copy->runAction(engine::ScaleTo::create(kFlyInSeconds, 1.0));
}

void endFlyIn(engine::Node* model, const std::string& landingSound) {
    if (!landingSound.empty()) sound::playEffect(landingSound);
    if (model) model->removeChildByTag(kFlyInTag);
}

}  // namespace garment_effects
