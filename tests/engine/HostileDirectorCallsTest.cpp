// Director calls a careless caller may make: a scene replacing or covering itself is
// ignored with a log line, and a cross-fade given as the very first scene fades its
// scene in with the usual events.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Transition.h"

using namespace engine;

namespace {

class HostileDirectorCalls : public EngineTest {
  protected:
    // The handler appends to the fixture's list through `this`, so only what happens after this
    // call is seen: a test that wants a scene's "enter" must record it before running it.
    void record(Node* node) {
        node->setNodeEventHandler([this](NodeEvent e) { events.push_back(nodeEventName(e)); });
    }
    std::vector<std::string> events;
};

struct SelfCase {
    std::string name;
    std::function<void(Scene* running)> call;
};

// A failing case names itself in the test output.
void PrintTo(const SelfCase& c, std::ostream* out) {
    *out << c.name;
}

class ASceneInPlaceOfItself : public HostileDirectorCalls,
                              public ::testing::WithParamInterface<SelfCase> {};

// The scene has already entered when recording starts, so an empty list at the end means it was
// neither left nor entered again. Ninety steps are 1.5 s at 60 a second, three times the 0.5 s
// fade, so a fade that did start would be over and would have left its events.
TEST_P(ASceneInPlaceOfItself, IsIgnoredWithALogLine) {
    Scene* scene = runNewScene();
    record(scene);
    GetParam().call(scene);
    steps(90);
    EXPECT_EQ(Director::instance().getRunningScene(), scene);
    EXPECT_EQ(Director::instance().getSceneStackDepth(), 1u);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(events.empty());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("already running or on the scene stack; ignored"), std::string::npos)
        << log.back();
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ASceneInPlaceOfItself,
    ::testing::Values(SelfCase{"Replace", [](Scene* s) { Director::instance().replaceScene(s); }},
                      SelfCase{"ReplaceThroughAFade",
                               [](Scene* s) {
                                   // The director is handed a new transition object here, not the
                                   // running scene itself, so comparing the argument with the
                                   // running scene is not enough: the scene the fade brings in has
                                   // to be checked.
                                   Director::instance().replaceScene(
                                       TransitionCrossFade::create(0.5, s));
                               }},
                      SelfCase{"Push", [](Scene* s) { Director::instance().pushScene(s); }},
                      SelfCase{"RunWith", [](Scene* s) { Director::instance().runWithScene(s); }}),
    [](const ::testing::TestParamInfo<SelfCase>& info) { return info.param.name; });

TEST_F(HostileDirectorCalls, ASceneBelowOrFadingInIsNotQueuedAgain) {
    Director& d = Director::instance();
    Scene* scene = runNewScene();
    d.pushScene(Scene::create());
    steps(1);
    // The refusal must leave the stack as it was, so that the pop still has this scene to return
    // to and the depth ends at 1.
    d.replaceScene(scene);  // it waits below
    d.popScene();
    steps(2);
    EXPECT_EQ(d.getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(d.getSceneStackDepth(), 1u);

    Scene* next = Scene::create();
    d.replaceScene(TransitionCrossFade::create(0.5, next));
    steps(1);
    // One step into the 0.5 s fade, `next` is already on its way in. This second request must be
    // dropped without disturbing the fade, which the 60 steps (1 s) let finish; with the one above
    // it makes the two refusals counted below.
    d.replaceScene(next);
    steps(60);
    EXPECT_EQ(d.getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    size_t refused = 0;
    for (const std::string& line : log)
        if (line.find("already running or on the scene stack; ignored") != std::string::npos)
            ++refused;
    EXPECT_EQ(refused, 2u);
}

TEST_F(HostileDirectorCalls, ACrossFadeAsTheFirstSceneEntersItsScene) {
    Scene* scene = Scene::create();
    record(scene);
    Director& d = Director::instance();
    d.runWithScene(TransitionCrossFade::create(0.5, scene));
    EXPECT_TRUE(d.isInTransition());
    EXPECT_EQ(events, (std::vector<std::string>{"enter"}));
    // The 0.5 s fade takes 30 steps, and one more leaves room for its end. "enter" came inside
    // runWithScene, before any step; "enterTransitionFinish" must wait for the fade.
    steps(31);
    EXPECT_EQ(d.getRunningScene(), scene);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "enterTransitionFinish"}));
    EXPECT_TRUE(scene->isRunning());
}

}  // namespace
