/*
 * Plays a parsed script against the shared director, counting time in steps rather than by the
 * clock. In each round fireDue sends the touches that are due, fires the commands whose step has
 * come and decides whether the run is over. While it returns true, the caller steps the director
 * once and then calls stepped(), as runHeadless does. Gestures send their first touch at once and
 * queue the rest for later rounds. A failed command is reported under its script line and marks
 * the exit code without stopping the run.
 */
#include "player/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "engine/Inspect.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "native/NativeHost.h"
#include "player/Screenshot.h"

namespace player {

namespace {

// Script times land on the step boundary at or just after them; the slack keeps
// 0.5 s at 60 steps a second on step 30 despite rounding.
constexpr double kStepSlack = 1e-6;

// first is the index of the x value: 0 for a single point or a drag's start, 2 for a drag's end.
// The parser's argument count guarantees that both values exist.
engine::Vec2 pointOf(const Command& command, size_t first) {
    return {command.numbers[first], command.numbers[first + 1]};
}

std::string formatPoint(const engine::Vec2& p) {
    return engine::format("(%g, %g)", p.x, p.y);
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, RunSettings settings, LineSink out)
    : script_(std::move(script)), settings_(std::move(settings)), out_(std::move(out)) {
    // From here on the members are read, not the parameters, which have been moved from. Both
    // sinks get a default, so later calls need no test for an empty function.
    if (!out_) out_ = engine::logLine;
    if (!settings_.errors)
        settings_.errors = [](const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
            std::fflush(stderr);
        };
    // With the last command at 2.5 s and no set length, the run ends at 3.5 s, which is step 210
    // at 60 steps a second.
    double endTime = settings_.seconds ? *settings_.seconds : script_.lastTime() + 1.0;
    endStep_ = stepOf(endTime);
}

// Rounds up: at 60 steps a second 0.51 s is 30.6 steps and lands on step 31. Zero and negative
// results become 0, since converting a negative double to an unsigned type is undefined.
uint64_t ScriptRunner::stepOf(double seconds) const {
    double steps = std::ceil(seconds / settings_.interval - kStepSlack);
    return steps <= 0 ? 0 : static_cast<uint64_t>(steps);
}

bool ScriptRunner::fireDue() {
    // Once over, further calls do nothing, so the closing messages are not repeated.
    if (over_) return false;
    engine::Director& director = engine::Director::instance();
    // Queued touches go first so that the release of an earlier tap arrives before a new tap
    // begins on the same step.
    fireQueuedTouches();
    // The conditions are tested again after each command, because the command just fired may have
    // quit the script or ended the game. Several commands can fire on one step.
    while (!quit_ && !director.hasEnded() && next_ < script_.commands.size() &&
           stepOf(script_.commands[next_].at) <= step_) {
        fire(script_.commands[next_++]);
    }
    if (director.hasEnded()) out_(engine::format("[%.3f] the game ended its main loop", now()));
    // The end is tested after firing, so a command that falls exactly on the last step is still
    // played, though no director step follows it.
    over_ = quit_ || director.hasEnded() || step_ >= endStep_;
    if (over_) reportUnplayed();
    return !over_;
}

int ScriptRunner::runHeadless() {
    engine::Director& director = engine::Director::instance();
    while (fireDue()) {
        director.step();
        stepped();
    }
    return exitCode();
}

// Only reports. fail() builds on it and also changes the exit code, whereas the warning about
// unplayed commands leaves the exit code alone.
void ScriptRunner::error(int line, const std::string& message) {
    settings_.errors(settings_.scriptName + ":" + std::to_string(line) + ": " + message);
}

void ScriptRunner::fail(const std::string& message) {
    error(line_, message);
    failed_ = true;
}

void ScriptRunner::reportUnplayed() {
    size_t left = script_.commands.size() - next_;
    // Commands left behind by a quit or by the game's own end get no warning; only running out of
    // time does.
    if (left == 0 || quit_ || engine::Director::instance().hasEnded()) return;
    error(script_.commands[next_].line,
          engine::format("warning: %zu command(s) from here on come after the end of the run "
                         "at %.3f s and were not played",
                         left, now()));
}

void ScriptRunner::fireQueuedTouches() {
    // The due touches leave the queue before they are sent, in the order queued.
    std::vector<QueuedTouch> due;
    // The queue is not sorted by step, since a tap can be queued while a long drag is still under
    // way, so all of it is searched. The partition must be stable: a drag's last move and its
    // release share a step, and the release has to come second.
    auto firstLater = std::stable_partition(
        queued_.begin(), queued_.end(), [this](const QueuedTouch& t) { return t.step <= step_; });
    due.assign(queued_.begin(), firstLater);
    queued_.erase(queued_.begin(), firstLater);
    for (const auto& t : due) touch(t.phase, t.point);
}

void ScriptRunner::fire(const Command& command) {
    out_(engine::format("[%.3f] %s", now(), command.text.c_str()));
    // Set before the command acts, so that fail() names this line.
    line_ = command.line;
    using engine::TouchPhase;
    switch (command.kind) {
        case CommandKind::Tap:
            tap(pointOf(command, 0));
            break;
        case CommandKind::Down:
            touch(TouchPhase::Began, pointOf(command, 0));
            break;
        case CommandKind::Move:
            touch(TouchPhase::Moved, pointOf(command, 0));
            break;
        case CommandKind::Up:
            touch(TouchPhase::Ended, pointOf(command, 0));
            break;
        case CommandKind::Cancel:
            touch(TouchPhase::Cancelled, pointOf(command, 0));
            break;
        case CommandKind::Drag:
            drag(pointOf(command, 0), pointOf(command, 2), command.numbers[4]);
            break;
        case CommandKind::TapTag:
            tapTag(command.tag);
            break;
        case CommandKind::Key:
            // The parser lets through only "back" and "menu", so anything but "back" is "menu"
            // here.
            engine::Director::instance().dispatchKey(command.word == "back" ? "backClicked"
                                                                            : "menuClicked");
            break;
        case CommandKind::Alert:
            answerAlert(command.word);
            break;
        case CommandKind::Ad:
            sendAd(command.word, false);
            break;
        case CommandKind::AdThread:
            sendAd(command.word, true);
            break;
        case CommandKind::Background:
            native::Lifecycle::instance().enterBackground();
            break;
        case CommandKind::Foreground:
            native::Lifecycle::instance().enterForeground();
            break;
        case CommandKind::Screenshot:
            screenshot(command.word);
            break;
        case CommandKind::Dump:
            dump(command.word);
            break;
        case CommandKind::Quit:
            quit_ = true;
            break;
    }
}

void ScriptRunner::touch(engine::TouchPhase phase, const engine::Vec2& point) {
    engine::Director::instance().dispatchTouch(phase, point);
}

// The release waits one step so that the game runs once with the finger down: a tap on step 30
// ends on step 31.
void ScriptRunner::tap(const engine::Vec2& point) {
    touch(engine::TouchPhase::Began, point);
    queued_.push_back({step_ + 1, engine::TouchPhase::Ended, point});
}

void ScriptRunner::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    touch(engine::TouchPhase::Began, from);
    // A drag of 0 s still takes one step, which also keeps the division below from dividing by
    // zero.
    uint64_t steps = std::max<uint64_t>(1, stepOf(seconds));
    for (uint64_t i = 1; i <= steps; ++i) {
        double f = static_cast<double>(i) / static_cast<double>(steps);
        // A drag of 0.1 s at 60 steps a second makes 6 moves; from x 0 to 60 they fall on 10, 20
        // and so on. The last one uses the target itself, free of rounding.
        engine::Vec2 at = i == steps ? to : from + (to - from) * f;
        queued_.push_back({step_ + i, engine::TouchPhase::Moved, at});
    }
    queued_.push_back({step_ + steps, engine::TouchPhase::Ended, to});
}

void ScriptRunner::tapTag(int tag) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::Node* node = scene ? engine::findVisibleByTag(scene, tag) : nullptr;
    if (!node) {
        fail(engine::format("tap-tag %d: no visible node with tag %d in the running scene", tag,
                            tag));
        return;
    }
    engine::Rect box = node->boundingBoxInWorld();
    engine::Vec2 centre(box.minX() + box.size.width / 2, box.minY() + box.size.height / 2);
    // A NaN or infinite centre would be a touch at no real point, so it is reported as a failure
    // instead of being sent.
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) {
        fail(engine::format("tap-tag %d: the node has no place on the screen", tag));
        return;
    }
    out_(engine::format("tap-tag %d: %s at %s", tag, node->className().c_str(),
                        formatPoint(centre).c_str()));
    tap(centre);
}

void ScriptRunner::answerAlert(const std::string& answer) {
    // "ok" is what remains, as the parser admits no fourth answer.
    native::AlertAnswer value = answer == "yes"      ? native::AlertAnswer::Yes
                                : answer == "cancel" ? native::AlertAnswer::Cancel
                                                     : native::AlertAnswer::Ok;
    native::Alerts& alerts = native::Alerts::instance();
    if (alerts.open().empty()) {
        fail("alert " + answer + ": no alert is open");
        return;
    }
    // The texts are copied before answering, so the failure message does not depend on what
    // answering does to the list of open alerts.
    std::string title = alerts.open().back().title;
    std::string message = alerts.open().back().message;
    if (!alerts.answer(value))
        fail("alert " + answer + ": the open alert \"" + title + "\" \"" + message +
             "\" does not take that answer");
}

void ScriptRunner::sendAd(const std::string& event, bool fromThread) {
    native::AdService& ads = native::AdService::instance();
    // Ads being off is a setting, not a failure: the line is logged and the exit code stays as it
    // was.
    if (ads.mode() == native::AdMode::Off) {
        out_("ad " + event + ": ads are off, nothing delivered");
        return;
    }
    if (fromThread)
        ads.deliverFromThread(event);
    else
        ads.deliver(event);
}

void ScriptRunner::screenshot(const std::string& name) {
    namespace fs = std::filesystem;
    const ScreenshotWriter& writer = screenshotWriter();
    if (!writer) {
        fail("screenshot " + name + ": no renderer available, nothing written");
        return;
    }
    fs::path dir =
        settings_.screenshotsDir.empty() ? fs::path(".") : fs::path(settings_.screenshotsDir);
    std::error_code ec;
    // The error code overload does not throw; whether the screenshot succeeded is judged by the
    // writer's answer alone.
    fs::create_directories(dir, ec);
    std::string file = name;
    // "shot" becomes "shot.png" and "shot.png" stays. The match is case-sensitive, so "shot.PNG"
    // becomes "shot.PNG.png". The length test comes first because size() - 4 would wrap round for
    // shorter names.
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
    std::string path = (dir / file).string();
    std::string failure = writer(path);
    if (failure.empty())
        out_("screenshot written: " + path);
    else
        fail("screenshot " + name + ": not written: " + failure);
}

void ScriptRunner::dump(const std::string& what) {
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    if (what == "scene") {
        if (!scene)
            out_("scene: none");
        else if (director.isInTransition())
            out_("scene: transition");
        else
            out_("scene: " + (scene->getModuleName().empty() ? std::string("unnamed")
                                                             : scene->getModuleName()));
    } else if (what == "state") {
        // rfind with position 0 tests for a prefix, so a name that already starts with "G::" does
        // not get it twice.
        for (const auto& [name, value] : engine::dumpState())
            out_((name.rfind("G::", 0) == 0 ? name : "G::" + name) + " = " + value);
    } else if (what == "counts") {
        std::string line = "counts:";
        for (const auto& [name, value] : engine::dumpCounts()) line += " " + name + "=" + value;
        // All counts go out as one line, while the state and the tree take a line for each entry.
        out_(line);
    } else if (!scene) {
        // Only "tree" is left at this point, and it needs a scene to walk.
        out_("tree: no running scene");
    } else {
        std::istringstream lines(engine::dumpTree(scene));
        for (std::string line; std::getline(lines, line);) out_(line);
    }
}

}  // namespace player
