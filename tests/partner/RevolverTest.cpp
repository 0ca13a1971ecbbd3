// The revolver partner choice on the simulated clock: the circle's arithmetic per
// device class, where the partners start, the opening turn counted in frames, drags
// and releases (who comes to the front, who speaks, what chooses), the choice and its
// scene change, and the press sound the revolver leaves to later buttons.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "ListChooserFixture.h"
#include "core/Canvas.h"
#include "layers/ButtonLayer.h"
#include "scenes/choosers/step/CharactersRevolver.h"

using namespace list_test;
using revolver::CharactersRevolver;

namespace {

// Tolerance for results that should be exact but for floating-point rounding. Values checked
// against rounded table entries use wider ones.
constexpr double kEps = 1e-6;

// The look type that ChooserTest is instantiated with; enter() hands the one instance below to the
// base class.
struct RevolverLook {
    const char* module;
    bool partner;
};
const RevolverLook kRevolver{"scene_characters", true};

// The calls have an order: enter() comes first, because the helpers that read a partner go through
// revolver() without a null check. drag() leaves the finger down, so a release() has to follow
// before the circle can glide to rest, and untilStill() then runs that glide out.
class RevolverTest : public chooser_test::ChooserTest<RevolverLook> {
  protected:
    // The two modules are the scenes these tests move on to: the wardrobe after a choice and the
    // map after its button.
    RevolverTest() : ChooserTest({"scene_dress_woman", "scene_map"}, 0) {}

    // Starts the game with the recorders and enters the revolver; the opening turn has
    // not made its first step yet.
    void enter(const Device& device = home_test::kIphone5) {
        ChooserTest::enter(kRevolver, device);
    }
    // Searches the direct children of the running root on every call, so after a second runScene()
    // it yields the new revolver and not a stale pointer. Returns null without a root or when the
    // scene holds no revolver.
    CharactersRevolver* revolver() const {
        engine::Node* r = root();
        if (!r) return nullptr;
        for (engine::Node* node : r->getChildren())
            if (auto* found = dynamic_cast<CharactersRevolver*>(node)) return found;
        return nullptr;
    }
    // Partner numbers count from 1 and the vector from 0, hence n - 1. There is no range check: n
    // has to be 1 to 4.
    const CharactersRevolver::Character& character(int n) const {
        return revolver()->characters()[n - 1];
    }
    // The tag is the partner number. The second half of the same pair, used by frontDistance(), is
    // how many degrees she is away from the front.
    int front() const { return revolver()->findCenteredCharacter().first->tag; }
    double frontDistance() const { return revolver()->findCenteredCharacter().second; }
    // Gives -1 when the partner has no name plate, so that a missing plate can't pass for a hidden
    // one, whose opacity is 0.
    int nameOpacity(int n) const {
        engine::Node* plate = character(n).layer->getChildByTag(revolver::kNamePlateTag);
        return plate ? plate->getOpacity() : -1;
    }
    static void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().step();
    }
    // Steps until the running turn has ended; returns the ticks it took (at most limit).
    int untilStill(int limit = 400) {
        // The limit keeps a turn that never ends from hanging the test; 400 leaves ample room for
        // the 138 frames of the opening. A result equal to the limit can mean that the circle is
        // still turning.
        int ticks = 0;
        while (revolver()->turning() && ticks < limit) {
            engine::Director::instance().step();
            ++ticks;
        }
        return ticks;
    }
    void afterOpening() {
        untilStill();
        advanceBy(0.3);  // the name's fade-in
    }
    // Horizontal finger travel for a turn in degrees, negative to the left. Half the canvas width
    // is 90 degrees, so on a canvas 640 wide 45 degrees are 160.
    static double swipe(double degrees) { return revolver::angleToSwipe(degrees); }
    // A quarter turn to the left, released below the partners, and the glide after it.
    void quarterTurnLeft() {
        // drag() works on its own copy of the start point, so the release point is worked out
        // again here. It may lie left of the canvas: with a width of 640 it is 100 - 320 = -220.
        drag({-90}, {100, 100});
        release({100 - swipe(90), 100});
        untilStill();
    }
    // A drag of the given turns (degrees each move), from a point below the partners.
    void drag(const std::vector<double>& moves, engine::Vec2 from) {
        // Steps the director after the press and after each move, so the revolver runs a frame
        // between touches. The moves add up: {-25, -25} turns the circle 50 degrees to the left.
        engine::Director& director = engine::Director::instance();
        director.dispatchTouch(engine::TouchPhase::Began, from);
        director.step();
        for (double degrees : moves) {
            from.x += swipe(degrees);
            director.dispatchTouch(engine::TouchPhase::Moved, from);
            director.step();
        }
    }
};

// --- the circle's arithmetic -----------------------------------------------------------

struct AngleRow {
    double angle;
    // One value per device class, picked with of(device). The middle one is for kIphone5, the
    // default device of enter(), and returns in the test of the starting places.
    Triple scale;
    int z;
    Triple y;
    double xSine;  // x is W / 2 + xSine * R
};

// The 45 degree row pins the curve: the values follow 1 - sin(angle), not the cosine. With 1 - sin
// 45 = 0.293 the middle scale is 0.87 + 0.13 * 0.293 = 0.908, z is 55 + 45 * 0.293 = 68.2, kept as
// 68, and y is 470 - 20 * 0.293 = 464.1. The row for 270 mirrors the one for 90: only the side of
// x differs.
const std::vector<AngleRow> kAngleRows = {
    {0, {0.94, 1.0, 1.0}, 100, {420, 450, 440}, 0},
    {45, {0.869, 0.908, 0.908}, 68, {441.2, 464.1, 461.2}, std::sqrt(0.5)},
    {90, {0.84, 0.87, 0.87}, 55, {450, 470, 470}, 1},
    {270, {0.84, 0.87, 0.87}, 55, {450, 470, 470}, -1},
    {180, {0.74, 0.74, 0.74}, 10, {480, 490, 500}, 0},
};

class RevolverAngles : public RevolverTest, public ::testing::WithParamInterface<Device> {};

TEST_P(RevolverAngles, ScaleZAndYFollowTheAngleAndAQuarterTurnIsHalfTheCanvas) {
    const Device& device = GetParam();
    enter(device);
    const revolver::Constants& c = revolver::constants();
    EXPECT_EQ(c.canvasWidth, G::canvasSize.width);
    const double radius = Triple{200, 200, 230}.of(device);
    EXPECT_NEAR(c.revolvingRadius, radius, kEps);
    for (const AngleRow& row : kAngleRows) {
        const revolver::ScaleZAndY at = revolver::angleToScaleZAndY(row.angle);
        // The tolerances here and for y allow for the rounding in the table, for instance 464.14
        // against its 464.1.
        EXPECT_NEAR(at.scale, row.scale.of(device), 0.001) << row.angle;
        EXPECT_EQ(at.z, row.z) << row.angle;
        EXPECT_NEAR(at.y, row.y.of(device), 0.05) << row.angle;
        EXPECT_NEAR(revolver::angleToMove(row.angle), row.xSine * radius, 1e-6) << row.angle;
    }
    // A twelfth of the canvas is 15 degrees, so six twelfths, half the canvas, make the quarter
    // turn.
    EXPECT_NEAR(revolver::swipeToAngle(c.canvasWidth / 12), 15, kEps);
    EXPECT_NEAR(revolver::swipeToAngle(revolver::angleToSwipe(37)), 37, kEps);
    EXPECT_NEAR(revolver::normalizeAngle(-30), 330, kEps);
    EXPECT_NEAR(revolver::normalizeAngle(725), 5, kEps);
    // Adding 360 to so small a negative angle rounds to exactly 360 in a double, which lies
    // outside the range of 0 up to but not including 360. Both ends are therefore checked.
    EXPECT_GE(revolver::normalizeAngle(-1e-17), 0);
    EXPECT_LT(revolver::normalizeAngle(-1e-17), 360);
}

TEST_P(RevolverAngles, TheOpeningTurnEndsWithEveryPartnerExactlyWhereSheStarted) {
    enter(GetParam());
    struct Start {
        double angle, x, y, scale;
        int z;
    };
    // Copies of the values, taken before the first frame, because the characters themselves change
    // during the turn.
    std::vector<Start> starts;
    for (const CharactersRevolver::Character& c : revolver()->characters())
        starts.push_back({c.revolvingAngle, c.layer->getPositionX(), c.layer->getPositionY(),
                          c.layer->getScale(), c.layer->getLocalZOrder()});
    untilStill();
    for (size_t n = 0; n < starts.size(); ++n) {
        const CharactersRevolver::Character& c = revolver()->characters()[n];
        // Compared exactly, without a tolerance: rounding errors from the many small steps of the
        // turn must not remain in the angle, or later turns would start from a shifted circle.
        EXPECT_EQ(c.revolvingAngle, starts[n].angle) << c.tag;
        EXPECT_EQ(c.layer->getLocalZOrder(), starts[n].z) << c.tag;
        EXPECT_NEAR(c.layer->getPositionX(), starts[n].x, 1e-9) << c.tag;
        EXPECT_NEAR(c.layer->getPositionY(), starts[n].y, 1e-9) << c.tag;
        EXPECT_NEAR(c.layer->getScale(), starts[n].scale, 1e-12) << c.tag;
    }
    EXPECT_EQ(character(1).layer->getLocalZOrder(), 100) << "the front partner is on top";
}

INSTANTIATE_TEST_SUITE_P(Devices, RevolverAngles,
                         ::testing::Values(home_test::kIphone4, home_test::kIphone5,
                                           home_test::kIpad),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the start and the opening turn --------------------------------------------------------

TEST_F(RevolverTest, PartnersStartRoundTheCircleWithTheirNamesHidden) {
    enter();
    ASSERT_NE(revolver(), nullptr);
    const double w = G::canvasSize.width;
    struct Place {
        int partner;
        double x, y, scale;
        int z;
    };
    // Partners 1 to 4 stand at 0, 90, 180 and 270 degrees. With a radius of 200 that puts partner
    // 2 on the right, partner 4 on the left and partner 3 at the back.
    for (const Place& p : {Place{1, w / 2, 450, 1.0, 100}, Place{2, w / 2 + 200, 470, 0.87, 55},
                           Place{3, w / 2, 490, 0.74, 10}, Place{4, w / 2 - 200, 470, 0.87, 55}}) {
        const SpriteLayer* layer = character(p.partner).layer;
        EXPECT_NEAR(layer->getPositionX(), p.x, 1e-6) << p.partner;
        EXPECT_NEAR(layer->getPositionY(), p.y, 1e-6) << p.partner;
        EXPECT_NEAR(layer->getScale(), p.scale, 1e-6) << p.partner;
        EXPECT_EQ(layer->getLocalZOrder(), p.z) << p.partner;
        EXPECT_EQ(layer->getTag(), p.partner);
        EXPECT_EQ(nameOpacity(p.partner), 0) << p.partner;
    }
    EXPECT_TRUE(logged("register characters-revolver tick callback"));
    EXPECT_TRUE(revolver()->tickRegistered());
    EXPECT_EQ(audioCalls("playMusic sfx/bgs/girlbedroom.mp3 loop"), 1);
    EXPECT_EQ(audioCalls("playEffect sfx/baby/1.mp3"), 1);
}

TEST_F(RevolverTest, OpeningTurnsOnceRoundIn138FramesThenSpeaksAndTakesTouches) {
    enter();
    EXPECT_TRUE(revolver()->turning());
    EXPECT_FALSE(revolver()->isTouchEnabled());
    // The turn is counted in frames: after 137 it still runs, and frame 138 ends it, speaks and
    // enables touches. At 60 frames a second that is 2.3 s.
    steps(137);
    EXPECT_TRUE(revolver()->turning());
    EXPECT_EQ(audioCalls("playEffect sfx/characters/2.mp3"), 0);
    steps(1);
    EXPECT_FALSE(revolver()->turning());
    EXPECT_EQ(audioCalls("playEffect sfx/characters/2.mp3"), 1);
    EXPECT_TRUE(revolver()->isTouchEnabled());
    EXPECT_EQ(front(), 1);
    EXPECT_NEAR(frontDistance(), 0, 1e-6);
    EXPECT_TRUE(character(1).nameShown);
    // After 0.1 s the name is caught in the middle of its fade, and by 0.25 s it is fully shown.
    // The wait in afterOpening() relies on this.
    advanceBy(0.1);
    EXPECT_GT(nameOpacity(1), 60);
    EXPECT_LT(nameOpacity(1), 200);
    advanceBy(0.15);
    EXPECT_EQ(nameOpacity(1), 255);
    EXPECT_EQ(nameOpacity(2), 0);
    // The opening already marks partner 1, which fits the drag cases below where she comes back to
    // the front without her voice.
    EXPECT_TRUE(revolver::moduleState().characters[0].chose);
}

TEST_F(RevolverTest, OpeningTurnTakesTwiceAsLongAtThirtyFrames) {
    enter();
    engine::Director::instance().setAnimationInterval(1.0 / 30);
    const double t0 = now();
    untilStill();
    // The same 138 frames at 30 a second: 138 / 30 = 4.6 s.
    EXPECT_NEAR(now() - t0, 4.6, 0.05);
}

TEST_F(RevolverTest, TouchesDoNothingDuringTheOpeningTheMapButtonsIncluded) {
    enter();
    steps(30);
    tap(centreOf(revolver()->getChildByTag(revolver::kMapButtonTag)));
    // Long enough for a working map button to have asked for its loading, yet still well inside
    // the opening turn.
    advanceBy(0.5);
    // Had this drag counted, partner 2 would stand 30 degrees from the front and partner 1 60, so
    // partner 2 would have been centred.
    drag({-60}, {320, 200});
    release({320, 200});
    untilStill();
    EXPECT_TRUE(recorders().loadings.empty());
    EXPECT_EQ(front(), 1);
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 0);
}

// --- drags and releases ------------------------------------------------------------------------

enum class Lift { Below, FrontCentre, FrontMargin };

struct DragCase {
    const char* name;
    std::vector<double> moves;  // degrees per move
    Lift lift;
    bool pressOnFront;
    int front;          // nearest the front once the circle is still
    std::string voice;  // "" for none
    bool chosen;
    bool frontNameHiddenByDrag;
};

// GoogleTest finds this by name and prints the case's name in its messages instead of the bytes of
// the struct.
void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.name;
}

// After 50 degrees to the left partner 1 is 50 degrees from the front and partner 2 only 40, so
// partner 2 glides in. A choice needs a total turn within the limit (2.2 passes, 3.5 does not), a
// lift on a visible pixel of the front partner and her name still shown. The last case ends where
// it began, yet the 20 degrees on the way have hidden the name.
const std::vector<DragCase> kDragCases = {
    {"fifty left brings partner two",
     {-25, -25},
     Lift::Below,
     false,
     2,
     "sfx/baby/b2.mp3",
     false,
     true},
    {"fifty right brings partner four",
     {25, 25},
     Lift::Below,
     false,
     4,
     "sfx/baby/b4.mp3",
     false,
     true},
    {"short drag then lift on the front partner chooses",
     {2.2},
     Lift::FrontCentre,
     true,
     1,
     "",
     true,
     false},
    {"short drag past three degrees does not choose",
     {3.5},
     Lift::FrontCentre,
     true,
     1,
     "",
     false,
     false},
    {"lift on a clear pixel only recentres", {1}, Lift::FrontMargin, true, 1, "", false, false},
    {"name hidden by a long drag back does not choose",
     {20, -20},
     Lift::FrontCentre,
     true,
     1,
     "",
     false,
     true},
};

class RevolverDrags : public RevolverTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(RevolverDrags, ReleaseCentresVoicesAndChooses) {
    const DragCase& c = GetParam();
    enter();
    afterOpening();
    const SpriteLayer* first = character(1).layer;
    const engine::Vec2 centre = first->getPosition();
    const engine::Vec2 from = c.pressOnFront ? centre : engine::Vec2{centre.x, 100};
    drag(c.moves, from);
    advanceBy(0.25);  // a hiding fade
    // Compares two truths, so it also fails when a short drag hides the name.
    EXPECT_EQ(nameOpacity(1) == 0, c.frontNameHiddenByDrag);

    // Follows the same moves as drag() to find where the finger is now, so that the release adds
    // no further turn, except in the margin case, which lifts elsewhere on purpose.
    engine::Vec2 at{from.x, from.y};
    for (double degrees : c.moves) at.x += swipe(degrees);
    if (c.lift == Lift::FrontMargin) {
        at = first->convertToWorldSpace({2, 2});  // inside the box, in its clear margin
    }
    release(at);
    const int ticks = untilStill();
    // Twelve frames are 0.2 s at 60 frames a second. The glide may stop slightly off, which is why
    // up to 2 degrees are accepted below.
    EXPECT_LE(ticks, 12);
    EXPECT_EQ(front(), c.front);
    EXPECT_LE(frontDistance(), 2.0);
    // Goes through all four voices, so that a wrong partner speaking fails as well as the right
    // one staying silent.
    for (int n = 1; n <= 4; ++n) {
        const std::string voice = "sfx/baby/b" + std::to_string(n) + ".mp3";
        EXPECT_EQ(audioCalls("playEffect " + voice), voice == c.voice ? 1 : 0) << voice;
    }
    EXPECT_EQ(revolver()->chosen(), c.chosen);
    EXPECT_EQ(audioCalls("playEffect sfx/common/bottom icon click.mp3"), c.chosen ? 1 : 0);
    // A choice leaves touches disabled for good; after any other release they are enabled again
    // once the circle is still.
    EXPECT_EQ(revolver()->isTouchEnabled(), !c.chosen);
    if (!c.chosen) {
        advanceBy(0.25);
        EXPECT_EQ(nameOpacity(c.front), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RevolverDrags, ::testing::ValuesIn(kDragCases),
                         test_names::ByCaseName{});

// Off the stage, so the angles are exactly those of the start: no turn has run.
TEST_F(RevolverTest, TieAtFortyFiveDegreesGoesToTheLowerPartnerNumber) {
    // The circles under test are built apart from the entered scene and held only by the RefPtr.
    // At -45 partner 1 stands at 315 degrees and partner 2 at 45; at +45 partner 1 stands at 45
    // and partner 4 at 315. Partner 1 wins both ties.
    enter();
    for (const double degrees : {-45.0, 45.0}) {
        const engine::RefPtr<CharactersRevolver> circle(
            revolver::createCharactersRevolver(nullptr));
        circle->onTouchBegan(100, 100);
        circle->onTouchMoved(100 + swipe(degrees), 100);
        const auto [centred, distance] = circle->findCenteredCharacter();
        EXPECT_EQ(centred->tag, 1) << degrees;
        EXPECT_NEAR(distance, 45, kEps) << degrees;
        const int tied = degrees < 0 ? 2 : 4;
        // Folds the angle to the shorter way round: 315 becomes 360 - 315 = 45.
        EXPECT_NEAR(std::min(circle->characters()[tied - 1].revolvingAngle,
                             360 - circle->characters()[tied - 1].revolvingAngle),
                    45, kEps);
    }
}

TEST_F(RevolverTest, PartnerSpeaksOnceUntilAnotherHasSpoken) {
    enter();
    afterOpening();
    // Each release of a quarter turn left brings the next partner; after one round
    // partner 1 speaks again, since partner 4 spoke last.
    const std::vector<int> expected = {2, 3, 4, 1};
    for (int n : expected) {
        quarterTurnLeft();
        EXPECT_EQ(front(), n);
        // A second release with her in front stays silent.
        drag({1}, {100, 100});
        release({100, 100});
        untilStill();
    }
    // Also covers partner 1: the opening plays a different sound, so her one call comes from the
    // end of the round.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(audioCalls("playEffect sfx/baby/b" + std::to_string(n) + ".mp3"), 1) << n;
}

// --- the choice ----------------------------------------------------------------------------------

TEST_F(RevolverTest, ChoiceDimsGrowsThenLeadsOnceToTheWardrobeThroughTheLadybroLists) {
    enter();
    afterOpening();
    quarterTurnLeft();
    // Lets the name of partner 2 fade in, since a front partner whose name is hidden can't be
    // chosen.
    advanceBy(0.3);
    ASSERT_EQ(front(), 2);
    SpriteLayer* second = character(2).layer;
    const engine::RefPtr<SpriteLayer> keep(second);  // read after her scene has gone
    const double scale = second->getScale();
    tap(second->getPosition());
    const double t0 = now();
    EXPECT_TRUE(revolver()->chosen());
    EXPECT_EQ(audioCalls("playEffect sfx/common/bottom icon click.mp3"), 1);
    advanceBy(0.35);
    EXPECT_GT(second->getScale(), scale);
    // No touch reacts any more: not a second choice, not the map button.
    tap(second->getPosition());
    tap(centreOf(revolver()->getChildByTag(revolver::kMapButtonTag)));
    // Brackets the scene change: nothing has been requested 0.65 s after the tap, and exactly one
    // loading by 1.0 s, once she has grown to 1.2 times her size.
    advanceTo(t0 + 0.65);
    EXPECT_TRUE(recorders().loadings.empty());
    advanceTo(t0 + 1.0);
    ASSERT_EQ(recorders().loadings.size(), 1u);
    EXPECT_EQ(G::partnerId, 2);
    EXPECT_NEAR(second->getScale(), scale * 1.2, 0.01);
    EXPECT_TRUE(logged("++++++++++++++++++++++character 2 chosen"));
    const LoadingCall& loading = recorders().loadings.front();
    // The expected lists come from the registry's own table, so the test keeps holding when the
    // contents of the lists change.
    const shell::PreloadList& ladybro =
        shell::ModuleRegistry::instance().table<shell::PreloadTable>(
            shell::kPreloadListsModule)["ladybro"];
    EXPECT_EQ(loading.images, ladybro.images.list());
    EXPECT_EQ(loading.sounds, ladybro.sounds.list());
    EXPECT_EQ(loading.adType, "");
    ASSERT_TRUE(loading.next);
    // The recorder only stores the loading call; running its continuation by hand is what moves on
    // to the wardrobe.
    loading.next();
    ASSERT_EQ(recorders().scenes.size(), 1u);
    EXPECT_EQ(recorders().scenes[0].module, "scene_dress_woman");
    // Time for a late second loading, from the extra taps above, to show itself.
    advanceBy(1);
    EXPECT_EQ(recorders().loadings.size(), 1u);
    EXPECT_TRUE(logged("unregister characters-revolver tick callback"));
}

TEST_F(RevolverTest, DefaultPressSoundIsWhatItWasAndTheMapButtonStillClicks) {
    // Three states in turn: an unset default stays unset, a foreign one survives a new revolver,
    // and it is unset again before the tap, so the click heard must be the map button's own.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enter();
    EXPECT_FALSE(ButtonLayer::classSettings().defaultTouchSound.has_value());
    ButtonLayer::classSettings().defaultTouchSound = "sfx/other.mp3";
    runScene("scene_characters");
    EXPECT_EQ(ButtonLayer::classSettings().defaultTouchSound, "sfx/other.mp3");
    ButtonLayer::classSettings().defaultTouchSound.reset();
    afterOpening();
    tap(centreOf(revolver()->getChildByTag(revolver::kMapButtonTag)));
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 1);
    advanceBy(0.5);
    ASSERT_EQ(recorders().loadings.size(), 1u);
    ASSERT_TRUE(recorders().loadings[0].next);
    recorders().loadings[0].next();
    ASSERT_EQ(recorders().scenes.size(), 1u);
    EXPECT_EQ(recorders().scenes[0].module, "scene_map");
}

TEST_F(RevolverTest, SecondRevolverOfTheRunStillVoicesAPartnerNewToTheFront) {
    enter();
    afterOpening();
    quarterTurnLeft();
    EXPECT_EQ(audioCalls("playEffect sfx/baby/b2.mp3"), 1);
    runScene("scene_characters");
    EXPECT_TRUE(logged("unregister characters-revolver tick callback"));
    afterOpening();
    // The audio record spans both revolvers, so the counts add up: one opening line from each.
    EXPECT_EQ(audioCalls("playEffect sfx/characters/2.mp3"), 2);
    // Partner 2 was the last to speak in the first revolver; the second opening puts partner 1 in
    // front again, so she counts as new and speaks a second time.
    quarterTurnLeft();
    EXPECT_EQ(audioCalls("playEffect sfx/baby/b2.mp3"), 2);
}

TEST_F(RevolverTest, StandsInForThePartnerChoiceWhenSelected) {
    // The selection is made in the setup passed to start(), before any scene is run, so that
    // asking for scene_characters8 brings up the revolver.
    start(home_test::kIphone5, [] {
        shell::ModuleRegistry::instance().select("scene_characters8", "scene_characters");
    });
    runScene("scene_characters8");
    EXPECT_NE(revolver(), nullptr);
}

}  // namespace
