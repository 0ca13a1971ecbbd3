// A pick over time: taps dropped while it settles, the fly-in, the swap at half a
// second, the grey fade, the sparkles and the cheer counted across visits.

#include <algorithm>

#include "DressFixture.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "kit/NumberedPath.h"

namespace dress_test {
namespace {

using scene_dress::kBracelet;
using scene_dress::kCape;
using scene_dress::kHeadwear;
using scene_dress::kLongDress;
using scene_dress::kShortDress;

// Plays picks against the clock and looks at the girl just before and just after each moment that
// matters. A pick sets its global and starts a flying copy at once; about half a second later the
// copy goes, the garment's picture changes, and the sound, fade and sparkles follow. Tests enter
// either through a sidebar item's touch calls, which can be dropped while a pick settles, or
// straight through the station's itemPicked. The tint helper reads only the red channel, and its
// tag must belong to a sprite layer.
int tintOf(int tag) {
    auto* layer = dynamic_cast<SpriteLayer*>(DressTest::station()->model()->getChildByTag(tag));
    return layer->getSprite()->getColor().r;
}

// Taps an item of the open sidebar as the scroll layer hands a tap to it.
void tapItem(Layer* item) {
    // Begin and end share one point, so the touch does not move in between.
    item->onTouchBegan(300, 500);
    item->onTouchEnded(300, 500);
}

TEST_F(DressTest, TapsWhileAPickSettlesAreDroppedAndOneAfterItIsAPick) {
    startStation();
    open(1);
    pastEntry();
    station()->categoryTapped(kShortDress);
    // Gives the sidebar half a second to open before its items are touched.
    advance(0.5);
    const int before = scene_dress::itemCount();
    tapItem(sidebarItem(3));
    advance(0.3);
    tapItem(sidebarItem(5));
    EXPECT_EQ(scene_dress::itemCount(), before + 1) << "the tap at 0.3 s is dropped";
    // Now 0.6 s after the first tap, past the swap: item 3 is worn, item 5 left no trace, and the
    // next tap is accepted.
    advance(0.3);
    EXPECT_EQ(worn(kShort), "images/dress/shortdress/3.png");
    tapItem(sidebarItem(6));
    EXPECT_EQ(scene_dress::itemCount(), before + 2) << "the tap at 0.6 s is a pick";
    advance(0.6);
    EXPECT_EQ(worn(kShort), "images/dress/shortdress/6.png");
}

TEST_F(DressTest, TheCopyFliesInAndTheGarmentSwapsAtHalfASecond) {
    startStation();
    open(1);
    pastEntry();
    // Calls the station directly, so the touch point is known exactly and can be compared with the
    // copy's start.
    station()->itemPicked(kHeadwear, 4, 300, 500);
    engine::Node* copy = child(garment_effects::kFlyInTag);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLocalZOrder(), 9000);
    EXPECT_DOUBLE_EQ(copy->getScale(), 0.3);
    EXPECT_EQ(copy->getPosition(), engine::Vec2(300, 500)) << "the touch point, as a model point";
    EXPECT_EQ(G::Head, 4) << "the pick global is set at once";
    // Half way through the flight. Growing evenly from 0.3 to 1.0 would give 0.65, and the window
    // of 0.5 to 0.8 leaves room around that.
    advance(0.25);
    EXPECT_GT(copy->getScale(), 0.5);
    EXPECT_LT(copy->getScale(), 0.8);
    EXPECT_EQ(worn(kHeadTag), "images/dress/headwear/15.png") << "not swapped yet";
    // At 0.45 s the swap is still ahead, so the copy is nearly full size and the sidebar still
    // holds taps.
    advance(0.2);
    EXPECT_NEAR(copy->getScale(), 1.0, 0.1);
    EXPECT_TRUE(station()->sidebar()->isEat);
    // Drops the sounds made at the pick itself, so the powder sound found below must come from the
    // swap.
    engine::AudioEngine::instance().clearCalls();
    advance(0.1);
    EXPECT_EQ(child(garment_effects::kFlyInTag), nullptr);
    EXPECT_EQ(worn(kHeadTag), "images/dress/headwear/4.png");
    EXPECT_FALSE(station()->sidebar()->isEat);
    const auto played = effectsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), "sfx/spa/p6_powder on face 3.mp3"),
              played.end());
}

TEST_F(DressTest, ADressTurnsGreyAndBrightensToFullColourInAboutASecond) {
    startStation();
    open(1);
    pastEntry();
    pick(kShortDress, 7, false);
    // Just past the swap, when the dress is on but its fade has hardly begun.
    advance(0.51);
    EXPECT_EQ(shown(kShort), true);
    EXPECT_EQ(shown(kLong), false);
    EXPECT_LE(tintOf(kShort), 140);
    EXPECT_EQ(garment_effects::fadingGarment(), child(kShort));
    // About half a second into the fade the tint must be between grey and full, which rules out a
    // jump from one to the other.
    advance(0.5);
    EXPECT_GT(tintOf(kShort), 170);
    EXPECT_LT(tintOf(kShort), 220);
    advance(0.55);
    EXPECT_EQ(tintOf(kShort), 255);
    EXPECT_EQ(garment_effects::fadingGarment(), nullptr);
}

TEST_F(DressTest, ASecondFadeRequestSetsBothGarmentsToFullColour) {
    startStation();
    open(1);
    pastEntry();
    pick(kLongDress, 7);  // its fade runs
    ASSERT_EQ(garment_effects::fadingGarment(), child(kLong));
    // The long dress is still fading when the cape asks for a fade. Neither continues: both go to
    // 255 and no fade is left, which is why the short dress below can start a new one.
    pick(kCape, 3);
    EXPECT_EQ(tintOf(kLong), 255);
    EXPECT_EQ(tintOf(kCapeTag), 255);
    EXPECT_EQ(garment_effects::fadingGarment(), nullptr);
    pick(kShortDress, 2, false);
    advance(0.51);
    EXPECT_EQ(garment_effects::fadingGarment(), child(kShort)) << "the next request fades again";
}

TEST_F(DressTest, NoFadeOutlivesItsGarment) {
    startStation();
    engine::RefPtr<SpriteLayer> garment(SpriteLayer::create("images/dress/capeon/1.png"));
    engine::Director::instance().getRunningScene()->addChild(garment.get());
    garment_effects::setGrayToCurrent(garment.get(), 1, 255);
    ASSERT_EQ(garment_effects::fadingGarment(), garment.get());
    // The garment loses its parent and then the test's own reference in the middle of its fade, so
    // nothing here keeps it alive.
    garment->removeFromParentAndCleanup(true);
    garment = nullptr;
    drain();
    EXPECT_EQ(garment_effects::fadingGarment(), nullptr);
    engine::RefPtr<SpriteLayer> next(SpriteLayer::create("images/dress/capeon/2.png"));
    engine::Director::instance().getRunningScene()->addChild(next.get());
    // If the freed garment still counted as fading, this would be a second request and would set
    // full colour instead of starting a fade.
    garment_effects::setGrayToCurrent(next.get(), 1, 255);
    EXPECT_EQ(garment_effects::fadingGarment(), next.get()) << "a freed garment is no fade";
    step(3);
    EXPECT_GT(garment_effects::fadeValue(), garment_effects::kGrey);
    next->removeFromParentAndCleanup(true);
}

TEST_F(DressTest, EveryThirdPickCheersCountedAcrossVisits) {
    startStation();
    engine::Random::instance().seed(7);
    const auto& cheers = wardrobe::girl().randsound;
    // Counts played effects that are in the cheer list. A played sound adds one even if the list
    // holds it twice.
    auto cheered = [&] {
        int count = 0;
        for (const std::string& played : effectsPlayed())
            count += std::count(cheers.begin(), cheers.end(), played) ? 1 : 0;
        return count;
    };
    // Holds the running pick number at each cheer. Two visits of four picks make picks 1 to 8, so
    // cheers fall on 3 and 6; a count restarted on each visit would cheer at the third pick of
    // both.
    std::vector<int> cheeredAt;
    for (int visit = 0; visit < 2; ++visit) {
        open(1);
        pastEntry();
        for (int n = 0; n < 4; ++n) {
            engine::AudioEngine::instance().clearCalls();
            station()->itemPicked(kBracelet, 2 + n, 300, 500);
            if (cheered()) cheeredAt.push_back(scene_dress::itemCount());
            // Called after each pick to show it is not counted: if it were, the running numbers
            // would rise by two per round.
            station()->noDressPicked(kBracelet);
            advance(0.6);
        }
    }
    EXPECT_EQ(cheeredAt, (std::vector<int>{3, 6})) << "no-dress picks do not count";
}

// The cheers drawn from a seeded random source are always the same, and a new game
// counts its picks from the start again.
TEST_F(DressTest, SeededCheersAreFixedAndANewGameCountsAfresh) {
    startStation();
    // A copy, since the station is started again below while the lambda still uses the list.
    const std::vector<std::string> cheers = wardrobe::girl().randsound;
    auto picksCheering = [&](int picks) {
        std::vector<std::string> heard;
        for (int n = 0; n < picks; ++n) {
            engine::AudioEngine::instance().clearCalls();
            // Ids run 2, 3, 4, 5 and start over, so neighbouring picks always differ.
            pick(kBracelet, 2 + n % 4);
            for (const std::string& played : effectsPlayed())
                if (std::count(cheers.begin(), cheers.end(), played)) heard.push_back(played);
        }
        return heard;
    };
    // Seeded before the visit opens, so every random draw from here on is repeatable, the three
    // cheers of the nine picks included.
    engine::Random::instance().seed(11);
    open(1);
    pastEntry();
    EXPECT_EQ(picksCheering(9), (std::vector<std::string>{"sfx/common/6.mp3", "sfx/common/9.mp3",
                                                          "sfx/common/3.mp3"}));
    // Leaves the old game two picks into its next group of three. If that count survived the
    // restart, the new game's first pick would cheer.
    picksCheering(2);
    startStation();
    open(1);
    pastEntry();
    EXPECT_TRUE(picksCheering(2).empty()) << "the last game's two picks are not counted";
    EXPECT_EQ(picksCheering(1).size(), 1u);
}

TEST_F(DressTest, SparklesLightWhereThePickLandsAndOnlyWhenIdle) {
    startStation();
    open(1);
    pastEntry();
    // Gives null for a tag that is missing or is no particle system, so the tags used below must
    // all exist in the background.
    auto system = [](int tag) {
        return dynamic_cast<engine::ParticleSystem*>(station()->background()->getChildByTag(tag));
    };
    for (int tag : {88890, 88891, 88893, 88894, 121213, 121314})
        EXPECT_FALSE(system(tag)->isActive()) << tag << " is made stopped";
    EXPECT_FALSE(station()->pickEmitter()->isActive());

    station()->itemPicked(kBracelet, 1, 300, 500);  // a wrist bracelet
    // The emitter at the pick starts at once, while the sparkles on the girl wait for the swap:
    // still off at 0.45 s, on at 0.55 s.
    EXPECT_TRUE(station()->pickEmitter()->isActive());
    advance(0.45);
    EXPECT_FALSE(system(121213)->isActive());
    advance(0.1);
    EXPECT_TRUE(system(121213)->isActive());
    EXPECT_TRUE(system(121314)->isActive());
    // A wrist bracelet lights the two wrist systems and leaves the item sparkle off; bracelet 2
    // below does light it.
    EXPECT_FALSE(system(88890)->isActive());

    station()->noDressPicked(kBracelet);
    station()->itemPicked(kBracelet, 2, 300, 500);
    advance(0.55);
    EXPECT_TRUE(system(88890)->isActive()) << "bracelet 2 lights the item sparkle";

    station()->itemPicked(kLongDress, 4, 300, 500);
    advance(0.55);
    EXPECT_TRUE(system(88891)->isActive());
    EXPECT_EQ(system(88891)->getPosition(), child(kLong)->getPosition() + engine::Vec2(-20, 120));
    // The sparkle starts at about 0.5 s and lasts 2 s, so it ends near 2.5 s; this check comes at
    // 2.55 s.
    advance(2.0);
    EXPECT_FALSE(system(88891)->isActive()) << "the cloth sparkle stops 2 s after it starts";
}

}  // namespace
}  // namespace dress_test
