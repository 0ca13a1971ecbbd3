// The window board on the simulated clock: the board as laid out per device class,
// the drop and hops, touch from 4 s, the six states of a window with the door geometry
// of both sets, window 1's frames and shut pictures, the taps ignored while a window
// moves, resets during a swing and a hop, and the choice step called directly.

#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "WindowBoardFixture.h"
#include "core/ConfigPreload.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"

using namespace window_board_test;
using characters::WindowFlags;

namespace {

namespace pictures = characters13::pictures;

// Window k's state by its flags (N, NN, F).
void expectFlags(const characters13::WindowBoardLayer* board, int k, bool n, bool nn, bool f) {
    // The three flags must be read together. A window is open when closed and snapped are both
    // false; firstOpen then tells the set, true for the first and false for the second. A window
    // shut from the second set has closed false and snapped true, so closed alone does not tell a
    // shut window.
    const WindowFlags& flags = board->board().flags(k);
    EXPECT_EQ(flags.closed, n) << "window " << k << " N";
    EXPECT_EQ(flags.snapped, nn) << "window " << k << " NN";
    EXPECT_EQ(flags.firstOpen, f) << "window " << k << " F";
}

// --- the layout ----------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    Device device;
    std::string background;
    // Node positions, not bottom-left corners, with window 1's girl at index 0.
    std::array<engine::Vec2, 4> girlsBeforeDrop;
    engine::Vec2 spareRight;  // bottom-left corners; the left one's y is record 7's + 120
    double spareLeftX;
    // Applies to plate 1 alone; the test expects 1.0 for the other plates on every device.
    double plate1Scale;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// Heights before the drop. The test takes 950 off them for the rest, so girl 1 goes from 1800 to
// 850 and girl 3 from 1300 to 350.
const std::array<engine::Vec2, 4> kPhoneGirls = {
    {{170, 1800}, {490, 1780}, {200, 1300}, {490, 1300}}};
const std::array<engine::Vec2, 4> kPadGirls = {
    {{230, 1700}, {570, 1650}, {230, 1300}, {570, 1250}}};

const LayoutCase kLayoutCases[] = {
    {"iphone4", kIphone4, pictures::kBackgroundIphone4, kPhoneGirls, {127, 673}, -23, 0.6},
    {"iphone5", kIphone5, pictures::kBackgroundIphone5, kPhoneGirls, {127, 673}, -23, 1},
    {"ipad", kIpad, pictures::kBackgroundIpad, kPadGirls, {191, 673}, 41, 1},
    {"android", kAndroid, pictures::kBackgroundIphone5, kPhoneGirls, {127, 673}, -23, 1},
};

class WindowBoardLayout : public WindowBoardTest,
                          public ::testing::WithParamInterface<LayoutCase> {};

// Each expected piece is listed once with its place before the drop, and the same list is checked
// again at 6 s with 950 taken off. A piece left out of the drop, or moved twice, fails the second
// pass. Exact comparison is meant: the pieces must land on their places, not near them.
TEST_P(WindowBoardLayout, PiecesStand950AboveTheirRestAndComeDownThere) {
    const LayoutCase& c = GetParam();
    enter(c.device);
    EXPECT_EQ(child(tags::kBackground)->getLocalZOrder(), 0);
    EXPECT_EQ(bottomLeftOf(child(tags::kBackground)), engine::Vec2(0, 0));
    EXPECT_EQ(picture(tags::kBackground), c.background);

    struct Piece {
        int tag, z;
        // Bottom-left corner before the drop.
        engine::Vec2 at;
        std::string picture;
    };
    std::vector<Piece> pieces;
    for (int k = 1; k <= 4; ++k) {
        // The windows share the same image records, each shifted by its own offset. The z orders
        // stack a window from back to front: backs at 2 to 5, girls at 6 to 9, doors at 103, frame
        // at 104, plate at 113 and small picture at 122. A girl therefore stands behind her doors
        // and in front of all the backs.
        const engine::Vec2 dk = characters13::boardWindow(k).offset;
        const std::string n = std::to_string(k);
        pieces.push_back({tags::kFrame + k, 104, record("window", 1) + dk, pictures::kFrame});
        pieces.push_back({tags::kBack + k, 1 + k, record("window", 8) + dk, pictures::kBack});
        pieces.push_back({tags::rightDoor(k), 103, record("window", 6) + dk, pictures::kRightDoor});
        pieces.push_back({tags::leftDoor(k), 103, record("window", 7) + dk, pictures::kLeftDoor});
        pieces.push_back({tags::kSmall + k, 122, record("small", 1) + dk,
                          "images/selection/small/" + n + ".png"});
        pieces.push_back({tags::kPlate + k, 113, record("brand", 1) + dk,
                          "images/selection/brand/" + n + ".png"});
    }
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.tag);
        ASSERT_NE(child(p.tag), nullptr);
        EXPECT_EQ(child(p.tag)->getLocalZOrder(), p.z);
        EXPECT_EQ(bottomLeftOf(child(p.tag)), p.at);
        EXPECT_EQ(picture(p.tag), p.picture);
    }
    // Plates 3 and 4 share priority 112, so the priority is looked up in a table and not worked
    // out from k.
    const std::array<int64_t, 4> priorities = {110, 111, 112, 112};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        auto* plate = dynamic_cast<ButtonLayer*>(child(tags::kPlate + k));
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->getTouchPriority(), priorities[k - 1]);
        EXPECT_DOUBLE_EQ(plate->getScale(), k == 1 ? c.plate1Scale : 1.0);
        engine::Node* girl = child(tags::kGirl + k);
        ASSERT_NE(girl, nullptr);
        EXPECT_EQ(girl->getLocalZOrder(), 5 + k);
        EXPECT_DOUBLE_EQ(girl->getScale(), 0.7);
        EXPECT_EQ(girl->getPosition(), c.girlsBeforeDrop[k - 1]);
    }
    // The spare doors are there, hidden; the sparkle and the fireworks stand still.
    EXPECT_EQ(bottomLeftOf(child(tags::kSpareRightDoor)), c.spareRight);
    // The spare doors are laid out at a fixed place and take no part in the drop, which is why the
    // right one is checked against the same corner again at 6 s.
    EXPECT_EQ(bottomLeftOf(child(tags::kSpareLeftDoor)),
              engine::Vec2(c.spareLeftX, record("window", 7).y + 120));
    EXPECT_EQ(picture(tags::kSpareRightDoor), pictures::doorFrame(true, 3));
    EXPECT_EQ(picture(tags::kSpareLeftDoor), pictures::doorFrame(false, 3));
    for (int tag : {tags::kSpareRightDoor, tags::kSpareLeftDoor}) {
        EXPECT_FALSE(child(tag)->isVisible());
        EXPECT_EQ(child(tag)->getLocalZOrder(), 103);
    }
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(child(tags::kTapSparkle));
    auto* fireworks = dynamic_cast<engine::ParticleSystem*>(child(tags::kFireworks));
    ASSERT_NE(sparkle, nullptr);
    ASSERT_NE(fireworks, nullptr);
    EXPECT_EQ(sparkle->getLocalZOrder(), 103);
    EXPECT_EQ(fireworks->getLocalZOrder(), 118);
    EXPECT_FALSE(sparkle->isActive());
    EXPECT_FALSE(fireworks->isActive());

    // The last hop, window 4's, ends at 3.5 + 0.5 * 4 = 5.5 s, so by 6 s all the windows are at
    // rest.
    at(6);
    for (const Piece& p : pieces)
        EXPECT_EQ(bottomLeftOf(child(p.tag)), p.at - engine::Vec2(0, 950)) << p.tag;
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(child(tags::kGirl + k)->getPosition(),
                  c.girlsBeforeDrop[k - 1] - engine::Vec2(0, 950))
            << "girl " << k << " rests in her window";
    EXPECT_EQ(bottomLeftOf(child(tags::kSpareRightDoor)), c.spareRight) << "stays";
    EXPECT_EQ(bottomLeftOf(child(tags::kBackground)), engine::Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Devices, WindowBoardLayout, ::testing::ValuesIn(kLayoutCases),
                         test_names::ByCaseName());

// --- the entry ---------------------------------------------------------------------------------

TEST_F(WindowBoardTest, BoardDropsInTwoSecondsHopsAndTakesTouchesFromFourSeconds) {
    enter();
    EXPECT_EQ(engine::AudioEngine::instance().currentMusic(), "sfx/bgs/girlbedroom.mp3");
    EXPECT_FALSE(G::showBannerAd);
    // Indexed by window number, so slot 0 stays unused. The heights are taken at entry, before any
    // movement, and all later expectations are counted from them.
    std::vector<double> laidOut(5), girls(5);
    for (int k = 1; k <= 4; ++k) {
        laidOut[k] = child(tags::kFrame + k)->getPositionY();
        girls[k] = child(tags::kGirl + k)->getPositionY();
    }

    // Looking just before and just at 0.5 s pins the moment of the greeting, where a single later
    // look would also accept one played too early.
    at(0.45);
    EXPECT_EQ(audioCalls("playEffect sfx/baby/1.mp3"), 0);
    at(0.5);
    EXPECT_EQ(audioCalls("playEffect sfx/baby/1.mp3"), 1) << "the greeting";
    at(1.0);
    // Half of the two-second drop covers half of the 950, so the movement is even and has no
    // easing.
    EXPECT_NEAR(child(tags::kFrame + 3)->getPositionY(), laidOut[3] - 475, kEps);
    at(2.0);
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(child(tags::kFrame + k)->getPositionY(), laidOut[k] - 950, kEps);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // The windows come to rest one after another, at 4.0, 4.5, 5.0 and 5.5 s. A tenth of a
        // second before that, the window must still be in the air.
        const double rest = 3.5 + 0.5 * k;
        at(rest - 0.1);
        // The height above the resting place. The girl is a separate node with her own position,
        // so her height must show the same lift at the same moment, or she would slip inside her
        // window.
        const double lift = child(tags::kFrame + k)->getPositionY() - (laidOut[k] - 950);
        EXPECT_GT(lift, 1) << "in the air";
        EXPECT_NEAR(child(tags::kGirl + k)->getPositionY(), girls[k] - 950 + lift, kEps)
            << "the girl hops with her window";
        at(rest);
        EXPECT_NEAR(child(tags::kFrame + k)->getPositionY(), laidOut[k] - 950, kEps);
        EXPECT_NEAR(child(tags::kGirl + k)->getPositionY(), girls[k] - 950, kEps);
    }
}

// Touch opens on the clock and not when the hops end. Window 2 hops until 4.5 s, so a tap at 4.0 s
// has to open it while it is still moving.
TEST_F(WindowBoardTest, TapsBeforeFourSecondsDoNothingAndOneAtFourIsTakenMidHop) {
    enter();
    for (double t : {0.1, 2.0, 3.95}) {
        at(t);
        EXPECT_FALSE(rootTakesTouches()) << t;
        tapPlate(2);
    }
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 0);
    // Still the flags of a fresh window: the early taps were dropped, not kept for later.
    expectFlags(board(), 2, true, false, true);
    at(4.0);
    EXPECT_TRUE(rootTakesTouches());
    // The frame's height in mid-hop at 4.0 s. The tap moves the clock on a little, so a different
    // height afterwards shows that opening the window did not stop its hop.
    const double rest = child(tags::kFrame + 2)->getPositionY();
    tapPlate(2);
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 1);
    expectFlags(board(), 2, false, false, true);
    EXPECT_DOUBLE_EQ(child(tags::kGirl + 2)->getScale(), 1.0);
    EXPECT_NE(child(tags::kFrame + 2)->getPositionY(), rest) << "window 2 still hops";
}

// --- the six states -------------------------------------------------------------------------

// The door geometry of window k in each look it can have.
class WindowStates : public WindowBoardTest, public ::testing::WithParamInterface<Device> {
  protected:
    // The centre looks belong to the first door set, where the doors turn about their middle. The
    // corner looks belong to the second set, used once another window's opening has reset this one
    // and moved the anchors to the bottom-left corner.
    enum class Look { CentreShut, CentreOpen, CornerShut, CornerOpen };

    // Works out both doors from their resting corners, so the same check serves any window and
    // device. It holds only when no move is under way and the window no longer hops.
    void expectLook(int k, Look look) {
        SCOPED_TRACE("window " + std::to_string(k));
        const bool open = look == Look::CentreOpen || look == Look::CornerOpen;
        for (bool right : {true, false}) {
            SCOPED_TRACE(right ? "right door" : "left door");
            engine::Node* door = child(right ? tags::rightDoor(k) : tags::leftDoor(k));
            const engine::Vec2 corner = restingCorner(k, right);
            const engine::Size& size = door->getContentSize();
            EXPECT_NEAR(door->getScaleY(), 1.0, kEps);
            switch (look) {
                case Look::CentreShut:
                case Look::CentreOpen: {
                    // Mirrored at half width, 80 outwards, about the centre.
                    EXPECT_EQ(door->getAnchorPoint(), engine::Vec2(0.5, 0.5));
                    // The minus sign is the mirroring. For a door 100 wide with its corner at x
                    // 200, the centre is at 250; open, the right door's centre is at 330 and it
                    // covers 305 to 355, while the left one's is at 170.
                    EXPECT_NEAR(door->getScaleX(), open ? -0.5 : 1.0, kEps);
                    const double slide = open ? (right ? 80 : -80) : 0;
                    EXPECT_NEAR(door->getPositionX(), corner.x + size.width / 2 + slide, kEps);
                    EXPECT_NEAR(door->getPositionY(), corner.y + size.height / 2, kEps);
                    break;
                }
                case Look::CornerShut:
                case Look::CornerOpen: {
                    // 0.3 of the width about the corner, the right door 80 to the right.
                    EXPECT_EQ(door->getAnchorPoint(), engine::Vec2(0, 0));
                    EXPECT_NEAR(door->getScaleX(), open ? 0.3 : 1.0, kEps);
                    // Only the right door moves. With the same 100 wide door at x 200, the open
                    // right door covers 280 to 310 and an open left door 200 to 230.
                    EXPECT_NEAR(door->getPositionX(), corner.x + (open && right ? 80 : 0), kEps);
                    EXPECT_NEAR(door->getPositionY(), corner.y, kEps);
                    break;
                }
            }
        }
        EXPECT_DOUBLE_EQ(child(tags::kGirl + k)->getScale(), open ? 1.0 : 0.7);
        EXPECT_EQ(child(tags::kSmall + k)->isVisible(), !open);
    }
    // Taps plate k and looks at the windows once every move has ended.
    void tapAndSettle(int k) {
        tapPlate(k);
        // A close ends with a step 0.5 s after its tap, so 0.6 s outlasts it. With a shorter wait
        // the next tap on the same plate could be ignored as coming during a move.
        advanceBy(0.6);
    }
};

// Window 2 is taken through the first door set, then reset by window 3 and taken through the
// second. The order matters: the second set is reached only through another window's opening,
// since tapping the same plate again stays within one set.
TEST_P(WindowStates, WindowGoesThroughItsSixStatesWithBothDoorSets) {
    enter(GetParam());
    at(6);
    characters13::WindowBoardLayer* b = board();
    // fresh
    expectFlags(b, 2, true, false, true);
    expectLook(2, Look::CentreShut);
    // open, first set; shut, first set; open again
    tapAndSettle(2);
    expectFlags(b, 2, false, false, true);
    expectLook(2, Look::CentreOpen);
    tapAndSettle(2);
    expectFlags(b, 2, true, false, false);
    expectLook(2, Look::CentreShut);
    tapAndSettle(2);
    expectFlags(b, 2, false, false, true);
    expectLook(2, Look::CentreOpen);

    // Window 2's first opening reset the three others; window 3 opens with the second
    // set, and window 2 snaps shut at once (reset), as do 1 and 4 again.
    for (int j : {1, 3, 4}) expectFlags(b, j, true, true, true);
    // A plain tap, not tapAndSettle, because window 2 has to be shut straight away. After a wait,
    // a reset that swung the doors shut would look the same.
    tapPlate(3);
    expectLook(2, Look::CornerShut);
    expectFlags(b, 2, true, true, true);
    for (int j : {1, 4}) expectFlags(b, j, true, true, true);
    advanceBy(0.6);
    expectLook(3, Look::CornerOpen);
    expectFlags(b, 3, false, false, false);

    // open, second set; shut, second set; open again; window 3 snapped shut.
    tapAndSettle(2);
    expectFlags(b, 2, false, false, false);
    expectLook(2, Look::CornerOpen);
    expectLook(3, Look::CornerShut);
    tapAndSettle(2);
    // Shutting from the second set raises snapped and leaves closed false, unlike the first set's
    // close above, which gave true, false, false.
    expectFlags(b, 2, false, true, false);
    expectLook(2, Look::CornerShut);
    tapAndSettle(2);
    expectFlags(b, 2, false, false, false);
    expectLook(2, Look::CornerOpen);
    EXPECT_EQ(sceneName(), "scene_characters13") << "no tap leaves";
}

INSTANTIATE_TEST_SUITE_P(Devices, WindowStates, ::testing::Values(kIphone5, kIpad),
                         [](const auto& info) { return std::string(info.param.name); });

// --- window 1 ------------------------------------------------------------------------------

TEST_F(WindowBoardTest, WindowOneOpensFrameByFrameAndLooksShutAfterItsCloseAndAReset) {
    enter();
    at(6);
    auto doorsShow = [this](const std::string& right, const std::string& left) {
        EXPECT_EQ(picture(tags::rightDoor(1)), right);
        EXPECT_EQ(picture(tags::leftDoor(1)), left);
    };
    // Taken at rest before the first tap. Window 1's first opening changes pictures and must leave
    // the doors where they are, so doorsStill compares with these values after each frame.
    const engine::Vec2 right = child(tags::rightDoor(1))->getPosition();
    const engine::Vec2 left = child(tags::leftDoor(1))->getPosition();
    auto doorsStill = [&] {
        EXPECT_EQ(child(tags::rightDoor(1))->getPosition(), right);
        EXPECT_EQ(child(tags::leftDoor(1))->getPosition(), left);
        EXPECT_DOUBLE_EQ(child(tags::rightDoor(1))->getScaleX(), 1.0);
    };

    // Read before the tap because the tap itself moves the clock; frame times count from here.
    const double opened = now();
    tapPlate(1);
    EXPECT_DOUBLE_EQ(child(tags::kGirl + 1)->getScale(), 1.0) << "at once";
    EXPECT_FALSE(child(tags::kSmall + 1)->isVisible());
    // The frames follow one another in place: the laid-out pictures at 0.03 s, frame 2 at 0.05 s
    // and frame 3, the open one, at 0.1 s.
    advanceTo(opened + 0.03);
    doorsShow(pictures::kRightDoor, pictures::kLeftDoor);
    advanceTo(opened + 0.05);
    doorsShow(pictures::doorFrame(true, 2), pictures::doorFrame(false, 2));
    doorsStill();
    advanceTo(opened + 0.1);
    doorsShow(pictures::doorFrame(true, 3), pictures::doorFrame(false, 3));
    doorsStill();

    // Its close runs the closing frames on its own doors; the spare doors stay hidden.
    advanceTo(opened + 0.6);
    const double closed = now();
    tapPlate(1);
    advanceTo(closed + 0.05);
    doorsShow(pictures::doorFrame(true, 2), pictures::doorFrame(false, 2));
    // The two doors are out of step while closing: at 0.07 s the left one already shows frame 1
    // and the right one still frame 2. By 0.1 s both show frame 1.
    advanceTo(closed + 0.07);
    doorsShow(pictures::doorFrame(true, 2), pictures::doorFrame(false, 1));
    advanceTo(closed + 0.1);
    doorsShow(pictures::doorFrame(true, 1), pictures::doorFrame(false, 1));
    doorsStill();
    EXPECT_FALSE(child(tags::kSpareRightDoor)->isVisible());
    EXPECT_FALSE(child(tags::kSpareLeftDoor)->isVisible());
    // The girl shrinks and the small picture returns only with the step at 0.5 s, well after the
    // last closing frame.
    advanceTo(closed + 0.5);
    EXPECT_DOUBLE_EQ(child(tags::kGirl + 1)->getScale(), 0.7);
    EXPECT_TRUE(child(tags::kSmall + 1)->isVisible());
    expectFlags(board(), 1, true, false, false);

    // Open again, then snapped shut by window 2: the laid-out pictures come back.
    advanceBy(0.1);
    tapPlate(1);
    // Long enough for frame 3, so window 1 is fully open when window 2's tap resets it.
    advanceBy(0.2);
    doorsShow(pictures::doorFrame(true, 3), pictures::doorFrame(false, 3));
    // The reset puts back the pictures of the layout, not frame 1 as a close does, and moves the
    // anchor to the corner. From then on window 1 opens like the others.
    tapPlate(2);
    doorsShow(pictures::kRightDoor, pictures::kLeftDoor);
    EXPECT_EQ(child(tags::rightDoor(1))->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(child(tags::rightDoor(1))->getPosition(), restingCorner(1, true));
    EXPECT_FALSE(child(tags::kSpareRightDoor)->isVisible());
}

// A frame still due at 0.05 or 0.1 s would put an open picture on a door that has just been
// snapped shut. The 0.3 s wait passes both times, so a leftover frame would show.
TEST_F(WindowBoardTest, ResetDuringWindowOnesFramesStopsThem) {
    enter();
    at(6);
    tapPlate(1);
    tapPlate(2);  // one step later: window 1's frames are still to come
    advanceBy(0.3);
    EXPECT_EQ(picture(tags::rightDoor(1)), pictures::kRightDoor);
    EXPECT_EQ(picture(tags::leftDoor(1)), pictures::kLeftDoor);
    // Reset, it opens with the second set like any other window.
    advanceBy(0.3);
    tapPlate(1);
    advanceBy(0.6);
    // The second set narrows the doors to 0.3 and keeps their pictures, so both checks together
    // show that no frames ran.
    EXPECT_NEAR(child(tags::rightDoor(1))->getScaleX(), 0.3, kEps);
    EXPECT_EQ(picture(tags::rightDoor(1)), pictures::kRightDoor);
}

// --- moves under way --------------------------------------------------------------------------

struct BusyCase {
    const char* name;
    // The window whose plate gets the last tap.
    int window;
    std::vector<double> taps;  // seconds from entry; the last one falls in the moves
    bool n, nn, f;             // the flags the taps before it left
};

void PrintTo(const BusyCase& c, std::ostream* out) {
    *out << c.name;
}

// In closing_swing the window opens at 6.0 s and closes at 6.6 s, and the tap at 6.9 s falls
// inside the 0.5 s of the close. For window 1, 6.03 s comes before its first new frame at 0.05 s.
const BusyCase kBusyCases[] = {
    {"opening_swing", 2, {6.0, 6.2}, false, false, true},
    {"closing_swing", 3, {6.0, 6.6, 6.9}, true, false, false},
    {"window_one_frames", 1, {6.0, 6.03}, false, false, true},
    {"second_set_swing", 2, {6.0, 6.6, 7.2, 7.5}, false, true, false},
};

class TapWhileMoving : public WindowBoardTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(TapWhileMoving, TapOnTheWindowsOwnPlateIsIgnored) {
    const BusyCase& c = GetParam();
    enter();
    // The second-set case opens window 1 first, so that the window is reset.
    const int other = c.window == 1 ? 2 : 1;
    for (size_t i = 0; i < c.taps.size(); ++i) {
        at(c.taps[i]);
        // In this case the first tap goes to window 1, whose opening at 6.0 s resets window 2.
        // Window 2 then opens with the second set at 6.6 s, closes at 7.2 s and is tapped in that
        // close at 7.5 s.
        const bool second = std::string(c.name) == "second_set_swing";
        tapPlate(second && i == 0 ? other : c.window);
    }
    expectFlags(board(), c.window, c.n, c.nn, c.f);
    EXPECT_TRUE(logged("window " + std::to_string(c.window) + " is still moving: tap ignored"));
    // Checked again after the move has ended, since an ignored tap must not be carried out late
    // either.
    advanceBy(1);
    expectFlags(board(), c.window, c.n, c.nn, c.f);
    const engine::Node* door = child(tags::rightDoor(c.window));
    // The absolute value allows for mirrored doors. The doors here end at half or full width; a
    // half-width scaling applied twice would leave 0.25, below the limit.
    EXPECT_GT(std::abs(door->getScaleX()), 0.29) << "no move ran twice";
}

INSTANTIATE_TEST_SUITE_P(Moves, TapWhileMoving, ::testing::ValuesIn(kBusyCases),
                         test_names::ByCaseName());

// Window 3's tap comes while window 2's doors are still swinging open. A reset that only set the
// doors' values, without stopping their swing, would pass the first look and fail the later ones,
// when the swing had moved them again.
TEST_F(WindowBoardTest, ResetDuringASwingEndsTheDoorsShutAtRest) {
    enter();
    at(6);
    tapPlate(2);
    at(6.2);
    tapPlate(3);
    for (double t : {6.2, 6.6, 7.2}) {
        at(t);
        for (bool right : {true, false}) {
            engine::Node* door = child(right ? tags::rightDoor(2) : tags::leftDoor(2));
            EXPECT_DOUBLE_EQ(door->getScaleX(), 1.0) << t;
            EXPECT_EQ(door->getPosition(), restingCorner(2, right)) << t;
        }
    }
}

// The reset has to do two things here: clear the busy state, or the tap at 6.9 s would be ignored,
// and drop the close step due at 7.1 s, or that step would shrink the girl and bring back the
// small picture of a window that is open by then.
TEST_F(WindowBoardTest, ResetCancelsAPendingCloseStepOfAWindowOpenedAgain) {
    enter();
    at(6);
    tapPlate(2);
    at(6.6);
    tapPlate(2);  // closes; its step (girl to 0.7) would come at 7.1
    at(6.8);
    tapPlate(3);  // resets window 2
    at(6.9);
    tapPlate(2);  // not busy any more: opens with the second set
    expectFlags(board(), 2, false, false, false);
    // Past both the old step's time and the end of the new opening.
    at(7.5);
    EXPECT_DOUBLE_EQ(child(tags::kGirl + 2)->getScale(), 1.0);
    EXPECT_FALSE(child(tags::kSmall + 2)->isVisible());
    EXPECT_NEAR(child(tags::rightDoor(2))->getScaleX(), 0.3, kEps);
}

TEST_F(WindowBoardTest, ResetDuringAHopCarriesTheDoorsWithTheWindowToRest) {
    enter();
    std::array<double, 5> frameRest{};
    // Each frame's resting height, worked out from the entry position because the windows are
    // still hopping when the lift is measured.
    for (int k = 1; k <= 4; ++k) frameRest[k] = child(tags::kFrame + k)->getPositionY() - 950;
    at(4.05);
    tapPlate(1);  // windows 2 to 4 snap shut while they hop
    // Windows 2, 3 and 4 come to rest at 4.5, 5.0 and 5.5 s, so all three are in the air here. A
    // reset that put the doors at their resting corners without the lift would part them from
    // their frames.
    at(4.3);
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const double lift = child(tags::kFrame + k)->getPositionY() - frameRest[k];
        EXPECT_GT(lift, 1) << "still hopping";
        EXPECT_NEAR(child(tags::rightDoor(k))->getPositionY(), restingCorner(k, true).y + lift,
                    kEps)
            << "the door hops with its window";
    }
    // After the last hop, the doors must be exactly on their corners: a lift added by the reset
    // and not taken back would stay visible here.
    at(5.6);
    for (int k = 2; k <= 4; ++k) {
        for (bool right : {true, false}) {
            engine::Node* door = child(right ? tags::rightDoor(k) : tags::leftDoor(k));
            EXPECT_EQ(door->getPosition(), restingCorner(k, right)) << k;
            EXPECT_DOUBLE_EQ(door->getScaleX(), 1.0);
        }
    }
}

// --- console lines and the chosen girl ---------------------------------------------------------

TEST_F(WindowBoardTest, EveryTapLogsALineAndPlateFourNamesTheGirlFirst) {
    enter();
    // Set to a value the expected line can name; at the end it must still be 3, as taps on the
    // plates do not choose a girl.
    G::characterId = 3;
    at(6);
    tapPlate(4);
    at(6.6);
    tapPlate(1);
    at(7.2);
    tapPlate(4);
    const std::string girl = "*****************__G__characterId=3*******";
    std::vector<std::string> lines;
    for (const std::string& line : log)
        if (line.find("window ") == 0 || line == girl) lines.push_back(line);
    // Window 1 opens on its corners at its very first tap because window 4's opening had already
    // reset it; window 4 does so the second time for the same reason.
    EXPECT_EQ(lines, (std::vector<std::string>{girl, "window 4 opens",
                                               "window 1 opens, doors on their corners", girl,
                                               "window 4 opens, doors on their corners"}));
    // The choice step leaves after 1.5 s. From the last tap at 7.2 s to 9 s is 1.8 s, so a change
    // of scene started by a tap would have shown.
    at(9);
    EXPECT_EQ(G::characterId, 3);
    EXPECT_EQ(sceneName(), "scene_characters13");
    EXPECT_TRUE(records().loadings.empty());
}

// The plate is laid out at 0.6 on this device and grows by a fifth when pressed: 0.6 * 1.2 = 0.72.
// Releasing must bring back 0.6 and not 1. Press and release are split so that the pressed size
// can be read.
TEST_F(WindowBoardTest, PlateOneBouncesFromItsOwnScaleOnIphoneFour) {
    enter(kIphone4);
    at(6);
    press(centreOf(child(tags::kPlate + 1)));
    advanceBy(0.1);
    EXPECT_NEAR(child(tags::kPlate + 1)->getScale(), 0.72, 1e-3);
    release(centreOf(child(tags::kPlate + 1)));
    advanceBy(0.2);
    EXPECT_NEAR(child(tags::kPlate + 1)->getScale(), 0.6, 1e-9);
}

TEST_F(WindowBoardTest, LeavingEmptiesTheTextureCacheAndStopsTheMusic) {
    enter();
    at(1);
    // Music and textures must be there first, or the checks after leaving would prove nothing.
    EXPECT_TRUE(engine::AudioEngine::instance().isMusicPlaying());
    EXPECT_GT(engine::TextureCache::instance().size(), 0u);
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
    EXPECT_FALSE(engine::AudioEngine::instance().isMusicPlaying());
}

// --- the choice step, called directly
// -------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    Device device;
    int girl;
    // Counted from plate 1 for every girl, not from her own plate.
    engine::Vec2 offset;  // from plate 1's centre
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

const ChoiceCase kChoiceCases[] = {
    {"iphone5_girl2", kIphone5, 2, {150, -190}},
    {"iphone5_girl3", kIphone5, 3, {180, -130}},
    {"ipad_girl2", kIpad, 2, {120, -200}},
    {"ipad_girl4", kIpad, 4, {180, -220}},
};

class ChoiceStep : public WindowBoardTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Calls the step directly, as no tap on a plate leads to it, and follows it on the clock: sparkle
// and voice at once, the other girls faded out at 0.5 s, the chosen one grown and moved by 1.0 s,
// and the hand-over to the loading scene at 1.5 s.
TEST_P(ChoiceStep, SparklesVoicesFadesTheOthersAndLeavesForTheMap) {
    const ChoiceCase& c = GetParam();
    enter(c.device);
    at(6);
    engine::Node* face = engine::Node::create();
    G::MakeupLayer.carry(face);
    engine::Director::instance().step();  // the node's own deferred release
    // A weak reference, so the test can see the node go without keeping it alive. With the slot
    // holding the only share, the node disappears exactly when the step gives that share up.
    engine::WeakRef<engine::Node> faceAlive(face);
    ASSERT_EQ(face->getReferenceCount(), 1) << "the slot's share only";

    const engine::Vec2 plate1 = child(tags::kPlate + 1)->getPosition();
    const double chosen = now();
    board()->modelClickedFunc(c.girl, 300, 400);
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(child(tags::kTapSparkle));
    EXPECT_EQ(sparkle->getPosition(), engine::Vec2(300, 400));
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_EQ(audioCalls("playEffect sfx/baby/b" + std::to_string(c.girl) + ".mp3"), 1);
    EXPECT_EQ(G::characterId, c.girl);

    advanceTo(chosen + 0.5);
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(child(tags::kGirl + j)->getOpacity(), j == c.girl ? 255 : 0) << j;
    advanceTo(chosen + 1.0);
    engine::Node* girl = child(tags::kGirl + c.girl);
    EXPECT_NEAR(girl->getScale(), 1.2, kEps);
    EXPECT_NEAR(girl->getPositionX(), plate1.x + c.offset.x, kEps);
    EXPECT_NEAR(girl->getPositionY(), plate1.y + c.offset.y, kEps);

    // Just before the time, nothing may have been handed over yet.
    advanceTo(chosen + 1.45);
    EXPECT_TRUE(records().loadings.empty());
    advanceTo(chosen + 1.5);
    engine::Director::instance().step();
    ASSERT_EQ(records().loadings.size(), 1u);
    const recording::LoadingCall& call = records().loadings.front();
    EXPECT_EQ(call.adType, "");
    // The expected lists are read from the preload table, so a change to the map's entry there
    // needs no change here.
    const shell::PreloadList& map =
        shell::ModuleRegistry::instance().table<shell::PreloadTable>("config_preload")["map"];
    EXPECT_EQ(call.images, map.images.list());
    EXPECT_EQ(call.sounds, map.sounds.list());
    EXPECT_EQ(call.musics, map.musics.list());
    EXPECT_FALSE(G::MakeupLayer);
    EXPECT_FALSE(faceAlive.get()) << "the slot's one share was released";
    ASSERT_TRUE(call.next);
    // The map is made only by this callback, which the recorded loading scene holds without
    // running. Calling it stands for the loading having finished, and the map must then receive
    // the chosen girl.
    call.next();
    ASSERT_EQ(records().made.size(), 1u);
    EXPECT_EQ(records().made[0].module, "scene_map");
    EXPECT_EQ(records().made[0].args.characterId, c.girl);
}

INSTANTIATE_TEST_SUITE_P(Girls, ChoiceStep, ::testing::ValuesIn(kChoiceCases),
                         test_names::ByCaseName());

// Particlereset is called directly. Looks at 1.95 s and about 2.05 s enclose the stop at two
// seconds.
TEST_F(WindowBoardTest, FireworksRestartAndStopTwoSecondsLater) {
    enter();
    at(6);
    auto* fireworks = dynamic_cast<engine::ParticleSystem*>(child(tags::kFireworks));
    ASSERT_NE(fireworks, nullptr);
    board()->Particlereset();
    EXPECT_TRUE(fireworks->isActive());
    advanceBy(1.95);
    EXPECT_TRUE(fireworks->isActive());
    advanceBy(0.1);
    EXPECT_FALSE(fireworks->isActive());
}

}  // namespace
