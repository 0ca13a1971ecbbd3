// The partner wardrobe's ways out: the hand-over of the partner in G::AnotherModel
// before the show and the map, a hand-over within half a second of a pick or during its
// fade, the next button's one tap in two seconds, and a second visit.

#include "WardrobeFixture.h"

namespace wardrobe_test {
namespace {

using woman::kHeadwear;
using woman::kLongDress;
using woman::kShoes;

// Checks the hand-over from the button to the release: the partner leaves the scene,
// G::AnotherModel holds her while the loading scene is up, and once the slot is emptied she must
// be gone, which shows that no other owner was left.
TEST_F(WardrobeTest, TheNextButtonParksThePartnerAndGoesToTheShowWithAnAd) {
    start();
    open(2);
    // A weak reference, so the test itself does not keep her alive and the last check stays
    // meaningful.
    engine::WeakRef<SpriteLayer> partner(wardrobe()->model());
    pastEntry();
    DressBench* bench = wardrobe()->bench();
    auto* next = dynamic_cast<Layer*>(bench->container->getChildByTag(9));
    ASSERT_NE(next, nullptr);
    G::characterId = 2;
    // The handler is called twice without time passing in between; the second call falls within
    // the two seconds and must not start another scene change.
    next->touchHandlers().ended(next, 0, 0);
    next->touchHandlers().ended(next, 0, 0);
    step(2);
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u) << "one scene change";
    EXPECT_EQ(map_test::recorders().loadings[0].adType, "TP");
    ASSERT_TRUE(partner.get());
    EXPECT_EQ(G::AnotherModel.get(), partner.get());
    EXPECT_TRUE(G::AnotherModel.holdsCarry());
    EXPECT_EQ(partner->getParent(), nullptr);
    // She is parked without running actions, so nothing begun in the wardrobe goes on in the next
    // scene.
    EXPECT_EQ(partner->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(G::DressupMan);
    // The girl is read when the loading scene goes on.
    G::characterId = 3;
    // The character was 2 at the tap and is 3 now; the show receives 3 because the value is read
    // in this call and not stored at the tap.
    map_test::recorders().loadings[0].next();
    ASSERT_EQ(map_test::recorders().scenes.size(), 1u);
    EXPECT_EQ(map_test::recorders().scenes[0].module, "scene_show");
    EXPECT_EQ(map_test::recorders().scenes[0].args.characterId, 3);
    step(2);
    G::AnotherModel.letGo();
    step(2);
    EXPECT_FALSE(partner.get()) << "the slot alone kept her";
}

// The same parking as on the way to the show, but with an empty ad type.
TEST_F(WardrobeTest, TheMapButtonParksThePartnerAndGoesWithoutAnAd) {
    start();
    open(1);
    engine::WeakRef<SpriteLayer> partner(wardrobe()->model());
    pastEntry();
    wardrobe()->menu()->onMap(wardrobe()->menu());
    step(2);
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(map_test::recorders().loadings[0].adType, "");
    EXPECT_EQ(G::AnotherModel.get(), partner.get());
    map_test::recorders().loadings[0].next();
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getModuleName(), "recorded loading");
}

// Leaves with one garment fading and another in flight. Both must be completed inside the forward
// call, because once she is parked nothing would finish them: the checks therefore come before the
// next step.
TEST_F(WardrobeTest, AHandOverWithinHalfASecondOfAPickLandsItAtOnceAtFullColour) {
    start();
    open(1);
    engine::WeakRef<SpriteLayer> partner(wardrobe()->model());
    pastEntry();
    pick(kShoes, 3);  // fading now
    pick(kHeadwear, 6, false);
    // 0.2 s of the 0.5 s flight, so the headwear is neither landed nor swapped yet.
    advance(0.2);
    wardrobe()->menu()->onForward(wardrobe()->menu());
    ASSERT_TRUE(partner.get());
    EXPECT_EQ(partner->getChildByTag(garment_effects::kFlyInTag), nullptr);
    EXPECT_EQ(pictureOf(partner.get(), kHeadTag), garment("headwear", 6));
    for (int tag : {kShoesTag, kHeadTag})
        EXPECT_EQ(
            dynamic_cast<SpriteLayer*>(partner->getChildByTag(tag))->getSprite()->getColor().r, 255)
            << tag;
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr);
    step(3);
    // The slot is global; emptying it keeps this partner from living on into the next test.
    G::AnotherModel.letGo();
}

// Ends a fade by cleanup instead of letting it run out. The slot must not go on naming a garment
// whose action is gone, or the next visit would find it taken.
TEST_F(WardrobeTest, AFadeCutOffByCleanupLeavesTheSlotEmptyForTheNextVisit) {
    start();
    open(1);
    pastEntry();
    pick(kLongDress, 3, false);
    // Just past the landing at 0.5 s, so the fade is running.
    advance(0.55);
    SpriteLayer* dress = dynamic_cast<SpriteLayer*>(child(kLongTag));
    ASSERT_EQ(partner_wardrobe::partnerFade().garment(), dress);
    // Holds the model through its removal, so it is the cleanup that empties the slot and not her
    // destruction.
    engine::RefPtr<SpriteLayer> keep(wardrobe()->model());
    keep->removeFromParentAndCleanup(true);
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr);
}

// The first partner is parked in long dress 3, and the next visit must build a new one in the
// default dress 12 instead of taking her back. Parking the second one then drops the only
// reference to the first.
TEST_F(WardrobeTest, ASecondVisitStartsAfreshAndReplacesTheParkedPartner) {
    start();
    open(1);
    pastEntry();
    pick(kLongDress, 3);
    engine::WeakRef<SpriteLayer> first(wardrobe()->model());
    wardrobe()->whenCallScene();
    open(1);
    EXPECT_NE(wardrobe()->model(), first.get());
    EXPECT_EQ(worn(kLongTag), garment("long_dress", 12)) << "a fresh partner in her default";
    EXPECT_EQ(zOf(kAccessoryTag), 106);
    pastEntry();
    wardrobe()->whenCallScene();
    // Gives the replaced partner time to be released before the weak reference is read.
    step(3);
    EXPECT_FALSE(first.get()) << "the earlier partner is let go";
    G::AnotherModel.letGo();
}

}  // namespace
}  // namespace wardrobe_test
