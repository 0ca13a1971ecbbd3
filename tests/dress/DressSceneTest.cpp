// The dressing station's scene: its pieces per device class, the opening timeline, the
// category taps, the reset's question and the two ways out with the girl and her face.

#include "DressFixture.h"
#include "engine/Armature.h"
#include "engine/ScrollView.h"
#include "native/NativeHost.h"

namespace dress_test {
namespace {

using scene_dress::kCape;
using scene_dress::kHeadwear;
using scene_dress::kLongDress;
using scene_dress::kShortDress;

// Adds the device as a parameter to the station's fixture. Tests that do not depend on the layout
// use DressTest directly.
class DressDeviceTest : public DressTest, public ::testing::WithParamInterface<Device> {};

// Positions and scale are compared with the look's own values, so this test checks that the
// station applies the look and not what numbers it contains. Tags and drawing orders are fixed for
// all devices and are written out.
TEST_P(DressDeviceTest, TheGirlAndTheCarriageStandWhereTheLookSays) {
    startStation(GetParam());
    open(2);
    // The look is asked for without naming a device, so it must be read after startStation() has
    // set one.
    const scene_dress::DressLook look = scene_dress::dressLook();
    SpriteLayer* girl = station()->model();
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->getParent(), station()->background());
    EXPECT_EQ(girl->getTag(), 777);
    EXPECT_EQ(girl->getLocalZOrder(), 1000);
    EXPECT_DOUBLE_EQ(girl->getScaleX(), look.modelScale);
    EXPECT_DOUBLE_EQ(girl->getScaleY(), look.modelScale);
    // The girl is placed from the middle of the canvas, shifted by the look's offset. The canvas
    // origin is added because the canvas need not begin at 0, 0.
    EXPECT_EQ(girl->getPosition(),
              G::canvasOrigin + engine::Vec2(G::canvasSize.width / 2, G::canvasSize.height / 2) +
                  look.modelOffset);
    // The carriage's parts are children of the strip's container, not of the strip, so they move
    // along when the strip scrolls.
    engine::Node* container = station()->strip()->container.get();
    engine::Node* horse = container->getChildByTag(11111);
    // The cast gives null both when the child is missing and when it is something other than an
    // armature. The test must stop here, as the next lines use the horse.
    ASSERT_NE(dynamic_cast<engine::Armature*>(horse), nullptr);
    EXPECT_EQ(horse->getLocalZOrder(), 1004);
    EXPECT_EQ(horse->getPosition(), look.horseAt);
    EXPECT_EQ(container->getChildByTag(121314), station()->wheels());
    EXPECT_EQ(station()->wheels()->getLocalZOrder(), 1004);
    // The wheels have a child with tag 11 that must start out hidden.
    EXPECT_FALSE(station()->wheels()->getChildByTag(11)->isVisible());
    EXPECT_TRUE(G::DressupGirl);
    EXPECT_TRUE(station()->background()->getChildByTag(52005201)) << "the stars run";
}

// Runs the test once for each device in the shared list, with the device's name as the suffix of
// the test name.
INSTANTIATE_TEST_SUITE_P(Devices, DressDeviceTest, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks the opening in steps and looks on both sides of each moment. The times add up to about
// 0.25 s, 0.95 s, 1.55 s, 2.05 s and 4.05 s after the station opens.
TEST_F(DressTest, TheOpeningDropsTouchesAndDrivesTheCarriageIn) {
    startStation();
    open(1);
    DressBench* strip = station()->strip();
    const double start = strip->scanStartOffsetX();
    EXPECT_DOUBLE_EQ(strip->contentOffset().x, start);
    EXPECT_TRUE(station()->touchesBlocked());
    // Taken before any time is advanced, so that the single carriage sound counted next is known
    // to come from the timeline and not from building the station.
    const auto atOpening = effectsPlayed();
    EXPECT_EQ(std::count(atOpening.begin(), atOpening.end(), "sfx/dress/carriage.mp3"), 0);
    advance(0.25);
    const auto played = effectsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfx/dress/carriage.mp3"), 1);
    advance(0.7);
    EXPECT_DOUBLE_EQ(strip->contentOffset().x, start) << "the drive-in starts at 1 s";
    // Brings the time to about 1.55 s, after the drive-in has begun at 1 s but before touches
    // return at 1.7 s. The strip must therefore be somewhere between its start and 0.
    advance(0.6);
    EXPECT_LT(strip->contentOffset().x, start) << "it glides in from the right";
    EXPECT_GT(strip->contentOffset().x, 0);
    EXPECT_TRUE(station()->touchesBlocked()) << "no touch before 1.7 s";
    // A real tap on a category while touches are blocked. It must be dropped and not kept for
    // later, so no category is being worked on.
    tap(centreOf(strip->container->getChildByTag(1)));
    EXPECT_EQ(station()->workingCategory, 0);
    EXPECT_FALSE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
    // At about 2.05 s the block has ended and the banner has come up, though the test does not
    // wait for the carriage to stand still.
    advance(0.5);
    EXPECT_FALSE(station()->touchesBlocked());
    EXPECT_TRUE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
    // Leaves ample time for the glide to finish. The offset must then be exactly 0, with no
    // remainder from the last step.
    advance(2.0);
    EXPECT_DOUBLE_EQ(strip->contentOffset().x, 0);
}

// A category tap brings in a column and locks the other categories, and showBench() unlocks them.
// The half seconds between the calls let the slides end, so this test deals with the lock alone.
TEST_F(DressTest, ACategoryTapLowersTheCarriageAndOnlyTheShowBenchButtonLetsAnotherIn) {
    startStation();
    open(1);
    pastEntry();
    station()->categoryTapped(kLongDress);
    EXPECT_EQ(station()->workingCategory, kLongDress);
    // The long dress column from the top: no-dress, 1, 2, ... 35.
    ASSERT_EQ(station()->sidebar()->container->getChildrenCount(), 36u);
    // The no-dress item shares tag 7 with dress 7, and the flag picks the one added last. Without
    // it the comparison would use the seventh dress, which lies below the first.
    const double noDressY = sidebarItem(7, true)->getPositionY();
    EXPECT_GT(noDressY, sidebarItem(1)->getPositionY());
    EXPECT_GT(sidebarItem(1)->getPositionY(), sidebarItem(2)->getPositionY());
    EXPECT_GT(sidebarItem(34)->getPositionY(), sidebarItem(35)->getPositionY());
    advance(0.5);
    station()->categoryTapped(kCape);
    EXPECT_EQ(station()->workingCategory, kLongDress) << "forbidden until the show-bench button";
    station()->showBench();
    advance(0.5);
    // The item is remembered so that its identity can be compared. A column built again would have
    // a new object under tag 1, even though it looked the same.
    Layer* first = sidebarItem(1);
    station()->categoryTapped(kLongDress);
    EXPECT_EQ(sidebarItem(1), first) << "the loaded category is not loaded again";
    station()->showBench();
    advance(0.5);
    station()->categoryTapped(kShortDress);
    // The new column replaces the old one. Had the 36 items of the long dresses stayed, there
    // would be 62 children here.
    EXPECT_EQ(station()->sidebar()->container->getChildrenCount(), 26u);
}

// First measures where the sidebar and the carriage rest in both states, then interrupts slides
// half way and expects the same resting places. A slide left running from the earlier call would
// pull one of them elsewhere.
TEST_F(DressTest, ACategoryTappedWhileTheCarriageComesBackStillBringsItsColumnIn) {
    startStation();
    open(1);
    pastEntry();
    station()->categoryTapped(kLongDress);
    advance(0.5);
    const double sidebarIn = station()->sidebar()->getPositionX();
    const double carriageDown = station()->strip()->getPositionY();
    station()->showBench();
    advance(0.5);
    const double sidebarOut = station()->sidebar()->getPositionX();
    const double carriageUp = station()->strip()->getPositionY();
    // Makes sure the two states differ. If they did not, the later comparisons would pass without
    // any movement.
    ASSERT_GT(sidebarOut, sidebarIn);
    ASSERT_GT(carriageUp, carriageDown);

    // Within the 0.2 s of the show-bench button's slides.
    station()->showBench();
    // Half of the 0.2 s slide, so the category tap arrives while the show-bench movement is still
    // running.
    advance(0.1);
    station()->categoryTapped(kCape);
    EXPECT_EQ(station()->workingCategory, kCape);
    advance(0.5);
    // Exact equality shows that the column's slide ends at its fixed place and is not offset by
    // the point at which the other was cut short.
    EXPECT_DOUBLE_EQ(station()->sidebar()->getPositionX(), sidebarIn);
    EXPECT_DOUBLE_EQ(station()->strip()->getPositionY(), carriageDown);
    // And the wardrobe goes on answering.
    station()->showBench();
    // Now showBench() interrupts its own slide. The carriage must still end up at its upper place,
    // and a category tap afterwards must work as usual.
    advance(0.1);
    station()->showBench();
    advance(0.5);
    EXPECT_DOUBLE_EQ(station()->strip()->getPositionY(), carriageUp);
    station()->categoryTapped(kShortDress);
    advance(0.5);
    EXPECT_EQ(station()->workingCategory, kShortDress);
    EXPECT_DOUBLE_EQ(station()->sidebar()->getPositionX(), sidebarIn);
    EXPECT_DOUBLE_EQ(station()->strip()->getPositionY(), carriageDown);
}

// The picks are set after the game has started and before the station is opened, because the
// station dresses the girl while it is being built. No time is advanced for a fade: she appears
// already dressed.
TEST_F(DressTest, CarriedPicksAreWornOnEntry) {
    startStation();
    G::Hair = 14;
    G::Head = 3;
    G::Earring = 9;
    open(1);
    EXPECT_EQ(worn(kHairTag), "images/dress/hair/14.png");
    EXPECT_EQ(zOf(kHairTag), 80);
    EXPECT_EQ(worn(kHeadTag), "images/dress/headwear/3.png");
    EXPECT_EQ(worn(kEarTag), "images/dress/earring/9.png");
}

// Changes three categories first, so that a reset has something to undo, then answers the question
// both ways. The girl is number 3, whose default outfit shows the short dress.
TEST_F(DressTest, TheResetAsksAndOnlyYesPutsTheDefaultOutfitBack) {
    startStation();
    open(3);
    pastEntry();
    pick(kLongDress, 7);
    pick(kHeadwear, 2);
    pick(kCape, 5);
    native::Alerts& alerts = native::Alerts::instance();

    station()->askReset();
    ASSERT_EQ(alerts.open().size(), 1u);
    EXPECT_EQ(alerts.open().back().title, "Reset");
    EXPECT_EQ(alerts.open().back().message, "Are you sure you want to reset and start over?");
    alerts.answer(native::AlertAnswer::Cancel);
    // Longer than the 0.2 s after which an answer acts, so a Cancel wrongly taken as a reset would
    // have shown by now.
    advance(0.3);
    EXPECT_EQ(worn(kLong), "images/dress/longdress/7.png");
    EXPECT_EQ(G::Head, 2);

    station()->askReset();
    alerts.answer(native::AlertAnswer::Yes);
    // At 0.15 s the picks must be untouched, and the further 0.1 s brings the time to 0.25 s, past
    // the delay.
    advance(0.15);
    EXPECT_EQ(G::Head, 2) << "the answer acts 0.2 s later";
    advance(0.1);
    EXPECT_FALSE(G::Head);
    EXPECT_FALSE(G::Earring);
    EXPECT_TRUE(shown(kShort)) << "girl 3 wears her short dress";
    EXPECT_FALSE(shown(kLong));
    // The hidden long dress also gets its default picture back, so showing it later does not bring
    // up number 7 again.
    EXPECT_EQ(worn(kLong), "images/dress/longdress/23.png");
    // The girl wears headwear 5 although G::Head is unset: the default outfit is dressed on her
    // without being recorded as a pick.
    EXPECT_EQ(worn(kHeadTag), "images/dress/headwear/5.png");
    EXPECT_FALSE(shown(kCapeTag));
    EXPECT_FALSE(shown(kBackPiece));
    // The categories can be tapped again at once, although the last pick was made without calling
    // showBench().
    EXPECT_TRUE(station()->benchIconCanTouch);
}

// The question outlives the station that asked it. The alert is still open and accepts the answer,
// but what the answer sets off must not reach the destroyed layer.
TEST_F(DressTest, AnAnswerAfterTheStationIsGoneDoesNothing) {
    startStation();
    open(1);
    station()->askReset();
    engine::Director::instance().replaceScene(engine::Scene::create());
    // Lets the director carry out the scene change, so that the station is really gone before the
    // answer is given.
    step(3);
    EXPECT_TRUE(native::Alerts::instance().answer(native::AlertAnswer::Yes));
    // Runs past the 0.2 s delay of the reset, so that a late action would have happened within the
    // test.
    advance(0.5);
    EXPECT_EQ(station(), nullptr);
}

// --- the ways out -------------------------------------------------------------------------

TEST_F(DressTest, TheShowTakesTheGirlWearingHerFace) {
    startStation();
    // Weak references, so the test can watch the girl and her face without keeping them alive.
    engine::WeakRef<engine::Node> face;
    engine::WeakRef<engine::Node> girl;
    {
        // The strong reference ends with this block. From then on G::MakeupLayer holds the face,
        // which is what the final release checks depend on.
        engine::RefPtr<SpriteLayer> makeup(SpriteLayer::create());
        G::MakeupLayer.carry(makeup.get());
        face = makeup.get();
    }
    open(1, face.get());
    girl = station()->model();
    // On entry the station hangs the face it was given on the girl, under the makeup tag.
    EXPECT_EQ(girl->getChildByTag(G::tagLayerMakeup), face.get());
    pastEntry();
    station()->menu()->onForward(station()->menu());
    step(3);
    // Must hold before the recorded loading is used by index, here and further down.
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(map_test::recorders().loadings[0].adType, "TP");
    // The girl is handed over through G::Model with the face still on her, and the face is held by
    // its own carrier as well.
    EXPECT_TRUE(G::Model.holdsCarry());
    EXPECT_EQ(G::Model.get(), girl.get());
    EXPECT_EQ(G::MakeupLayer.get(), face.get());
    // The station is discarded before the loading scene makes the show.
    map_test::recorders().loadings[0].next();
    // Calling next() stands for the loading scene finishing. It creates the show's scene, which
    // receives the character's number in its arguments.
    ASSERT_EQ(map_test::recorders().scenes.size(), 1u);
    EXPECT_EQ(map_test::recorders().scenes[0].module, "scene_show");
    EXPECT_EQ(map_test::recorders().scenes[0].args.characterId, 1);
    step(2);
    // With the station discarded, the carrier is what keeps the girl alive, and her face is still
    // attached.
    ASSERT_TRUE(girl.get());
    EXPECT_EQ(girl->getChildByTag(G::tagLayerMakeup), face.get());
    // Both carriers have to let go. After a few steps the weak references must be empty, which
    // shows that the station left no reference behind.
    G::Model.letGo();
    G::MakeupLayer.letGo();
    step(2);
    EXPECT_FALSE(girl.get()) << "nothing else holds the girl";
    EXPECT_FALSE(face.get());
}

// Unlike on the way to the show, the face is taken off the girl here, so the two can be handed on
// separately. The second half passes both back in and expects the same objects, not copies.
TEST_F(DressTest, TheMapTakesTheGirlAndHerFaceApart) {
    startStation();
    engine::WeakRef<engine::Node> face;
    {
        engine::RefPtr<SpriteLayer> makeup(SpriteLayer::create());
        G::MakeupLayer.carry(makeup.get());
        face = makeup.get();
    }
    open(1, face.get());
    engine::WeakRef<engine::Node> girl(station()->model());
    pastEntry();
    station()->menu()->onMap(station()->menu());
    step(3);
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(map_test::recorders().loadings[0].adType, "");
    ASSERT_TRUE(girl.get());
    ASSERT_TRUE(face.get());
    // Neither may keep a parent, or it could not be added to another node afterwards.
    EXPECT_EQ(girl->getParent(), nullptr);
    EXPECT_EQ(girl->getChildByTag(G::tagLayerMakeup), nullptr);
    EXPECT_EQ(face->getParent(), nullptr);
    EXPECT_TRUE(G::Model.holdsCarry());
    EXPECT_TRUE(G::MakeupLayer.holdsCarry());

    // Back to the station: both are taken up again.
    open(1, G::MakeupLayer.get(), G::Model.get());
    EXPECT_EQ(station()->model(), girl.get());
    EXPECT_EQ(girl->getChildByTag(G::tagLayerMakeup), face.get());
    // The carriers let go while the station is showing the girl, so she lives on as its child. She
    // and her face are freed when the scene is replaced.
    G::Model.letGo();
    G::MakeupLayer.letGo();
    engine::Director::instance().replaceScene(engine::Scene::create());
    step(3);
    EXPECT_FALSE(girl.get());
    EXPECT_FALSE(face.get());
}

// Leaves with one garment still fading and two fresh picks not yet settled. The girl is handed on
// by the same call, so everything unfinished has to be brought to its end before she goes.
TEST_F(DressTest, LeavingRightAfterAPickFinishesItOnTheGirl) {
    startStation();
    open(1);
    pastEntry();
    pick(kLongDress, 7, false);
    advance(0.6);
    // The long dress is still fading 0.6 s after it was picked. This confirms that there is a
    // running fade for the exit to finish.
    ASSERT_EQ(garment_effects::fadingGarment(), child(kLong));
    station()->itemPicked(kHeadwear, 6, 300, 500);
    station()->itemPicked(kShortDress, 4, 300, 500);  // not through the sidebar: taken
    // Too short for either pick to settle, which pick() allows 0.6 s for.
    advance(0.1);
    engine::WeakRef<SpriteLayer> girl(station()->model());
    station()->menu()->onMap(station()->menu());
    // No step is run between leaving and these checks, so the finishing must happen inside onMap()
    // itself and not in a later frame.
    ASSERT_TRUE(girl.get());
    EXPECT_EQ(girl->getChildByTag(garment_effects::kFlyInTag), nullptr) << "no stray copy";
    EXPECT_EQ(pictureOf(girl.get(), kShort), "images/dress/shortdress/4.png");
    EXPECT_TRUE(girl->getChildByTag(kShort)->isVisible());
    // The two dresses exclude each other: with the short one finished, the long one must be
    // hidden, even though its own fade was cut short.
    EXPECT_FALSE(girl->getChildByTag(kLong)->isVisible());
    EXPECT_EQ(girl->getChildByTag(kBraceletTag)->getLocalZOrder(), 103);
    EXPECT_EQ(G::Head, 6);
    EXPECT_EQ(pictureOf(girl.get(), kHeadTag), "images/dress/headwear/6.png");
    EXPECT_EQ(garment_effects::fadingGarment(), nullptr) << "the running fade is finished";
    auto* longDress = dynamic_cast<SpriteLayer*>(girl->getChildByTag(kLong));
    // The fade works on the sprite's colour. It must be back at full value, or the dress would
    // stay tinted when it is next shown.
    EXPECT_EQ(longDress->getSprite()->getColor().r, 255);
    step(3);
    // Empties the carrier, so that the girl is not held beyond this test.
    G::Model.letGo();
}

}  // namespace
}  // namespace dress_test
