// Folding out and in: the eases, what can be touched before, during and after a fold,
// the click intervals and the block after every handled tap.

#include <algorithm>

#include "MenuFixture.h"

using engine::TouchPhase;
using engine::Vec2;
using M = MenuLayer;

namespace {

// Each test gets a fresh, folded makeup menu at priority 40 over a full-screen layer at priority
// 1. A tap the menu does not take lands on that layer, so tapsBelow tells a touch that fell
// through from one that was taken but ignored.
class MenuFold : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        root = runRoot();
        // What lies under the menu: the whole screen, at a lower priority.
        below = addResponder(root, engine::Rect(0, 0, 640, 1136), 1, "below");
        below->setTapHandler([this](Layer*) { ++tapsBelow; });
        menu = presetOn(root, presets().createMakeupMenu);
        // Set after the preset has built the menu, so it replaces the handler the preset gave and
        // a reset is only counted.
        menu->onReset = [this](MenuLayer*) { ++resets; };
        steps(1);  // the scene is running and takes touches
    }
    // The lowest the button comes while the clock runs on.
    double lowestOver(ButtonLayer* button, int frames) {
        // Higher than a button can be, so the first frame replaces it. Positions are read after
        // each step, so the place the button starts from is not counted.
        double lowest = 1e9;
        for (int i = 0; i < frames; ++i) {
            steps(1);
            lowest = std::min(lowest, button->getPositionY());
        }
        return lowest;
    }
    // A tap at a button's place folded out, wherever the button is now.
    void tapExpandedPlace(int type) {
        // The stored place is known even while the button is folded away. It goes to tap without
        // the world conversion tapButton makes, so the menu has to sit unscaled at the origin of
        // the screen.
        const Vec2 at = MenuLayer::fieldsOf(menu->getButton(type))->expandPosition;
        tap(at.x, at.y);
    }

    Layer* root = nullptr;
    Layer* below = nullptr;
    MenuLayer* menu = nullptr;
    int tapsBelow = 0;
    int resets = 0;
};

}  // namespace

// The sound button travels 120 down, from 976 to 856, and back. Both directions must dip below
// 851: folding out because the ease runs past the target, folding in because it starts by moving
// the wrong way.
TEST_F(MenuFold, TheFoldOutOvershootsAndSettlesTheFoldInPullsBackFirst) {
    ButtonLayer* sound = menu->getButton(M::typeSound);
    menu->expandMenu(true);
    EXPECT_LT(lowestOver(sound, 30), 856 - 5) << "back-out passes its place going down";
    EXPECT_NEAR(sound->getPositionY(), 856, 1e-9);
    // A few more frames show that the button rests there and the ease leaves no movement behind.
    steps(5);
    EXPECT_NEAR(sound->getPositionY(), 856, 1e-9);

    menu->closeMenu(true);
    EXPECT_LT(lowestOver(sound, 30), 856 - 5) << "back-in first moves away from the toggle";
    EXPECT_NEAR(sound->getPositionY(), 976, 1e-9);
}

TEST_F(MenuFold, ButtonsBecomeTouchableWhenTheyArriveAndUntouchableAsTheFoldInStarts) {
    ButtonLayer* sound = menu->getButton(M::typeSound);
    ButtonLayer* more = menu->getButton(M::typeMorePage);
    EXPECT_FALSE(sound->isTouchEnabled());
    EXPECT_TRUE(more->isTouchEnabled()) << "fixed";
    EXPECT_TRUE(menu->getButton(M::typeMap)->isTouchEnabled());

    menu->expandMenu(true);
    EXPECT_TRUE(menu->isExpanded) << "at once";
    // The two waits add up to 0.55 s, one reading in the middle of the half-second move and one
    // just after it.
    wait(0.3);
    EXPECT_FALSE(sound->isTouchEnabled()) << "on its way";
    wait(0.25);
    EXPECT_TRUE(sound->isTouchEnabled());
    EXPECT_TRUE(menu->getButton(M::typeHome)->isTouchEnabled());

    menu->closeMenu(true);
    // Read without a step in between: touch goes off with the call itself, while folding out turns
    // it on only at arrival. A button moving in either direction therefore takes no tap.
    EXPECT_FALSE(sound->isTouchEnabled());
    EXPECT_TRUE(more->isTouchEnabled());
    EXPECT_FALSE(menu->isExpanded);
}

TEST_F(MenuFold, TheToggleShowsItsClosePictureWhileFoldedOut) {
    ButtonLayer* toggle = menu->getButton(M::typeMenu);
    tapButton(menu, M::typeMenu);
    EXPECT_EQ(toggle->getState(), "selected");
    // Longer than the toggle's 0.6 s click interval and the menu's half-second block, so the
    // second tap counts and folds the menu in.
    wait(0.7);
    tapButton(menu, M::typeMenu);
    wait(0.4);
    EXPECT_EQ(toggle->getState(), "selected") << "until the fold-in has run";
    wait(0.15);
    EXPECT_EQ(toggle->getState(), "normal");
}

TEST_F(MenuFold, FoldedTheOpenPlacesAreEmptyAndAFoldingButtonFoldsTheMenu) {
    const int before = tapsBelow;
    tapExpandedPlace(M::typeReset);
    tapExpandedPlace(M::typeCamera);
    tapExpandedPlace(M::typeHome);
    EXPECT_EQ(tapsBelow, before + 3) << "folded: the touches fall through";
    // Where the sound button goes, the more-games button waits while folded.
    tapExpandedPlace(M::typeSound);
    EXPECT_EQ(moreGamesClicks, 1);
    // A tap on the more-games button does not mark the menu as touched, so the toggle can be
    // tapped right after it.
    EXPECT_FALSE(menu->isHasBeenTouched);

    tapButton(menu, M::typeMenu);  // fold out
    wait(0.6);                     // the menu's block and the move are over
    tapExpandedPlace(M::typeReset);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(menu->isExpanded) << "reset folds the menu";
    wait(0.6);
    tapExpandedPlace(M::typeReset);
    EXPECT_EQ(resets, 1) << "folded again: untouchable";
    // The fourth fall-through is the last reset tap. The toggle, the more-games button and the
    // open reset button kept theirs from the layer below.
    EXPECT_EQ(tapsBelow, before + 4);
}

TEST_F(MenuFold, DuringTheFoldOutTheButtonsOnTheirWayTakeNoTouch) {
    tapButton(menu, M::typeMenu);
    wait(0.55);  // past the menu's block, the buttons have just arrived
    const Vec2 resetPlace = MenuLayer::fieldsOf(menu->getButton(M::typeReset))->expandPosition;
    tapButton(menu, M::typeMenu);  // too early for the toggle: it rests 0.6 s
    EXPECT_TRUE(menu->isExpanded);
    // 0.55 + 0.1 = 0.65 s after the first toggle tap, just past its 0.6 s. The refused tap in
    // between did not start the interval again.
    wait(0.1);
    tapButton(menu, M::typeMenu);  // fold in
    EXPECT_FALSE(menu->isExpanded);
    wait(0.6);
    tapButton(menu, M::typeMenu);  // fold out again
    // 0.2 s into a half-second move: the reset button is still travelling, so a tap at its final
    // place must reach the layer below.
    wait(0.2);
    const int before = tapsBelow;
    tap(resetPlace.x, resetPlace.y);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(tapsBelow, before + 1);
}

TEST_F(MenuFold, ClickIntervalsOfThePresetButtons) {
    struct IntervalCase {
        int type;
        double seconds;
    };
    const IntervalCase kIntervals[] = {
        {M::typeMenu, 0.6}, {M::typeMap, 2},    {M::typeSound, 0.5}, {M::typeMorePage, 1},
        {M::typeReset, 0},  {M::typeCamera, 0}, {M::typeRateUs, 0},  {M::typeHome, 0},
    };
    for (const IntervalCase& c : kIntervals)
        EXPECT_DOUBLE_EQ(menu->getButton(c.type)->minClickInterval, c.seconds) << c.type;

    // Set before the second menu is built, because the preset makes its buttons while building.
    // That menu joins no scene; the intervals can be read straight away.
    G::version = 1;
    MenuLayer* arrows = presets().createMakeupMenu({});
    EXPECT_DOUBLE_EQ(arrows->getButton(M::typeForward)->minClickInterval, 3);
    EXPECT_DOUBLE_EQ(arrows->getButton(M::typeBackward)->minClickInterval, 3);
}

TEST_F(MenuFold, TheMapButtonTakesOneTapInTwoSeconds) {
    int maps = 0;
    menu->onMap = [&maps](MenuLayer*) { ++maps; };
    tapButton(menu, M::typeMap);
    wait(1.0);
    tapButton(menu, M::typeMap);
    EXPECT_EQ(maps, 1);
    // 2.05 s after the first tap but only 1.05 s after the refused one, so this passes only if a
    // refused tap does not restart the two seconds.
    wait(1.05);
    tapButton(menu, M::typeMap);
    EXPECT_EQ(maps, 2);
}

TEST_F(MenuFold, AfterAHandledTapTheWholeMenuIsBlockedForHalfASecond) {
    int sounds = 0;
    menu->onSound = [&sounds](MenuLayer*) { ++sounds; };
    int maps = 0;
    menu->onMap = [&maps](MenuLayer*) { ++maps; };
    tapButton(menu, M::typeMenu);
    wait(0.6);
    tapExpandedPlace(M::typeSound);
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(menu->isExpanded) << "sound does not fold the menu";
    EXPECT_FALSE(menu->isTouchEnabled());

    wait(0.3);
    const int before = tapsBelow;
    tapButton(menu, M::typeMap);
    EXPECT_EQ(maps, 0) << "blocked";
    EXPECT_EQ(tapsBelow, before + 1) << "the touch falls through";
    ButtonLayer* map = menu->getButton(M::typeMap);
    // Calling the handler directly skips the hit test, so the handler has to check the block
    // itself and not rely on the menu being untouchable.
    map->touchHandlers().tap(map);  // a tap that reaches the button all the same
    EXPECT_EQ(maps, 0) << "still blocked";

    // 0.3 + 0.25 = 0.55 s after the sound tap the block is over. The refused map taps have not
    // used up the map button's two seconds, or the next tap would fail.
    wait(0.25);
    EXPECT_TRUE(menu->isTouchEnabled());
    tapButton(menu, M::typeMap);
    EXPECT_EQ(maps, 1);
}

TEST_F(MenuFold, TheMoreGamesButtonSitsBelowTheToggleAndNeitherFoldsNorBlocksTheMenu) {
    tapButton(menu, M::typeMorePage);
    EXPECT_EQ(moreGamesClicks, 1);
    EXPECT_FALSE(menu->isHasBeenTouched);
    tapButton(menu, M::typeMenu);
    wait(0.6);
    const std::vector<int> column = {M::typeSound, M::typeReset, M::typeCamera, M::typeRateUs,
                                     M::typeMorePage};
    EXPECT_EQ(menu->vButtonTags, column) << "last of the column";
    EXPECT_LT(centreOf(menu, M::typeMorePage).y, centreOf(menu, M::typeRateUs).y);
    // With the 0.6 s before it this makes 1.1 s since the first more-games tap, past that button's
    // own interval of 1 s.
    wait(0.5);
    tapButton(menu, M::typeMorePage);
    EXPECT_EQ(moreGamesClicks, 2);
    EXPECT_TRUE(menu->isExpanded);
}

TEST_F(MenuFold, AHiddenButtonStaysWhereItIs) {
    ButtonLayer* camera = menu->getButton(M::typeCamera);
    camera->setVisible(false);
    menu->expandMenu(false);
    // The camera keeps the folded place it shares with the toggle. Rate-us still goes to 976 - 4 *
    // 120 = 496, the fourth place of the column, so hiding a button leaves a gap and does not move
    // the ones after it.
    EXPECT_EQ(camera->getPosition(), Vec2(64, 976));
    EXPECT_EQ(centreOf(menu, M::typeRateUs), Vec2(64, 496));
}
