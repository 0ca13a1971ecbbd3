// What `dump counts` reads: nodes and textures alive, actions and schedules running
// (apart), touch listeners whose node lives. Each count goes back down when the thing
// it counts ends, so a long run can show it leaks nothing.

#include <map>
#include <string>

#include "EngineFixture.h"
#include "engine/Action.h"
#include "engine/Image.h"
#include "engine/Inspect.h"
#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace {

class LiveCountsTest : public EngineTest {
  protected:
    static std::map<std::string, long long> counts() {
        std::map<std::string, long long> out;
        for (const auto& [name, value] : engine::dumpCounts()) out[name] = std::stoll(value);
        return out;
    }
};

TEST_F(LiveCountsTest, NodesAndTexturesGoBackDownWhenFreed) {
    const auto before = counts();
    engine::Node* node = engine::Node::create();
    node->retain();
    engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::create(engine::Image(10, 20)));
    steps(1);  // the deferred releases
    auto during = counts();
    EXPECT_EQ(during["nodes"], before.at("nodes") + 1);
    EXPECT_EQ(during["textures"], before.at("textures") + 1);
    EXPECT_EQ(during["texture-bytes"], before.at("texture-bytes") + 10 * 20 * 4);

    node->release();
    texture = nullptr;
    EXPECT_EQ(counts(), before);
}

TEST_F(LiveCountsTest, ActionsAndSchedulesAreCountedApartUntilTheyEnd) {
    engine::Scene* scene = runNewScene();
    scene->runAction(engine::DelayTime::create(0.5));
    scene->scheduleOnce([] {}, 0.5);
    scene->schedule([](double) {}, 0.1);
    const int global = engine::Director::instance().scheduleGlobal([](double) {});
    auto running = counts();
    EXPECT_EQ(running["actions"], 1);
    EXPECT_EQ(running["schedules"], 3);

    simulated::advance(1);  // the delay and the one-off schedule are over
    running = counts();
    EXPECT_EQ(running["actions"], 0);
    EXPECT_EQ(running["schedules"], 2);

    engine::Director::instance().unscheduleGlobal(global);
    scene->stopAllActions();
    running = counts();
    EXPECT_EQ(running["schedules"], 0);
}

TEST_F(LiveCountsTest, TouchListenersCountWhileTheirNodeLives) {
    engine::Scene* scene = runNewScene();
    engine::Node* root = engine::Node::create();
    scene->addChild(root);
    engine::Director::instance().addTouchListener(root, [](auto, const auto&) { return true; });
    EXPECT_EQ(counts()["touch-listeners"], 1);
    scene->removeChild(root);
    steps(1);
    EXPECT_EQ(counts()["touch-listeners"], 0);
}

}  // namespace
