// Touch delivery to the scene's root: who gets which phase, and a held touch that is
// never left hanging.

#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Transition.h"

using namespace engine;

namespace {
// Drives the Director singleton by hand and checks what reaches the listeners. Most tests register
// through listen(), whose handler notes each phase name in seen and returns follow, so one flag
// decides whether the touch is taken or refused at its began. Phases then go straight into
// dispatchTouch, and seen must match in order as well as content. The key, exception and
// posted-work tests bring their own callbacks.
class Touch : public EngineTest {
  protected:
    void listen(Node* node, bool follow) {
        Director::instance().addTouchListener(node, [this, follow](TouchPhase p, const Vec2& at) {
            seen.push_back(std::string(touchPhaseName(p)));
            return follow;
        });
    }
    std::vector<std::string> seen;
};
}  // namespace

TEST_F(Touch, FollowedTouchDeliversEveryPhase) {
    Scene* scene = runNewScene();
    listen(scene, true);
    auto& d = Director::instance();
    d.dispatchTouch(TouchPhase::Began, {1, 1});
    d.dispatchTouch(TouchPhase::Moved, {2, 2});
    d.dispatchTouch(TouchPhase::Ended, {3, 3});
    // No touch is held after the ended, so this stray move must add nothing to the three phases
    // already noted.
    d.dispatchTouch(TouchPhase::Moved, {4, 4});
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(Touch, RefusedTouchDeliversNothingMore) {
    Scene* scene = runNewScene();
    listen(scene, false);
    Director::instance().dispatchTouch(TouchPhase::Began, {1, 1});
    Director::instance().dispatchTouch(TouchPhase::Moved, {2, 2});
    Director::instance().dispatchTouch(TouchPhase::Ended, {2, 2});
    EXPECT_EQ(seen, (std::vector<std::string>{"began"}));
}

TEST_F(Touch, SwitchingOffUnderAHeldFingerCancels) {
    Scene* scene = runNewScene();
    listen(scene, true);
    Director::instance().dispatchTouch(TouchPhase::Began, {1, 1});
    // The removal itself must send the cancelled. The ended that follows finds no listener, so
    // seen stops at two entries.
    Director::instance().removeTouchListener(scene);
    Director::instance().dispatchTouch(TouchPhase::Ended, {1, 1});
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(Touch, SwitchingOffWithoutATouchSendsNothing) {
    Scene* scene = runNewScene();
    listen(scene, true);
    Director::instance().removeTouchListener(scene);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Touch, OnlyNodesOfTheRunningSceneListen) {
    runNewScene();
    // This scene is never run, so the RefPtr is what holds it while the listener is attached.
    RefPtr<Scene> other(Scene::create());
    listen(other.get(), true);
    Director::instance().dispatchTouch(TouchPhase::Began, {1, 1});
    EXPECT_TRUE(seen.empty());
}

TEST_F(Touch, TouchesAreDroppedDuringATransition) {
    runNewScene();
    Scene* next = Scene::create();
    listen(next, true);
    Director::instance().replaceScene(TransitionCrossFade::create(1.0, next));
    // The replacement takes effect on a step, not inside replaceScene, so one step is needed
    // before the transition is what runs.
    steps(1);
    Director::instance().dispatchTouch(TouchPhase::Began, {1, 1});
    EXPECT_TRUE(seen.empty());
    // Enough steps to outlast the transition. The listener on next was registered before its scene
    // ran and must work now without being added again.
    steps(60);
    Director::instance().dispatchTouch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(seen, (std::vector<std::string>{"began"}));
}

TEST_F(Touch, ExceptionInAHandlerIsReportedAndTheGameGoesOn) {
    Scene* scene = runNewScene();
    Director::instance().addTouchListener(
        scene, [](TouchPhase, const Vec2&) -> bool { throw std::runtime_error("boom"); });
    Director::instance().dispatchTouch(TouchPhase::Began, {1, 1});
    // An assertion that stops the test, because back() on an empty log is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("boom"), std::string::npos);
}

TEST_F(Touch, KeysReachListenersInTheRunningScene) {
    Scene* scene = runNewScene();
    std::vector<std::string> keys;
    Director::instance().addKeyListener(scene, [&](const std::string& k) { keys.push_back(k); });
    Director::instance().dispatchKey("backClicked");
    Director::instance().removeKeyListener(scene);
    Director::instance().dispatchKey("menuClicked");
    EXPECT_EQ(keys, (std::vector<std::string>{"backClicked"}));
}

TEST_F(Touch, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextStep) {
    runNewScene();
    std::thread::id ranOn;
    std::thread worker(
        [&] { Director::instance().post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first means the post has surely been made and that reading ranOn does not race with
    // the worker.
    worker.join();
    // A default-constructed id stands for no thread, so this shows the closure has not run yet,
    // not even on the worker.
    EXPECT_EQ(ranOn, std::thread::id());
    steps(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
