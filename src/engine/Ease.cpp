/*
 * Bends the progress of a wrapped action: each update maps the time fraction through a curve and
 * hands the result to the inner action. The curves are plain functions over 0 to 1, and the
 * builders at the end bind one to an action. Start and stop are passed on too.
 */
#include "engine/Ease.h"

#include <cmath>

namespace engine {

namespace ease {
double sineIn(double t) {
    return 1 - std::cos(t * M_PI / 2);
}
double sineOut(double t) {
    return std::sin(t * M_PI / 2);
}
// Dips below 0 first: t = 0.5 gives about -0.088, so the inner action must accept progress outside
// 0 to 1.
double backIn(double t) {
    const double overshoot = 1.70158;
    return t * t * ((overshoot + 1) * t - overshoot);
}
// Equals 1 - backIn(1 - t), so it passes 1 before settling.
double backOut(double t) {
    const double overshoot = 1.70158;
    t -= 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        // Measures t from the middle of this arc, its lowest point: 0.5 becomes about -0.045 and
        // gives 0.7656.
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double elasticOut(double t, double period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The quarter-period shift puts the sine at -1 when t = 0, so the curve leaves 0 without a
    // jump.
    double s = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * M_PI / period) + 1;
}
double in(double t, double rate) {
    return std::pow(t, rate);
}
double out(double t, double rate) {
    return std::pow(t, 1 / rate);
}
// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double inOut(double t, double rate) {
    t *= 2;
    if (t < 1) return 0.5 * std::pow(t, rate);
    return 1.0 - 0.5 * std::pow(2 - t, rate);
}
}  // namespace ease

// The duration is read once, here; a null inner gives length 0 and updates that do nothing.
EaseAction::EaseAction(Action* inner, std::function<double(double)> curve)
    : IntervalAction(inner ? inner->getDuration() : 0), inner_(inner), curve_(std::move(curve)) {}

EaseAction* EaseAction::create(Action* inner, std::function<double(double)> curve) {
    return new EaseAction(inner, std::move(curve));
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void EaseAction::update(double t) {
    if (!inner_) return;
    // The curves all end at exactly 1, so the inner action lands on its end state.
    inner_->update(t >= 1 ? 1.0 : curve_(t));
}

void EaseAction::stop() {
    if (inner_) inner_->stop();
    IntervalAction::stop();
}

EaseAction* EaseIn(Action* inner, double rate) {
    return EaseAction::create(inner, [rate](double t) { return ease::in(t, rate); });
}
EaseAction* EaseOut(Action* inner, double rate) {
    return EaseAction::create(inner, [rate](double t) { return ease::out(t, rate); });
}
EaseAction* EaseInOut(Action* inner, double rate) {
    return EaseAction::create(inner, [rate](double t) { return ease::inOut(t, rate); });
}
EaseAction* EaseBackIn(Action* inner) {
    return EaseAction::create(inner, ease::backIn);
}
EaseAction* EaseBackOut(Action* inner) {
    return EaseAction::create(inner, ease::backOut);
}
EaseAction* EaseBounceOut(Action* inner) {
    return EaseAction::create(inner, ease::bounceOut);
}
EaseAction* EaseElasticOut(Action* inner, double period) {
    return EaseAction::create(inner, [period](double t) { return ease::elasticOut(t, period); });
}
EaseAction* EaseSineIn(Action* inner) {
    return EaseAction::create(inner, ease::sineIn);
}
EaseAction* EaseSineOut(Action* inner) {
    return EaseAction::create(inner, ease::sineOut);
}

}  // namespace engine
