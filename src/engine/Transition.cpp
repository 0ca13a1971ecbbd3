/*
 * Blends two scenes by drawing both and weighting their alpha by the elapsed share of the
 * duration. begin() resets the clock, tick() advances it, and visit() reads it through
 * getProgress().
 */
#include "engine/Transition.h"

#include <algorithm>

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(double duration, Scene* incoming) {
    if (!incoming) return nullptr;
    auto* fade = new TransitionCrossFade();
    fade->duration_ = duration < 0 ? 0 : duration;
    fade->incoming_ = incoming;
    incoming->retain();
    fade->setModuleName(incoming->getModuleName());
    return fade;
}

TransitionCrossFade::~TransitionCrossFade() {
    if (incoming_) incoming_->release();
    if (outgoing_) outgoing_->release();
}

double TransitionCrossFade::getProgress() const {
    return duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1.0;
}

void TransitionCrossFade::begin(Scene* outgoing) {
    // No retain here, yet the destructor releases it: the fade takes over a reference the caller
    // held.
    outgoing_ = outgoing;
    elapsed_ = 0;
    if (outgoing_) outgoing_->onExitTransitionDidStart();
    incoming_->onEnter();
}

bool TransitionCrossFade::tick(double dt) {
    elapsed_ += dt;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    return elapsed_ + 1e-9 >= duration_;
}

void TransitionCrossFade::visit(Renderer& renderer, const Affine& parentTransform,
                                double parentAlpha) {
    double p = getProgress();
    if (outgoing_) outgoing_->visit(renderer, parentTransform, parentAlpha * (1 - p));
    incoming_->visit(renderer, parentTransform, parentAlpha * p);
}

}  // namespace engine
