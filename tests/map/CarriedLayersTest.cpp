// The carried makeup layer and model at a station touch: taken off the model for the
// makeup and dressing stations, put back on it for the shows and the partner choice,
// and read by the next scene when the loading scene goes on.

#include "../common/TestNames.h"
#include "MapFixture.h"
#include "engine/Action.h"
#include "scenes/figure/ModelBuilder.h"

using namespace map_test;

namespace {

enum class Before { NoModel, OnModel, BesideModel, NoMakeup };
enum class After { Unchanged, Detached, Attached };

struct CarriedCase {
    const char* name;
    const char* brandKey;
    Before before;
    After after;
};

// A failing case names itself in the test output.
void PrintTo(const CarriedCase& c, std::ostream* out) {
    *out << c.name;
}

const CarriedCase kCases[] = {
    {"makeup takes the face off the model", "makeup", Before::OnModel, After::Detached},
    {"dress-up takes the face off the model", "dressup", Before::OnModel, After::Detached},
    {"makeup without a model keeps the face", "makeup", Before::NoModel, After::Unchanged},
    {"makeup with a bare model keeps the face", "makeup", Before::BesideModel, After::Unchanged},
    {"spa leaves the face on the model", "spa", Before::OnModel, After::Unchanged},
    {"show 1 puts the face back", "scene1", Before::BesideModel, After::Attached},
    {"show 3 puts the face back", "scene3", Before::BesideModel, After::Attached},
    {"partner puts the face back", "man", Before::BesideModel, After::Attached},
    {"show 2 with the face on the model", "scene2", Before::OnModel, After::Unchanged},
    {"show 2 without a model", "scene2", Before::NoModel, After::Unchanged},
    {"partner without a face", "man", Before::NoMakeup, After::Unchanged},
};

class CarriedLayersTest : public MapTest, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedLayersTest, StationTouchDetachesOrAttachesAsTheStationExpects) {
    const CarriedCase& c = GetParam();
    startAs(kIphone5);
    engine::RefPtr<engine::Node> model(engine::Node::create());
    engine::RefPtr<engine::Node> makeup(engine::Node::create());
    makeup->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    if (c.before != Before::NoModel) G::Model.name(model.get());
    if (c.before == Before::OnModel) model->addChild(makeup.get(), 100, G::tagLayerMakeup);
    if (c.before == Before::BesideModel || c.before == Before::NoModel)
        G::MakeupLayer.carry(makeup.get());
    engine::AutoreleasePool::instance().drain();
    const int countBefore = makeup->getReferenceCount();

    runMap();
    tap(stationPoint(c.brandKey));

    switch (c.after) {
        case After::Unchanged:
            EXPECT_TRUE(recorders().modelBuilderCalls.empty());
            EXPECT_EQ(makeup->getParent(), c.before == Before::OnModel ? model.get() : nullptr);
            EXPECT_EQ(makeup->getReferenceCount(), countBefore);
            if (c.before == Before::OnModel) {
                EXPECT_FALSE(G::MakeupLayer);
            }
            if (c.before == Before::BesideModel) {
                EXPECT_EQ(G::MakeupLayer.get(), makeup.get());
            }
            break;
        case After::Detached:
            EXPECT_EQ(G::MakeupLayer.get(), makeup.get());
            EXPECT_EQ(makeup->getParent(), nullptr);
            EXPECT_EQ(model->getChildByTag(G::tagLayerMakeup), nullptr);
            // One more reference in place of the model's: the station drops it.
            EXPECT_EQ(makeup->getReferenceCount(), countBefore);
            EXPECT_TRUE(G::MakeupLayer.holdsCarry());
            EXPECT_EQ(makeup->getNumberOfRunningActions(), 0u);
            break;
        case After::Attached:
            ASSERT_EQ(recorders().modelBuilderCalls.size(), 1u);
            EXPECT_EQ(recorders().modelBuilderCalls.front().first, model.get());
            EXPECT_EQ(recorders().modelBuilderCalls.front().second, makeup.get());
            EXPECT_EQ(model->getChildByTag(G::tagLayerMakeup), makeup.get());
            // Only the model's own reference is new: the map takes and drops none.
            EXPECT_EQ(makeup->getReferenceCount(), countBefore + 1);
            break;
    }
    advance(1.6);
    EXPECT_EQ(recorders().loadings.size(), 1u);
    G::Model.letGo();
    G::MakeupLayer.letGo();
}

INSTANTIATE_TEST_SUITE_P(Rules, CarriedLayersTest, ::testing::ValuesIn(kCases),
                         test_names::ByCaseName());

// The next scene's arguments come from the carried layers as they are when the loading
// scene makes it, not as they were at the touch.
TEST_F(MapTest, NextSceneArgumentsAreReadWhenTheLoadingSceneMakesTheScene) {
    struct Case {
        const char* brandKey;
        bool makeup, model;
        // Expected: layerMakeup, layerModel, fromMakeup, fromMap.
        bool argMakeup, argModel, fromMakeup, fromMap;
    };
    const Case cases[] = {
        {"makeup", true, false, true, false, false, true},
        {"makeup", false, false, false, false, false, false},
        {"dressup", true, true, true, true, true, true},
        {"dressup", false, true, false, true, false, true},
        {"scene1", false, true, false, false, false, true},
        {"scene2", false, false, false, false, false, false},
        {"spa", true, true, false, false, false, false},
    };
    engine::RefPtr<engine::Node> model(engine::Node::create());
    engine::RefPtr<engine::Node> makeup(engine::Node::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brandKey) + (c.makeup ? " +makeup" : "") +
                     (c.model ? " +model" : ""));
        startAs(kIphone5);
        runMap();
        tap(stationPoint(c.brandKey));
        advance(1.6);
        ASSERT_EQ(recorders().loadings.size(), 1u);

        // Set only now, after the touch and the change to the loading scene.
        G::MakeupLayer.name(c.makeup ? makeup.get() : nullptr);
        G::Model.name(c.model ? model.get() : nullptr);
        engine::RefPtr<engine::Scene> next(recorders().loadings.front().next());
        ASSERT_EQ(recorders().scenes.size(), 1u);
        const shell::SceneArgs& args = recorders().scenes.front().args;
        EXPECT_EQ(args.layerMakeup, c.argMakeup ? makeup.get() : nullptr);
        EXPECT_EQ(args.layerModel, c.argModel ? model.get() : nullptr);
        EXPECT_EQ(args.fromMakeup, c.fromMakeup);
        EXPECT_EQ(args.fromMap, c.fromMap);
        G::Model.letGo();
        G::MakeupLayer.letGo();
    }
}

// Without the model builder the attach is reported and the station still leaves.
TEST_F(MapTest, MissingModelBuilderIsReportedAndTheStationStillLeaves) {
    startAs(kIphone5, true, {model_builder::kModule});
    engine::RefPtr<engine::Node> model(engine::Node::create());
    engine::RefPtr<engine::Node> makeup(engine::Node::create());
    G::Model.name(model.get());
    G::MakeupLayer.name(makeup.get());
    runMap();
    tap(stationPoint("scene1"));
    EXPECT_TRUE(loggedContaining("module not found: model_builder"));
    EXPECT_EQ(makeup->getParent(), nullptr);
    advance(1.6);
    EXPECT_EQ(recorders().loadings.size(), 1u);
    G::Model.letGo();
    G::MakeupLayer.letGo();
}

}  // namespace
