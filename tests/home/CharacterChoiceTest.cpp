// The window chooser on the simulated clock: the board as built, the drop and hops on
// entering, touch off for the first 6 s, the doors about either pivot, snapping shut,
// the touch gating after an opening, a press cut off by it, and the choice that sets
// the girl and opens the map through the loading scene 5.0 s later.

#include <algorithm>
#include <string>
#include <vector>

#include "../common/GameFixture.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/window/ChooserLook.h"

using namespace home_test;

namespace {

// The chooser's own table: its tags and its windows' places.
const characters::ChooserLook& look() {
    return characters::characters14Look();
}
// Window numbers run from 1 to 4 here and in the helpers below. Door tags are read from the
// window's own entry in the table, while the other tags come from the table's tag methods.
int tapArea(int k) {
    return look().tapAreaTag(k);
}
int plate(int k) {
    return look().plateTag(k);
}
int frame(int k) {
    return look().frameTag(k);
}
int back(int k) {
    return look().backTag(k);
}
int rightDoor(int k) {
    return look().window(k).rightDoorTag;
}
int leftDoor(int k) {
    return look().window(k).leftDoorTag;
}
int small(int k) {
    return look().smallTag(k);
}
int big(int k) {
    return look().bigTag(k);
}
int girl(int k) {
    return look().girlTag(k);
}

std::string voice(int k) {
    return "playEffect " + look().sounds.voice(k);
}

engine::Vec2 record(const char* group, int index) {
    const data::ImageRecord r = data::recordOf(database::images["selection"][group][index]);
    return {r.x, r.y};
}

// An (iphone, ipad) value of a window on the device.
double of(const characters::PhonePad& pair, const Device& d) {
    // Column 2 takes the ipad value. All other columns share the iphone one, so a phone-specific
    // difference can't be expressed through a pair.
    return d.column == 2 ? pair.ipad : pair.iphone;
}
const characters::WindowOffsets& window(int k) {
    return look().window(k);
}

// Slack for values an action has animated to, where the steps of the clock add up in floating
// point.
constexpr double kEps = 1e-6;
// Touch is back after every opening by then (window 1's tap area takes longest).
constexpr double kTouchBack = 2.1;

class CharacterChoice : public GameTest {
  protected:
    // Starts the game and runs the chooser; the clock then counts from its entry.
    void enter(const Device& device = kIphone5) {
        start(device);
        runScene("scene_characters14");
        // Read again on each entry, because several tests enter the chooser more than once in a
        // loop and at() must count from the latest entry.
        t0 = now();
    }
    void at(double seconds) { advanceTo(t0 + seconds); }
    // Opens window k once touch is on, after opening `before` first when it is not 0;
    // returns the time from entry at which touch is back and k can be chosen.
    double openWindow(int k, int before) {
        // The first tap falls just after touch comes on at 6 s. openWindow(2, 0) taps at 6.05 and
        // returns 8.15; openWindow(3, 1) taps window 1 at 6.05 and window 3 at 8.15, and returns
        // 10.25.
        double t = 6.05;
        for (int w : {before, k}) {
            if (!w) continue;
            at(t);
            tapNode(tapArea(w));
            t += kTouchBack;
        }
        // The clock is left at the returned time, so the caller's next tap on window k is the one
        // that chooses it.
        at(t);
        return t;
    }
    engine::Node* node(int tag) const { return child(tag); }
    // Bottom-left corner of a door once the board has dropped. The board is laid out 950 above its
    // resting place, so the same record and offset as in the layout test are used, less 950.
    engine::Vec2 restingDoor(int k, bool right) const {
        const engine::Vec2 r = record("window", right ? 6 : 7);
        return {r.x + window(k).X, r.y + of(window(k).Y, device_) - 950};
    }
    // The door's x scale and slide since its resting place, for the pivot it was given.
    void expectOpen(int k, bool corner) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(right ? "right door" : "left door");
            engine::Node* door = node(right ? rightDoor(k) : leftDoor(k));
            // The negative scale mirrors the door to the other side of its pivot at half width, so
            // the pivot decides where an open door appears and the two cases below need different
            // slides.
            EXPECT_NEAR(door->getScaleX(), -0.5, kEps);
            EXPECT_EQ(door->getLocalZOrder(), 70) << "behind the girl";
            const engine::Size& size = door->getContentSize();
            const engine::Vec2 rest = restingDoor(k, right);
            // A window whose doors were snapped shut earlier has its pivot at the corner; one
            // opened first on a fresh board still has it at the centre.
            if (corner) {
                EXPECT_EQ(door->getAnchorPoint(), engine::Vec2(0, 0));
                EXPECT_NEAR(door->getPositionX(), rest.x + (right ? 165 : 10), kEps);
            } else {
                EXPECT_EQ(door->getAnchorPoint(), engine::Vec2(0.5, 0.5));
                // With a centre pivot the resting position is the corner plus half the width. A
                // door 100 wide with its corner at 200 rests at 250, and opens to 330 as a right
                // door or 170 as a left one.
                EXPECT_NEAR(door->getPositionX(), rest.x + size.width / 2 + (right ? 80 : -80),
                            kEps);
            }
        }
        // Opening also grows the girl from 0.7 to full size and hides the small picture;
        // expectSnapped() checks that both are undone.
        EXPECT_DOUBLE_EQ(node(girl(k))->getScale(), 1.0);
        EXPECT_FALSE(node(small(k))->isVisible());
    }
    // State of a window that another opening has shut. It differs from the board as first built in
    // the doors' pivot, which stays at the corner and makes the next opening of this window a
    // corner one.
    void expectSnapped(int k) {
        for (bool right : {true, false}) {
            engine::Node* door = node(right ? rightDoor(k) : leftDoor(k));
            EXPECT_EQ(door->getAnchorPoint(), engine::Vec2(0, 0));
            EXPECT_EQ(door->getLocalZOrder(), 103);
            EXPECT_DOUBLE_EQ(door->getScaleX(), 1.0);
            EXPECT_DOUBLE_EQ(door->getScaleY(), 1.0);
            EXPECT_EQ(door->getPosition(), restingDoor(k, right));
        }
        EXPECT_DOUBLE_EQ(node(girl(k))->getScale(), 0.7);
        EXPECT_TRUE(node(small(k))->isVisible());
        EXPECT_DOUBLE_EQ(node(plate(k))->getRotation(), 0);
    }
    std::string picture(int tag) const {
        auto* holder = dynamic_cast<SpriteLayer*>(node(tag));
        // A node that is missing, is no SpriteLayer or holds no sprite gives an empty path, so the
        // comparison fails instead of the test crashing.
        return holder && holder->getSprite() ? holder->getSprite()->picturePath() : "";
    }
    double t0 = 0;
};

}  // namespace

TEST_F(CharacterChoice, BoardIsLaidOutAboveItsRestingPlacePerDevice) {
    for (const Device& device : {kIphone4, kIphone5, kIpad}) {
        SCOPED_TRACE(device.name);
        enter(device);
        EXPECT_EQ(node(3200)->getLocalZOrder(), 0);
        EXPECT_EQ(bottomLeftOf(node(3200)), engine::Vec2(0, 0));
        EXPECT_EQ(picture(3200),
                  std::string("images/selection/background/2_") + device.name + ".png");
        // These places are checked right on entering, before the drop, so they are 950 higher than
        // where the pieces come to rest.
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            const characters::WindowOffsets& w = window(k);
            const double y = of(w.Y, device);
            struct Piece {
                int tag, z;
                engine::Vec2 at;
            };
            // The tap area starts from the same record as the back but takes a different pair of
            // offsets. The big picture ignores the window's offsets: all four wait hidden at one
            // place until a choice moves one over its window.
            const std::vector<Piece> pieces = {
                {frame(k), 104, record("window", 1) + engine::Vec2(w.X, y)},
                {back(k), 1 + k, record("window", 8) + engine::Vec2(w.X, y)},
                {rightDoor(k), 103, record("window", 6) + engine::Vec2(w.X, y)},
                {leftDoor(k), 103, record("window", 7) + engine::Vec2(w.X, y)},
                {tapArea(k), 300, record("window", 8) + engine::Vec2(w.TX, of(w.TY, device))},
                {small(k), 122, record("small", 1) + engine::Vec2(w.X, y)},
                {big(k), 222, record("big", 1) + engine::Vec2(0, 150)},
                {plate(k), 113, record("brand", 1) + engine::Vec2(w.PX, of(w.PY, device))},
            };
            for (const Piece& p : pieces) {
                SCOPED_TRACE(p.tag);
                // Stops the test here, since the lines below would dereference a null node.
                ASSERT_NE(node(p.tag), nullptr);
                EXPECT_EQ(node(p.tag)->getLocalZOrder(), p.z);
                EXPECT_EQ(bottomLeftOf(node(p.tag)), p.at);
            }
            EXPECT_FALSE(node(big(k))->isVisible());
            EXPECT_EQ(dynamic_cast<Layer*>(node(tapArea(k)))->getTouchPriority(), 120);
            EXPECT_EQ(dynamic_cast<Layer*>(node(plate(k)))->getTouchPriority(),
                      look().platePriority(k));
            EXPECT_DOUBLE_EQ(node(plate(k))->getScale(), k == 1 && device.column == 0 ? 0.60 : 1.0);
            engine::Node* g = node(girl(k));
            ASSERT_NE(g, nullptr);
            // Girls stand at 81 to 84: over the backs at 2 to 5 and over open doors at 70, but
            // under closed doors at 103.
            EXPECT_EQ(g->getLocalZOrder(), 80 + k);
            EXPECT_DOUBLE_EQ(g->getScale(), 0.7);
            EXPECT_EQ(g->getPosition(), engine::Vec2(of(w.GX, device), of(w.GY, device)));
        }
    }
}

TEST_F(CharacterChoice, TapsInTheFirstSixSecondsDoNothingAndSoundNothing) {
    enter();
    EXPECT_EQ(engine::AudioEngine::instance().currentMusic(), "sfx/bgs/dressup.mp3");
    at(0.5);
    EXPECT_EQ(audioCalls("playEffect sfx/charactor/1.mp3"), 1) << "the greeting";
    for (double t : {0.1, 3.0, 5.95}) {
        at(t);
        EXPECT_FALSE(rootTakesTouches()) << t;
        tapNode(tapArea(1));
        tapNode(plate(2));
    }
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 0);
    EXPECT_EQ(audioCalls(voice(1)) + audioCalls(voice(2)), 0);
    at(6.02);
    EXPECT_TRUE(rootTakesTouches());
    // The same tap that was silent before now sounds, which shows that the earlier silence came
    // from touch being off and not from a missed target.
    tapNode(tapArea(1));
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 1);
    EXPECT_EQ(audioCalls(voice(1)), 1);
}

TEST_F(CharacterChoice, WindowsLandTogetherAndComeToRestOneAfterAnother) {
    enter();
    // Five entries so that the window number is the index; entry 0 stays empty. The frame must
    // stay second in the list of tags below, because the hopping check reads it as laidOut[k][1].
    std::vector<std::vector<std::pair<int, double>>> laidOut(5);
    for (int k = 1; k <= 4; ++k)
        for (int tag : {girl(k), frame(k), back(k), rightDoor(k), leftDoor(k), small(k), plate(k)})
            laidOut[k].push_back({tag, node(tag)->getPositionY()});
    const double still[] = {node(tapArea(1))->getPositionY(), node(big(1))->getPositionY()};

    at(2.0);
    for (int k = 1; k <= 4; ++k)
        for (auto [tag, y] : laidOut[k])
            EXPECT_NEAR(node(tag)->getPositionY(), y - 950, kEps) << tag;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // The windows come to rest at 4.0, 4.5, 5.0 and 5.5 s. Each is checked 0.05 s before, when
        // its frame must still be above its place, and again at the moment itself.
        const double rest = 2.0 + 1.5 + 0.5 * k;  // hops of 2.0, 2.5, 3.0, 3.5 s
        at(rest - 0.05);
        EXPECT_GT(node(frame(k))->getPositionY(), laidOut[k][1].second - 950 + kEps) << "hopping";
        at(rest);
        for (auto [tag, y] : laidOut[k])
            EXPECT_NEAR(node(tag)->getPositionY(), y - 950, kEps) << tag;
    }
    EXPECT_DOUBLE_EQ(node(tapArea(1))->getPositionY(), still[0]) << "the tap areas stay put";
    EXPECT_DOUBLE_EQ(node(big(1))->getPositionY(), still[1]);
}

TEST_F(CharacterChoice, OnlyTheFirstOpeningSwingsAboutTheDoorsCentres) {
    enter();
    struct Step {
        int window;
        bool corner;
    };
    // Every opening snaps the others shut, which moves their doors' pivot to the corner.
    const std::vector<Step> steps = {{2, false}, {1, true}, {2, true}, {4, true}};
    double t = 6.05;
    int previous = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.window);
        at(t);
        tapNode(tapArea(s.window));
        at(t + 0.05);
        EXPECT_EQ(node(rightDoor(s.window))->getLocalZOrder(), 103) << "z changes after 0.1 s";
        // The other window is shut within 0.05 s of the tap, before the new window's doors have
        // even changed their z order.
        if (previous) expectSnapped(previous);
        at(t + 0.55);
        expectOpen(s.window, s.corner);
        // The plate wobbles from 0.2 s: at -10 degrees 0.6 s later.
        at(t + 0.8);
        EXPECT_NEAR(node(plate(s.window))->getRotation(), -10, 0.5);
        previous = s.window;
        // Touch is back 1.0 s after each of these taps, so the next one can follow at 1.1 s: the
        // taps fall at 6.05, 7.15, 8.25 and 9.35.
        t += 1.1;
    }
}

TEST_F(CharacterChoice, AnOpeningLetsTouchesInForAMomentThenRestsUntilTheDoorsHaveSwung) {
    struct Case {
        const char* name;
        int openFirst;  // a window opened before, or 0
        int tag;        // the control tapped
        double backOn;  // when touch comes back after the tap
    };
    // The wait depends on the control and on what came before, not on the window alone: window 1's
    // tap area needs 2.0 s on a fresh board, but its plate, or the same area after a snap, needs
    // 1.0 s.
    const std::vector<Case> cases = {
        {"tap area of window 2", 0, tapArea(2), 1.0},
        {"name plate of window 1", 0, plate(1), 1.0},
        {"tap area of window 1, first opening", 0, tapArea(1), 2.0},
        {"tap area of window 1, after a snap", 3, tapArea(1), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        double t = 6.05;
        if (c.openFirst) {
            at(t);
            tapNode(tapArea(c.openFirst));
            t += 1.1;
        }
        at(t);
        tapNode(c.tag);
        // Touch stays on for about 0.2 s after the tap, so it is sampled on either side of that,
        // then on either side of its return. For a tap at 6.05 with a wait of 1.0 s, the last two
        // samples are at 7.00 and 7.10.
        at(t + 0.1);
        EXPECT_TRUE(rootTakesTouches());
        at(t + 0.25);
        EXPECT_FALSE(rootTakesTouches());
        at(t + c.backOn - 0.05);
        EXPECT_FALSE(rootTakesTouches());
        at(t + c.backOn + 0.05);
        EXPECT_TRUE(rootTakesTouches());
    }
}

TEST_F(CharacterChoice, APressCutOffWhenTouchGoesOffLeavesNothingStuck) {
    enter();
    at(6.05);
    const engine::Vec2 at2 = centreOf(node(tapArea(2)));
    press(at2);  // held past the moment touch goes off
    at(6.3);
    auto* home = dynamic_cast<Layer*>(root());
    EXPECT_FALSE(home->touchHasBegan()) << "the cut-off press was cancelled";
    auto* area = dynamic_cast<Layer*>(node(tapArea(2)));
    EXPECT_EQ(area->getTouchPriority(), 120);
    EXPECT_EQ(area->getColor(), (engine::Color3{255, 255, 255})) << "released, not left dimmed";
    release(at2);  // the finger lifts while touch is off: nothing follows
    at(7.1);
    tapNode(tapArea(3));
    EXPECT_EQ(audioCalls(voice(3)), 1);
    // Window 3 opens about its corners, which shows that the held press had already opened window
    // 2 and snapped the others shut.
    at(7.65);
    expectOpen(3, true);
}

TEST_F(CharacterChoice, ASecondWindowTappedAtOnceSnapsTheFirstShutForGood) {
    enter();
    at(6.05);
    tapNode(tapArea(1));
    at(6.15);
    tapNode(tapArea(2));  // touch is still on for 0.2 s after the first tap
    at(6.75);
    // Window 1's swing, door z change and wobble start were still pending: none of
    // them may undo the snap.
    expectSnapped(1);
    // The plate's wobble would have started at 6.25 and reached -10 degrees at about 6.85, so
    // these samples would catch one that survived the snap.
    for (double t : {6.9, 7.05, 7.35}) {
        at(t);
        EXPECT_DOUBLE_EQ(node(plate(1))->getRotation(), 0) << t;
    }
    expectOpen(2, true);
}

TEST_F(CharacterChoice, ChoosingSetsTheGirlAndOpensTheMapFiveSecondsLater) {
    struct Case {
        int k;
        int openedBefore;  // another window opened first, so k opens about its corners
        int control;
    };
    const std::vector<Case> cases = {
        {1, 0, plate(1)}, {2, 0, tapArea(2)}, {3, 1, tapArea(3)}, {4, 2, plate(4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // Android is used because ads apply there, which gives the check for no ads its meaning.
        enter(kAndroid);
        const double t = openWindow(c.k, c.openedBefore);
        // Counted just before the choosing tap, since opening the window has already played its
        // voice.
        const int voices = audioCalls(voice(c.k));
        tapNode(c.control);
        EXPECT_EQ(G::characterId, c.k);
        EXPECT_EQ(audioCalls(voice(c.k)), voices + 2) << "once for the tap, once for the choice";
        // An opening would give touch back after 1.0 or 2.0 s. The samples just past those times
        // show that a choice does not.
        for (double later : {0.1, 1.05, 2.05, 4.9}) {
            at(t + later);
            EXPECT_FALSE(rootTakesTouches()) << later;
        }
        at(t + 5.0 - 0.05);
        EXPECT_EQ(sceneName(), "scene_characters14");
        at(t + 5.0 + 0.05);
        EXPECT_EQ(sceneName(), "scene_loading") << "replaced at once, without a cross-fade";
        EXPECT_TRUE(logged("****************__G__characterId***********=" + std::to_string(c.k)));
        // Long enough for an ad to be asked for: after Play the loading scene does so 1.5 s in.
        advanceBy(2.0);
        EXPECT_EQ(adCalls("showInterstitial") + adCalls("showInterstitialCrossPromote"), 0)
            << "no ad kind, even where ads apply";
        const auto& effects = engine::AudioEngine::instance().preloadedEffects();
        EXPECT_NE(std::find(effects.begin(), effects.end(), "sfx/map/spa.mp3"), effects.end())
            << "the map's list was preloaded";
    }
}

TEST_F(CharacterChoice, TheChosenWindowComesForwardWhileTheOthersFade) {
    struct Case {
        int k;
        int openedBefore;
    };
    // Window 1 is opened first and so closes from the centre pivot; window 4 follows window 3 and
    // closes from the corner.
    for (const Case& c : {Case{1, 0}, Case{4, 3}}) {
        SCOPED_TRACE(c.k);
        enter();
        const double t = openWindow(c.k, c.openedBefore);
        // Taken before the choosing tap, as the frame's later move is measured from here.
        const engine::Vec2 frameAt = node(frame(c.k))->getPosition();
        tapNode(tapArea(c.k));

        at(t + 0.55);  // the doors are shut again and the big portrait shows over them
        for (int tag : {rightDoor(c.k), leftDoor(c.k)}) {
            EXPECT_NEAR(node(tag)->getScaleX(), 1.0, kEps);
            EXPECT_EQ(node(tag)->getLocalZOrder(), 103);
        }
        engine::Node* portrait = node(big(c.k));
        EXPECT_TRUE(portrait->isVisible());
        EXPECT_DOUBLE_EQ(portrait->getScale(), 0.22);
        const characters::WindowOffsets& w = window(c.k);
        // On a choice the portrait leaves its waiting place and is put over the window, at 0.22 of
        // its size, based on the small picture's record.
        const engine::Vec2 overWindow = record("small", 1) + engine::Vec2(w.BX, of(w.BY, device_));
        EXPECT_EQ(portrait->getPosition(), overWindow);
        EXPECT_DOUBLE_EQ(node(girl(c.k))->getScale(), 0.7);

        at(t + 1.05);
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(node(girl(j))->isVisible(), j == c.k) << j;
        // The other windows fade through the opacity of their sprites, so the holders still count
        // as visible.
        at(t + 1.55);
        for (int j = 1; j <= 4; ++j) {
            if (j == c.k) continue;
            for (int tag : {back(j), frame(j), small(j), plate(j), rightDoor(j), leftDoor(j)}) {
                auto* holder = dynamic_cast<SpriteLayer*>(node(tag));
                EXPECT_EQ(holder->getSprite()->getOpacity(), 0) << tag;
                EXPECT_TRUE(holder->isVisible()) << "the nodes stay";
            }
        }
        at(t + 2.55);
        EXPECT_NEAR(node(frame(c.k))->getPositionX(), frameAt.x + w.groupMove.x, kEps);
        EXPECT_NEAR(node(frame(c.k))->getPositionY(), frameAt.y + w.groupMove.y, kEps);
        at(t + 4.05);
        // The portrait first travels with the window's group and then makes a move of its own,
        // growing from 0.22 to 0.7, so both moves add up in its final place.
        EXPECT_NEAR(portrait->getScale(), 0.7, kEps);
        EXPECT_NEAR(portrait->getPositionX(), overWindow.x + w.groupMove.x + w.finalMove.x, kEps);
        EXPECT_NEAR(portrait->getPositionY(), overWindow.y + w.groupMove.y + w.finalMove.y, kEps);
    }
}

TEST_F(CharacterChoice, AChoiceAtOnceAfterTheOpeningKeepsTouchOffForGood) {
    enter();
    at(6.05);
    tapNode(tapArea(2));
    at(6.15);
    // The window already counts as open 0.1 s after the first tap, so this tap chooses it.
    tapNode(plate(2));  // the other control of the same window, within 0.2 s
    EXPECT_EQ(G::characterId, 2);
    at(6.25);
    // Touch went off under the choosing press: it is ended all the same.
    EXPECT_FALSE(dynamic_cast<Layer*>(root())->touchHasBegan());
    EXPECT_EQ(node(plate(2))->getColor(), (engine::Color3{255, 255, 255})) << "not left dimmed";
    // The opening's own return of touch was due at 7.05, and the later samples make sure nothing
    // else turns it on before the scene changes at 11.15.
    for (double t : {7.05, 8.1, 10.0}) {
        at(t);
        EXPECT_FALSE(rootTakesTouches()) << t;
    }
    at(11.2);
    EXPECT_EQ(sceneName(), "scene_loading");
}

TEST_F(CharacterChoice, LeavingDropsTheCarriedMakeupLayerEveryTextureAndTheMusic) {
    for (bool carried : {false, true}) {
        SCOPED_TRACE(carried);
        enter();
        // Watches the layer without owning it, so the check at the end can tell whether leaving
        // released the last reference.
        engine::WeakRef<engine::Node> makeup;
        if (carried) {
            engine::Node* layer = engine::Node::create();
            G::MakeupLayer.carry(layer);  // as its giver hands it on
            makeup = layer;
        }
        at(6.05);
        tapNode(tapArea(2));
        at(7.15);
        // The second tap on the open window is the choice, so the change is due 5.0 s later, at
        // 12.15.
        tapNode(tapArea(2));
        at(7.15 + 5.05);
        ASSERT_EQ(sceneName(), "scene_loading");
        EXPECT_FALSE(G::MakeupLayer);
        // Says something only in the carried run; in the other one no layer was ever assigned.
        EXPECT_TRUE(makeup.expired());
        EXPECT_EQ(
            engine::TextureCache::instance().getTextureForKey("images/selection/window/1.png"),
            nullptr);
        EXPECT_GE(audioCalls("stopMusic release"), 2) << "on entering and on leaving";
        EXPECT_FALSE(engine::AudioEngine::instance().isMusicPlaying());
    }
}
