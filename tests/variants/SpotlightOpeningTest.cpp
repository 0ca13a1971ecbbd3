// The spotlight choosers' openings (what comes on at 0, 0.5, 0.8 and 1 s), the growing
// look's grows and resets, and the light beams' swings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "SpotlightFixture.h"
#include "engine/Audio.h"
#include "engine/Sprite.h"

namespace spotlight_test {

namespace {

using spotlight::kEffectTag;
using spotlight::kPlateTag;
using spotlight::modelTag;

// A missing node counts as not visible, so an EXPECT_FALSE on this passes for an absent tag too;
// existence needs a check of its own.
bool visible(const engine::Node* node) {
    return node && node->isVisible();
}

// Where the first of two audio calls stands before the second.
bool playedBefore(const std::string& first, const std::string& second) {
    // The log keeps calls in the order they were made, and find stops at the first match. If
    // either call is missing the result is false, so a true result also proves that both were
    // played.
    const auto& calls = engine::AudioEngine::instance().calls();
    auto a = std::find(calls.begin(), calls.end(), first);
    auto b = std::find(calls.begin(), calls.end(), second);
    return a != calls.end() && b != calls.end() && a < b;
}

// Samples the scene 0.05 s before and after each step of the opening, at 0.5, 0.8 and 1 s, so a
// step that moves by more than that fails. The times given to at run from entering and must
// increase.
TEST_F(SpotlightTest, TheSpotlightOpensWithVoiceEffectThenGirlPlateAndDecoration) {
    enter(kSpotlight);
    EXPECT_EQ(audioCalls("playMusic sfx/bgs/dressup.mp3 loop"), 1);
    EXPECT_FALSE(G::showBannerAd);
    EXPECT_TRUE(rootTakesTouches());
    at(0.45);
    EXPECT_EQ(audioCalls("playEffect sfx/charactor/1.mp3"), 0);
    at(0.55);
    EXPECT_EQ(audioCalls("playEffect sfx/charactor/1.mp3"), 1);
    at(0.75);
    EXPECT_FALSE(visible(child(kEffectTag)));
    at(0.85);
    EXPECT_TRUE(visible(child(kEffectTag)));
    at(0.95);
    EXPECT_TRUE(shownModels().empty());
    EXPECT_FALSE(visible(child(kPlateTag)));
    EXPECT_FALSE(visible(child(32025)));
    at(1.05);
    EXPECT_EQ(shownModels(), std::vector<int>{1});
    EXPECT_TRUE(visible(child(kPlateTag)));
    EXPECT_TRUE(visible(child(32025)));
    // Girl 1 fades in over half a second.
    EXPECT_LT(child(modelTag(1))->getOpacity(), 100);
    // The fade that began at 1 s is over by 1.5 s. At 1.05 s only a tenth of it had passed, about
    // 25 of 255, which leaves a wide margin under the 100 allowed above.
    at(1.6);
    EXPECT_EQ(child(modelTag(1))->getOpacity(), 255);
}

TEST_F(SpotlightTest, TheEarlierSpotlightHasNoEffectStep) {
    enter(kEarlier);
    // The node is never built in this look, rather than built and kept hidden.
    EXPECT_EQ(child(kEffectTag), nullptr);
    at(1.05);
    EXPECT_EQ(shownModels(), std::vector<int>{1});
}

// The opening shows the girl of the current choice, so an early step stands.
struct EarlyStepCase {
    const char* name;
    const Look* look;
};
void PrintTo(const EarlyStepCase& c, std::ostream* out) {
    *out << c.name;
}
class SpotlightEarlyStep : public SpotlightTest,
                           public ::testing::WithParamInterface<EarlyStepCase> {};

// Steps before the opening has finished, then passes the one second mark. An opening that showed
// girl 1 regardless would replace girl 2 there.
TEST_P(SpotlightEarlyStep, AStepInTheFirstSecondIsNotUndone) {
    enter(*GetParam().look);
    at(0.3);
    const engine::Vec2 s = stage();
    // 150 is past the largest threshold among these looks, the growing look's 100, so one distance
    // serves every case. Moving right steps forward.
    swipe(s, {{s.x + 150, s.y}});
    EXPECT_EQ(shownModels(), std::vector<int>{2});
    at(1.1);
    EXPECT_EQ(shownModels(), std::vector<int>{2});
    // id1 counts from 0 while girls and plates count from 1, so girl 2 goes with id1 1.
    EXPECT_EQ(layer()->id1(), 1);
    EXPECT_EQ(platePicture(), plateOf(2));
}

INSTANTIATE_TEST_SUITE_P(Looks, SpotlightEarlyStep,
                         ::testing::Values(EarlyStepCase{"spotlight", &kSpotlight},
                                           EarlyStepCase{"growing", &kGrowing},
                                           EarlyStepCase{"beams", &kBeams},
                                           EarlyStepCase{"partner", &kPartner}),
                         test_names::ByCaseName());

TEST_F(SpotlightTest, ThePartnerSpotlightLightsUpAtHalfASecondAndApplaudsAtOne) {
    enter(kPartner);
    EXPECT_EQ(audioCalls("playMusic sfx/bgs/girlbedroom.mp3 loop"), 1);
    // The cast reaches the inner sprite, which carries its own opacity and horizontal scale; the
    // layer node itself has scale 1 in the layout table.
    auto* cone = dynamic_cast<SpriteLayer*>(child(42012));
    ASSERT_NE(cone, nullptr);
    // Runs one frame before the sprite is read. Both values are checked while the piece is still
    // hidden.
    step();
    EXPECT_EQ(cone->getSprite()->getOpacity(), 127);
    EXPECT_DOUBLE_EQ(cone->getSprite()->getScaleX(), 0.85);
    at(0.45);
    EXPECT_FALSE(visible(child(42011)));
    EXPECT_FALSE(visible(child(42012)));
    at(0.55);
    EXPECT_TRUE(visible(child(42011)));
    EXPECT_TRUE(visible(child(42012)));
    EXPECT_FALSE(visible(child(32013)));
    // Checks order as well as presence: the lamp sound must come before the voice, though both
    // belong to the same half second step.
    EXPECT_TRUE(
        playedBefore("playEffect sfx/charactor/light open.mp3", "playEffect sfx/baby/1.mp3"));
    EXPECT_TRUE(shownModels().empty());
    at(0.95);
    EXPECT_EQ(audioCalls("playEffect sfx/charactor/applause.mp3"), 0);
    EXPECT_FALSE(visible(child(kPlateTag)));
    at(1.05);
    EXPECT_EQ(shownModels(), std::vector<int>{1});
    EXPECT_TRUE(visible(child(32013)));
    EXPECT_TRUE(visible(child(kPlateTag)));
    EXPECT_EQ(audioCalls("playEffect sfx/charactor/applause.mp3"), 1);
}

// --- the growing look --------------------------------------------------------------------------

class GrowingTest : public SpotlightTest {
  protected:
    // Repeats the iphone5 column of the growing look in the layout test, so the two must change
    // together. n runs from 1 to 4.
    engine::Vec2 builtAt(int n) const {
        const double y[] = {490, 410, 510, 440};  // iphone5
        return {330, y[n - 1]};
    }
    // Shown grown, the others small at their built places.
    void expectSizes(int grown) {
        // Looks at all four girls, hidden ones included, so a girl left half grown fails even when
        // she cannot be seen. With girl 2 grown, she must have scale 1 at 410 - 20 = 390 and the
        // others 0.3 at their built heights.
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE("girl " + std::to_string(n));
            engine::Node* model = child(modelTag(n));
            const engine::Vec2 want = builtAt(n) - engine::Vec2(0, n == grown ? 20 : 0);
            EXPECT_NEAR(model->getScale(), n == grown ? 1 : 0.3, 1e-6);
            EXPECT_NEAR(model->getPosition().x, want.x, 1e-6);
            EXPECT_NEAR(model->getPosition().y, want.y, 1e-6);
        }
    }
    // Picks the lines about growing, resetting and index changes out of the log and cuts whatever
    // precedes their first + or !. A matching line with neither sign would make substr throw.
    std::vector<std::string> stepLines() const {
        std::vector<std::string> lines;
        // The first pattern also catches the reset lines, since setModelActionResert begins with
        // the same word.
        for (const std::string& line : log)
            if (line.find("setModelAction") != std::string::npos ||
                line.find("id1=") != std::string::npos || line.find("id2=") != std::string::npos)
                lines.push_back(line.substr(line.find_first_of("+!")));
        return lines;
    }
};

TEST_F(GrowingTest, GirlOneStandsFromTheStartAndGrowsAtOnce) {
    enter(kGrowing);
    EXPECT_EQ(shownModels(), std::vector<int>{1});
    // Halfway through a one second grow from 0.3 to 1 the scale is 0.3 + 0.35 = 0.65. The
    // tolerance of 0.03 allows for about 0.04 s of frame timing.
    at(0.5);
    EXPECT_NEAR(child(modelTag(1))->getScale(), 0.65, 0.03);
    at(1.1);
    expectSizes(1);
    EXPECT_TRUE(visible(child(kPlateTag)));
    EXPECT_TRUE(stepLines().empty()) << "the entering grow logs nothing";
}

struct GrowCase {
    const char* name;
    bool forward;
    // Read in step and so equal in length: reset[k] is the girl left behind when shown[k] comes
    // on.
    std::vector<int> shown, reset;
};
void PrintTo(const GrowCase& c, std::ostream* out) {
    *out << c.name;
}
class GrowingSteps : public GrowingTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(GrowingSteps, EachStepGrowsTheGirlShownAndPutsTheOneLeftBehindBack) {
    const GrowCase& c = GetParam();
    enter(kGrowing);
    // Lets girl 1 finish the entering grow, so that each later step starts from a settled scene.
    at(1.1);
    std::vector<std::string> want;
    for (size_t k = 0; k < c.shown.size(); ++k) {
        const std::string m = std::to_string(c.shown[k]);
        // The expected lines follow the order of the work: the new girl's grow, the index line,
        // then the old girl's reset. A forward step logs id1 and a backward step id2, both with
        // the number of the girl shown.
        c.forward ? layer()->forward() : layer()->backward();
        want.push_back("++++++++222222222222222222222222setModelAction model=" + m);
        want.push_back(c.forward ? "+++++++++++++++++++++++++id1=" + m
                                 : "!!!!!!!!!!!!!!!!!!!!!!id2=" + m);
        want.push_back("++++++++1111111111111111111111111setModelActionResert model=" +
                       std::to_string(c.reset[k]));
        EXPECT_EQ(shownModels(), std::vector<int>{c.shown[k]});
        // Slightly longer than the one second grow, so sizes are compared when it has ended.
        advanceBy(1.1);
        expectSizes(c.shown[k]);
    }
    // Comparing the whole list at the end also catches extra or repeated lines.
    EXPECT_EQ(stepLines(), want);
}

// Five steps go once round the four girls and one beyond, so both the wrap between 4 and 1 and a
// second grow of a girl already reset are covered.
INSTANTIATE_TEST_SUITE_P(
    Directions, GrowingSteps,
    ::testing::Values(GrowCase{"forward", true, {2, 3, 4, 1, 2}, {1, 2, 3, 4, 1}},
                      GrowCase{"backward", false, {4, 3, 2, 1, 4}, {1, 4, 3, 2, 1}}),
    test_names::ByCaseName());

TEST_F(GrowingTest, AResetStopsAGrowStillRunning) {
    enter(kGrowing);
    // Girl 1 is at about 0.3 + 0.7 * 0.4 = 0.58 here, so the two steps that follow interrupt real
    // grows, with no frame run between them.
    at(0.4);
    layer()->forward();   // girl 1, still growing, goes back
    layer()->backward();  // girl 2, still growing, goes back; girl 1 grows again
    at(0.7);
    layer()->forward();
    // Gives any grow that was not stopped time to run out. It would then leave girl 1 away from
    // 0.3 or her built height, which expectSizes checks.
    advanceBy(1.1);
    expectSizes(2);
}

// --- the beams -----------------------------------------------------------------------------------

struct SwingCase {
    const char* name;
    int tag;
    // seconds is the length of one move; first and second are the angles in degrees between which
    // the beam swings.
    double seconds, first, second;
};
void PrintTo(const SwingCase& c, std::ostream* out) {
    *out << c.name;
}
class BeamSwings : public SpotlightTest, public ::testing::WithParamInterface<SwingCase> {};

// Follows a beam through three moves: from 0 to the first angle, across to the second, and back to
// the first.
TEST_P(BeamSwings, EachBeamTurnsAboutItsFootBetweenItsTwoAngles) {
    const SwingCase& c = GetParam();
    enter(kBeams, home_test::kIphone4);
    engine::Node* beam = child(c.tag);
    ASSERT_NE(beam, nullptr);
    const engine::Vec2 centre = beam->getPosition();
    // The anchor is the middle of the bottom edge, and rotation turns about the anchor, so the
    // foot stays put while the top swings.
    EXPECT_EQ(beam->getAnchorPoint(), engine::Vec2(0.5, 0));
    EXPECT_EQ(shownModels(), std::vector<int>{1});
    // Every move takes its full time: the first covers half the angle.
    at(c.seconds / 2);
    // For lightAction5 this is 15 degrees after 1.5 s. One degree of tolerance absorbs the frame
    // steps.
    EXPECT_NEAR(beam->getRotation(), c.first / 2, 1);
    at(c.seconds);
    EXPECT_NEAR(beam->getRotation(), c.first, 1);
    // The second move covers twice the angle in the same time: lightAction5 goes from 30 to -30
    // between 3 and 6 s.
    at(2 * c.seconds);
    EXPECT_NEAR(beam->getRotation(), c.second, 1);
    at(3 * c.seconds);
    EXPECT_NEAR(beam->getRotation(), c.first, 1);
    EXPECT_EQ(beam->getPosition(), centre) << "the anchor moved, not the beam";
}

// The beams come in mirrored pairs, with equal times and opposite signs.
INSTANTIATE_TEST_SUITE_P(Beams, BeamSwings,
                         ::testing::Values(SwingCase{"lightAction5", 877815, 3, 30, -30},
                                           SwingCase{"lightAction6", 877816, 3, -30, 30},
                                           SwingCase{"lightAction7", 877817, 5, 40, -40},
                                           SwingCase{"lightAction8", 877818, 5, -40, 40}),
                         test_names::ByCaseName());

}  // namespace

}  // namespace spotlight_test
