// The single-model chooser's screen per device class, and what entering and leaving do:
// the music, the greeting, the banner and ad notes, the plate's pulse, one snow layer per
// entry, the emptied texture cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "SingleModelFixture.h"
#include "core/Canvas.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"

namespace single_model_test {

namespace {

using namespace single_model;

// One piece of the screen: its tag, z, touch priority (-1: none) and bottom-left corner.
struct Piece {
    int tag, z;
    int64_t priority;
    engine::Vec2 corner;
};

// What one device class is expected to show. The rows of kLayouts fill these fields by position,
// so a new field must go into every row at the same place.
struct LayoutCase {
    const char* name;
    const Device* device;
    const char* background;
    // Starting scale of the picture and the arrows: on the iPhone 4 640 / 768 is about 0.833, in
    // the other rows 1.
    double scale;
    Piece picture, plate, right, left;
    double snowY;
    double confirmScale;
};
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// The android row has the same values as the iphone5 row, background file included: both devices
// share one layout, and a change to it needs both rows.
const LayoutCase kLayouts[] = {
    {"iphone4",
     &home_test::kIphone4,
     "images/selection/background/1_iphone4.png",
     640.0 / 768,
     {kPictureTag, 800, -1, {90, 80}},
     {kPlateTag, 1000, 100, {220, 380}},
     {kRightArrowTag, 1500, 20, {400, 400}},
     {kLeftArrowTag, 1500, 20, {90, 400}},
     906,
     1.1},
    {"iphone5",
     &home_test::kIphone5,
     "images/selection/background/1_iphone5.png",
     1,
     {kPictureTag, 800, -1, {90, 80}},
     {kPlateTag, 1000, 100, {220, 440}},
     {kRightArrowTag, 1500, 20, {420, 460}},
     {kLeftArrowTag, 1500, 20, {50, 460}},
     1070,
     1.2},
    {"ipad",
     &home_test::kIpad,
     "images/selection/background/1_ipad.png",
     1,
     {kPictureTag, 800, -1, {170, 68}},
     {kPlateTag, 1000, 100, {300, 440}},
     {kRightArrowTag, 1500, 20, {520, 460}},
     {kLeftArrowTag, 1500, 20, {130, 460}},
     970,
     1.2},
    {"android",
     &home_test::kAndroid,
     "images/selection/background/1_iphone5.png",
     1,
     {kPictureTag, 800, -1, {90, 80}},
     {kPlateTag, 1000, 100, {220, 440}},
     {kRightArrowTag, 1500, 20, {420, 460}},
     {kLeftArrowTag, 1500, 20, {50, 460}},
     1070,
     1.2},
};

class SingleModelLayout : public SingleModelTest, public ::testing::WithParamInterface<LayoutCase> {
  protected:
    // Looks the node up by address in the layer's own responder list, so a piece counts as
    // touchable only if it was registered there, whatever its type.
    bool isResponder(const engine::Node* node) const {
        const std::vector<Layer*> responders = layer()->getTouchResponders();
        return std::find(responders.begin(), responders.end(), node) != responders.end();
    }
};

TEST_P(SingleModelLayout, PiecesStandWhereTheDeviceClassPutsThem) {
    const LayoutCase& c = GetParam();
    enter(*c.device);
    ASSERT_NE(layer(), nullptr);

    engine::Node* background = child(kBackgroundTag);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(pictureOf(kBackgroundTag), c.background);
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(bottomLeftOf(background), engine::Vec2(0, 0));
    EXPECT_FALSE(isResponder(background));

    for (const Piece& piece : {c.picture, c.plate, c.right, c.left}) {
        SCOPED_TRACE(piece.tag);
        auto* node = dynamic_cast<Layer*>(child(piece.tag));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getLocalZOrder(), piece.z);
        const engine::Vec2 corner = bottomLeftOf(node);
        EXPECT_NEAR(corner.x, piece.corner.x, 1e-9);
        EXPECT_NEAR(corner.y, piece.corner.y, 1e-9);
        // The picture's -1 asks for absence from the responder list, and its getTouchPriority() is
        // not compared at all.
        if (piece.priority < 0) {
            EXPECT_FALSE(isResponder(node));
        } else {
            EXPECT_TRUE(isResponder(node));
            EXPECT_EQ(node->getTouchPriority(), piece.priority);
        }
    }
    // Before the pulse's first step every piece has the picture scale; the arrows keep it.
    EXPECT_NEAR(child(kPictureTag)->getScale(), c.scale, 1e-9);
    for (int tag : {kRightArrowTag, kLeftArrowTag}) {
        auto* arrow = dynamic_cast<ButtonLayer*>(child(tag));
        ASSERT_NE(arrow, nullptr);
        EXPECT_NEAR(arrow->getScale(), c.scale, 1e-9);
        EXPECT_EQ(arrow->minClickInterval, 0);
    }
    // Entries 5 and 6 of the brand table hold the right and the left arrow; reading the paths from
    // the table keeps the file names out of the test.
    EXPECT_EQ(pictureOf(kRightArrowTag), G::selection["brand"][5].text("image"));
    EXPECT_EQ(pictureOf(kLeftArrowTag), G::selection["brand"][6].text("image"));
    expectShown(1);

    // The snow: one plain layer at z 8 with its particle system.
    int snowLayers = 0;
    // The snow layer is recognised by its z alone, so another child of the root put at kSnowZ
    // would be counted as snow too.
    for (engine::Node* node : root()->getChildren()) {
        if (node->getLocalZOrder() != kSnowZ) continue;
        ++snowLayers;
        // Asserted first because front() on an empty list is undefined.
        ASSERT_EQ(node->getChildrenCount(), 1u);
        auto* snow = dynamic_cast<engine::ParticleSystem*>(node->getChildren().front());
        ASSERT_NE(snow, nullptr);
        EXPECT_NEAR(snow->getPosition().x, G::visibleCenter.x, 1e-9);
        EXPECT_NEAR(snow->getPosition().y, c.snowY, 1e-9);
    }
    // Needed besides the checks in the loop, which would pass unnoticed if no child had the snow's
    // z.
    EXPECT_EQ(snowLayers, 1);
    EXPECT_FALSE(logged("missing file"));
    EXPECT_NEAR(look().confirmScale.pick(), c.confirmScale, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Devices, SingleModelLayout, ::testing::ValuesIn(kLayouts),
                         test_names::ByCaseName());

// --- entering and leaving ---------------------------------------------------------------------

TEST_F(SingleModelTest, EnteringPlaysTheMusicGreetsAndNotesTheBannerAndAdKind) {
    // start() and runScene() stand in place of enter() because the flag and the default sound must
    // be set after the game is up and before the chooser is built.
    start(home_test::kIphone5);
    // Set to the opposite of the expected value, so the false read later has to come from the
    // entry.
    G::showBannerAd = true;
    ButtonLayer::classSettings().defaultTouchSound = std::string("sfx/test/press.mp3");
    const int music = audioCalls("playMusic sfx/bgs/dressup.mp3 loop");
    runScene("scene_selection2");
    t0 = now();
    EXPECT_EQ(audioCalls("playMusic sfx/bgs/dressup.mp3 loop"), music + 1);
    EXPECT_FALSE(G::showBannerAd);
    EXPECT_EQ(G::adsType, 1);
    EXPECT_TRUE(rootTakesTouches());
    // The arrows took the default in force; buttons made later get none.
    EXPECT_FALSE(ButtonLayer::classSettings().defaultTouchSound.has_value());

    // The greeting is due half a second in: 0.45 finds the count unchanged, 0.55 finds it one
    // higher.
    const int greetings = audioCalls("playEffect sfx/baby/1.mp3");
    at(0.45);
    EXPECT_EQ(audioCalls("playEffect sfx/baby/1.mp3"), greetings);
    at(0.55);
    EXPECT_EQ(audioCalls("playEffect sfx/baby/1.mp3"), greetings + 1);
}

TEST_F(SingleModelTest, ThePlatePulsesInAbsoluteScalesAndTheArrowsStandStill) {
    // The iPhone 4 is used because its starting scale is not 1. A pulse relative to it would reach
    // 1.1 * 0.833 = 0.917 at 1 s, while an absolute one reaches 1.1; where the starting scale is 1
    // the two could not be told apart.
    enter(home_test::kIphone4);
    engine::Node* plate = child(kPlateTag);
    EXPECT_NEAR(plate->getScale(), 640.0 / 768, 1e-9);
    for (const auto& [seconds, scale] : {std::pair{0.5, 0.9}, {1.0, 1.1}, {1.5, 1.0}, {2.0, 0.9}}) {
        at(seconds);
        EXPECT_NEAR(plate->getScale(), scale, 0.02) << seconds;
        EXPECT_NEAR(child(kRightArrowTag)->getScale(), 640.0 / 768, 1e-9) << seconds;
    }
}

TEST_F(SingleModelTest, EveryEntryAddsOneMoreSnowLayer) {
    enter();
    engine::Node* chooser = root();
    engine::Scene* running = scene();
    // removeChild drops the scene's reference; without this extra one the chooser could be
    // destroyed there, and the second addChild would get a dead object.
    chooser->retain();
    running->removeChild(chooser);  // exit
    running->addChild(chooser);     // enter again
    chooser->release();
    int snowLayers = 0;
    for (engine::Node* node : chooser->getChildren())
        if (node->getLocalZOrder() == kSnowZ) ++snowLayers;
    // Leaving does not take the first entry's layer away, so the same node ends with 1 + 1 = 2.
    EXPECT_EQ(snowLayers, 2);
}

TEST_F(SingleModelTest, LeavingEmptiesTheTextureCacheAndStopsTheMusic) {
    enter();
    at(0.6);
    // Guards the later zero: an already empty cache would prove nothing about leaving.
    ASSERT_GT(engine::TextureCache::instance().size(), 0u);
    const int stops = audioCalls("stopMusic release");
    engine::Director::instance().replaceScene(recording::recordedScene("after"));
    step();
    EXPECT_EQ(audioCalls("stopMusic release"), stops + 1);
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
}

}  // namespace

}  // namespace single_model_test
