// A pick in the partner wardrobe: what happens at the tap and what half a second
// later, the layering and no-dress rules as a table of picks, the grey fade at two
// frame rates, the cheers over the run and the reset.

#include <algorithm>
#include <ostream>
#include <vector>

#include "WardrobeFixture.h"
#include "engine/Director.h"
#include "native/NativeHost.h"

namespace wardrobe_test {
namespace {

using woman::kAccessory;
using woman::kCape;
using woman::kHandItems;
using woman::kHeadwear;
using woman::kLongDress;
using woman::kShoes;
using woman::kShortDress;

// Counts exact matches of the whole path, so a sound from another folder with the same file name
// is not included.
int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// Follows one pick along its timeline: what must be true at the tap, just before 0.5 s, just after
// it, and past 2 s. The garment is swapped at the landing and not at the tap, so the checks on
// either side of it must not be merged.
TEST_F(WardrobeTest, APickLocksAndFliesAtTheTapAndLandsHalfASecondLater) {
    start();
    open(1);
    pastEntry();
    // Drops the sounds of opening and entry, so the counts of 1 below belong to this pick alone.
    engine::AudioEngine::instance().clearCalls();
    wardrobe()->itemPicked(kHeadwear, 3, 300, 500);
    // At the tap: the lock, the sound, the flying copy, the blink.
    EXPECT_TRUE(wardrobe()->sidebar()->isEat);
    EXPECT_EQ(count(effectsPlayed(), "sfx/common/right side icon click.mp3"), 1);
    engine::Node* copy = child(garment_effects::kFlyInTag);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLocalZOrder(), 9000);
    EXPECT_DOUBLE_EQ(copy->getScaleX(), 0.3);
    EXPECT_EQ(copy->getPosition(), engine::Vec2(300, 500)) << "the screen point, unconverted";
    EXPECT_TRUE(wardrobe()->blink()->isActive());
    EXPECT_EQ(wardrobe()->run().itemcount, 1);
    // Partner 1's default headwear is 10; the picked item 3 shows only after the landing.
    EXPECT_EQ(worn(kHeadTag), garment("headwear", 10)) << "nothing changes on her yet";
    EXPECT_TRUE(loggedContaining("enter.x is "));
    // The two advances bracket the landing: at 0.45 s the sidebar is still locked and the copy
    // still flying, at 0.55 s both are over.
    advance(0.45);
    EXPECT_TRUE(wardrobe()->sidebar()->isEat);
    EXPECT_NE(child(garment_effects::kFlyInTag), nullptr);
    advance(0.1);
    // At 0.5 s: unlocked, landed, swapped, grey, sparkling.
    EXPECT_FALSE(wardrobe()->sidebar()->isEat);
    EXPECT_EQ(child(garment_effects::kFlyInTag), nullptr);
    EXPECT_EQ(count(effectsPlayed(), "sfx/spa/p6_powder on face 3.mp3"), 1);
    EXPECT_EQ(worn(kHeadTag), garment("headwear", 3));
    EXPECT_TRUE(shown(kHeadTag));
    // The partner's fade has a slot of its own, apart from the one in garment_effects, so a fade
    // here does not take the other's place.
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), child(kHeadTag));
    EXPECT_EQ(garment_effects::fadingGarment(), nullptr) << "not the dressing station's slot";
    EXPECT_TRUE(wardrobe()->sparkle(888901)->isActive());
    // 0.45 + 0.1 + 1.6 = 2.15 s since the tap, past the blink's 2 s.
    advance(1.6);
    EXPECT_FALSE(wardrobe()->blink()->isActive()) << "the blink stops 2 s after the tap";
}

// Item 99 has no picture. The pick must still run to its landing, with the sparkle placed from the
// garment layer because no flying copy exists to lead it.
TEST_F(WardrobeTest, AnItemWithoutAPictureFliesNothingAndSparklesAtTheGarmentsMiddle) {
    start();
    open(1);
    pastEntry();
    clearLog();
    SpriteLayer* shoes = dynamic_cast<SpriteLayer*>(child(kShoesTag));
    // Read before the pick, so the expected point does not depend on what the swap does to the
    // layer.
    const engine::Vec2 middle = shoes->getPosition();
    wardrobe()->itemPicked(woman::kShoes, 99, 300, 500);
    EXPECT_EQ(child(garment_effects::kFlyInTag), nullptr);
    EXPECT_FALSE(loggedContaining("enter.x is "));
    advance(0.55);
    const engine::Vec2 offset = wardrobe()->look().category(woman::kShoes)->sparkleOffset;
    EXPECT_EQ(wardrobe()->sparkle(888901)->getPosition(), middle + offset);
    EXPECT_TRUE(shown(kShoesTag)) << "the layer stays, showing nothing";
}

// --- the layering and no-dress rules ----------------------------------------------------------

struct Step {
    // The category number, as passed to itemPicked and noDressPicked.
    int bench;
    int item;  // 0: the no-dress item
};

// One row of the rule table. The lists name only what the rule is about: an empty list or an unset
// accessoryZ means that nothing is checked there, not that nothing is expected.
struct RuleCase {
    const char* name;
    int partner;
    std::vector<Step> picks;
    std::vector<std::pair<int, bool>> shownAfter;  // tag, shown
    std::vector<std::pair<int, std::string>> wornAfter;
    std::optional<int> accessoryZ;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase; without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

// The partner in a row sets the starting state, so that the rule has something to change. Partner
// 1 starts in her long dress, so a short dress has to hide it; partner 2 starts in her short one,
// so the long-dress rows use her. For accessories, item 4 sets z 110 and item 6 sets z 106. In the
// row with three picks the accessory is already hidden when long dress 2 is picked, yet its z
// still has to be 110 afterwards.
const RuleCase kRules[] = {
    {"ShortDressHidesTheLong",
     1,
     {{kShortDress, 3}},
     {{kLongTag, false}, {kShortTag, true}},
     {},
     {}},
    {"LongDressHidesTheShort",
     2,
     {{kLongDress, 9}},
     {{kLongTag, true}, {kShortTag, false}},
     {},
     {}},
    {"NoLongDressShowsTheDefaultLong",
     2,
     {{kLongDress, 0}},
     {{kLongTag, true}, {kShortTag, false}},
     {{kLongTag, "long_dress/1.png"}},
     {}},
    {"NoShortDressAfterAPickShowsTheDefaultShort",
     1,
     {{kShortDress, 8}, {kShortDress, 0}},
     {{kShortTag, true}, {kLongTag, false}},
     {{kShortTag, "short_dress/1.png"}},
     {}},
    {"CapeTwoBringsItsUnderPiece",
     1,
     {{kCape, 2}},
     {{kCapeTag, true}, {woman::kTagCapeDown, true}},
     {{woman::kTagCapeDown, "capedown/2.png"}},
     {}},
    {"CapeOneHasNone",
     1,
     {{kCape, 2}, {kCape, 1}},
     {{kCapeTag, true}, {woman::kTagCapeDown, false}},
     {},
     {}},
    {"NoCapeHidesBoth",
     1,
     {{kCape, 5}, {kCape, 0}},
     {{kCapeTag, false}, {woman::kTagCapeDown, false}},
     {},
     {}},
    {"AccessoryFourLiesOverTheDresses", 1, {{kAccessory, 4}}, {{kAccessoryTag, true}}, {}, 110},
    {"AccessorySixLiesUnder", 1, {{kAccessory, 4}, {kAccessory, 6}}, {}, {}, 106},
    {"NoAccessoryHidesItAndKeepsItsZ",
     1,
     {{kAccessory, 4}, {kAccessory, 0}},
     {{kAccessoryTag, false}},
     {},
     110},
    {"ADressPickReappliesTheLastAccessorysZ",
     1,
     {{kAccessory, 4}, {kAccessory, 0}, {kLongDress, 2}},
     {{kAccessoryTag, false}},
     {},
     110},
    {"NoShoesHides", 3, {{kShoes, 0}}, {{kShoesTag, false}}, {}, {}},
};

class WardrobeRules : public WardrobeTest, public ::testing::WithParamInterface<RuleCase> {};

// Plays a row's picks in order on a freshly opened wardrobe, then checks only the end state. Order
// matters: cape 2 followed by cape 1 must end with the under-piece hidden again.
TEST_P(WardrobeRules, PicksFollowTheLayeringRules) {
    const RuleCase& c = GetParam();
    start();
    open(c.partner);
    pastEntry();
    for (const Step& s : c.picks) {
        // A no-dress tap works at once, so a short advance is enough, whereas a normal pick has to
        // be waited for until it lands.
        if (s.item == 0) {
            wardrobe()->noDressPicked(s.bench);
            advance(0.1);
        } else {
            pick(s.bench, s.item);
        }
    }
    for (const auto& [tag, on] : c.shownAfter) EXPECT_EQ(shown(tag), on) << "tag " << tag;
    for (const auto& [tag, picture] : c.wornAfter)
        EXPECT_EQ(worn(tag), "images/dresswoman/clothes_layer/" + picture) << "tag " << tag;
    // Compared only where the row sets a z; reading the empty optional would be undefined.
    if (c.accessoryZ) {
        EXPECT_EQ(zOf(kAccessoryTag), *c.accessoryZ);
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Picks, WardrobeRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// There is no advance between the tap and the checks: the headwear must be hidden within the call
// itself. The run's count stays at 0, so such taps cannot bring a cheer nearer.
TEST_F(WardrobeTest, TheNoDressItemActsAtOnceWithoutLockCountOrFlyIn) {
    start();
    open(1);
    pastEntry();
    wardrobe()->noDressPicked(kHeadwear);
    EXPECT_FALSE(shown(kHeadTag));
    EXPECT_FALSE(wardrobe()->sidebar()->isEat);
    EXPECT_EQ(child(garment_effects::kFlyInTag), nullptr);
    EXPECT_EQ(wardrobe()->run().itemcount, 0);
}

// --- cheers over the run ---------------------------------------------------------------------

TEST_F(WardrobeTest, EveryThirdPickOfTheRunCheersAcrossVisits) {
    start();
    open(1);
    pastEntry();
    auto cheers = [this] {
        // Adds up the played effects whose path is one of 1.mp3 to 10.mp3 in the common folder, so
        // the test need not know which cheer is chosen.
        int n = 0;
        for (const std::string& e : effectsPlayed())
            for (int i = 1; i <= 10; ++i)
                if (e == "sfx/common/" + std::to_string(i) + ".mp3") ++n;
        return n;
    };
    engine::AudioEngine::instance().clearCalls();
    pick(kShoes, 2);
    pick(kShoes, 3);
    // Stands between picks 2 and 3; if it counted, the cheer would come here and the next check
    // would fail.
    wardrobe()->noDressPicked(kShoes);
    EXPECT_EQ(cheers(), 0) << "no-dress taps do not count";
    pick(kShoes, 4);
    EXPECT_EQ(cheers(), 1) << "pick 3";
    // Pick 4, the last of the first visit. The count goes on in the second visit with 5 and 6, so
    // the cheer there comes on its second pick; a count restarted per visit would stay silent.
    pick(kShoes, 5);
    open(2);
    pastEntry();
    // Clears the cheer of pick 3, so the counts after it concern the second visit alone.
    engine::AudioEngine::instance().clearCalls();
    pick(kShoes, 6);
    EXPECT_EQ(cheers(), 0) << "pick 5";
    pick(kShoes, 7);
    EXPECT_EQ(cheers(), 1) << "pick 6, in a later visit";
    EXPECT_EQ(wardrobe()->run().itemcount, 6);
}

// --- the grey fade -----------------------------------------------------------------------------

class WardrobeFade : public WardrobeTest, public ::testing::WithParamInterface<int> {};

// The fade has to follow elapsed time and not the number of frames, so the same brightness limits
// hold at both rates.
TEST_P(WardrobeFade, TheNewGarmentBrightensFromGreyInAboutASecond) {
    start();
    engine::Director::instance().setAnimationInterval(1.0 / GetParam());
    open(1);
    pastEntry();
    pick(kLongDress, 4, false);
    // Half a frame past the landing: about 0.508 s at 60 frames a second and 0.517 s at 30. The
    // garment has been swapped in, but its fade has hardly begun.
    advance(0.5 + 0.5 / GetParam());
    auto* dress = dynamic_cast<SpriteLayer*>(child(kLongTag));
    ASSERT_EQ(partner_wardrobe::partnerFade().garment(), dress);
    const int grey = dress->getSprite()->getColor().r;
    EXPECT_LE(grey, 135);
    advance(0.5);
    const int half = dress->getSprite()->getColor().r;
    // An even climb from 135 to 255 stands at 195 halfway; the limits leave room for a darker
    // start and for the frame step.
    EXPECT_GT(half, 180);
    EXPECT_LT(half, 200);
    // Brings the fade to about 1.1 s, past its end, when the slot must be empty again.
    advance(0.6);
    EXPECT_EQ(dress->getSprite()->getColor().r, 255);
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr);
}

// The number is the frame rate handed to setAnimationInterval, and it also names the test.
INSTANTIATE_TEST_SUITE_P(FrameRates, WardrobeFade, ::testing::Values(60, 30),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

// One slot serves the fades of all garments. A garment that lands while another is fading ends
// that fade and is itself shown at full colour without one; the slot is then empty, so the third
// pick fades as usual.
TEST_F(WardrobeTest, QuickPicksFadeShowFullThenFadeAgain) {
    start();
    open(1);
    pastEntry();
    pick(kShoes, 2);
    pick(kHeadwear, 2);
    auto colour = [](int tag) {
        return dynamic_cast<SpriteLayer*>(child(tag))->getSprite()->getColor().r;
    };
    EXPECT_EQ(colour(kShoesTag), 255) << "the running fade is finished";
    EXPECT_EQ(colour(kHeadTag), 255) << "the second garment shows full at once";
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr);
    pick(woman::kNecklace, 2);
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), child(kNeckTag));
    // Longer than the fade of about a second, so the necklace must be back at full colour.
    advance(1.2);
    EXPECT_EQ(colour(kNeckTag), 255) << "no garment stays grey";
}

// --- the reset -----------------------------------------------------------------------------------

TEST_F(WardrobeTest, TheResetAsksAndOnlyYesPutsTheDefaultOutfitBack) {
    start();
    open(3);
    pastEntry();
    // Opens the cape items; from here until the reset the bench icons do not take touches, which
    // is checked on both sides of the answer.
    wardrobe()->categoryTapped(kCape);
    advance(0.5);
    pick(kCape, 5);
    pick(kLongDress, 7);
    pick(kAccessory, 4);
    // Set by hand, so the check that the reset clears it does not depend on what a headwear pick
    // would store.
    G::Head = 2;
    native::Alerts& alerts = native::Alerts::instance();

    wardrobe()->menu()->onReset(wardrobe()->menu());
    ASSERT_EQ(alerts.open().size(), 1u);
    EXPECT_EQ(alerts.open().back().title, "Reset");
    EXPECT_EQ(alerts.open().back().message, "Are you sure you want to reset and start over?");
    alerts.answer(native::AlertAnswer::Cancel);
    advance(0.3);
    EXPECT_EQ(worn(kLongTag), garment("long_dress", 7));
    EXPECT_EQ(G::Head, 2);
    EXPECT_FALSE(wardrobe()->benchIconCanTouch);

    wardrobe()->menu()->onReset(wardrobe()->menu());
    alerts.answer(native::AlertAnswer::Yes);
    // 0.15 s is still inside the 0.2 s delay; the next advance brings the total to 0.45 s, well
    // after it.
    advance(0.15);
    EXPECT_EQ(G::Head, 2) << "the answer acts 0.2 s later";
    advance(0.3);
    EXPECT_FALSE(G::Head);
    EXPECT_FALSE(G::Earring);
    EXPECT_TRUE(wardrobe()->benchIconCanTouch);
    EXPECT_TRUE(shown(kShortTag)) << "partner 3 wears her short dress";
    EXPECT_FALSE(shown(kLongTag));
    // The hidden long dress gets its default picture back too: 7 was picked, and 5 is partner 3's
    // default.
    EXPECT_EQ(worn(kLongTag), garment("long_dress", 5));
    EXPECT_EQ(worn(kCapeTag), garment("cape", 6));
    EXPECT_FALSE(shown(kCapeTag));
    EXPECT_FALSE(shown(woman::kTagCapeDown));
    // Accessory 4 raised the layer to 110, and the reset does not bring it back to the 106 that a
    // fresh model has.
    EXPECT_EQ(zOf(kAccessoryTag), 110) << "the reset leaves the accessory's z";
    EXPECT_EQ(wardrobe()->workingCategory, kCape) << "the sidebar keeps its items";
}

// The alert outlives the scene that asked. Its answer must find the wardrobe gone, both when it
// arrives and when the delayed reset would run.
TEST_F(WardrobeTest, AResetAnswerAfterTheWardrobeIsGoneDoesNothing) {
    start();
    open(1);
    wardrobe()->askReset();
    engine::Director::instance().replaceScene(engine::Scene::create());
    // Lets the scene change happen and the old wardrobe go before the question is answered.
    step(3);
    // True shows that a question was still open, so the answer really was delivered.
    EXPECT_TRUE(native::Alerts::instance().answer(native::AlertAnswer::Yes));
    // Well past the 0.2 s delay of the reset.
    advance(0.5);
    EXPECT_EQ(wardrobe(), nullptr);
}

}  // namespace
}  // namespace wardrobe_test
