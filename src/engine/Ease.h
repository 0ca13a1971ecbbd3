/*
 * Curve functions over progress 0 to 1, an action that feeds its own progress through one of them
 * to an inner action, and builders for the usual pairings.
 */
#pragma once
// Eases: wrap an interval action and reshape its progress.

#include <functional>

#include "engine/Action.h"

namespace engine {

namespace ease {
double sineIn(double t);
double sineOut(double t);
double backIn(double t);
double backOut(double t);
double bounceOut(double t);
// A shorter period swings faster around 1; it must not be 0, as the curve divides by it.
double elasticOut(double t, double period = 0.3);
double in(double t, double rate);
double out(double t, double rate);
double inOut(double t, double rate);
}  // namespace ease

class EaseAction : public IntervalAction {
  public:
    static EaseAction* create(Action* inner, std::function<double(double)> curve);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    Action* getInner() const { return inner_.get(); }

  private:
    EaseAction(Action* inner, std::function<double(double)> curve);
    RefPtr<Action> inner_;
    // Called for progress below 1 only, and must not be empty: std::function throws when called
    // without a target.
    std::function<double(double)> curve_;
};

EaseAction* EaseIn(Action* inner, double rate);
EaseAction* EaseOut(Action* inner, double rate);
EaseAction* EaseInOut(Action* inner, double rate);
EaseAction* EaseBackIn(Action* inner);
EaseAction* EaseBackOut(Action* inner);
EaseAction* EaseBounceOut(Action* inner);
EaseAction* EaseElasticOut(Action* inner, double period = 0.3);
EaseAction* EaseSineIn(Action* inner);
EaseAction* EaseSineOut(Action* inner);

}  // namespace engine
