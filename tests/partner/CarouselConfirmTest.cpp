// The carousels' confirm: touch off for good, the voice, the global, the confirm's
// animation, the scene change through the loading scene with the map lists and no ad,
// the carried makeup layer's release, and the carousels standing in for live choosers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../common/CarriedFace.h"
#include "../common/TestNames.h"
#include "CarouselFixture.h"
#include "core/CarrySlot.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/PreloadLists.h"

namespace carousel_test {

namespace {

using carousel::kPlateTag;
using carousel::kRightArrowTag;

// Runs once for each look in kLooks, so a check that holds for only some of them branches on the
// look's own flags (automatic, pulse, partner).
class CarouselConfirm : public CarouselTest, public ::testing::WithParamInterface<Look> {
  protected:
    // The scale that the pictures and the plate rest at, one entry per device column. The 640.0
    // keeps the division in floating point (about 0.833); with two integers it would be 0.
    double scaleModel() const {
        const double scales[] = {640.0 / 768, 1, look_ == &kEarlier ? 1 : 0.9};
        return scales[device_.column];
    }
};

// Turns once first, so that the picture confirmed is not the one the carousel starts with: number
// 2 for partner and girls, number 4 for earlier.
TEST_P(CarouselConfirm, ThePlateChoosesTheOneInFrontAndLeavesForTheNextScene) {
    const Look& l = GetParam();
    enter(l);
    at(0.6);
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    settle();
    const int n = l.frontAfterRightArrow + 1;
    // Cleared so that the later check can pass only if the confirm itself writes the global.
    chosen() = 0;
    const int voices = audioCalls(voiceOf(n));

    touchPlate();
    // Set back by one frame interval; all the deadlines below count from this moment.
    const double touched = now() - engine::Director::instance().getAnimationInterval();
    EXPECT_FALSE(rootTakesTouches());
    EXPECT_EQ(audioCalls(voiceOf(n)), voices + 1);
    EXPECT_EQ(chosen(), n);
    // The log line carries the index counted from 0, so choice 2 logs a 1. Only the partner look
    // may write it; for the others it must be absent.
    EXPECT_EQ(logged("====================" + std::to_string(n - 1)), l.partner);
    EXPECT_EQ(layer()->getActionByTag(carousel::kAutomaticTurnTag), nullptr);

    // No touch has any effect any more.
    advanceTo(touched + 0.1);
    // What these two touches must not do is checked further down: the front index stays, the voice
    // is not played again and no second scene change follows.
    tapNode(kRightArrowTag);
    touchPlate();

    auto* plate = dynamic_cast<SpriteLayer*>(child(kPlateTag));
    if (l.automatic) {
        // The plate grows by a fifth and back; no picture changes size.
        advanceTo(touched + 0.5);
        EXPECT_NEAR(plate->getScale(), 1.2 * scaleModel(), 0.02);
        EXPECT_EQ(plate->getSprite()->getOpacity(), 255);
    } else {
        // Looked at 0.05 s before these looks leave at 0.5 s, when the fade is nearly over.
        advanceTo(touched + 0.45);
        EXPECT_LT(plate->getSprite()->getOpacity(), 40) << "the plate's picture fades out";
    }
    // Brackets the scene change within 0.05 s either way: with a delay of 0.5 s there is none at
    // 0.45 s and one at 0.55 s.
    advanceTo(touched + l.leaveDelay - 0.05);
    EXPECT_TRUE(recorders().loadings.empty());
    EXPECT_EQ(front(), l.frontAfterRightArrow);
    if (l.automatic) {
        EXPECT_EQ(child(n)->getScale(), scaleModel());
    } else {
        // Growing over a second towards 1.2 on the iphone5 class.
        const double grown = scaleModel() + (1.2 - scaleModel()) * (now() - touched);
        // Taken from the real clock, as steps need not land on the deadline. From a resting scale
        // of 1, 0.45 s gives 1.09.
        EXPECT_NEAR(child(n)->getScale(), grown, 0.01);
    }
    advanceTo(touched + l.leaveDelay + 0.05);
    ASSERT_EQ(recorders().loadings.size(), 1u);
    // Longer than the longest leave delay (1 s), so a change started by the second plate touch
    // would have shown by now.
    advanceBy(1.1);
    ASSERT_EQ(recorders().loadings.size(), 1u) << "exactly one scene change";
    EXPECT_EQ(audioCalls(voiceOf(n)), voices + 1);

    expectOneLoading("map", "");

    // The loading scene goes on later; the scene it makes reads the global then.
    const MadeScene* next = goOnWithFourChosen();
    ASSERT_NE(next, nullptr);
    const MadeScene& made = *next;
    EXPECT_EQ(made.module, l.nextModule);
    // The map and the second man's wardrobe take the number as their own argument (the
    // wardrobe's visibility flag); the partner wardrobe is told the partner.
    const std::string nextModule = l.nextModule;
    // Compared as std::string, because == on the look's const char* would compare addresses.
    const bool ownArgument = nextModule == "scene_map" || nextModule == "scene_dress_ladybro";
    const std::optional<int> argument = ownArgument ? made.args.characterId : made.args.partnerId;
    // Partner and girls confirmed 2, so a 4 here shows that the global was read after the confirm.
    // The earlier look passes its fixed 1.
    EXPECT_EQ(argument, l.fixedArgument ? *l.fixedArgument : 4);
}

// The front index changes when a turn starts, so a confirm 0.1 s into the turn already takes the
// incoming picture.
TEST_P(CarouselConfirm, AConfirmDuringATurnChoosesThePictureThatTurnBrings) {
    const Look& l = GetParam();
    enter(l, home_test::kIphone4);
    at(0.6);
    ASSERT_TRUE(clickArrow(kRightArrowTag));
    advanceBy(0.1);
    const int n = l.frontAfterRightArrow + 1;
    const engine::Vec2 before = bottomLeftOf(child(n));
    touchPlate();
    const double touched = now() - engine::Director::instance().getAnimationInterval();
    EXPECT_EQ(chosen(), n);
    // Every turn ends before the scene changes.
    advanceTo(touched + l.leaveDelay - 0.05);
    // The turn has had 0.1 s plus the delay less 0.05 s: 0.55 s against a quarter of 0.45 s for
    // partner and 0.54 s for girls, 1.05 s against 0.9 s for earlier. A slower turn or shorter
    // delay can break this.
    EXPECT_NE(bottomLeftOf(child(n)).x, before.x) << "the turn went on";
    EXPECT_EQ(inFront(), n);
    if (!l.automatic) {
        // Growing over a second towards 1.1 on the iphone4 class, while it moved.
        const double grown = scaleModel() + (1.1 - scaleModel()) * (now() - touched);
        EXPECT_NEAR(child(n)->getScale(), grown, 0.01);
    }
}

TEST_P(CarouselConfirm, ThePlatePulsesInAbsoluteScales) {
    enter(GetParam(), home_test::kIphone4);
    engine::Node* plate = child(kPlateTag);
    EXPECT_EQ(plate->getScale(), scaleModel());
    at(0.5);
    const double firstLow = plate->getScale();
    at(1.0);
    const double high = plate->getScale();
    at(1.5);
    const double back = plate->getScale();
    if (GetParam().pulse) {
        // The pulse ignores the resting scale: multiplied onto 640/768, its low would be 0.75
        // instead of 0.9.
        EXPECT_NEAR(firstLow, 0.9, 0.02);
        EXPECT_NEAR(high, 1.1, 0.02);
        EXPECT_NEAR(back, 1.0, 0.02);
    } else {
        EXPECT_EQ(back, scaleModel());
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, CarouselConfirm, ::testing::ValuesIn(kLooks),
                         test_names::ByCaseName());

// --- the carried makeup layer ---------------------------------------------------------------

using CarriedCase = chooser_test::CarriedCase<Look>;
using CarouselCarriedLayers = chooser_test::CarriedLayersTest<CarouselTest, Look>;

TEST_P(CarouselCarriedLayers, TheLeaveReleasesExactlyTheGlobalsShare) {
    const CarriedCase& c = GetParam();
    enter(*c.look);
    // Made after enter, which starts the game afresh, and before the confirm that has to let it
    // go.
    const carried_test::CarriedFace carried(c.onModel);

    at(0.6);
    touchPlate();
    advanceBy(c.look->leaveDelay + 0.1);
    // One more step, so that a release put off to the next frame is counted too.
    engine::Director::instance().step();
    ASSERT_EQ(recorders().loadings.size(), 1u);
    carried.expectLetGo();
}

INSTANTIATE_TEST_SUITE_P(Looks, CarouselCarriedLayers,
                         ::testing::Values(CarriedCase{"partner_face_alone", &kPartner, false},
                                           CarriedCase{"partner_face_on_model", &kPartner, true},
                                           CarriedCase{"girls_face_alone", &kGirls, false},
                                           CarriedCase{"girls_face_on_model", &kGirls, true},
                                           CarriedCase{"earlier_face_alone", &kEarlier, false},
                                           CarriedCase{"earlier_face_on_model", &kEarlier, true}),
                         test_names::ByCaseName());

// --- standing in
// ------------------------------------------------------------------------------------

struct StandInCase {
    const char* name;
    const char* liveModule;
    const char* variant;
    // The name the running scene reports, which need not be the variant's: scene_selection1
    // reports scene_selection.
    const char* madeAs;
};
// Found by GoogleTest through the argument's namespace; a failure then prints the case's name.
void PrintTo(const StandInCase& c, std::ostream* out) {
    *out << c.name;
}

class CarouselStandsIn : public CarouselTest, public ::testing::WithParamInterface<StandInCase> {};

TEST_P(CarouselStandsIn, SelectedInPlaceOfALiveModuleItIsMadeByItsOwnName) {
    const StandInCase& c = GetParam();
    // The selection is handed to start as a callback and has to be in place before runScene asks
    // for the live module.
    start(home_test::kIphone5,
          [&c] { shell::ModuleRegistry::instance().select(c.liveModule, c.variant); });
    runScene(c.liveModule);
    EXPECT_EQ(sceneName(), c.madeAs);
    EXPECT_NE(dynamic_cast<carousel::CarouselLayer*>(root()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modules, CarouselStandsIn,
                         ::testing::Values(StandInCase{"partner_choice", "scene_characters8",
                                                       "scene_selection", "scene_selection"},
                                           StandInCase{"window_chooser", "scene_characters14",
                                                       "scene_characters5", "scene_characters5"},
                                           StandInCase{"earlier_partner_carousel",
                                                       "scene_selection", "scene_selection1",
                                                       "scene_selection"}),
                         test_names::ByCaseName());

// The earlier carousel reports the same name as the module it replaces, so the table it loads is
// what shows that it was made.
TEST_F(CarouselTest, TheEarlierCarouselLoadsTheSecondLayoutTable) {
    start(home_test::kIpad,
          [] { shell::ModuleRegistry::instance().select("scene_selection", "scene_selection1"); });
    // Empty until the scene runs, so the row read below can only come from the scene's own
    // loading.
    EXPECT_TRUE(G::selection1.empty());
    runScene("scene_selection");
    EXPECT_EQ(G::selection1["brand"][5].number("x"), 110);
}

}  // namespace

}  // namespace carousel_test
