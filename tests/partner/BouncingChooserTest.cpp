// The bouncing-model partner chooser on the simulated clock: where its pieces stand on
// every device class, the entry (touch off for 4 s, the spin-in one partner a second,
// the bob that goes on under it), a choice of each partner (sparkle, voice, fades,
// glide, the wardrobe it leads to, once), the overlap of the lower tap areas, and the
// carried makeup layer.

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BouncingChooserFixture.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/PreloadLists.h"
#include "engine/ParticleSystem.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/GridChoice.h"

using namespace bouncing_test;

namespace {

constexpr double kEps = 1e-6;

// --- the grid helpers --------------------------------------------------------------

TEST(GridChoiceHelpers, ColumnAndRowOfEachCell) {
    const int columns[] = {1, 2, 1, 2};
    const int rows[] = {2, 2, 1, 1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(grid_choice::oddJudgment(i), columns[i - 1]) << i;
        EXPECT_EQ(grid_choice::myJudgment2(i), rows[i - 1]) << i;
    }
}

// --- where the pieces stand ------------------------------------------------------------

struct PlaceCase {
    Device device;
    // Partner n's model and the bottom-left corner of its tap area.
    engine::Vec2 models[4];
    engine::Vec2 areas[4];
    double areaScale;
    std::string background;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.device.name;
}

const PlaceCase kPlaceCases[] = {
    {home_test::kIphone4,
     {{180, 850}, {470, 730}, {180, 450}, {470, 330}},
     {{10, 450}, {340, 450}, {10, 50}, {340, 50}},
     0.60,
     "images/selection1/background/1_iphone4.png"},
    {home_test::kIphone5,
     {{180, 850}, {470, 730}, {180, 450}, {470, 330}},
     {{-60, 480}, {240, 480}, {-60, 80}, {240, 80}},
     0.61,
     "images/selection1/background/1_iphone5.png"},
    {home_test::kIpad,
     {{230, 750}, {570, 700}, {230, 350}, {570, 300}},
     {{10, 450}, {340, 450}, {10, 50}, {340, 50}},
     0.65,
     "images/selection1/background/1_ipad.png"},
    // Android takes the iPhone 5 triple members and the iPhone pair members.
    {home_test::kAndroid,
     {{180, 850}, {470, 730}, {180, 450}, {470, 330}},
     {{-60, 480}, {240, 480}, {-60, 80}, {240, 80}},
     0.61,
     "images/selection1/background/1_iphone5.png"},
};

class BouncingPlaces : public BouncingChooserTest,
                       public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BouncingPlaces, ModelsTapAreasAndBackgroundStandWhereTheDeviceClassSays) {
    const PlaceCase& c = GetParam();
    enter(c.device);
    auto* background = dynamic_cast<SpriteLayer*>(child(kBackgroundTag));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(background->getSprite()->picturePath(), c.background);
    EXPECT_FALSE(background->isTouchEnabled());

    auto* rootLayer = dynamic_cast<Layer*>(root());
    const std::vector<Layer*> responders = rootLayer->getTouchResponders();
    const int64_t priorities[] = {110, 111, 112, 112};
    for (int n = 1; n <= 4; ++n) {
        engine::Node* model = child(modelTag(n));
        ASSERT_NE(model, nullptr) << n;
        EXPECT_EQ(model->className(), "Armature");
        EXPECT_EQ(model->getLocalZOrder(), n + 5);
        EXPECT_NEAR(model->getPositionX(), c.models[n - 1].x, kEps) << n;
        EXPECT_NEAR(model->getPositionY(), c.models[n - 1].y, kEps) << n;

        Layer* area = layer(tapAreaTag(n));
        ASSERT_NE(area, nullptr) << n;
        EXPECT_EQ(area->getLocalZOrder(), 103);
        EXPECT_EQ(area->getTouchPriority(), priorities[n - 1]);
        EXPECT_NEAR(area->getScale(), c.areaScale, kEps);
        const engine::Vec2 corner = bottomLeftOf(area);
        EXPECT_NEAR(corner.x, c.areas[n - 1].x, kEps) << n;
        EXPECT_NEAR(corner.y, c.areas[n - 1].y, kEps) << n;
        EXPECT_NE(std::find(responders.begin(), responders.end(), area), responders.end());
    }
    // Of the two areas of priority 112, the one laid out later is asked first.
    EXPECT_LT(std::find(responders.begin(), responders.end(), layer(tapAreaTag(4))),
              std::find(responders.begin(), responders.end(), layer(tapAreaTag(3))));
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(child(kSparkleTag));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getLocalZOrder(), 103);
    EXPECT_FALSE(sparkle->isActive());
}

INSTANTIATE_TEST_SUITE_P(Devices, BouncingPlaces, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.device.name); });

// --- the entry ---------------------------------------------------------------------------

struct BobOf {
    double half, sway;
};
const BobOf kBobs[] = {{2, 10}, {3, -8}, {2.5, 10}, {2.2, -12}};

// Partner n's turn T seconds after the entry: the spin-in's share plus the sway.
double expectedRotation(int n, double T) {
    const BobOf& bob = kBobs[n - 1];
    const double spin = 360 * std::clamp(T - (n - 1), 0.0, 1.0);
    const double phase = std::fmod(T, 2 * bob.half) / bob.half;
    const double sway = bob.sway * (phase <= 1 ? phase : 2 - phase);
    return spin + sway;
}
// Partner n's lift above its place: one hop 30 high per half.
double expectedLift(int n, double T) {
    const double f = std::fmod(T, kBobs[n - 1].half) / kBobs[n - 1].half;
    return 30 * 4 * f * (1 - f);
}

using BouncingEntry = BouncingChooserTest;

TEST_F(BouncingEntry, PartnersSpinInOneASecondWhileTheirBobGoesOnUnderneath) {
    enter();
    EXPECT_FALSE(G::showBannerAd);
    EXPECT_EQ(audioCalls("playMusic sfx/bgs/girlbedroom.mp3 loop"), 1);
    const engine::Vec2 places[] = {{180, 850}, {470, 730}, {180, 450}, {470, 330}};
    for (double T = 0.05; T < 9; T += 0.1) {
        at(T);
        const double ran = now() - t0;
        for (int n = 1; n <= 4; ++n) {
            engine::Node* model = child(modelTag(n));
            EXPECT_NEAR(model->getScale(), 0.8 * std::clamp(ran - (n - 1), 0.0, 1.0), 0.02)
                << "partner " << n << " at " << T;
            EXPECT_NEAR(model->getRotation(), expectedRotation(n, ran), 0.5)
                << "partner " << n << " at " << T;
            EXPECT_NEAR(model->getPositionX(), places[n - 1].x, kEps);
            EXPECT_NEAR(model->getPositionY(), places[n - 1].y + expectedLift(n, ran), 2.5)
                << "partner " << n << " at " << T;
        }
    }
}

TEST_F(BouncingEntry, NoTouchReachesTheChooserForFourSecondsThenOneDoes) {
    enter();
    at(0.45);
    EXPECT_EQ(audioCalls("playEffect sfx/baby/1.mp3"), 0);
    at(0.55);
    EXPECT_EQ(audioCalls("playEffect sfx/baby/1.mp3"), 1);
    // Partner 1 stands at 1 s, but the chooser takes no touch until 4 s.
    at(3.9);
    EXPECT_FALSE(rootTakesTouches());
    tapNode(tapAreaTag(1));
    advanceBy(0.1);
    EXPECT_EQ(audioCalls(voiceOf(1)), 0);
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 0);
    at(4.05);
    EXPECT_TRUE(rootTakesTouches());
    // A touch outside every tap area does nothing.
    tap({320, 1120});
    advanceBy(2);
    EXPECT_TRUE(recorders().loadings.empty());
    EXPECT_TRUE(rootTakesTouches());
    tapNode(tapAreaTag(1));
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 1);
    EXPECT_EQ(audioCalls(voiceOf(1)), 1);
}

// --- the choice ---------------------------------------------------------------------------

struct ChoiceCase {
    Device device;
    int partner;
    engine::Vec2 offset;  // of the glide's goal from tap area 1's centre
    std::string wardrobe;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.device.name << "_partner" << c.partner;
}

const ChoiceCase kChoiceCases[] = {
    {home_test::kIphone5, 1, {180, -130}, "scene_dress_woman"},
    {home_test::kIphone5, 2, {150, -190}, "scene_dress_man"},
    {home_test::kIphone5, 3, {180, -130}, "scene_dress_woman"},
    {home_test::kIphone5, 4, {180, -130}, "scene_dress_man"},
    {home_test::kIphone4, 4, {180, -130}, "scene_dress_man"},
    {home_test::kIpad, 1, {180, -220}, "scene_dress_woman"},
    {home_test::kIpad, 2, {120, -200}, "scene_dress_man"},
    {home_test::kIpad, 3, {180, -220}, "scene_dress_woman"},
    {home_test::kAndroid, 2, {150, -190}, "scene_dress_man"},
};

class BouncingChoice : public BouncingChooserTest,
                       public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(BouncingChoice, ATapChoosesThePartnerGlidesHerAndLeadsToTheWardrobeOnce) {
    const ChoiceCase& c = GetParam();
    enter(c.device);
    G::partnerId = 1;
    at(4.5);
    const int n = c.partner;
    Layer* area = layer(tapAreaTag(n));
    const engine::Vec2 touch = centreOf(area) + engine::Vec2(7, -5);
    press(touch);
    const double chosenAt = now();
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(child(kSparkleTag));
    EXPECT_TRUE(sparkle->isActive());
    const engine::Vec2 sparkleAt = root()->convertToNodeSpace(touch);
    EXPECT_NEAR(sparkle->getPositionX(), sparkleAt.x, kEps);
    EXPECT_NEAR(sparkle->getPositionY(), sparkleAt.y, kEps);
    EXPECT_EQ(audioCalls(voiceOf(n)), 1);
    EXPECT_EQ(G::partnerId, n);
    EXPECT_FALSE(rootTakesTouches());

    // The press is ended for it at the next step: the area is not left dimmed.
    engine::Director::instance().step();
    release(touch);
    advanceBy(0.05);
    EXPECT_EQ(area->getColor(), (engine::Color3{255, 255, 255}));
    // A second tap, on another partner, reaches nothing.
    tapNode(tapAreaTag(n == 1 ? 2 : 1));
    EXPECT_EQ(audioCalls(voiceOf(n == 1 ? 2 : 1)), 0);

    advanceTo(chosenAt + 0.52);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(child(modelTag(j))->getOpacity(), j == n ? 255 : 0) << j;

    // Measured from tap area 1 whoever is chosen: its layout point plus half its size.
    Layer* first = layer(tapAreaTag(1));
    const engine::Vec2 goal = first->getPosition() + c.offset;
    advanceTo(chosenAt + 1.05);
    engine::Node* model = child(modelTag(n));
    EXPECT_NEAR(model->getScale(), 1.2, kEps);
    EXPECT_NEAR(model->getPositionX(), goal.x, kEps);
    // The bob goes on and adds its hop (less the lift it had when the glide began).
    EXPECT_NEAR(model->getPositionY(), goal.y, 30);

    advanceTo(chosenAt + 1.45);
    EXPECT_TRUE(recorders().loadings.empty());
    advanceTo(chosenAt + 1.55);
    ASSERT_EQ(recorders().loadings.size(), 1u);
    advanceBy(2);
    ASSERT_EQ(recorders().loadings.size(), 1u) << "exactly one scene change";

    expectOneLoading("map", "");
    const recording::LoadingCall& call = recorders().loadings.front();
    ASSERT_TRUE(call.next);
    call.next();
    ASSERT_EQ(recorders().scenes.size(), 1u);
    EXPECT_EQ(recorders().scenes.front().module, c.wardrobe);
    EXPECT_EQ(recorders().scenes.front().args.partnerId, n);
}

INSTANTIATE_TEST_SUITE_P(Partners, BouncingChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) {
                             return std::string(info.param.device.name) + "_partner" +
                                    std::to_string(info.param.partner);
                         });

TEST_F(BouncingEntry, WhereTheLowerTapAreasOverlapPartnerFourIsChosen) {
    enter();
    at(4.1);
    const engine::Rect third = layer(tapAreaTag(3))->boundingBoxInWorld();
    const engine::Rect fourth = layer(tapAreaTag(4))->boundingBoxInWorld();
    ASSERT_LT(fourth.minX(), third.maxX()) << "the manifest's tap area is wide enough to overlap";
    tap({(fourth.minX() + third.maxX()) / 2, third.minY() + third.size.height / 2});
    EXPECT_EQ(G::partnerId, 4);
    EXPECT_EQ(audioCalls(voiceOf(4)), 1);
    EXPECT_EQ(audioCalls(voiceOf(3)), 0);
}

TEST_F(BouncingEntry, LeavingLetsTheCarriedMakeupLayerGoAndOnlyItsOwnShare) {
    enter();
    // A face worn by a carried model: the slot's share goes, the model keeps its own.
    engine::RefPtr<engine::Node> model(engine::Node::create());
    engine::Node* face = engine::Node::create();
    model->addChild(face);
    G::MakeupLayer.carry(face);
    const engine::WeakRef<engine::Node> watched(face);
    at(4.1);
    tapNode(tapAreaTag(2));
    advanceBy(1.6);
    ASSERT_EQ(recorders().loadings.size(), 1u);
    EXPECT_FALSE(G::MakeupLayer);
    advanceBy(0.1);
    EXPECT_TRUE(watched.get()) << "the model's own share keeps the face";
    EXPECT_EQ(face->getParent(), model.get());
}

}  // namespace
