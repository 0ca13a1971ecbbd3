// The makeup station's tool rows on real pixels: picture rows (globals, fly-ins, locks,
// sparkles, the remove item), colour sources and the pictures the painters paint with,
// the cotton pads, the face parts' first-touch sounds and the cheer at every third pick.

#include <gtest/gtest.h>

#include "MakeupFixture.h"
#include "engine/ParticleSystem.h"
#include "native/NativeHost.h"
#include "scenes/makeup/MakeupRows.h"

using namespace makeup_test;
using namespace scene_makeup;

namespace {

class MakeupRowsTest : public MakeupTest {
  protected:
    // Each test starts on the iphone5 with the girl 1 face, after the entry's touch block has run
    // out; otherwise its first touch could be lost.
    void SetUp() override {
        MakeupTest::SetUp();
        openLive(kIphone5);
        settle();
    }
    // In world coordinates, as strokeOver expects its target. The part must exist, because the
    // node is used without a null check.
    engine::Vec2 partCentre(int tag) { return worldCentre(part(tag)); }
    // Counts exact matches among the effects recorded so far; clearAudioCalls() beforehand limits
    // the count to what follows.
    int effectCount(const std::string& sound) {
        int n = 0;
        for (const std::string& e : effectsPlayed()) n += e == sound;
        return n;
    }
};

TEST_F(MakeupRowsTest, TheTableHasFifteenRowsInWiringOrderAndLogsEach) {
    const std::vector<ToolRow>& rows = toolRows();
    ASSERT_EQ(rows.size(), 15u);
    // A row's number is its index plus one, so inserting or moving a row means renumbering the
    // ones after it.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].row, int(i) + 1);
    for (int r = 1; r <= 15; ++r) EXPECT_TRUE(logged("key is " + std::to_string(r) + "...")) << r;
}

TEST_F(MakeupRowsTest, HairPickShowsNextFrameSetsTheGlobalAndSparklesAtTheVisibleCentre) {
    touchTool(tool(1, 1));
    tapItem(7);
    EXPECT_EQ(G::Hair, 7);
    EXPECT_EQ(sprite(10)->getSprite()->picturePath(), "images/makeup/hair/7.png");
    // The sidebar refuses input right after a pick and is free again by 0.55 s, the sum of the two
    // short waits below.
    EXPECT_TRUE(station()->sidebar->isEat);
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(
        station()->background->getChildByTag(kTagHairSparkle));
    ASSERT_NE(sparkle, nullptr);
    advance(0.15);
    EXPECT_TRUE(sparkle->isActive());
    // The centre of the hair's visible pixels, 50 above, as a point of the background.
    const engine::Vec2 p = sprite(10)->getPosition();
    // The sparkle follows the picture's visible pixels, whose centre need not be the sprite's own.
    // Hence the margin of 30 across and the mere "higher than" for the height.
    EXPECT_NEAR(sparkle->getPositionX(), p.x, 30);
    EXPECT_GT(sparkle->getPositionY(), p.y);
    advance(0.4);
    EXPECT_FALSE(station()->sidebar->isEat);
    advance(2.0);
    EXPECT_FALSE(sparkle->isActive());
}

TEST_F(MakeupRowsTest, PupilPickSwapsThePupilsWithoutASparkle) {
    touchTool(tool(1, 2));
    tapItem(4);
    EXPECT_EQ(G::Pupil, 4);
    EXPECT_EQ(sprite(11)->getSprite()->picturePath(), "images/makeup/pupil/4.png");
    advance(0.2);
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(
        station()->background->getChildByTag(kTagHairSparkle));
    // The particle system exists without a hair pick too, so its activity is what shows whether a
    // sparkle was started.
    EXPECT_FALSE(sparkle->isActive());
}

TEST_F(MakeupRowsTest, EarringPickFliesInThenShowsAndLocksBothBoxesMeanwhile) {
    turnTo(9);
    touchTool(tool(9, 1));
    tapItem(5);
    EXPECT_NE(station()->model->getChildByTag(kTagFlyIn), nullptr);
    // While the picture is flying the global is still empty and both boxes are locked, so a second
    // pick cannot begin before this one lands.
    EXPECT_FALSE(G::Earring);
    EXPECT_FALSE(tool(9, 1)->isTouchEnabled());
    EXPECT_FALSE(tool(9, 2)->isTouchEnabled());
    // Just past the flight of 0.5 s, when the global is set, the worn picture shows, the flying
    // one is gone and the boxes open again.
    advance(0.55);
    EXPECT_EQ(G::Earring, 5);
    EXPECT_TRUE(sprite(12)->isVisible());
    EXPECT_EQ(station()->model->getChildByTag(kTagFlyIn), nullptr);
    EXPECT_TRUE(tool(9, 1)->isTouchEnabled());
    EXPECT_TRUE(tool(9, 2)->isTouchEnabled());
    EXPECT_EQ(effectCount("sfx/spa/p6_powder on face 3.mp3"), 1);
}

TEST_F(MakeupRowsTest, RemoveItemHidesTheHeadwearSilentlyAndDoesNotCount) {
    turnTo(9);
    touchTool(tool(9, 2));
    tapItem(2);
    // Lets the headwear land first; before that there would be nothing worn to remove.
    advance(0.6);
    ASSERT_EQ(G::Head, 2);
    const int picks = station()->cheer.count;
    // Drops the sounds of the pick above, so a click counted below could come from nothing but the
    // remove item.
    clearAudioCalls();
    tapItem(kRemoveItemTag);
    EXPECT_FALSE(G::Head);
    EXPECT_FALSE(sprite(25)->isVisible());
    EXPECT_EQ(station()->cheer.count, picks);
    EXPECT_EQ(effectCount("sfx/common/right side icon click.mp3"), 0);
}

TEST_F(MakeupRowsTest, EveryThirdPickCheersLateForPicturesAndAtOnceForColours) {
    touchTool(tool(1, 1));
    tapItem(2);
    advance(0.6);
    tapItem(3);
    // Each picture pick is given 0.6 s to finish, leaving the count at 2 so that the colour below
    // is the third.
    advance(0.6);
    EXPECT_EQ(station()->cheer.count, 2);
    // The third pick is a colour: its cheer plays at once.
    turnTo(2);
    touchTool(tool(2, 3));
    // Cleared after the pencil's own touch, so the single effect counted below belongs to the
    // colour pick.
    clearAudioCalls();
    tapItem(2);
    EXPECT_EQ(station()->cheer.count, 3);
    EXPECT_EQ(effectsPlayed().size(), 1u);
}

TEST_F(MakeupRowsTest, PencilPicksShapeAndColourAndPaintsItsColourAfterThePad) {
    turnTo(2);
    ToolLayer* pencil2 = tool(2, 4);
    touchTool(pencil2);
    // With no colour picked yet the pencil uses colour 1. The path is built as pencil then colour,
    // so picking 3 changes 2/1.png to 2/3.png.
    EXPECT_EQ(scratchPicture(part(14)), "images/makeup/Smearlayer/eyebrow/2/1.png");
    tapItem(3);
    EXPECT_EQ(scratchPicture(part(14)), "images/makeup/Smearlayer/eyebrow/2/3.png");
    // The cotton pad puts the girl's own brows on the layer; the pencil, still the
    // sidebar's working tool with colour 3 picked, takes its own picture back.
    touchTool(tool(2, 2));
    EXPECT_EQ(scratchPicture(part(14)), makeup_layer::defaultsFor(1).eyebrows);
    touchTool(pencil2);
    EXPECT_EQ(scratchPicture(part(14)), "images/makeup/Smearlayer/eyebrow/2/3.png");
    // Another pencil and back: colour 1 again.
    touchTool(tool(2, 3));
    touchTool(pencil2);
    EXPECT_EQ(scratchPicture(part(14)), "images/makeup/Smearlayer/eyebrow/2/1.png");
}

TEST_F(MakeupRowsTest, LinerPenPaintsItsHoldersColourAndThePadErasesIt) {
    turnTo(3);
    touchTool(tool(3, 5));  // holder 2
    tapItem(4);
    touchTool(tool(3, 3));  // holder 1 opens its own colours
    clearLog();
    // Pen 2 must use colour 4, picked at holder 2, even though holder 1 was opened after it: each
    // holder keeps its own colour.
    strokeOver(tool(3, 6), partCentre(16));  // pen 2
    EXPECT_EQ(scratchPicture(part(16)), "images/makeup/Smearlayer/eyeliner/2/4.png");
    const std::vector<double> painted = shares();
    ASSERT_EQ(painted.size(), 1u);
    // The share is the transparent part of the layer, so less than 1.0 means that something was
    // painted.
    EXPECT_LT(painted[0], 1.0);
    strokeOver(tool(3, 2), partCentre(16));  // the pad
    // shares() reads the whole log again, so the pen's stroke is still entry 0 and the pad's is
    // entry 1. A larger share after the pad means paint was taken away.
    const std::vector<double> erased = shares();
    ASSERT_EQ(erased.size(), 2u);
    EXPECT_GT(erased[1], painted[0]);
}

TEST_F(MakeupRowsTest, MascaraColourHoldsForEveryWandAndPadErasesGlitterToo) {
    turnTo(5);
    touchTool(tool(5, 3));
    tapItem(2);
    touchTool(tool(5, 6));  // wand 3
    // Colour 2 was picked with another tool of the page, yet wand 3 loads 3/2.png: the mascara
    // colour is shared, while the folder follows the wand.
    EXPECT_EQ(scratchPicture(part(15)), "images/makeup/Smearlayer/eyelash/3/2.png");

    turnTo(4);
    strokeOver(tool(4, 10), partCentre(40));  // the glitter applicator
    // Read from the layer itself rather than from the log, so the strokes made before do not
    // matter here.
    const double glitter = part(40)->getPercentageTransparent();
    EXPECT_LT(glitter, 1.0);
    strokeOver(tool(4, 2), partCentre(40));
    EXPECT_GT(part(40)->getPercentageTransparent(), glitter);
}

TEST_F(MakeupRowsTest, FirstTouchSoundPlaysOncePerFacePartForTheFacesLife) {
    turnTo(3);
    clearAudioCalls();
    touchTool(tool(3, 4));
    touchTool(tool(3, 6));
    touchTool(tool(3, 4));
    // Three touches of two pens give one sound, because the first touch is remembered for the face
    // part and not for the tool.
    EXPECT_EQ(effectCount("sfx/common/3.mp3"), 1);
    // Lipsticks of pages 7 and 8 share the lips: only the first sounds.
    turnTo(7);
    touchTool(tool(7, 3));
    turnTo(8);
    touchTool(tool(8, 3));
    EXPECT_EQ(effectCount("sfx/common/7.mp3"), 1);
    EXPECT_EQ(effectCount("sfx/common/6.mp3"), 0);
    // The flag travels with the face.
    station()->goToMap();
    step(2);
    // The new station is given the old face through G::MakeupLayer, which is how the remembered
    // first touch outlives the scene.
    openAgain();
    settle();
    turnTo(3);
    clearAudioCalls();
    touchTool(tool(3, 4));
    EXPECT_EQ(effectCount("sfx/common/3.mp3"), 0);
}

TEST_F(MakeupRowsTest, LipPadThenResetDrawsTheDefaultLipstickWhole) {
    turnTo(7);
    touchTool(tool(7, 2));
    // The pad leaves the lips marked as scratched out, and a reset in that state draws lipstick,
    // so the share falls below 1.0. Once a lipstick has been touched, the same reset leaves the
    // layer wholly transparent, exactly 1.0.
    EXPECT_TRUE(part(18)->scratchOut);
    station()->setResetTable();
    EXPECT_LT(part(18)->getPercentageTransparent(), 1.0);
    touchTool(tool(7, 3));
    station()->setResetTable();
    EXPECT_DOUBLE_EQ(part(18)->getPercentageTransparent(), 1.0);
}

TEST_F(MakeupRowsTest, NextSceneButtonBouncesThenLeadsToTheDressingStation) {
    turnTo(9);
    ToolLayer* next = tool(9, 3);
    // Ends whatever the button is running, so it lies still when the touch reads its position.
    next->stopAllActions();
    touchTool(next);
    // The loading scene is replaced by a recorder in this fixture, so one recorded loading stands
    // for the change of scene.
    EXPECT_EQ(map_test::recorders().loadings.size(), 1u);
}

// An earring or headwear pick flies in for 0.5 s before it shows. Leaving meanwhile
// keeps it on the girl; a reset answered meanwhile drops it for good.
struct LandingPick {
    // Serves as the test's name and as the picture's folder, so it must match the folder under
    // images/makeup/.
    const char* name;
    int box;  // on page 9
    int layerTag;
    // A pointer, so the test reads the global's value at the time of each check and not the one it
    // had when the array was built.
    std::optional<int>* global;
};
void PrintTo(const LandingPick& c, std::ostream* out) {
    *out << c.name;
}
const LandingPick kLandingPicks[] = {
    {"earring", 1, 12, &G::Earring},
    {"headwear", 2, 25, &G::Head},
};

class MakeupLandingTest : public MakeupRowsTest, public ::testing::WithParamInterface<LandingPick> {
  protected:
    void pickFive() {
        turnTo(9);
        touchTool(tool(9, GetParam().box));
        tapItem(5);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(station()->model->getChildByTag(kTagFlyIn), nullptr);
    }
    const std::optional<int>& global() const { return *GetParam().global; }
};

TEST_P(MakeupLandingTest, LeavingBeforeThePickLandsKeepsItOnTheGirl) {
    pickFive();
    // Leaves at 0.2 s of the 0.5 s flight, so the value found afterwards was set by leaving and
    // not by the landing.
    advance(0.2);
    station()->goToMap();
    step(2);
    EXPECT_EQ(global(), 5);
    openAgain();
    settle();
    SpriteLayer* worn = sprite(GetParam().layerTag);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->isVisible());
    EXPECT_EQ(worn->getSprite()->picturePath(),
              std::string("images/makeup/") + GetParam().name + "/5.png");
}

TEST_P(MakeupLandingTest, ResetAnsweredWhileThePickFliesInDropsIt) {
    pickFive();
    station()->askReset();
    // The reset waits for the player's answer, so it is this Yes that starts it; asking alone
    // changes nothing yet.
    ASSERT_TRUE(native::Alerts::instance().answer(native::AlertAnswer::Yes));
    advance(0.3);  // the reset has acted; the pick was due to land at 0.5 s
    EXPECT_EQ(station()->model->getChildByTag(kTagFlyIn), nullptr);
    // Brings the total to 0.8 s, well past the due landing at 0.5 s, to show that no late landing
    // puts the pick on after all.
    advance(0.5);
    EXPECT_FALSE(global());
    EXPECT_FALSE(sprite(GetParam().layerTag)->isVisible());
    // A landing would have unlocked the boxes; as it was dropped, the reset has to do so.
    EXPECT_TRUE(tool(9, 1)->isTouchEnabled());
    EXPECT_TRUE(tool(9, 2)->isTouchEnabled());
    station()->goToMap();
    // Leaving puts on a pick that is still in flight, as the test above shows, so this checks that
    // the reset left none waiting.
    step(2);
    EXPECT_FALSE(global()) << "nor does leaving bring it back";
}

INSTANTIATE_TEST_SUITE_P(Parts, MakeupLandingTest, ::testing::ValuesIn(kLandingPicks),
                         [](const ::testing::TestParamInfo<LandingPick>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
