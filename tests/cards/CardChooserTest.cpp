// The card chooser, variant "cards" of scene_selection: the card, home and more-games
// places by device class (Android as the iPhone 5), a choice 0.7 s after the press with
// the girl's voice and the root deaf from then on, card 1 then card 3 leading on with
// girl 1, the click intervals, the home question answered "Cancel", version 1 to the
// spa and 2 to the map with no ad, the greeting at 0.5 s, and the card table that
// replaces G::selection whole.

#include <algorithm>
#include <ostream>
#include <string>

#include "../common/SimulatedClock.h"
#include "CardsFixture.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "engine/Guard.h"
#include "layers/ButtonLayer.h"
#include "native/NativeHost.h"

using namespace cards_test;

namespace {

constexpr const char* kModule = module_names::kSceneSelection;
constexpr int kCardTag = 20;  // + the girl

class Cards : public CardsTest {
  protected:
    // The clock is read only after startChooser has run the scene, so enteredAt_ + t in a test
    // means t seconds after entry.
    void startCards(const Device& d = kIphone5) {
        startChooser(d, kModule, "cards");
        enteredAt_ = now();
    }
    // Null when the tag has no child or the child is no ButtonLayer, so a test asserts on it
    // before reading its fields.
    ButtonLayer* card(int n) const { return dynamic_cast<ButtonLayer*>(child(kCardTag + n)); }
    // Counts whole log entries equal to this girl's voice since the mark. For girl 3 that is
    // "playEffect sfx/home/c3.mp3", so other effects played meanwhile do not disturb the count.
    int voices(int girl, size_t mark) const {
        const std::vector<std::string> audio = audioSince(mark);
        return static_cast<int>(std::count(
            audio.begin(), audio.end(), "playEffect sfx/home/c" + std::to_string(girl) + ".mp3"));
    }
    double enteredAt_ = 0;
};

struct Places {
    Device device;
    double cardX[2], cardY[2];  // left and right column, upper and lower row
    double homeY;
};

// googletest finds this overload through the type's namespace and prints the device name for a
// failing parameter instead of the struct's raw bytes.
void PrintTo(const Places& p, std::ostream* out) {
    *out << p.device.name;
}

class CardsLayout : public Cards, public ::testing::WithParamInterface<Places> {};

TEST_P(CardsLayout, CardsHomeAndMoreGamesStandWhereTheDeviceClassPutsThem) {
    const Places& p = GetParam();
    startCards(p.device);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("card " + std::to_string(n));
        ButtonLayer* button = card(n);
        ASSERT_NE(button, nullptr);
        const engine::Vec2 corner = bottomLeftOf(button);
        // The remainder picks the column and the quotient the row. Card 3 gives (3 - 1) % 2 = 0
        // and (3 - 1) / 2 = 1, the left column of the lower row, which is 8, 133 on the iPhone 5.
        EXPECT_EQ(corner.x, p.cardX[(n - 1) % 2]);
        EXPECT_EQ(corner.y, p.cardY[(n - 1) / 2]);
        EXPECT_EQ(button->getContentSize(), engine::Size(295, 446));
        EXPECT_EQ(button->getLocalZOrder(), 10);
        EXPECT_EQ(button->getTouchPriority(), 5);
        EXPECT_EQ(button->minClickInterval, 2);
        EXPECT_EQ(button->defaultTouchSound.value_or(""), "sfx/common/menu-item-click.mp3");
    }
    auto* home = dynamic_cast<ButtonLayer*>(child(kHomeTag));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(bottomLeftOf(home), engine::Vec2(20, p.homeY));
    EXPECT_EQ(home->minClickInterval, 1);
    EXPECT_EQ(home->getTouchPriority(), 1);
    // A static_cast leaves null as null, so the assertion still catches a missing node.
    Layer* more = static_cast<Layer*>(child(kMoreTag));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->getPosition(), engine::Vec2(260, p.homeY));
    EXPECT_EQ(more->getTouchPriority(), 20);
    EXPECT_EQ(root()->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(root()->getPosition(), engine::Vec2(0, 0));
}

// The generator puts the device name into the test name, so names must be unique and hold only
// letters, digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Devices, CardsLayout,
                         ::testing::Values(Places{kIphone4, {8, 341}, {500, 23}, 850},
                                           Places{kIphone5, {8, 341}, {610, 133}, 1020},
                                           Places{kIpad, {72, 405}, {530, 53}, 910},
                                           Places{kAndroid, {8, 341}, {610, 133}, 1020}),
                         [](const auto& info) { return std::string(info.param.device.name); });

TEST_F(Cards, AChoiceLandsSevenTenthsAfterThePressAndTheRootGoesDeaf) {
    startCards();
    const size_t mark = audioMark();
    const double pressedAt = now();
    tapNode(kCardTag + 3);
    // The checks at 0.68 and 0.72 bracket the delay. Before it, nothing has changed yet and the
    // root still takes touches, which is what makes a second pending choice possible in the next
    // test.
    advanceTo(pressedAt + 0.68);
    EXPECT_EQ(G::characterId, 1);
    EXPECT_EQ(voices(3, mark), 0);
    EXPECT_TRUE(rootTakesTouches());
    advanceTo(pressedAt + 0.72);
    EXPECT_EQ(G::characterId, 3);
    EXPECT_EQ(voices(3, mark), 1);
    EXPECT_FALSE(rootTakesTouches());
    ASSERT_EQ(records().loadings.size(), 1u);
    EXPECT_EQ(records().loadings[0].adType, "");
    // The recorded loading scene does not go on by itself. Only goOn() calls its continuation, and
    // the map with its arguments is made there.
    const recording::MadeScene* made = goOn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->module, module_names::kSceneMap);
    EXPECT_EQ(made->args.characterId, 3);
}

TEST_F(Cards, OfTwoPendingChoicesTheFirstLeadsOn) {
    startCards();
    const size_t mark = audioMark();
    tapNode(kCardTag + 1);
    advanceBy(0.3);
    // Card 1 is due at 0.7 s and this press at 0.3 + 0.7 = 1.0 s. The wait ends at 2.3 s, past
    // both, so a second loading or girl 3's voice would have shown by then.
    tapNode(kCardTag + 3);
    advanceBy(2);
    EXPECT_EQ(G::characterId, 1);
    EXPECT_EQ(voices(3, mark), 0);
    ASSERT_EQ(records().loadings.size(), 1u);
    EXPECT_EQ(goOn()->args.characterId, 1);
}

TEST_F(Cards, TheGirlIsReadWhenTheLoadingSceneGoesOnAndTheVersionPicksTheWay) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        startCards();
        G::version = version;
        tapNode(kCardTag + 2);
        advanceBy(0.8);
        // Card 2 has already set the girl to 2. Changing her to 4 before goOn() proves that the
        // continuation reads G::characterId when it runs, since a value captured at the choice
        // would give 2.
        G::characterId = 4;
        const recording::MadeScene* made = goOn();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->module, version == 1 ? module_names::kSceneSpa : module_names::kSceneMap);
        EXPECT_EQ(made->args.characterId, 4);
        EXPECT_EQ(made->args.fromMap, false);
        EXPECT_EQ(made->args.fromHome, version == 2);
        EXPECT_EQ(records().loadings[0].adType, "");
        // Ends this round's game and clears the recorders, so the next version starts fresh.
        // googletest calls TearDown once more after the body, so it has to bear being run twice in
        // a row.
        TearDown();
    }
}

TEST_F(Cards, EnteringPlaysTheMusicThenTheGreetingAndHidesTheBanner) {
    startCards();
    const size_t entered = audioMark();
    advanceTo(enteredAt_ + 0.45);
    // Fetches the log anew at each call, so the same lambda counts 0 before the half second and 1
    // after it.
    auto greetings = [&] {
        const std::vector<std::string> audio = audioSince(entered);
        return std::count(audio.begin(), audio.end(), "playEffect sfx/homess/1.mp3");
    };
    EXPECT_EQ(greetings(), 0);
    advanceTo(enteredAt_ + 0.55);
    EXPECT_EQ(greetings(), 1);
    EXPECT_GE(adCalls("hideBannerAd"), 1);
    // The music is counted without the mark, because the mark is taken after entry and the music
    // may already be in the log by then.
    EXPECT_EQ(audioCalls("playMusic sfx/bgs/1.mp3 loop"), 1);
}

TEST_F(Cards, HomeAnsweredCancelLeavesTheChoiceOpenAndWaitsASecondBetweenQuestions) {
    startCards();
    tapNode(kHomeTag);
    advanceBy(0.3);
    ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
    EXPECT_EQ(native::Alerts::instance().open()[0].message,
              "Are you sure you want to return to the main menu? Your current progress will be "
              "lost.");
    native::Alerts::instance().answer(native::AlertAnswer::Cancel);
    // The second home press comes 0.3 + 0.5 = 0.8 s after the first, inside the button's interval
    // of 1 s even though the first question has been answered.
    advanceBy(0.5);
    // Still within the home button's second: no new question.
    tapNode(kHomeTag);
    advanceBy(0.1);
    EXPECT_TRUE(native::Alerts::instance().open().empty());
    // The card has its own click interval, so the ignored home press does not hold it back.
    tapNode(kCardTag + 4);
    advanceBy(0.8);
    EXPECT_EQ(G::characterId, 4);
    EXPECT_EQ(records().loadings.size(), 1u);
}

TEST_F(Cards, TheCardTableReplacesTheSelectionTableWhole) {
    startCards(kIpad);
    // Exactly four entries shows that the old table was replaced and not merged with the cards.
    EXPECT_EQ(G::selection.size(), 4u);
    for (const char* key : {"_1", "_2", "_3", "_4"}) EXPECT_TRUE(G::selection.has(key)) << key;
    const data::Table& first = G::selection["_1"];
    EXPECT_EQ(first.text("image"), "images/selection/1/1.png");
    EXPECT_EQ(first.text("format"), "images/selection/%d.png");
    EXPECT_EQ(first.text("path"), "__G__selection[1]");
    EXPECT_EQ(first.text("iconFormat"), "");
    EXPECT_EQ(G::selection["_4"].text("path"), "__G__selection._4");
    // The records are not uniform: "_1" has a format and "_2" has none, so code that walks the
    // cards cannot count on that key.
    EXPECT_FALSE(G::selection["_2"].has("format"));
    EXPECT_EQ(G::selection["_3"].number("width"), 295);
    EXPECT_EQ(G::selection["_3"].number("height"), 446);

    // A reader of the partner groups gets the missing key reported, and the game goes on.
    bool read = false;
    // The flag is set after the lookup, so its staying false shows that the missing key left the
    // block early. Reaching the checks below shows that guarded() contained it.
    engine::guarded([&] {
        G::selection["brand"];
        read = true;
    });
    EXPECT_FALSE(read);
    EXPECT_TRUE(logged("G::selection.brand"));
}

}  // namespace
