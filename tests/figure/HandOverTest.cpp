// The carried layers along the road of play, under the sanitizer: the makeup station's
// hand-over, the map's detach and attach rules with the live model builder, the
// dressing station's and the show's hand-overs as they use the slots, and the home
// action from a scene that still shows the girl. At each point the counts are those of
// the owners the game can see, nothing is freed while shown, and nothing is left once
// the last scene is discarded.

#include "FigureFixture.h"
#include "layers/MenuLayer.h"

using namespace figure_test;

namespace {

class HandOver : public StationTest {
  protected:
    // Taps a map station and lets the map leave for the (recorded) loading scene.
    void tapStation(const char* brandKey) {
        runMap();
        tap(stationPoint(brandKey));
        advance(1.6);
    }

    // A stand-in dressing station: it builds the girl, puts the carried face on her and
    // takes the face's carry back (the girl holds it now), as the station's creation does.
    SpriteLayer* openDressing(Station& s) {
        engine::RefPtr<SpriteLayer> model(SpriteLayer::create());
        model_builder::createModelLayer(model.get());
        model_builder::initModelLayerWithMakeup(model.get(), G::MakeupLayer.get());
        G::MakeupLayer.letGo();
        s.model->addChild(model.get());
        step();
        model_builder::closedEyesLayerWinking(model.get());
        return model.get();
    }

    static int count(const engine::WeakRef<engine::Node>& node) {
        return node ? node->getReferenceCount() : 0;
    }
};

TEST_F(HandOver, TheGirlAndHerFaceAlongTheRoadAndHome) {
    startLive(kIphone5);
    G::characterId = 2;

    // The makeup station, first opening: the face hangs on the station's model.
    Station makeupStation = openStation();
    G::MakupGirl = true;
    SpriteLayer* makeup = firstBuild(makeupStation);
    paint(scratch(makeup, 18));
    const double lips = scratch(makeup, 18)->getPercentageTransparent();
    engine::WeakRef<engine::Node> face(makeup);
    makeup_layer::whenCallScene(makeup, makeupStation.model);
    leaveStation();
    EXPECT_EQ(count(face), 1) << "the carry alone";

    // The map's dressing station: no girl yet, the face stays carried.
    tapStation("dressup");
    EXPECT_EQ(count(face), 1);

    // The dressing station wears the face on the girl, then hands the girl to the show.
    Station dressing = openStation();
    engine::WeakRef<engine::Node> girl(openDressing(dressing));
    EXPECT_EQ(girl->getChildByTag(G::tagLayerMakeup), face.get());
    drain();
    EXPECT_EQ(count(face), 1) << "the girl's only";
    G::Model.carry(girl.get());
    leaveStation();
    EXPECT_EQ(count(girl), 1) << "the carry alone";
    EXPECT_EQ(count(face), 1);

    // The show stands her on its stage and leaves her there for the map.
    Station show = openStation();
    show.model->addChild(G::Model.get());
    step();
    EXPECT_EQ(count(girl), 2);
    leaveStation();
    EXPECT_EQ(count(girl), 1);

    // The map's makeup station takes the face off the girl; the station adopts it and
    // hands it on again with its paint.
    tapStation("makeup");
    EXPECT_EQ(face->getParent(), nullptr);
    EXPECT_TRUE(G::MakeupLayer.holdsCarry());
    EXPECT_EQ(count(face), 1);
    Station again = openStation();
    makeup_layer::reattachMakeupLayer(static_cast<SpriteLayer*>(face.get()), again.model);
    step();
    makeup_layer::adoptMakeupLayer(static_cast<SpriteLayer*>(face.get()), again.model);
    drain();
    EXPECT_EQ(count(face), 1) << "the station's model alone";
    EXPECT_DOUBLE_EQ(scratch(face.get(), 18)->getPercentageTransparent(), lips);
    makeup_layer::whenCallScene(static_cast<SpriteLayer*>(face.get()), again.model);
    leaveStation();
    EXPECT_EQ(count(face), 1);

    // The map's first show station puts the face back on the carried girl.
    tapStation("scene1");
    EXPECT_EQ(face->getParent(), girl.get());
    EXPECT_EQ(face->getPosition(), engine::Vec2(254, 767));
    EXPECT_FALSE(girl->getChildByTag(32)->isVisible()) << "the face carries the brows";
    EXPECT_EQ(count(face), 2) << "the girl's and the carry";

    // The home action from the show, which still shows the girl wearing her face.
    Station finale = openStation();
    finale.model->addChild(G::Model.get());
    step();
    MenuLayer* menu = MenuLayer::create();
    finale.model->addChild(menu);
    menu->whenHomeBack();
    drain();
    ASSERT_TRUE(girl) << "never freed while shown";
    ASSERT_TRUE(face);
    EXPECT_EQ(count(girl), 1) << "the show's alone";
    EXPECT_EQ(count(face), 1) << "the girl's alone";
    EXPECT_FALSE(G::Model);
    EXPECT_FALSE(G::MakeupLayer);
    leaveStation();
    EXPECT_FALSE(girl) << "went with the show";
    EXPECT_FALSE(face);
}

// The show's default girl is named in G::Model, not carried: the home action drops
// nothing of hers, and she goes with the show.
TEST_F(HandOver, TheShowsDefaultGirlGoesWithTheShow) {
    startLive(kIphone5);
    Station show = openStation();
    engine::RefPtr<SpriteLayer> built(SpriteLayer::create());
    model_builder::createModelLayer(built.get());
    show.model->addChild(built.get());
    G::Model.name(built.get());
    engine::WeakRef<engine::Node> girl(built.get());
    built.reset();
    step();
    EXPECT_FALSE(G::Model.holdsCarry());

    MenuLayer* menu = MenuLayer::create();
    show.model->addChild(menu);
    menu->whenHomeBack();
    drain();
    ASSERT_TRUE(girl);
    EXPECT_EQ(count(girl), 1);
    leaveStation();
    EXPECT_FALSE(girl);
    EXPECT_FALSE(G::Model) << "the slot reads nothing once she is gone";
}

// A face still carried when the character choice goes on, or when the game starts
// afresh, is let go with its carry.
TEST_F(HandOver, AFreshStartLetsTheCarriedLayersGo) {
    startLive(kIphone5);
    Station s = openStation();
    SpriteLayer* makeup = firstBuild(s);
    engine::WeakRef<engine::Node> face(makeup);
    makeup_layer::whenCallScene(makeup, s.model);
    leaveStation();
    ASSERT_TRUE(face);
    startLive(kIphone5);
    step();
    EXPECT_FALSE(face);
}

}  // namespace
