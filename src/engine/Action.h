#pragma once
// Timed actions. Every action is time-accurate: advance() consumes the time it
// needs and hands back what is left, so a sequence of short steps runs as many of
// them in one frame as the frame's time allows and carries the remainder.

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Node;

// Time limits of every action and schedule: a duration or interval shorter than
// kTimeEpsilon counts as 0 (instant, or once a step), and a repeat or a schedule runs
// at most kMaxRunsPerStep times in one step; the time past that is dropped with one
// log line, so that no step can stall on work that takes no time.
constexpr double kTimeEpsilon = 1e-9;
constexpr int kMaxRunsPerStep = 1000;

class Action : public Ref {
  public:
    static constexpr double kNotDone = -1.0;

    // (Re)starts the action on a target; called by Node::runAction and by composites.
    virtual void startWithTarget(Node* target);
    // Moves the action on by dt seconds. Returns kNotDone while running, otherwise
    // the part of dt that was not needed (>= 0).
    virtual double advance(double dt) = 0;
    // Puts the action at a fraction of its run (0..1); used by eases and composites.
    virtual void update(double t) {}
    virtual double getDuration() const { return 0; }
    // A stopped action is done and has no target, whether it was stopped by the game,
    // by its node's clean-up or by its node being freed.
    virtual void stop() {
        target_ = nullptr;
        done_ = true;
    }
    bool isDone() const { return done_; }
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;
    bool done_ = false;
    int tag_ = -1;
};

// An action with a duration that maps elapsed time onto update(0..1).
class IntervalAction : public Action {
  public:
    explicit IntervalAction(double duration) : duration_(duration < kTimeEpsilon ? 0 : duration) {}
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    double getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }

  protected:
    double duration_;
    double elapsed_ = 0;
    bool firstTick_ = true;
};

// An action that happens at once.
class InstantAction : public Action {
  public:
    double advance(double dt) override;
    void update(double t) override { perform(); }

  protected:
    virtual void perform() = 0;
};

// --- instant actions ------------------------------------------------------------
class CallFunc : public InstantAction {
  public:
    static CallFunc* create(std::function<void()> fn);

  protected:
    void perform() override;

  private:
    std::function<void()> fn_;
};

class Show : public InstantAction {
  public:
    static Show* create();

  protected:
    void perform() override;
};

class Hide : public InstantAction {
  public:
    static Hide* create();

  protected:
    void perform() override;
};

class Place : public InstantAction {
  public:
    static Place* create(const Vec2& p);

  protected:
    void perform() override;

  private:
    Vec2 p_;
};

class RemoveSelf : public InstantAction {
  public:
    static RemoveSelf* create(bool cleanup = true);

  protected:
    void perform() override;

  private:
    bool cleanup_ = true;
};

// --- interval actions -----------------------------------------------------------
class DelayTime : public IntervalAction {
  public:
    static DelayTime* create(double d);
    using IntervalAction::IntervalAction;
};

// Position actions stack: each adds its own change on top of whatever else moved
// the node since its last step.
class MoveBy : public IntervalAction {
  public:
    static MoveBy* create(double d, const Vec2& delta);
    MoveBy(double d, const Vec2& delta) : IntervalAction(d), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    Vec2 delta_, start_, previous_;
};

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(double d, const Vec2& end);
    MoveTo(double d, const Vec2& end) : MoveBy(d, Vec2()), end_(end) {}
    void startWithTarget(Node* target) override;

  private:
    Vec2 end_;
};

class JumpBy : public IntervalAction {
  public:
    static JumpBy* create(double d, const Vec2& delta, double height, int jumps);
    JumpBy(double d, const Vec2& delta, double h, int jumps)
        : IntervalAction(d), delta_(delta), height_(h), jumps_(jumps) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    Vec2 delta_, start_, previous_;
    double height_;
    int jumps_;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(double d, const Vec2& end, double height, int jumps);
    JumpTo(double d, const Vec2& end, double h, int jumps)
        : JumpBy(d, Vec2(), h, jumps), end_(end) {}
    void startWithTarget(Node* target) override;

  private:
    Vec2 end_;
};

struct BezierConfig {
    Vec2 controlPoint1, controlPoint2, endPosition;
};

class BezierBy : public IntervalAction {
  public:
    static BezierBy* create(double d, const BezierConfig& c);
    BezierBy(double d, const BezierConfig& c) : IntervalAction(d), config_(c) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    BezierConfig config_;
    Vec2 start_, previous_;
};

class BezierTo : public BezierBy {
  public:
    static BezierTo* create(double d, const BezierConfig& c);
    BezierTo(double d, const BezierConfig& c) : BezierBy(d, c), absolute_(c) {}
    void startWithTarget(Node* target) override;

  private:
    BezierConfig absolute_;
};

// Scale, rotation, opacity and colour are written absolutely: of two running on one
// node, the one started last wins.
class ScaleTo : public IntervalAction {
  public:
    static ScaleTo* create(double d, double s);
    static ScaleTo* create(double d, double sx, double sy);
    ScaleTo(double d, double sx, double sy) : IntervalAction(d), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    double startX_ = 1, startY_ = 1, endX_, endY_, deltaX_ = 0, deltaY_ = 0;
};

class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(double d, double s);
    static ScaleBy* create(double d, double sx, double sy);
    ScaleBy(double d, double sx, double sy) : ScaleTo(d, sx, sy) {}
    void startWithTarget(Node* target) override;
};

class RotateTo : public IntervalAction {
  public:
    static RotateTo* create(double d, double degrees);
    RotateTo(double d, double a) : IntervalAction(d), end_(a) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    double start_ = 0, end_, delta_ = 0;
};

class RotateBy : public IntervalAction {
  public:
    static RotateBy* create(double d, double degrees);
    RotateBy(double d, double a) : IntervalAction(d), delta_(a) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    double start_ = 0, delta_;
};

class FadeTo : public IntervalAction {
  public:
    static FadeTo* create(double d, int opacity);
    FadeTo(double d, int o) : IntervalAction(d), to_(o) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    int from_ = 255, to_;
};

// Always fades in from transparent: the node is made transparent when it starts,
// whatever its opacity was (a fade-in of an opaque node must still show).
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(double d);
    using FadeTo::FadeTo;
    void startWithTarget(Node* target) override;
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(double d);
    using FadeTo::FadeTo;
};

class TintTo : public IntervalAction {
  public:
    static TintTo* create(double d, int r, int g, int b);
    TintTo(double d, Color3 c) : IntervalAction(d), to_(c) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    Color3 from_, to_;
};

// Drives a node that shows a percentage (the progress timer).
class PercentageTarget {
  public:
    virtual ~PercentageTarget() = default;
    virtual void setPercentage(double percent) = 0;
    virtual double getPercentage() const = 0;
};

class ProgressFromTo : public IntervalAction {
  public:
    static ProgressFromTo* create(double d, double from, double to);
    ProgressFromTo(double d, double from, double to) : IntervalAction(d), from_(from), to_(to) {}
    void update(double t) override;

  protected:
    double from_, to_;
};

class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(double d, double to);
    ProgressTo(double d, double to) : ProgressFromTo(d, 0, to) {}
    void startWithTarget(Node* target) override;
};

// --- composites -----------------------------------------------------------------
class Sequence : public Action {
  public:
    static Sequence* create(std::vector<Action*> actions);
    template <class... A>
    static Sequence* createWith(A*... actions) {
        return create(std::vector<Action*>{actions...});
    }
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    void update(double t) override;
    double getDuration() const override;
    void stop() override;

  private:
    std::vector<RefPtr<Action>> actions_;
    size_t current_ = 0;
    double elapsed_ = 0;
};

class Spawn : public Action {
  public:
    static Spawn* create(std::vector<Action*> actions);
    template <class... A>
    static Spawn* createWith(A*... actions) {
        return create(std::vector<Action*>{actions...});
    }
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    void update(double t) override;
    double getDuration() const override;
    void stop() override;

  private:
    std::vector<RefPtr<Action>> actions_;
    std::vector<bool> finished_;
    double elapsed_ = 0;
};

class Repeat : public Action {
  public:
    static Repeat* create(Action* inner, int times);
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    void update(double t) override;
    double getDuration() const override;
    void stop() override;
    Action* getInner() const { return inner_.get(); }

  private:
    RefPtr<Action> inner_;
    int times_ = 1;
    int count_ = 0;
    double elapsed_ = 0;
    bool reportedCap_ = false;
};

class RepeatForever : public Action {
  public:
    static RepeatForever* create(Action* inner);
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Action* getInner() const { return inner_.get(); }

  private:
    RefPtr<Action> inner_;
    bool reportedCap_ = false;
};

// Runs a callback every interval; the first run comes one interval after start.
class Timer : public Action {
  public:
    static Timer* create(std::function<void(double)> fn, double interval);
    void startWithTarget(Node* target) override;
    double advance(double dt) override;

  private:
    std::function<void(double)> fn_;
    double interval_ = 0;
    double accumulated_ = 0;
    bool reportedCap_ = false;
};

// Runs a callback with the frame's elapsed time at every step.
class PerFrame : public Action {
  public:
    static PerFrame* create(std::function<void(double)> fn);
    double advance(double dt) override;

  private:
    std::function<void(double)> fn_;
};

}  // namespace engine
