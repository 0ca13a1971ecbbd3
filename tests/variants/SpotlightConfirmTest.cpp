// The spotlight choosers' confirm: touch off for good, the voice, the global, the
// plate's fade, the models' scale per device class, the one scene change through the
// loading scene half a second later, the partner's log lines, and the carried makeup
// layer's release.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../common/CarriedFace.h"
#include "../common/TestNames.h"
#include "SpotlightFixture.h"
#include "core/ModuleNames.h"
#include "core/PreloadLists.h"
#include "engine/TextureCache.h"

namespace spotlight_test {

namespace {

using spotlight::kPlateTag;
using spotlight::kRightArrowTag;
using spotlight::modelTag;

class SpotlightConfirm : public SpotlightTest, public ::testing::WithParamInterface<Look> {
  protected:
    // The confirm's and the leave's lines, not the growing look's step lines.
    std::vector<std::string> plusLines() const {
        // Three whole-line shapes pass: exactly 18 pluses, 19 pluses with a number, and 16
        // exclamation marks between two pluses with a number. regex_match needs the full text to
        // fit, so 20 bare pluses are refused.
        static const std::regex confirmLine(R"(\+{18}|\+{19}\d+|\+!{16}\+\d+)");
        std::vector<std::string> lines;
        for (const std::string& line : log) {
            const size_t plus = line.find('+');
            if (plus != std::string::npos && std::regex_match(line.substr(plus), confirmLine))
                lines.push_back(line.substr(plus));
        }
        return lines;
    }
};

TEST_P(SpotlightConfirm, ThePlateChoosesTheOneShownAndLeavesHalfASecondLater) {
    const Look& l = GetParam();
    enter(l);
    at(1.2);
    layer()->forward();
    // Cleared after the step to the second model, so the 2 found below must have been written by
    // the confirm.
    chosen() = 0;
    const int voices = audioCalls(voiceOf(2));
    const int stops = audioCalls("stopMusic release");

    touchPlate();
    // The touch is dated one frame before now, so that 0.45 and 0.55 fall on either side of the
    // half second.
    const double touched = now() - engine::Director::instance().getAnimationInterval();
    EXPECT_FALSE(rootTakesTouches());
    EXPECT_EQ(audioCalls(voiceOf(2)), voices + 1);
    EXPECT_EQ(chosen(), 2);
    // The partner look writes G::partnerId and the others G::characterId; the one not written is
    // kept here to show that it stays as it was.
    const int otherGlobal = l.partner ? G::characterId : G::partnerId;

    // Nothing answers any more.
    advanceTo(touched + 0.1);
    tapNode(kRightArrowTag);
    const engine::Vec2 s = stage();
    // 300 points exceed the largest swipe threshold among the looks, 100, so a swipe too short to
    // count cannot be why no step follows.
    swipe(s, {{s.x + 300, s.y}});
    advanceTo(touched + 0.45);
    EXPECT_EQ(layer()->id1(), 1);
    auto* plate = dynamic_cast<SpriteLayer*>(child(kPlateTag));
    EXPECT_LT(plate->getSprite()->getOpacity(), 60) << "the plate's picture fades out";
    EXPECT_TRUE(recorders().loadings.empty());

    advanceTo(touched + 0.55);
    ASSERT_EQ(recorders().loadings.size(), 1u);
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u) << "the whole cache goes on exit";
    EXPECT_EQ(audioCalls("stopMusic release"), stops + 1);
    advanceBy(1.1);
    ASSERT_EQ(recorders().loadings.size(), 1u) << "exactly one scene change";
    EXPECT_EQ(audioCalls(voiceOf(2)), voices + 1);
    EXPECT_EQ(l.partner ? G::characterId : G::partnerId, otherGlobal);

    expectOneLoading("map", l.adType);

    // The loading scene goes on later; the scene it makes reads the global then.
    const MadeScene* next = goOnWithFourChosen();
    ASSERT_NE(next, nullptr);
    const MadeScene& made = *next;
    EXPECT_EQ(made.module, l.nextModule);
    // 4 rather than the confirmed 2, because the global is changed between the confirm and the
    // moment the loading scene goes on.
    EXPECT_EQ(l.partner ? made.args.partnerId : made.args.characterId, 4);

    if (l.partner) {
        const std::string plus(18, '+');
        // The order counts too: four bare lines, the choice 2 after 19 pluses, four more bare
        // lines, and the choice again on the last one.
        EXPECT_EQ(plusLines(),
                  (std::vector<std::string>{plus, plus, plus, plus, "+++++++++++++++++++2", plus,
                                            plus, plus, plus, "+!!!!!!!!!!!!!!!!+2"}));
    } else {
        EXPECT_TRUE(plusLines().empty());
    }
}

TEST_P(SpotlightConfirm, TouchingThePlateWithNoStepChoosesTheFirst) {
    const Look& l = GetParam();
    enter(l);
    // The beams look has its plate from the start; the others show it at 1 s, so the touch has to
    // wait until 1.1.
    at(l.plateFromStart ? 0.1 : 1.1);
    chosen() = 3;
    touchPlate();
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(audioCalls(voiceOf(1)), 1);
}

INSTANTIATE_TEST_SUITE_P(Looks, SpotlightConfirm, ::testing::ValuesIn(kLooks),
                         test_names::ByCaseName());

// --- the models' scale ---------------------------------------------------------------------------

struct ScaleCase {
    const char* name;
    const Look* look;
    const Device* device;
    // Given apart because the shown model may already have grown: in the growing look it stands at
    // 1 while the other three are at 0.3.
    double shownFrom;  // the scale of the girl shown as the plate is touched
};
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}
class SpotlightConfirmScale : public SpotlightTest,
                              public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SpotlightConfirmScale, EveryModelScalesTowardsTheConfirmScaleOverASecond) {
    const ScaleCase& c = GetParam();
    enter(*c.look, *c.device);
    at(1.2);
    touchPlate();
    const double touched = now() - engine::Director::instance().getAnimationInterval();
    // Measured before the leave at half a second, so the one-second scaling is seen while still
    // under way.
    advanceTo(touched + 0.45);
    const double to = c.look->confirmScale.of(*c.device);
    // Taken from the clock, since whole frames need not end exactly at 0.45. For the growing look
    // on the iPhone 5 at 0.45, girl 1 goes from 1 towards 1.1 and stands at 1.045; the others,
    // from 0.3, stand at 0.3 + 0.8 * 0.45 = 0.66.
    const double part = (now() - touched) / 1.0;
    for (int n = 1; n <= 4; ++n) {
        const double from = n == 1 ? c.shownFrom : c.look->modelScale.of(*c.device);
        EXPECT_NEAR(child(modelTag(n))->getScale(), from + (to - from) * part, 0.02)
            << "girl " << n;
    }
}

// The earlier look has no case of its own; its two scale triples equal those of the spotlight
// look.
INSTANTIATE_TEST_SUITE_P(
    LooksAndDevices, SpotlightConfirmScale,
    ::testing::Values(ScaleCase{"spotlight_iphone4", &kSpotlight, &home_test::kIphone4, 1},
                      ScaleCase{"spotlight_iphone5", &kSpotlight, &home_test::kIphone5, 1.1},
                      ScaleCase{"spotlight_ipad", &kSpotlight, &home_test::kIpad, 1.03},
                      ScaleCase{"growing_iphone5", &kGrowing, &home_test::kIphone5, 1},
                      ScaleCase{"growing_ipad", &kGrowing, &home_test::kIpad, 1},
                      ScaleCase{"beams_iphone5", &kBeams, &home_test::kIphone5, 1},
                      ScaleCase{"beams_ipad", &kBeams, &home_test::kIpad, 0.9},
                      ScaleCase{"partner_iphone5", &kPartner, &home_test::kIphone5, 1.1},
                      ScaleCase{"partner_ipad", &kPartner, &home_test::kIpad, 1}),
    test_names::ByCaseName());

// --- the carried makeup layer ------------------------------------------------------------------

using CarriedCase = chooser_test::CarriedCase<Look>;
using SpotlightCarried = chooser_test::CarriedLayersTest<SpotlightTest, Look>;

TEST_P(SpotlightCarried, TheLeaveReleasesExactlyTheGlobalsShare) {
    const CarriedCase& c = GetParam();
    enter(*c.look);
    // Made after enter(), which starts the game afresh, and before the confirm, whose leave does
    // the releasing.
    const carried_test::CarriedFace carried(c.onModel);
    at(1.2);
    touchPlate();
    advanceBy(0.6);
    step();
    ASSERT_EQ(recorders().loadings.size(), 1u);
    carried.expectLetGo();
}

// One look that writes G::characterId and one that writes G::partnerId, each with the face alone
// and on a model.
INSTANTIATE_TEST_SUITE_P(Looks, SpotlightCarried,
                         ::testing::Values(CarriedCase{"spotlight_face_alone", &kSpotlight, false},
                                           CarriedCase{"spotlight_face_on_model", &kSpotlight,
                                                       true},
                                           CarriedCase{"partner_face_alone", &kPartner, false},
                                           CarriedCase{"partner_face_on_model", &kPartner, true}),
                         test_names::ByCaseName());

}  // namespace

}  // namespace spotlight_test
