#pragma once
// Plays a script against the running game in simulated time. Between two director
// steps it fires whatever is due: first the queued parts of earlier gestures (a
// tap's end, a drag's moves), then the script's commands whose time has come.
// A command that cannot do what it says (a tap-tag that finds no node, a screenshot
// not written, an alert answer with no alert to take it) is reported and the run
// goes on; the run's exit code is then 1.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Geometry.h"
#include "player/Script.h"

namespace player {

using LineSink = std::function<void(const std::string& line)>;

struct RunSettings {
    double interval = 1.0 / 60.0;       // seconds per step
    std::optional<double> seconds;      // default: one second past the last command
    std::string screenshotsDir;         // empty: the current folder
    std::string scriptName = "script";  // how error lines name the script
    // Where "NAME:LINE: message" lines go, for commands that could not do what they
    // say and commands that never ran; empty: standard error.
    LineSink errors;
};

class ScriptRunner {
  public:
    ScriptRunner(Script script, RunSettings settings, LineSink out);

    // Fires what is due now. False once the run is over: its time is up, the script
    // quit, or the game ended its main loop.
    bool fireDue();
    // Tells the runner that the director has made one step.
    void stepped() { ++step_; }
    // Steps the director as fast as it can until the run is over; returns the exit code.
    int runHeadless();
    // 0, or 1 once a command has failed.
    int exitCode() const { return failed_ ? 1 : 0; }

    uint64_t stepsDone() const { return step_; }
    uint64_t endStep() const { return endStep_; }

  private:
    struct QueuedTouch {
        uint64_t step;
        engine::TouchPhase phase;
        engine::Vec2 point;
    };

    uint64_t stepOf(double seconds) const;
    double now() const { return static_cast<double>(step_) * settings_.interval; }
    void fireQueuedTouches();
    void fire(const Command& command);
    void touch(engine::TouchPhase phase, const engine::Vec2& point);
    void tap(const engine::Vec2& point);
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds);
    void tapTag(int tag);
    void answerAlert(const std::string& answer);
    void sendAd(const std::string& event, bool fromThread);
    void screenshot(const std::string& name);
    void dump(const std::string& what);
    void reportUnplayed();
    // An error line about the command firing now, which fails the run.
    void fail(const std::string& message);
    void error(int line, const std::string& message);

    Script script_;
    RunSettings settings_;
    LineSink out_;
    size_t next_ = 0;  // the next command to fire
    uint64_t step_ = 0;
    uint64_t endStep_ = 0;
    std::vector<QueuedTouch> queued_;
    int line_ = 0;  // the line of the command firing now
    bool quit_ = false;
    bool over_ = false;
    bool failed_ = false;
};

}  // namespace player
