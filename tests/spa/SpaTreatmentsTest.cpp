// The spa's treatments driven by real strokes on the generated face pictures: the
// painters and the showers, the tweezers' 0.998 rule, the eye masks, the BB cream and
// the powders, with their sounds and log lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "SpaFixture.h"
#include "engine/Audio.h"

namespace spa_test {
namespace {

using scene_spa::SpaTag;

// Each test starts on page 1 of an iPhone 4 spa whose opening is over. Sounds and log lines are
// counted from there on.
class SpaTreatments : public SpaTest {
  protected:
    void SetUp() override {
        SpaTest::SetUp();
        openSpa(map_test::kIphone4);
        // Two seconds lie beyond the 1.7 s in which touches are dropped; an earlier stroke would
        // do nothing. The records are cleared after this wait so that sounds and lines of the
        // opening do not enter the counts.
        advance(2);
        engine::AudioEngine::instance().clearCalls();
        clearLog();
    }
    // Counts exact matches only. A looped effect is recorded with " loop" after its path, so it
    // has to be asked for with that ending.
    int played(const std::string& effect) const {
        const auto effects = effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), effect));
    }
    // One stroke that zigzags row by row over the box.
    static std::vector<engine::Vec2> zigzag(const engine::Rect& box, double step) {
        std::vector<engine::Vec2> points;
        bool leftToRight = true;
        // Every second row is reversed, so the tip goes down one step at a row's end instead of
        // crossing the box back to the left. A 20 by 20 box with step 20 gives x 0, 10, 20 on the
        // first row and 20, 10, 0 on the second. Each row is a copy, which makes reversing it
        // harmless.
        for (auto row : rowsAcross(box, step)) {
            if (!leftToRight) std::reverse(row.begin(), row.end());
            points.insert(points.end(), row.begin(), row.end());
            leftToRight = !leftToRight;
        }
        return points;
    }
};

TEST_F(SpaTreatments, TheSpongeFoamsTheFaceWithItsEyesShutAndReportsTheShare) {
    ScratchLayer* mask = face(SpaTag::ScratchMask);
    ToolLayer* sponge = tool(1, 2);
    const engine::Rect box = screenBox(mask, 80);
    strokeTip(sponge, zigzag(box, 20));
    // The mask starts at a share of 1, so below 0.95 means that more than a twentieth of it has
    // been foamed.
    EXPECT_LT(mask->getPercentageTransparent(), 0.95);
    EXPECT_TRUE(loggedContaining(" transparent of mask layer"));
    EXPECT_EQ(played("sfx/spa/spa6.mp3"), 1) << "once per touch";
    EXPECT_EQ(played("sfx/spa/p1_bubble on face.mp3 loop"), 1);
    EXPECT_TRUE(modelChild(SpaTag::ClosedEye)->isVisible()) << "the blink starts again shut";
}

TEST_F(SpaTreatments, AShowerTappedInPlaceLeavesDropsThatAPickUpHidesAtOnce) {
    ScratchLayer* mask = face(SpaTag::ScratchMask);
    ScratchLayer* dirt = face(SpaTag::ScratchDirt);
    (void)mask;
    (void)dirt;
    // Tapped in place: its pick-up and its release at once.
    tapTool(tool(1, 3));
    EXPECT_EQ(played("sfx/common/3.mp3"), 1);
    EXPECT_TRUE(loggedContaining(" transparent of mask layer"));

    engine::Sprite* drops = spa().waterAnimateLayer.get();
    // The drops do not appear with the release itself: they are still hidden after the tap's step
    // and visible 0.55 s later.
    EXPECT_FALSE(drops->isVisible());
    advance(0.55);
    EXPECT_TRUE(drops->isVisible());
    // A new pick-up within the timeline hides them at once.
    ToolLayer* shower = tool(1, 3);
    const engine::Vec2 at = centreOf(shower);
    press(at);
    // The press alone is not yet a pick-up; the move of 40 is what lifts the shower and hides the
    // drops.
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, at + engine::Vec2{0, 40});
    EXPECT_FALSE(drops->isVisible());
    // One second is longer than the 0.55 s after which the drops showed before, so a timeline left
    // running from the first tap would be noticed here.
    advance(1.0);
    EXPECT_FALSE(drops->isVisible()) << "not while the shower is held";
    release(at + engine::Vec2{0, 40});
    advance(4.1);
    // The drops end by fading, so the opacity is checked here and not the visible flag.
    EXPECT_EQ(drops->getOpacity(), 0) << "faded out 4 s after the release";
}

TEST_F(SpaTreatments, TwoShowerStrokesWashOffTheFoamAndTheStainsTogether) {
    ScratchLayer* mask = face(SpaTag::ScratchMask);
    ScratchLayer* dirt = face(SpaTag::ScratchDirt);
    const engine::Rect box = screenBox(mask, 80);
    strokeTip(tool(1, 2), zigzag(box, 20));
    // Both baselines are taken after the sponge, because foaming lowers the mask's share. Washing
    // raises the share of both layers: from 0.90, for example, the mask must get above 0.93.
    const double foamed = mask->getPercentageTransparent();
    const double stained = dirt->getPercentageTransparent();
    // Without enough foam on the face the check for washing off would have nothing to measure.
    ASSERT_LT(foamed, 0.95);
    // Held, the shower's tip reaches the face on every device class (on iPhone 4 too).
    for (int pass = 0; pass < 2; ++pass) strokeTip(tool(1, 3), zigzag(box, 20));
    EXPECT_GT(mask->getPercentageTransparent(), foamed + 0.03) << "the foam washed off";
    EXPECT_GT(dirt->getPercentageTransparent(), stained + 0.03) << "and the stains with it";
}

TEST_F(SpaTreatments, TheAcneNeedleClearsSpotsInTwoPassesAndLogsFourDigits) {
    showPage(3);
    ScratchLayer* acnes = face(SpaTag::ScratchAcnes);
    const engine::Rect box = screenBox(acnes, 20);
    const double before = acnes->getPercentageTransparent();
    // One pass leaves a fifth of what was there: barely a pixel goes under the line.
    strokeTip(tool(3, 2), zigzag(box, 6));
    const double once = acnes->getPercentageTransparent();
    EXPECT_LT(once - before, 0.01);
    strokeTip(tool(3, 2), zigzag(box, 6));
    EXPECT_GT(acnes->getPercentageTransparent() - once, 0.1);
    char line[64];
    // The expected line is built from the layer's share after the stroke, which no later touch has
    // changed. A share of 0.98765 would be looked for as 0.9877.
    std::snprintf(line, sizeof line, "%.4f transparent of mask layer",
                  acnes->getPercentageTransparent());
    EXPECT_TRUE(loggedContaining(line)) << line;
}

TEST_F(SpaTreatments, TheTweezersPluckOnlyOverTheBrowsAndNotOnceTheyAreDone) {
    showPage(3);
    ToolLayer* tweezers = tool(3, 3);
    ScratchLayer* messy = face(SpaTag::ScratchEyebrows);
    const engine::Rect box = screenBox(messy);
    // Each stroke is one pass: the first leaves a fifth of every tuft, so none of its
    // pixels is transparent yet; the second clears them and the rule switches the tool
    // off for the visit.
    strokeTip(tweezers, zigzag(box, 4));
    // Most of the picture is empty around the tufts, so the share is already 0.9911 with no hair
    // gone. That is still under 0.998, which is why the tool stays in use.
    EXPECT_TRUE(loggedContaining("0.9911 transparent of mask layer"));
    EXPECT_FALSE(tweezers->noAction);
    EXPECT_EQ(played("sfx/spa/spa5.mp3"), 1) << "first pick-up only";
    EXPECT_EQ(played("sfx/common/6.mp3"), 1) << "first release only";
    // Only a lower bound, because the loop may start more than once while the tip goes on and off
    // the brows.
    EXPECT_GE(played("sfx/spa/p3_forcep sound on eyebrow.mp3 loop"), 1);
    ASSERT_TRUE(spa().forcepsEmitter.get());
    EXPECT_FALSE(spa().playingForcepsAnimation) << "the plucking stops at the release";

    strokeTip(tweezers, zigzag(box, 4));
    // The rule is checked at the release, so this second stroke still plucks and only its end
    // switches the tool off.
    EXPECT_GE(messy->getPercentageTransparent(), 0.998);
    EXPECT_TRUE(tweezers->noAction) << "the brows are done";
    EXPECT_EQ(played("sfx/spa/spa5.mp3"), 1);

    // Once a release finds the brows done, no loop, animation or particles start again.
    engine::AudioEngine::instance().clearCalls();
    // The sound records were just emptied, so a count of 0 speaks for this stroke alone. Coarser
    // rows do here, since nothing is to be cleared.
    strokeTip(tweezers, zigzag(box, 20));
    EXPECT_EQ(played("sfx/spa/p3_forcep sound on eyebrow.mp3 loop"), 0);
    EXPECT_FALSE(spa().playingForcepsAnimation);
    EXPECT_FALSE(spa().forcepsEmitter->isActive());
}

TEST_F(SpaTreatments, CucumbersPutTheMasksOnDuringTheDragAndATapSlidesThemOff) {
    showPage(3);
    showPage(4);
    engine::Node* left = modelChild(SpaTag::EyeMaskLeft);
    engine::Node* right = modelChild(SpaTag::EyeMaskRight);
    // The resting place is read before the mask is used, because the slide moves the node and must
    // put it back for the next time.
    const engine::Vec2 leftRest = left->getPosition();
    strokeTip(tool(4, 4), {centreOf(left)});
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(tool(4, 4)->isVisible());
    EXPECT_EQ(spa().eyecount, 1);
    strokeTip(tool(4, 5), {centreOf(right)});
    EXPECT_TRUE(right->isVisible());
    // The sound belongs to the pair: with both masks on it has played once, not twice.
    EXPECT_EQ(played("sfx/common/2.mp3"), 1) << "the second mask on";

    auto* leftLayer = dynamic_cast<Layer*>(left);
    leftLayer->touchHandlers().tap(leftLayer);
    // If this second tap counted, the number of masks would fall from 2 to 0. It must be 1 after
    // the slide.
    leftLayer->touchHandlers().tap(leftLayer);  // ignored during the slide
    advance(0.75);
    EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(left->getPosition(), leftRest);
    EXPECT_TRUE(tool(4, 4)->isVisible());
    EXPECT_EQ(spa().eyecount, 1);
    EXPECT_TRUE(modelChild(SpaTag::ClosedEye)->isVisible()) << "one mask still on";
    auto* rightLayer = dynamic_cast<Layer*>(right);
    rightLayer->touchHandlers().tap(rightLayer);
    // Only when the last mask is off does the count reach 0 and the blinking start again; with one
    // mask on, the eyes stayed shut.
    advance(0.75);
    EXPECT_EQ(spa().eyecount, 0);
    EXPECT_TRUE(spa().canWinkEye);
}

TEST_F(SpaTreatments, OneSqueezeGivesOneCreamStrokeAndThePraiseComesOnce) {
    showPage(5);
    ToolLayer* tube = tool(5, 1);
    // The tube and the bottle take turns: tapping the tube hides it and shows the bottle, and the
    // end of the cream stroke brings the tube back.
    tapTool(tube);
    auto* bottle = dynamic_cast<Layer*>(spa().rootChild(SpaTag::BBCreamBottle));
    ASSERT_TRUE(bottle->isVisible());
    EXPECT_FALSE(tube->isVisible());
    tap(centreOf(bottle));
    step();
    // The squeeze arms the face for one stroke.
    EXPECT_TRUE(spa().bottlePressed);
    EXPECT_TRUE(spa().rootChild(SpaTag::BBCreamFinger)->isVisible());

    ScratchLayer* skin = face(SpaTag::ScratchBBCreamedModel);
    const std::vector<engine::Vec2> path = zigzag(screenBox(skin, 4), 12);
    // No tool is dragged here: the finger itself spreads the cream, so plain touches go straight
    // through the points without the tip correction of strokeTip.
    press(path.front());
    for (const engine::Vec2& p : path)
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, p);
    release(path.back());
    step();
    EXPECT_LT(skin->getPercentageTransparent(), 0.8);
    EXPECT_LT(face(SpaTag::ScratchBBCreamedEyes)->getPercentageTransparent(), 1.0)
        << "the eyelids follow the stroke";
    EXPECT_TRUE(loggedContaining(" percentage transparent"));
    EXPECT_EQ(played("sfx/common/5.mp3"), 1);
    EXPECT_TRUE(tube->isVisible());

    // The face takes no cream until the bottle is squeezed again.
    const double after = skin->getPercentageTransparent();
    tapTool(tube);
    EXPECT_DOUBLE_EQ(skin->getPercentageTransparent(), 1.0) << "the tube wipes the cream";
    tap(centreOf(bottle));
    step();
    press(path.front());
    for (const engine::Vec2& p : path)
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, p);
    release(path.back());
    step();
    EXPECT_LT(skin->getPercentageTransparent(), after + 0.01);
    EXPECT_EQ(played("sfx/common/5.mp3"), 1) << "once per visit";
}

TEST_F(SpaTreatments, ThePowderPuffPutsTheCreamAwayAndThePowderBoxOpensForGood) {
    showPage(5);
    // The tube is tapped first so that the bottle is out; only then does hiding it show that the
    // puff puts the cream away.
    tapTool(tool(5, 1));
    // One point is enough, since lifting the puff is what matters here and not where it goes.
    strokeTip(tool(5, 3), {{300, 500}});
    EXPECT_FALSE(spa().rootChild(SpaTag::BBCreamBottle)->isVisible());
    EXPECT_TRUE(tool(5, 1)->isVisible());
    EXPECT_EQ(played("sfx/common/7.mp3"), 1);
    showPage(6);
    ToolLayer* box = tool(6, 1);
    tapTool(box);
    // The opened box is known by its picture, which the tap has changed to the second one.
    EXPECT_EQ(box->getSprite()->picturePath(), "images/spa/bench/page6/Shedding/2.png");
}

}  // namespace
}  // namespace spa_test
