// A held touch never outlives its listener's place in the running scene: taken out
// mid-touch, its scene replaced or a transition started, the listener gets one
// cancelled and nothing more; a refused second finger keeps the first one's end.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Transition.h"

using namespace engine;

namespace {

struct LeaveCase {
    std::string name;
    // Takes the held listener (a child of the running scene) out of the running scene.
    std::function<void(Node* listener)> leave;
};

// A failing case names itself in the test output.
void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

class HeldTouchLeaves : public EngineTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(HeldTouchLeaves, GetsOneCancelledAndNothingMore) {
    Scene* scene = runNewScene();
    RefPtr<Node> layer(Node::create());
    scene->addChild(layer.get());
    std::vector<std::string> seen;
    Director& d = Director::instance();
    d.addTouchListener(layer.get(), [&seen](TouchPhase p, const Vec2&) {
        seen.push_back(touchPhaseName(p));
        return true;
    });
    d.dispatchTouch(TouchPhase::Began, {5, 5});
    GetParam().leave(layer.get());
    d.dispatchTouch(TouchPhase::Moved, {6, 6});
    d.dispatchTouch(TouchPhase::Ended, {7, 7});
    steps(90);  // past any transition
    d.dispatchTouch(TouchPhase::Moved, {8, 8});
    d.dispatchTouch(TouchPhase::Ended, {9, 9});
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "cancelled"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HeldTouchLeaves,
    ::testing::Values(LeaveCase{"RemovedFromItsScene",
                                [](Node* layer) { layer->removeFromParent(); }},
                      LeaveCase{"ItsSceneReplaced",
                                [](Node*) {
                                    Director::instance().replaceScene(Scene::create());
                                    Director::instance().step();
                                }},
                      LeaveCase{"ItsSceneCovered",
                                [](Node*) {
                                    Director::instance().pushScene(Scene::create());
                                    Director::instance().step();
                                }},
                      LeaveCase{"ATransitionStarted",
                                [](Node*) {
                                    Director::instance().replaceScene(
                                        TransitionCrossFade::create(1.0, Scene::create()));
                                    Director::instance().step();
                                }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST_F(EngineTest, ARefusedSecondFingerKeepsTheFirstFingersEnd) {
    Scene* scene = runNewScene();
    std::vector<std::string> seen;
    int began = 0;
    Director& d = Director::instance();
    d.addTouchListener(scene, [&](TouchPhase p, const Vec2&) {
        seen.push_back(touchPhaseName(p));
        return p != TouchPhase::Began || ++began == 1;  // the second finger is refused
    });
    d.dispatchTouch(TouchPhase::Began, {1, 1});
    d.dispatchTouch(TouchPhase::Began, {50, 50});
    d.dispatchTouch(TouchPhase::Moved, {2, 2});
    d.dispatchTouch(TouchPhase::Ended, {3, 3});
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "began", "moved", "ended"}));
}

}  // namespace
