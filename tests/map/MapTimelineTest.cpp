// What the map does by itself over time: the entry zoom, the guide, the brand bounce
// and the idle bounce, the butterflies and the carriage, and what its exit lets go.

#include "MapFixture.h"
#include "engine/ArmatureData.h"

using namespace map_test;

namespace {

class TimelineTest : public MapTest {
  protected:
    // Runs the map and notes the game time at which it entered.
    scene_map::MapLayer* enterMap() {
        scene_map::MapLayer* layer = runMap();
        entered = engine::Director::instance().getTotalTime();
        return layer;
    }
    // Steps until `seconds` after entering.
    void until(double seconds) {
        const double now = engine::Director::instance().getTotalTime();
        advance(entered + seconds - now);
    }
    double scaleOf(const std::string& brandKey) {
        return map()->getChildByTag(station(brandKey).brandTag)->getScale();
    }
    // A point of the map that no button or station covers.
    engine::Vec2 emptySpot() {
        for (double y = 20; y < G::canvasSize.height; y += 20)
            for (double x = 20; x < G::canvasSize.width; x += 20) {
                bool covered = false;
                for (Layer* responder : map()->getTouchResponders())
                    covered = covered || responder->touchHit(x, y);
                if (!covered) return {x, y};
            }
        ADD_FAILURE() << "no empty spot on the map";
        return {};
    }
    double entered = 0;
};

TEST_F(TimelineTest, EntryZoomOpensTheMapOutFromItsMiddleOverOneSecond) {
    startAs(kIphone5);
    scene_map::MapLayer* layer = enterMap();
    ASSERT_NE(layer, nullptr);
    const double w = G::canvasSize.width, h = G::canvasSize.height;
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
    const engine::Vec2 middle = layer->convertToNodeSpace({w / 2, h / 2});
    EXPECT_NEAR(middle.x, w / 2, 1.0);
    EXPECT_NEAR(middle.y, h / 2, 1.0);

    until(0.5);
    EXPECT_NEAR(layer->getScale(), 1.5, 0.02);
    const engine::Vec2 still = layer->convertToNodeSpace({w / 2, h / 2});
    EXPECT_NEAR(still.x, w / 2, 1e-6);
    EXPECT_NEAR(still.y, h / 2, 1e-6);

    until(1.05);
    EXPECT_DOUBLE_EQ(layer->getScale(), 1.0);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
}

TEST_F(TimelineTest, EnteringHidesTheBannerAndStartsTheMapMusicAfterTheEntrySound) {
    startAs(kIphone5);
    native::AdsPopupManager::sharedManager()->showBannerAd();
    engine::AudioEngine::instance().playMusic("sfx/bgs/home_map.mp3", true);
    engine::AudioEngine::instance().clearCalls();
    enterMap();
    EXPECT_FALSE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{scene_map::kEntrySound});
    EXPECT_EQ(engine::AudioEngine::instance().currentMusic(), scene_map::kMusic);
    EXPECT_TRUE(engine::AudioEngine::instance().isMusicPlaying());
    // The music starts again from its beginning, even when it was already playing.
    const std::vector<std::string>& calls = engine::AudioEngine::instance().calls();
    auto stop = std::find_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.rfind("stopMusic", 0) == 0; });
    auto play = std::find_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.rfind("playMusic", 0) == 0; });
    EXPECT_TRUE(stop != calls.end() && play != calls.end() && stop < play);
}

TEST_F(TimelineTest, GuidePointsAtTheSpaOnlyOnTheFirstVisitOfTheRun) {
    startAs(kIphone5);
    ASSERT_TRUE(G::firstToMap);
    scene_map::MapLayer* first = enterMap();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(G::firstToMap);
    engine::Node* finger = first->getChildByTag(scene_map::kTagFinger);
    engine::Node* bubble = first->getChildByTag(scene_map::kTagBubble);
    EXPECT_FALSE(finger->isVisible());  // it shows half a second into each stroke
    until(0.6);
    EXPECT_TRUE(finger->isVisible());
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_GT(bubble->getScale(), 1.0);
    until(30);
    EXPECT_TRUE(bubble->isVisible());  // until a station is touched

    scene_map::MapLayer* second = enterMap();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->getChildByTag(scene_map::kTagBubble)->isVisible());
    EXPECT_FALSE(second->getChildByTag(scene_map::kTagFinger)->isVisible());
    until(2);
    EXPECT_FALSE(second->getChildByTag(scene_map::kTagFinger)->isVisible());
    EXPECT_DOUBLE_EQ(second->getChildByTag(scene_map::kTagBubble)->getScale(), 1.0);
}

// Brands bounce 1.5 s after entering, one a second from 2 s on, and after every 7 s
// without a touch once the idle timer is armed at 5 s: first at 12 s.
TEST_F(TimelineTest, BrandsBounceAfterEnteringAndWheneverSevenSecondsPassWithoutATouch) {
    startAs(kIphone4);
    enterMap();
    const struct {
        double at;
        const char* brandKey;
        double scale;
    } samples[] = {
        {3.4, "spa", 1.0},                                          // spa waits 1.5 + 2 s
        {3.7, "spa", 0.8},  {4.3, "spa", 0.9},  {9.7, "man", 0.8},  // man waits 1.5 + 8 s
        {13.9, "spa", 0.9}, {14.2, "spa", 0.8},                     // the idle bounce at 12 s
        {21.2, "spa", 0.8},                                         // and at 19 s
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(std::to_string(s.at) + " " + s.brandKey);
        until(s.at);
        EXPECT_NEAR(scaleOf(s.brandKey), s.scale, 0.04);
    }
}

TEST_F(TimelineTest, AfterTheFirstBounceEveryBrandRestsAtNinetyPercent) {
    startAs(kIphone4);  // where every brand starts at 1.0
    enterMap();
    until(10.2);
    for (const scene_map::Station& s : scene_map::stations()) {
        SCOPED_TRACE(s.brandKey);
        EXPECT_DOUBLE_EQ(scaleOf(s.brandKey), 0.9);
    }
}

TEST_F(TimelineTest, FingerHeldOnTheMapKeepsTheIdleBounceAway) {
    startAs(kIphone5);
    enterMap();
    until(6);
    const engine::Vec2 spot = emptySpot();
    press(spot);
    until(14.2);
    EXPECT_DOUBLE_EQ(scaleOf("spa"), 0.9);  // no bounce at 12 s
    release(spot);
    until(23.2);  // seven quiet seconds after the release: the bounce at 21 s
    EXPECT_NEAR(scaleOf("spa"), 0.8, 0.04);
}

TEST_F(TimelineTest, ButterfliesEndEveryFlightAtTheirEndPoints) {
    startAs(kIphone5);
    scene_map::MapLayer* layer = enterMap();
    auto picture = [layer](int tag) {
        return dynamic_cast<SpriteLayer*>(layer->getChildByTag(tag))->getSprite();
    };
    engine::Node* first = picture(scene_map::kTagButterfly1);
    engine::Node* second = picture(scene_map::kTagButterfly2);
    ASSERT_TRUE(first && second);

    until(2.5);
    EXPECT_GT(first->getNumberOfRunningActions(), 0u);  // flying, wings beating
    until(5.1);
    EXPECT_EQ(first->getPosition(), engine::Vec2(40, -20));
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);  // the wing beat stopped with it
    until(7.1);
    EXPECT_EQ(second->getPosition(), engine::Vec2(40, 20));
    until(12.1);  // the second flight loops out and back to the same point
    EXPECT_EQ(first->getPosition(), engine::Vec2(40, -20));
}

TEST_F(TimelineTest, CarriageCrossesTheMapEveryEightSeconds) {
    startAs(kIphone5);
    scene_map::MapLayer* layer = enterMap();
    engine::Node* carriage = layer->getChildByTag(scene_map::kTagCarriage);
    ASSERT_NE(carriage, nullptr);
    const engine::Vec2 start{700, 568};
    EXPECT_EQ(carriage->getPosition(), start);

    until(3.5);
    EXPECT_NEAR(carriage->getPositionX(), start.x - 300, 3);
    EXPECT_EQ(carriage->getOpacity(), 255);
    until(7.5);  // back at its start, fading out
    EXPECT_EQ(carriage->getPosition(), start);
    EXPECT_LT(carriage->getOpacity(), 200);
    until(8.2);  // the next pass: opaque again at once, moving off
    EXPECT_EQ(carriage->getOpacity(), 255);
    EXPECT_LT(carriage->getPositionX(), start.x);
    until(14.5);  // six and a half seconds into the second pass
    EXPECT_NEAR(carriage->getPositionX(), start.x - 600 * 6.5 / 7, 3);
}

TEST_F(TimelineTest, LeavingStopsTheSoundAndUnloadsBothAnimationFiles) {
    startAs(kIphone5);
    enterMap();
    ASSERT_TRUE(engine::ArmatureDataManager::instance().find("mapanimation1"));
    ASSERT_TRUE(engine::ArmatureDataManager::instance().find("machedonghua"));
    engine::Scene* other = engine::Scene::create();
    engine::Director::instance().replaceScene(other);
    step();
    EXPECT_FALSE(engine::AudioEngine::instance().isMusicPlaying());
    EXPECT_TRUE(engine::AudioEngine::instance().activeEffects().empty());
    EXPECT_FALSE(engine::ArmatureDataManager::instance().find("mapanimation1"));
    EXPECT_FALSE(engine::ArmatureDataManager::instance().find("machedonghua"));
}

TEST_F(TimelineTest, HomeButtonAsksAndThenGoesHomeThroughTheLoadingScene) {
    startAs(kIphone5);
    enterMap();
    until(1.1);
    tap(worldCentreOf(scene_map::kTagHomeButton));
    ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
    EXPECT_EQ(native::Alerts::instance().open().front().message,
              "Are you sure you want to return to the main menu? Your current progress will be "
              "lost.");
    native::Alerts::instance().answer(native::AlertAnswer::Yes);
    advance(0.3);
    ASSERT_EQ(recorders().loadings.size(), 1u);
    const LoadingCall& loading = recorders().loadings.front();
    EXPECT_EQ(loading.adType, "CBCP");
    EXPECT_FALSE(loading.imagesIsList || loading.soundsIsList || loading.musicsIsList);
    engine::RefPtr<engine::Scene> next(loading.next());
    ASSERT_EQ(recorders().scenes.size(), 1u);
    EXPECT_EQ(recorders().scenes.front().module, "scene_home");
}

}  // namespace
