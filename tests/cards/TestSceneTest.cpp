// The test scene: its garments and more-games button under the station overlay, which
// comes up on entering with its buttons placed by the middle garment and grown in 1 s;
// the news blast asked for on the run's first entry (and the flag cleared), the
// cross-promotion interstitial on every later one, on every platform; nothing beneath
// the overlay answering; and every texture dropped when the scene is left.

#include <ostream>
#include <string>

#include "../common/SimulatedClock.h"
#include "CardsFixture.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "engine/TextureCache.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/board/StationOverlay.h"

using namespace cards_test;

namespace {

constexpr const char* kModule = module_names::kSceneTest;
constexpr int kGarmentLayerTag = 3;  // the more-games button has tag 3 as well

class TestScene : public CardsTest {
  protected:
    // A visit as the run's first entry (G::isHomeInit still set) or a later one.
    void visit(bool firstEntry) {
        // The flag must be set before runScene, because the entry reads it and clears it. The
        // clock is read only after the scene runs, so the tests' times count from the entry.
        G::isHomeInit = firstEntry;
        runScene(kModule);
        enteredAt_ = now();
    }
    // Tag 3 alone would match the more-games button too, so the z-order tells them apart: 10 for
    // the garments, 11 for the button. The result is null when no child fits or when the one that
    // fits is not a SpriteLayer.
    SpriteLayer* garmentLayer() const {
        for (engine::Node* node : root()->getChildren())
            if (node->getTag() == kGarmentLayerTag && node->getLocalZOrder() == 10)
                return dynamic_cast<SpriteLayer*>(node);
        return nullptr;
    }
    Layer* moreGames() const {
        for (engine::Node* node : root()->getChildren())
            if (node->getTag() == kGarmentLayerTag && node->getLocalZOrder() == 11)
                return dynamic_cast<Layer*>(node);
        return nullptr;
    }
    // Set by visit() and moved on by each new visit; it stays 0 in a test that only calls
    // startChooser.
    double enteredAt_ = 0;
};

class TestSceneAds : public TestScene, public ::testing::WithParamInterface<Device> {};

TEST_P(TestSceneAds, FirstEntryAsksForTheNewsBlastLaterOnesForTheCrossPromotion) {
    startChooser(GetParam(), kModule);
    visit(true);
    EXPECT_FALSE(G::isHomeInit);
    // Checks at 0.78 and 0.82 s bracket a delay of 0.8 s, leaving 0.02 s either side so that the
    // result does not hang on one exact step.
    advanceTo(enteredAt_ + 0.78);
    EXPECT_EQ(adCalls("showNewsBlast"), 0);
    advanceTo(enteredAt_ + 0.82);
    EXPECT_EQ(adCalls("showNewsBlast"), 1);
    // By 1.5 s the 1 s mark at which a later entry asks for the interstitial is well past, so a
    // count of 0 shows that the first entry does not ask at all.
    advanceTo(enteredAt_ + 1.5);
    EXPECT_EQ(adCalls("showInterstitialCrossPromote"), 0);

    visit(false);
    advanceTo(enteredAt_ + 0.98);
    EXPECT_EQ(adCalls("showInterstitialCrossPromote"), 0);
    advanceTo(enteredAt_ + 1.02);
    EXPECT_EQ(adCalls("showInterstitialCrossPromote"), 1);
    // The counts run on across both visits, so 1 here is still the first visit's call and the
    // second added none.
    EXPECT_EQ(adCalls("showNewsBlast"), 1);
    EXPECT_TRUE(logged("scene_test: asking for a cross-promotion interstitial"));
}

INSTANTIATE_TEST_SUITE_P(Platforms, TestSceneAds, ::testing::Values(kIphone5, kAndroid),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestScene, TheOverlayComesUpOnEnteringAndItsButtonsGrowInOneSecond) {
    startChooser(kIpad, kModule);
    visit(false);
    ASSERT_NE(overlay(), nullptr);
    const data::ImageRecord middle =
        data::recordOf(database::images["dress"]["clothes_layer"]["dress"][2]);
    // Offsets from the middle garment's recorded x and y to each button's bottom left corner.
    struct Place {
        int tag;
        double dx, dy;
    } const places[] = {{cards::kSpaButtonTag, 130, 450},
                        {cards::kMakeupButtonTag, 20, 250},
                        {cards::kDressButtonTag, 230, 250}};
    // Halfway through the 1 s growth the scale should be 0.5 / 1 = 0.5; the tolerance of 0.05
    // allows for the clock moving in steps.
    advanceTo(enteredAt_ + 0.5);
    for (const Place& p : places) {
        SCOPED_TRACE(p.tag);
        engine::Node* button = overlayButton(p.tag);
        ASSERT_NE(button, nullptr);
        EXPECT_NEAR(button->getScale(), 0.5, 0.05);
        const engine::Vec2 corner = bottomLeftOf(button);
        EXPECT_NEAR(corner.x, middle.x + p.dx, 1e-9);
        EXPECT_NEAR(corner.y, middle.y + p.dy, 1e-9);
    }
    advanceTo(enteredAt_ + 1.02);
    // Once the growth is over the scale has to be exactly 1, not merely close to it.
    for (const Place& p : places) EXPECT_DOUBLE_EQ(overlayButton(p.tag)->getScale(), 1.0);
    // The stations open for the girl in force.
    tap(centreOf(overlayButton(cards::kSpaButtonTag)));
    advanceBy(0.3);
    const recording::MadeScene* made = goOn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->module, module_names::kSceneSpa);
    EXPECT_EQ(made->args.characterId, 1);
}

TEST_F(TestScene, GarmentsStandInTheirLayerAtTheDeviceScale) {
    for (const Device& d : {kIphone4, kIpad}) {
        SCOPED_TRACE(d.name);
        startChooser(d, kModule);
        SpriteLayer* layer = garmentLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getPosition(), engine::Vec2(200, 500));
        const data::Table& dress = database::images["dress"]["clothes_layer"]["dress"];
        // The dy is added to the record's own y. Tags 202 and 203 share record 3, so they have the
        // same x and stand 250 apart.
        const struct {
            int tag, record;
            double dy;
        } garments[] = {{200, 1, 250}, {201, 2, 0}, {202, 3, -250}, {203, 3, 0}};
        for (const auto& g : garments) {
            engine::Node* picture = layer->getChildByTag(g.tag);
            ASSERT_NE(picture, nullptr) << g.tag;
            const engine::Vec2 corner = bottomLeftOf(picture);
            EXPECT_NEAR(corner.x, dress[g.record].number("x"), 1e-9);
            EXPECT_NEAR(corner.y, dress[g.record].number("y") + g.dy, 1e-9);
            EXPECT_DOUBLE_EQ(picture->getScale(), d.column == 2 ? 0.95 : 0.85);
        }
        // Each pass starts the game anew, so the device before it is torn down by hand. The
        // framework calls TearDown once more after the body, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(TestScene, NothingBeneathTheOverlayAnswersAndLeavingDropsEveryTexture) {
    startChooser(kIphone5, kModule);
    visit(false);
    advanceBy(1.1);
    Layer* more = moreGames();
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->getTouchPriority(), 10);
    for (engine::Node* target :
         {static_cast<engine::Node*>(more), garmentLayer()->getChildByTag(201)}) {
        // Press and release are sent apart, with a step between, so that who holds the touch can
        // be read while the finger is still down.
        press(centreOf(target));
        simulated::steps(1);
        EXPECT_TRUE(overlay()->isTouched());
        EXPECT_FALSE(more->isTouched());
        release(centreOf(target));
        // Leaves time for a delayed answer to the tap to show itself before the checks after the
        // loop.
        advanceBy(1.5);
    }
    EXPECT_TRUE(records().loadings.empty());
    EXPECT_FALSE(logged("Downloading More Games"));

    // Without textures loaded beforehand, the final check for an empty cache would pass without
    // proving anything.
    ASSERT_GT(engine::TextureCache::instance().size(), 0u);
    engine::Director::instance().replaceScene(engine::Scene::create());
    simulated::steps(1);
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
}

}  // namespace
