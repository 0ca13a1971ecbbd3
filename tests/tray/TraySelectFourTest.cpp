// The four-girl tray with a plate tested by hand: the shifted tray layer and its dark
// girl, the plate's 197 x 71 rectangle with its edges, the iOS and Android rules for a
// touch that began on the plate and moved, the 0.5 s choice (voice at once, then the map
// through the loading scene with the ladybro lists) that a drag in between can change,
// the banner hidden and shown again, and later visits on the kept root, each with one
// tray answering a touch.

#include <algorithm>
#include <ostream>
#include <string>

#include "../common/SimulatedClock.h"
#include "TrayFixture.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"

using namespace tray_test;

namespace {

// Runs the chooser as a whole game on simulated time: each test starts it with startFour, sends
// touches, advances the clock and then reads what came of them. Results are read from the nodes
// under the kept root, the logged audio and ad calls, the global G::characterId and the recorders.
// A choice passes through two recorders: the loading call is noted first, and the next scene is
// noted only when the test calls that loading's next(). The helpers look nodes up by tag, so they
// need a started chooser.
constexpr const char* kModule = "scene_select_character";
const char* const kVoiceOfGirl1 = "playEffect sfx/home/c1.mp3";

// Only whole strings match, so a call logged with anything after the path would not be counted.
int count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

class SelectFour : public TrayTest {
  protected:
    void startFour(const Device& d = kIphone5) { startTray(d, kModule, "four"); }
    // Null when the tag is absent or holds another type. plateCentre() uses the result unchecked,
    // so call it only while the chooser is up.
    SpriteLayer* plate() const { return dynamic_cast<SpriteLayer*>(child(kPlateTag)); }
    engine::Vec2 plateCentre() const { return plate()->getPosition(); }
    // Recognises a tray layer by its type and by its background child, tag 100, not by its own
    // tag. A second tray left on the kept root by a later visit would therefore be counted too.
    int trayLayers() const {
        int n = 0;
        for (engine::Node* node : root()->getChildren())
            if (node->getChildByTag(100) && dynamic_cast<SpriteLayer*>(node)) ++n;
        return n;
    }
};

class SelectFourLayout : public SelectFour, public ::testing::WithParamInterface<Device> {};

TEST_P(SelectFourLayout, GirlOneInFrontGirlThreeDarkTheOthersDarkened) {
    const Device& d = GetParam();
    startFour(d);
    const engine::Vec2 c = canvasCentre();
    SpriteLayer* base = trayLayer();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getTag(), 0);
    const engine::Vec2 origin = base->convertToWorldSpace({0, 0});
    EXPECT_NEAR(origin.x, 45, 1e-9);
    EXPECT_NEAR(origin.y, -40, 1e-9);
    const std::string girls = "images/charactors/";
    // Girl 1 stands in front at 50 left of the centre. Each further girl is 150 more to the right
    // and 0.1 smaller, so girl 4 is at -50 + 3 * 150 = 400 with 0.7.
    expectItem(1, {c.x - 50, c.y, 1.0, 150, girls + "1/3.png"});
    expectItem(2, {c.x + 100, c.y, 0.9, 0, girls + "2/2.png"});
    expectItem(3, {c.x + 250, c.y, 0.8, -150, girls + "3/1.png"});
    expectItem(4, {c.x + 400, c.y, 0.7, -300, girls + "4/2.png"});
    // The background is centred on the canvas; the plate and arrows sit on the root.
    const engine::Vec2 background = base->getChildByTag(100)->convertToWorldSpace({0, 0});
    EXPECT_NEAR(background.x, 0, 1e-9);
    EXPECT_NEAR(background.y, 0, 1e-9);
    EXPECT_NEAR(plateCentre().x, (home_test::Triple{313, 313, 377}).of(d), 1e-9);
    EXPECT_NEAR(plateCentre().y, 476, 1e-9);
    EXPECT_EQ(plate()->getLocalZOrder(), 1010);
    EXPECT_EQ(pictureOf(plate()), "images/charactors/brand/1.png");
    EXPECT_EQ(G::characterId, 1);

    // One place to the left puts girl 2 in front. Picture 3 belongs to the girl in front, 2 to a
    // darkened one and 1 to the dark one two places behind, so the dark picture passes from girl 3
    // to girl 4.
    dragOnePlace(-200);
    EXPECT_EQ(pictureOf(item(2)), "images/charactors/2/3.png");
    EXPECT_EQ(pictureOf(item(4)), "images/charactors/4/1.png");
    EXPECT_EQ(pictureOf(item(3)), "images/charactors/3/2.png");
    EXPECT_EQ(pictureOf(plate()), "images/charactors/brand/2.png");
    // Browsing writes no girl.
    EXPECT_EQ(G::characterId, 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, SelectFourLayout,
                         ::testing::Values(kIphone4, kIphone5, kIpad, kAndroid),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap at an offset from the plate's centre, y up, and whether it must choose.
struct RectCase {
    const char* name;
    double dx, dy;
    bool chooses;
};

// A failing case names itself in the test output.
void PrintTo(const RectCase& c, std::ostream* out) {
    *out << c.name;
}

// Half of 197 x 71 is 98.5 x 35.5. The edges themselves count as inside, and a tenth of a point
// further is already outside; the corner case has both limits reached at once.
const RectCase kRect[] = {
    {"centre", 0, 0, true},          {"leftEdge", -98.5, 0, true},   {"rightEdge", 98.5, 0, true},
    {"topEdge", 0, 35.5, true},      {"bottomEdge", 0, -35.5, true}, {"corner", 98.5, -35.5, true},
    {"pastLeft", -98.6, 0, false},   {"pastRight", 98.6, 0, false},  {"pastTop", 0, 35.6, false},
    {"pastBottom", 0, -35.6, false},
};

class SelectFourPlateRectangle : public SelectFour,
                                 public ::testing::WithParamInterface<RectCase> {};

TEST_P(SelectFourPlateRectangle, TapChoosesOnlyInsideTheRectangle) {
    const RectCase& c = GetParam();
    startFour();
    const size_t mark = audioMark();
    tap(plateCentre() + engine::Vec2(c.dx, c.dy));
    // Longer than the 0.5 s delay, so a loading call still absent now means that no choice was
    // made, not that one is pending.
    simulated::advance(0.6);
    EXPECT_EQ(count(audioSince(mark), kVoiceOfGirl1), c.chooses ? 1 : 0);
    EXPECT_EQ(records().loadings.size(), c.chooses ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Edges, SelectFourPlateRectangle, ::testing::ValuesIn(kRect),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectFour, TouchThatBeganOnThePlateAndMovedChoosesOnAndroidOnly) {
    // Holds addresses of the shared device constants, so the comparison with &kAndroid below tells
    // the two passes apart.
    for (const Device* d : {&kIphone5, &kAndroid}) {
        SCOPED_TRACE(d->name);
        startFour(*d);
        const engine::Vec2 at = plateCentre();
        press(at);
        simulated::steps(1);
        // One point is enough to hide the plate, though the finger stays well inside its
        // rectangle; only the platform rule can then make the two results differ.
        move(at + engine::Vec2(1, 0));
        simulated::steps(1);
        EXPECT_FALSE(plate()->isVisible());
        release(at + engine::Vec2(1, 0));
        simulated::advance(0.6);
        EXPECT_EQ(records().loadings.size(), d == &kAndroid ? 1u : 0u);
        // Ends this pass's game before the next device starts. The framework calls TearDown again
        // after the test body, so it has to bear a repeated call.
        TearDown();
    }
}

TEST_F(SelectFour, ReleaseOnThePlateAfterATouchThatBeganElsewhereDoesNotChoose) {
    startFour();
    const engine::Vec2 at = plateCentre();
    // 200 below the centre is far outside the plate, which reaches down only 35.5. No move is
    // sent, so the plate stays visible and the place where the touch began is what decides.
    press(at + engine::Vec2(0, -200));
    simulated::steps(1);
    release(at);
    simulated::advance(0.6);
    EXPECT_TRUE(records().loadings.empty());
    EXPECT_TRUE(plate()->isVisible());
}

TEST_F(SelectFour, CancelledTouchSnapsButLeavesThePlateHidden) {
    startFour();
    const engine::Vec2 from = canvasCentre() + engine::Vec2(0, -300);
    press(from);
    simulated::steps(1);
    move(from + engine::Vec2(-1400, 0));
    simulated::steps(1);
    // Sent straight to the director as a cancel instead of a release. The tray still settles on a
    // girl, but showing the plate again is left to a real release.
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Cancelled,
                                               from + engine::Vec2(-1400, 0));
    simulated::advance(0.1);
    EXPECT_EQ(pictureOf(item(2)), "images/charactors/2/3.png");
    EXPECT_FALSE(plate()->isVisible());
    // The next release shows the plate of the girl where the tray rests.
    tap(from);
    simulated::steps(1);
    EXPECT_TRUE(plate()->isVisible());
    EXPECT_EQ(pictureOf(plate()), "images/charactors/brand/2.png");
}

TEST_F(SelectFour, ChoiceSpeaksAtOnceThenLeadsToTheMapHalfASecondLater) {
    startFour();
    // A number that is neither the start value nor the girl in front, so the checks can tell "not
    // written yet" (still 3) from "written by the choice" (1).
    G::characterId = 3;
    const size_t mark = audioMark();
    tap(plateCentre());
    simulated::steps(1);
    EXPECT_EQ(count(audioSince(mark), kVoiceOfGirl1), 1);
    EXPECT_EQ(G::characterId, 3);
    // A second tap while the choice is pending does nothing.
    simulated::advance(0.2);
    tap(plateCentre());
    // Now about 0.55 s after the first tap but only 0.35 s after the second. Had the second tap
    // restarted the delay, no loading would be recorded yet; had it been taken as a new choice,
    // the voice would count 2.
    simulated::advance(0.35);
    EXPECT_EQ(count(audioSince(mark), kVoiceOfGirl1), 1);
    ASSERT_EQ(records().loadings.size(), 1u);
    EXPECT_EQ(G::characterId, 1);
    const LoadingCall& call = records().loadings.front();
    EXPECT_EQ(call.adType, "");
    const shell::PreloadList& ladybro =
        shell::ModuleRegistry::instance().table<shell::PreloadTable>("config_preload")["ladybro"];
    EXPECT_EQ(call.sounds, ladybro.sounds.list());
    EXPECT_EQ(call.musics, ladybro.musics.list());
    simulated::steps(1);
    // Plays the part of the loading scene finishing, which is what makes the map.
    call.next();
    ASSERT_EQ(records().made.size(), 1u);
    EXPECT_EQ(records().made[0].module, "scene_map");
    EXPECT_EQ(records().made[0].args.characterId, 1);
    EXPECT_TRUE(records().made[0].args.fromHome);
}

TEST_F(SelectFour, DragDuringThePendingChoiceChangesTheChosenGirl) {
    startFour();
    tap(plateCentre());
    simulated::steps(1);
    dragOnePlace(-200);
    // Together with the drag this passes the 0.5 s. The girl is read when the delay ends, not at
    // the tap, so girl 2 is handed on although the choice was made on girl 1's plate.
    simulated::advance(0.4);
    ASSERT_EQ(records().loadings.size(), 1u);
    EXPECT_EQ(G::characterId, 2);
    records().loadings.front().next();
    EXPECT_EQ(records().made.at(0).args.characterId, 2);
}

TEST_F(SelectFour, BannerHiddenWhileTheSceneRunsAndShownWhenLeft) {
    startFour();
    // Leaves the first visit before taking the counts, so that the ad calls of starting and
    // leaving it stay out of the differences below.
    leave();
    const int hidden = adCalls("hideBannerAd");
    const int shown = adCalls("showBannerAd");
    visitAgain();
    EXPECT_EQ(adCalls("hideBannerAd"), hidden + 1);
    EXPECT_EQ(adCalls("showBannerAd"), shown);
    leave();
    EXPECT_EQ(adCalls("showBannerAd"), shown + 1);
}

TEST_F(SelectFour, LaterVisitsKeepOneTrayAnsweringEachTouch) {
    startFour();
    dragOnePlace(-200);  // girl 2
    // The visit number doubles as the girl expected in front: visit 2 opens on girl 2 and drags to
    // girl 3, visit 3 opens on girl 3 and drags to girl 4. This holds only with exactly one place
    // dragged per visit.
    for (int visit = 2; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        leave();
        visitAgain();
        EXPECT_EQ(trayLayers(), 1);
        EXPECT_EQ(pictureOf(plate()), "images/charactors/brand/" + std::to_string(visit) + ".png");
        // Drops the lines of earlier drags, so the count covers this drag alone; two trays
        // answering would print 24.
        log.clear();
        dragOnePlace(-200);
        // 1 began, 10 moves, 1 end: each printed once, by the one tray.
        EXPECT_EQ(countLogged("ontouch"), 12);
        EXPECT_EQ(pictureOf(item(visit + 1)),
                  "images/charactors/" + std::to_string(visit + 1) + "/3.png");
    }
}

}  // namespace
