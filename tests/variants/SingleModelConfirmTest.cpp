// The single-model chooser's confirm: at touch-down on the plate, touch off, the voice,
// the girl's number and default picks, the plate's fade and the picture's growth, and
// 0.5 s later the makeup layer let go and the loading scene with the ladybro lists towards
// the second man's wardrobe, made for the girl when the loading scene goes on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../common/TestNames.h"
#include "SingleModelFixture.h"
#include "engine/Ref.h"

namespace single_model_test {

namespace {

using namespace single_model;

struct GirlCase {
    const char* name;
    int rightTaps;  // before the confirm
    int girl;
    int hair, eyebrowTool, eyebrow;
    const Device* device;
    double grownScale;
};
void PrintTo(const GirlCase& c, std::ostream* out) {
    *out << c.name;
}

const GirlCase kGirls[] = {
    {"girl1_before_any_step", 0, 1, 10, 1, 4, &home_test::kIphone5, 1.2},
    {"girl2", 1, 2, 5, 2, 1, &home_test::kIpad, 1.2},
    {"girl3", 2, 3, 1, 3, 4, &home_test::kIphone4, 1.1},
    {"girl4", 3, 4, 6, 4, 2, &home_test::kAndroid, 1.2},
};

class SingleModelConfirm : public SingleModelTest,
                           public ::testing::WithParamInterface<GirlCase> {};

TEST_P(SingleModelConfirm, ThePlateChoosesTheGirlShownAndLeavesForTheWardrobe) {
    const GirlCase& c = GetParam();
    enter(*c.device);
    for (int tap = 0; tap < c.rightTaps; ++tap) clickArrow(kRightArrowTag);
    expectShown(c.girl);
    G::characterId = 0;
    const int voices = audioCalls(voiceOf(c.girl));
    const double layoutScale = child(kPictureTag)->getScale();
    // Held so the growth can be read once the chooser is gone.
    engine::Node* picture = child(kPictureTag);
    picture->retain();

    press(centreOf(child(kPlateTag)));
    const double touched = now();
    EXPECT_FALSE(rootTakesTouches()) << "touch goes off at touch-down";
    EXPECT_EQ(audioCalls(voiceOf(c.girl)), voices + 1);
    EXPECT_EQ(G::characterId, c.girl);
    EXPECT_EQ(G::HairID, c.hair);
    EXPECT_EQ(G::EyebrowToolID, c.eyebrowTool);
    EXPECT_EQ(G::EyebrowID, c.eyebrow);

    // Nothing more is taken: neither the plate again nor an arrow.
    step();
    tapNode(kPlateTag);
    tapNode(kRightArrowTag);
    advanceTo(touched + 0.3);
    expectShown(c.girl);
    EXPECT_EQ(audioCalls(voiceOf(c.girl)), voices + 1);

    advanceTo(touched + 0.45);
    auto* plate = dynamic_cast<SpriteLayer*>(child(kPlateTag));
    EXPECT_LT(plate->getSprite()->getOpacity(), 40) << "the plate's picture fades out";
    EXPECT_TRUE(recorders().loadings.empty());

    advanceTo(touched + 0.55);
    ASSERT_EQ(recorders().loadings.size(), 1u);
    EXPECT_EQ(sceneName(), "recorded loading");
    // The scene change stopped the growth half way.
    EXPECT_NEAR(picture->getScale(), layoutScale + (c.grownScale - layoutScale) * 0.5, 0.02);
    picture->release();
    advanceBy(1);

    expectOneLoading("ladybro", "");

    // The wardrobe is made when the loading scene goes on, for the girl of that moment.
    const MadeScene* made = goOnWithFourChosen();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->module, "scene_dress_ladybro");
    EXPECT_EQ(made->args.characterId, 4);
}

INSTANTIATE_TEST_SUITE_P(Girls, SingleModelConfirm, ::testing::ValuesIn(kGirls),
                         test_names::ByCaseName());

TEST_F(SingleModelTest, ABounceStillRunningAtTheConfirmStepsNothing) {
    enter();
    tapNode(kRightArrowTag);  // its click comes 0.2 s after the press
    touchPlate();
    advanceBy(0.3);
    EXPECT_EQ(G::characterId, 1);
    expectShown(1);  // the girl shown stays the one chosen
}

// --- the carried layers ------------------------------------------------------------------------

// No face carried (a null look), a face alone, a face worn by the carried girl.
using SingleModelCarried = chooser_test::CarriedLayersTest<SingleModelTest, Look>;

TEST_P(SingleModelCarried, TheConfirmLetsOnlyTheMakeupLayerGo) {
    const chooser_test::CarriedCase<Look>& c = GetParam();
    enter();
    G::DressupGirl = true;
    std::optional<carried_test::CarriedFace> carried;
    if (c.look) carried.emplace(c.onModel);
    touchPlate();
    advanceBy(0.6);
    step();
    ASSERT_EQ(recorders().loadings.size(), 1u);
    if (carried) carried->expectLetGo();
    EXPECT_FALSE(G::MakeupLayer);
    EXPECT_TRUE(G::DressupGirl);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, SingleModelCarried,
    ::testing::Values(chooser_test::CarriedCase<Look>{"none", nullptr, false},
                      chooser_test::CarriedCase<Look>{"face_alone", &kSelection2, false},
                      chooser_test::CarriedCase<Look>{"face_on_model", &kSelection2, true}),
    test_names::ByCaseName());

}  // namespace

}  // namespace single_model_test
