// The runner against a small scene of the test's own: when gestures reach the game,
// step by step, and when a run stops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "native/NativeHost.h"
#include "player/Screenshot.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

// One touch as the scene received it, together with the runner's step count at that moment.
// Equality compares all three exactly, with no tolerance, so the tests use coordinates that come
// out as whole numbers.
struct SeenTouch {
    TouchPhase phase;
    Vec2 point;
    uint64_t step;
    bool operator==(const SeenTouch& o) const {
        return phase == o.phase && point == o.point && step == o.step;
    }
};

// GoogleTest prints the elements through this when two touch lists differ. It has to stay in the
// namespace of SeenTouch to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const SeenTouch& t) {
    return out << engine::touchPhaseName(t.phase) << " (" << t.point.x << ", " << t.point.y
               << ") at step " << t.step;
}

// Builds a one-node scene that records touches and ends the main loop on the back key. play() runs
// a script against it and leaves the results in the members for the test to check.
class ScriptRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The director and the native services are process-wide singletons, so they are reset both
        // before and after each test to keep state from passing between tests.
        engine::Director::instance().reset();
        native::resetAll();
        engine::Scene* scene = engine::Scene::create();
        // A "dump scene" command prints this name, so the tests look for "scene: scene_test" to
        // tell whether a dump was played.
        scene->setModuleName("scene_test");
        engine::Node* root = engine::Node::create();
        scene->addChild(root);
        engine::Director& director = engine::Director::instance();
        director.addTouchListener(root, [this](TouchPhase phase, const Vec2& world) {
            // The step is the count of steps finished when the touch arrives. Outside play() there
            // is no runner, and 0 is recorded.
            touches.push_back({phase, world, runner ? runner->stepsDone() : 0});
            return true;
        });
        director.addKeyListener(root, [](const std::string& key) {
            if (key == "backClicked") engine::Director::instance().end();
        });
        director.runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::instance().reset();
        native::resetAll();
    }

    // Plays a script at 60 steps a second; returns the runner's lines, keeps its error
    // lines in `errors` and its exit code in `exitCode`.
    std::vector<std::string> play(const std::string& text, std::optional<double> seconds = {}) {
        auto parsed = player::parseScript(text);
        // A non-fatal check, because ASSERT needs a function that returns void. If parsing failed,
        // std::get below throws and the test still fails.
        EXPECT_TRUE(std::holds_alternative<player::Script>(parsed));
        player::RunSettings settings;
        settings.seconds = seconds;
        settings.scriptName = "t.script";
        // Errors and touches pile up over several play() calls in one test, while the returned
        // lines, exitCode and stepsDone belong to the latest call.
        settings.errors = [this](const std::string& line) { errors.push_back(line); };
        std::vector<std::string> lines;
        player::ScriptRunner local(std::get<player::Script>(parsed), settings,
                                   [&lines](const std::string& line) { lines.push_back(line); });
        // Set before the run because the touch listener reads it during the run, and cleared
        // afterwards because `local` dies when play() returns.
        runner = &local;
        exitCode = local.runHeadless();
        stepsDone = local.stepsDone();
        runner = nullptr;
        return lines;
    }

    // True if some line contains the text anywhere, so callers can leave out time stamps and other
    // prefixes.
    bool saw(const std::vector<std::string>& lines, const std::string& text) {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    player::ScriptRunner* runner = nullptr;
    std::vector<SeenTouch> touches;
    uint64_t stepsDone = 0;
    std::vector<std::string> errors;
    // Starts at a value that no test expects, so a run that never finished can't pass for exit
    // code 0 or 1.
    int exitCode = -1;
};

TEST_F(ScriptRunnerTest, TapEndsOneStepAfterItBegins) {
    play("at 0.1 tap 10 20\n");
    // 0.1 s at 60 steps a second is step 6; the end follows at step 7.
    std::vector<SeenTouch> expected = {
        {TouchPhase::Began, {10, 20}, 6},
        {TouchPhase::Ended, {10, 20}, 7},
    };
    EXPECT_EQ(touches, expected);
}

TEST_F(ScriptRunnerTest, DragMovesEveryStepAlongTheLine) {
    // 0.05 s at 60 steps a second: three moves, the last one on the end point.
    play("at 0.5 drag 0 0 60 30 0.05\n");
    // Each move adds a third of the way, (20, 10). The end shares step 33 with the last move,
    // unlike a tap, whose end takes a step of its own.
    std::vector<SeenTouch> expected = {
        {TouchPhase::Began, {0, 0}, 30},   {TouchPhase::Moved, {20, 10}, 31},
        {TouchPhase::Moved, {40, 20}, 32}, {TouchPhase::Moved, {60, 30}, 33},
        {TouchPhase::Ended, {60, 30}, 33},
    };
    EXPECT_EQ(touches, expected);
}

TEST_F(ScriptRunnerTest, SingleTouchCommandsArriveAsWritten) {
    play("at 0 down 1 2\nat 0 move 3 4\nat 1 up 5 6\nat 2 down 7 8\nat 2.5 cancel 9 10\n");
    // Commands with the same time run in script order within one step: down and move both arrive
    // at step 0. The later ones land at 1 s x 60 = 60, 120 and 150.
    std::vector<SeenTouch> expected = {
        {TouchPhase::Began, {1, 2}, 0},        {TouchPhase::Moved, {3, 4}, 0},
        {TouchPhase::Ended, {5, 6}, 60},       {TouchPhase::Began, {7, 8}, 120},
        {TouchPhase::Cancelled, {9, 10}, 150},
    };
    EXPECT_EQ(touches, expected);
}

TEST_F(ScriptRunnerTest, RunLastsOneSecondPastTheLastCommandUnlessTold) {
    play("at 0.5 dump scene\n");
    // 0.5 s plus the extra second is 1.5 s, or 90 steps. The explicit 2 s below replaces that
    // length and gives 120.
    EXPECT_EQ(stepsDone, 90u);
    play("at 0.5 dump scene\n", 2.0);
    EXPECT_EQ(stepsDone, 120u);
}

TEST_F(ScriptRunnerTest, QuitStopsTheRunAtItsStep) {
    auto lines = play("at 0.5 quit\nat 1 dump scene\n");
    // Step 30 is 0.5 s; the dump at 1 s would have come at step 60.
    EXPECT_EQ(stepsDone, 30u);
    EXPECT_FALSE(saw(lines, "scene: scene_test"));
}

TEST_F(ScriptRunnerTest, EndOfTheMainLoopStopsTheRun) {
    // The test scene ends the main loop on the back key.
    auto lines = play("at 0.25 key back\nat 1 dump scene\n");
    EXPECT_EQ(stepsDone, 15u);
    EXPECT_TRUE(saw(lines, "the game ended its main loop"));
    EXPECT_FALSE(saw(lines, "scene: scene_test"));
}

TEST_F(ScriptRunnerTest, CommandsPastTheEndAreAWarningNotPlayed) {
    auto lines = play("at 0 dump scene\nat 3 tap 1 1\nat 4 quit\n", 1.0);
    EXPECT_TRUE(saw(lines, "scene: scene_test"));
    // The warning names the script line of the first command left out and counts it with those
    // after it: the tap and the quit. A warning alone leaves the exit code at 0.
    EXPECT_EQ(errors, std::vector<std::string>{
                          "t.script:2: warning: 2 command(s) from here on come after the end of "
                          "the run at 1.000 s and were not played"});
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(touches.empty());
}

TEST_F(ScriptRunnerTest, NativeCommandsReachTheNativeSide) {
    std::vector<std::string> answers, events;
    // The alert is opened before the run, so it is already waiting when the first command plays at
    // step 0.
    native::Alerts::instance().show(
        {"", "Quit?", {"Yes", "Cancel"}, [&answers](native::AlertAnswer a) {
             answers.push_back(native::alertAnswerName(a));
         }});
    native::AdService::instance().setMode(native::AdMode::Manual);
    native::AdService::instance().setEventSink(
        [&events](const std::string& e) { events.push_back(e); });
    int backgrounds = 0, foregrounds = 0;
    native::Lifecycle::instance().setHandlers([&] { ++backgrounds; }, [&] { ++foregrounds; });

    auto lines = play(
        "at 0 alert ok\n"  // a two-button alert does not take ok
        "at 0.1 alert yes\n"
        "at 0.2 alert cancel\n"  // nothing left open
        "at 0.3 ad interstitialDidShow\n"
        "at 0.4 ad-thread interstitialDidDismiss\n"
        "at 0.5 background\n"
        "at 0.6 foreground\n");
    // The refused "ok" leaves the alert open, so "yes" can still answer it. That closes it, and
    // the later "cancel" finds nothing, which leaves exactly one answer.
    EXPECT_EQ(answers, std::vector<std::string>{"yes"});
    EXPECT_TRUE(saw(errors, "t.script:1: alert ok: the open alert"));
    EXPECT_TRUE(saw(errors, "t.script:3: alert cancel: no alert is open"));
    EXPECT_EQ(exitCode, 1) << "answers that found no alert to take them fail the run";
    EXPECT_EQ(events, (std::vector<std::string>{"interstitialDidShow", "interstitialDidDismiss"}));
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(foregrounds, 1);
    EXPECT_FALSE(native::Lifecycle::instance().inBackground());
}

TEST_F(ScriptRunnerTest, TapTagWithoutSuchNodeSaysSo) {
    auto lines = play("at 0 tap-tag 4242\nat 0.5 dump scene\n");
    EXPECT_EQ(errors, std::vector<std::string>{
                          "t.script:1: tap-tag 4242: no visible node with tag 4242 in the "
                          "running scene"});
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(saw(lines, "scene: scene_test")) << "the run goes on after a failed command";
    EXPECT_TRUE(touches.empty());
}

TEST_F(ScriptRunnerTest, ScreenshotsGoIntoTheirFolderAsPng) {
    // The writer is shared by the whole process. It is put back before `paths`, which the
    // replacement captures by reference, goes out of scope.
    player::ScreenshotWriter previous = player::screenshotWriter();
    std::vector<std::string> paths;
    player::setScreenshotWriter([&paths](const std::string& path) {
        paths.push_back(path);
        // The first call reports success and the second a failure, so one run covers both
        // outcomes.
        return paths.size() == 1 ? std::string() : std::string("disk full");
    });
    std::string dir = (std::filesystem::temp_directory_path() / "makeover-shots-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the X's in place, so `dir` then holds the real
    // name.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    dir += "/shots";  // made by the runner
    player::RunSettings settings;
    settings.screenshotsDir = dir;
    std::vector<std::string> lines;
    settings.errors = [&lines](const std::string& line) { lines.push_back(line); };
    auto parsed = player::parseScript("at 0 screenshot home\nat 0 screenshot map.png\n");
    player::ScriptRunner local(std::get<player::Script>(parsed), settings,
                               [&lines](const std::string& line) { lines.push_back(line); });
    const int code = local.runHeadless();
    player::setScreenshotWriter(previous);
    std::filesystem::remove_all(std::filesystem::path(dir).parent_path());

    // A name without an extension gets ".png"; one that already has it is kept as written. The
    // failed write is listed too, since the path is recorded before the result is returned.
    EXPECT_EQ(paths, (std::vector<std::string>{dir + "/home.png", dir + "/map.png"}));
    EXPECT_TRUE(saw(lines, "screenshot written: " + dir + "/home.png"));
    EXPECT_TRUE(saw(lines, "script:2: screenshot map.png: not written: disk full"));
    EXPECT_EQ(code, 1);
}

}  // namespace
