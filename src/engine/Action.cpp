/*
 * Changes nodes over time: an action is started on a node, advanced with the seconds of each step,
 * and either keeps running or hands back the seconds it did not need. Interval actions turn
 * elapsed seconds into a fraction and leave the change to update(), while instant ones act and
 * return the whole step. Composites drive their children through the same calls and pass leftover
 * time on. Starting must come before advancing, because start values and deltas are read from the
 * node there. A child may stop the composite that runs it, so composites look at target_ again
 * after advancing a child.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
// One line per action the first time it hits the cap of runs in a step.
void reportRunCap(const char* what, bool& reported) {
    // The flag lives in the calling action and no startWithTarget() clears it, so an action that
    // is restarted stays silent about later caps.
    if (reported) return;
    reported = true;
    logf("%s ran %d times in one step: the rest of the step's time is dropped", what,
         kMaxRunsPerStep);
}
}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
    // Clearing done_ lets a finished or stopped action run again, which the repeats rely on for
    // every new run of their inner action.
    done_ = false;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Overrides that read start values call this first or last, but each must reach it, or a
    // second run would begin with the elapsed time of the one before.
    elapsed_ = 0;
    firstTick_ = true;
}

double IntervalAction::advance(double dt) {
    firstTick_ = false;
    elapsed_ += dt;
    // Float sums of short steps land a hair under their total; count them as done.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        // The end is set with exactly 1.0 rather than the computed fraction, so a long step cannot
        // overshoot. With a duration of 0.5, 0.4 elapsed and a dt of 0.25, the node lands on its
        // end value and 0.15 is handed back.
        update(1.0);
        done_ = true;
        // The epsilon can end the action while elapsed_ is still a hair below duration_. The clamp
        // keeps that from returning a negative leftover, as negative values are where kNotDone
        // lives.
        return std::max(0.0, elapsed_ - duration_);
    }
    update(duration_ > 0 ? elapsed_ / duration_ : 1.0);
    return kNotDone;
}

double InstantAction::advance(double dt) {
    perform();
    done_ = true;
    // No time is used up, so a sequence goes straight on to its next action within the same step.
    return dt;
}

// --- instant actions ------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    return a;
}
void CallFunc::perform() {
    if (fn_) {
        auto fn = fn_;  // the call may stop this action and drop its state
        fn();
    }
}

Show* Show::create() {
    return new Show();
}
void Show::perform() {
    // A stopped action has no target, hence the null check here and in the other actions.
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return new Hide();
}
void Hide::perform() {
    if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& p) {
    auto* a = new Place();
    a->p_ = p;
    return a;
}
void Place::perform() {
    if (target_) target_->setPosition(p_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->cleanup_ = cleanup;
    return a;
}
void RemoveSelf::perform() {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

// --- interval actions -----------------------------------------------------------

DelayTime* DelayTime::create(double d) {
    return new DelayTime(d);
}

MoveBy* MoveBy::create(double d, const Vec2& delta) {
    return new MoveBy(d, delta);
}
void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // start_ is the origin the movement is measured from, and previous_ the position this action
    // wrote last. They begin equal, so the first update sees no outside movement.
    start_ = previous_ = target->getPosition();
}
void MoveBy::update(double t) {
    if (!target_) return;
    // Whatever else moved the node since our last step is kept: moves stack.
    start_ += target_->getPosition() - previous_;
    // Suppose delta_ is 100 along one axis and the node stood at 50 after t = 0.5. If something
    // else pushes it to 60, start_ shifts from 0 to 10, and t = 0.6 puts the node at 70.
    Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    // This must be the position just written: the next update takes any difference from it as
    // somebody else's move.
    previous_ = p;
}

MoveTo* MoveTo::create(double d, const Vec2& end) {
    return new MoveTo(d, end);
}
void MoveTo::startWithTarget(Node* target) {
    // The distance is measured at each start, not at creation, so in a sequence it counts from
    // wherever the earlier actions left the node. Moves by others during the run still add up, and
    // then shift the final position away from end_.
    delta_ = end_ - target->getPosition();
    MoveBy::startWithTarget(target);
}

JumpBy* JumpBy::create(double d, const Vec2& delta, double height, int jumps) {
    return new JumpBy(d, delta, height, jumps);
}
void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}
void JumpBy::update(double t) {
    if (!target_) return;
    // The fraction within the current hop: with 2 jumps, t = 0.25 is halfway through the first
    // one.
    double frac = std::fmod(t * jumps_, 1.0);
    if (t >= 1.0) frac = 0;
    // 4 * frac * (1 - frac) is a parabola that is 0 at both ends of a hop and 1 in its middle. The
    // straight climb of delta_.y is added on top, so with height 50 and t = 0.25 of 2 jumps, y is
    // 50 plus a quarter of delta_.y.
    double y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    double x = delta_.x * t;
    start_ += target_->getPosition() - previous_;
    Vec2 p = start_ + Vec2(x, y);
    target_->setPosition(p);
    previous_ = p;
}

JumpTo* JumpTo::create(double d, const Vec2& end, double height, int jumps) {
    return new JumpTo(d, end, height, jumps);
}
void JumpTo::startWithTarget(Node* target) {
    // Same conversion as in MoveTo: the absolute end becomes an offset, and JumpBy does the rest.
    delta_ = end_ - target->getPosition();
    JumpBy::startWithTarget(target);
}

namespace {
double bezierAt(double a, double b, double c, double d, double t) {
    // Cubic Bezier in one coordinate: the result is a at t = 0 and d at t = 1, while b and c only
    // pull the curve. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
    double u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(double d, const BezierConfig& c) {
    return new BezierBy(d, c);
}
void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}
void BezierBy::update(double t) {
    if (!target_) return;
    // The curve starts at 0 because it is an offset from start_, which lets it stack with other
    // moves as MoveBy does.
    double x =
        bezierAt(0, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t);
    double y =
        bezierAt(0, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t);
    start_ += target_->getPosition() - previous_;
    Vec2 p = start_ + Vec2(x, y);
    target_->setPosition(p);
    previous_ = p;
}

BezierTo* BezierTo::create(double d, const BezierConfig& c) {
    return new BezierTo(d, c);
}
void BezierTo::startWithTarget(Node* target) {
    Vec2 from = target->getPosition();
    // absolute_ keeps the points as given, and config_ is derived from it anew at each start.
    // Converting config_ in place would subtract the position again on every repeat.
    config_.controlPoint1 = absolute_.controlPoint1 - from;
    config_.controlPoint2 = absolute_.controlPoint2 - from;
    config_.endPosition = absolute_.endPosition - from;
    BezierBy::startWithTarget(target);
}

ScaleTo* ScaleTo::create(double d, double s) {
    return new ScaleTo(d, s, s);
}
ScaleTo* ScaleTo::create(double d, double sx, double sy) {
    return new ScaleTo(d, sx, sy);
}
void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
void ScaleTo::update(double t) {
    if (target_) target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(double d, double s) {
    return new ScaleBy(d, s, s);
}
ScaleBy* ScaleBy::create(double d, double sx, double sy) {
    return new ScaleBy(d, sx, sy);
}
void ScaleBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // Here endX_ and endY_ are factors, not final scales. A node at scale 2 scaled by 3 gets a
    // delta of 4 and ends at 6; the inherited update() then works unchanged.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

RotateTo* RotateTo::create(double d, double degrees) {
    return new RotateTo(d, degrees);
}
void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Turn the short way round.
    start_ = std::fmod(target->getRotation(), 360.0);
    // From 350 to 10 degrees the plain difference is -340, which becomes +20 below. Only one full
    // turn is corrected, so an end_ far outside a single turn still makes a longer rotation.
    delta_ = end_ - start_;
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}
void RotateTo::update(double t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::create(double d, double degrees) {
    return new RotateBy(d, degrees);
}
void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The rotation is neither wrapped nor shortened, so a delta of 720 makes two full turns.
    start_ = target->getRotation();
}
void RotateBy::update(double t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

FadeTo* FadeTo::create(double d, int opacity) {
    return new FadeTo(d, opacity);
}
void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getOpacity();
}
void FadeTo::update(double t) {
    // Rounds to the nearest whole opacity instead of cutting off: halfway from 255 to 0 is 127.5,
    // which gives 128.
    if (target_) target_->setOpacity(static_cast<int>(std::lround(from_ + (to_ - from_) * t)));
}
FadeIn* FadeIn::create(double d) {
    return new FadeIn(d, 255);
}
void FadeIn::startWithTarget(Node* target) {
    // Has to come before the base call, which reads the node's opacity as the value to fade from.
    target->setOpacity(0);
    FadeTo::startWithTarget(target);
}
FadeOut* FadeOut::create(double d) {
    return new FadeOut(d, 0);
}

TintTo* TintTo::create(double d, int r, int g, int b) {
    return new TintTo(d, Color3{r, g, b});
}
void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getColor();
}
void TintTo::update(double t) {
    if (!target_) return;
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

ProgressFromTo* ProgressFromTo::create(double d, double from, double to) {
    return new ProgressFromTo(d, from, to);
}
void ProgressFromTo::update(double t) {
    // The cast yields null for a node that shows no percentage and also for a null target, so both
    // cases pass without effect.
    if (auto* p = dynamic_cast<PercentageTarget*>(target_))
        p->setPercentage(from_ + (to_ - from_) * t);
}
ProgressTo* ProgressTo::create(double d, double to) {
    return new ProgressTo(d, to);
}
void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the 0 given by the constructor, so the progress goes on from what the node shows
    // now.
    if (auto* p = dynamic_cast<PercentageTarget*>(target)) from_ = p->getPercentage();
}

// --- composites -----------------------------------------------------------------

namespace {
std::vector<RefPtr<Action>> hold(const std::vector<Action*>& actions) {
    std::vector<RefPtr<Action>> held;
    // Null entries are left out here, so the composites can use their children without checking.
    // The RefPtr entries keep the children alive as long as the composite holds them.
    for (Action* a : actions)
        if (a) held.emplace_back(a);
    return held;
}
}  // namespace

Sequence* Sequence::create(std::vector<Action*> actions) {
    auto* s = new Sequence();
    s->actions_ = hold(actions);
    return s;
}
void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    elapsed_ = 0;
    // Only the first child is started. The others start when their turn comes, so that they read
    // the node as their predecessors left it.
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}
double Sequence::advance(double dt) {
    elapsed_ += dt;
    // With two delays of 0.1 and a dt of 0.25, the first leaves 0.15 and the second 0.05, which
    // goes to the next child or back to the caller. An empty sequence finishes at once and returns
    // all of dt.
    while (current_ < actions_.size()) {
        double left = actions_[current_]->advance(dt);
        // A step of the sequence may have stopped it (its node cleaned up).
        if (!target_) {
            done_ = true;
            return 0;
        }
        if (left == kNotDone) return kNotDone;
        dt = left;
        if (++current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
    }
    done_ = true;
    return dt;
}
void Sequence::update(double t) {
    // Turns the fraction into seconds and advances by what is missing: with a duration of 2 and
    // 0.5 already run, t = 0.5 advances by 0.5. A fraction behind the time already run does
    // nothing, as a sequence cannot go backwards.
    double goal = t * getDuration();
    if (goal > elapsed_) advance(goal - elapsed_);
}
double Sequence::getDuration() const {
    double d = 0;
    for (const auto& a : actions_) d += a->getDuration();
    return d;
}
void Sequence::stop() {
    // Children before current_ have finished and those after it have not been started in this run,
    // so only this one needs stopping.
    if (current_ < actions_.size()) actions_[current_]->stop();
    Action::stop();
}

Spawn* Spawn::create(std::vector<Action*> actions) {
    auto* s = new Spawn();
    s->actions_ = hold(actions);
    return s;
}
void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    // Sized afresh at every start, one flag per child, so that a repeated spawn runs all its
    // children again.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}
double Spawn::advance(double dt) {
    elapsed_ += dt;
    double left = dt;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        double l = actions_[i]->advance(dt);
        if (!target_) {
            done_ = true;
            return 0;
        }
        if (l == kNotDone) {
            all = false;
        } else {
            finished_[i] = true;
            // The smallest leftover belongs to the child that took longest. If two children finish
            // in a step of 0.5 with 0.4 and 0.2 left, the spawn hands on 0.2.
            left = std::min(left, l);
        }
    }
    if (!all) return kNotDone;
    done_ = true;
    return left;
}
void Spawn::update(double t) {
    double total = getDuration();
    for (auto& a : actions_) {
        double d = a->getDuration();
        // The fraction of the whole is rescaled to each child's own length and held at 1 once it
        // is through. With a total of 2 and a child of 0.5, t = 0.1 puts that child at 0.4.
        a->update(d > 0 ? std::min(1.0, t * total / d) : 1.0);
    }
}
double Spawn::getDuration() const {
    double d = 0;
    for (const auto& a : actions_) d = std::max(d, a->getDuration());
    return d;
}
void Spawn::stop() {
    // finished_ is empty until the first start, so the size check covers a spawn that is stopped
    // before it ever ran.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    Action::stop();
}

Repeat* Repeat::create(Action* inner, int times) {
    auto* r = new Repeat();
    r->inner_ = inner;
    r->times_ = times < 1 ? 1 : times;
    return r;
}
void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    count_ = 0;
    elapsed_ = 0;
    if (inner_) inner_->startWithTarget(target);
}
double Repeat::advance(double dt) {
    if (!inner_) {
        done_ = true;
        return dt;
    }
    elapsed_ += dt;
    for (int runs = 1;; ++runs) {
        double left = inner_->advance(dt);
        if (!target_) {
            done_ = true;
            return 0;
        }
        if (left == kNotDone) return kNotDone;
        if (++count_ >= times_) {
            done_ = true;
            return left;
        }
        // Restarted before the cap is checked, so a step cut short by the cap leaves the inner
        // action ready for the next one.
        inner_->startWithTarget(target_);
        if (runs >= kMaxRunsPerStep) {
            reportRunCap("Repeat", reportedCap_);
            return kNotDone;
        }
        // The next run gets only the leftover: an inner action of 0.2 and a dt of 0.5 give two
        // full runs and a third that is 0.1 in.
        dt = left;
    }
}
void Repeat::update(double t) {
    double goal = t * getDuration();
    if (goal > elapsed_) advance(goal - elapsed_);
}
double Repeat::getDuration() const {
    return inner_ ? inner_->getDuration() * times_ : 0;
}
void Repeat::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

RepeatForever* RepeatForever::create(Action* inner) {
    auto* r = new RepeatForever();
    r->inner_ = inner;
    return r;
}
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}
double RepeatForever::advance(double dt) {
    // With nothing to repeat it still counts as running until it is stopped.
    if (!inner_) return kNotDone;
    // An inner action without duration runs once a step, not forever within one.
    bool instant = inner_->getDuration() <= 0;
    for (int runs = 1;; ++runs) {
        double left = inner_->advance(dt);
        if (!target_) {
            done_ = true;
            return 0;
        }
        if (left == kNotDone) return kNotDone;
        inner_->startWithTarget(target_);
        if (instant) return kNotDone;
        if (runs >= kMaxRunsPerStep || left >= dt) {
            if (runs >= kMaxRunsPerStep) reportRunCap("RepeatForever", reportedCap_);
            return kNotDone;  // no run without progress, and no endless catch-up
        }
        dt = left;
    }
}
void RepeatForever::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

Timer* Timer::create(std::function<void(double)> fn, double interval) {
    auto* t = new Timer();
    t->fn_ = std::move(fn);
    // An interval of 0 selects the branch in advance() that calls back once per step with the
    // step's own dt.
    t->interval_ = interval < kTimeEpsilon ? 0 : interval;
    return t;
}
void Timer::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    accumulated_ = 0;
}
double Timer::advance(double dt) {
    if (interval_ <= 0) {
        if (fn_) fn_(dt);
        return kNotDone;
    }
    // Time carries over between steps: with an interval of 0.5, a dt of 1.2 fires twice and keeps
    // 0.2 for later.
    accumulated_ += dt;
    auto fn = fn_;
    for (int runs = 0; accumulated_ + kTimeEpsilon >= interval_; ++runs) {
        if (runs >= kMaxRunsPerStep) {
            reportRunCap("a schedule", reportedCap_);
            // Without this the backlog would carry into the next step and hit the cap again.
            accumulated_ = 0;
            break;
        }
        // Taken off before the call, so a callback that restarts the timer finds its fresh 0 left
        // alone afterwards.
        accumulated_ -= interval_;
        if (fn) fn(interval_);
        if (!target_) return 0;  // unscheduled from inside the call
    }
    return kNotDone;
}

PerFrame* PerFrame::create(std::function<void(double)> fn) {
    auto* p = new PerFrame();
    p->fn_ = std::move(fn);
    return p;
}
double PerFrame::advance(double dt) {
    // The call runs on a local copy and nothing of the action is read after it, so the callback
    // may stop the action and drop its state.
    auto fn = fn_;
    if (fn) fn(dt);
    return kNotDone;
}

}  // namespace engine
