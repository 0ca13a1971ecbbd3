// The makeup station scene: its tree, the first build versus a later opening with the
// carried face, the entry's timeline, the bench paging with the cotton pads, the
// sidebar slide, and the menu's exits and reset.

#include <gtest/gtest.h>

#include "MakeupFixture.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "native/AdsPopupManager.h"
#include "native/NativeHost.h"

using namespace makeup_test;
using namespace scene_makeup;

namespace {

// The device is the parameter, so each test below runs once for every device in the instantiation
// at the end, and opens its own station with openLive before it looks at anything.
class MakeupStationTest : public MakeupTest,
                          public ::testing::WithParamInterface<map_test::Device> {};

// Pins the layering: bench over background, sidebar over bench, menu above them, with touch
// priorities rising 10, 30, 40 in the same order. The face hangs on the model under
// G::tagLayerMakeup, the tag by which the map's tests find it too.
TEST_P(MakeupStationTest, BuildsItsTreeWithTagsZAndPriorities) {
    openLive(GetParam());
    MakeupStation* s = station();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(G::MakupGirl);
    EXPECT_EQ(s->background->getLocalZOrder(), -1000);
    EXPECT_TRUE(s->background->touchThroughTransparent());
    EXPECT_EQ(s->background->getTouchPriority(), 10);
    EXPECT_EQ(s->bench->getLocalZOrder(), 1001);
    EXPECT_EQ(s->bench->getTouchPriority(), 30);
    EXPECT_EQ(s->sidebar->getLocalZOrder(), 1002);
    EXPECT_EQ(s->sidebar->getTouchPriority(), 40);
    EXPECT_EQ(s->menu->getLocalZOrder(), 1005);
    EXPECT_NE(s->background->getChildByTag(kTagBackgroundPicture), nullptr);
    EXPECT_NE(s->getChildByTag(kTagBar), nullptr);
    EXPECT_EQ(s->getChildByTag(kTagSidebarBackground), s->sidebarBackground);
    EXPECT_EQ(s->model->getChildByTag(G::tagLayerMakeup), face());
    EXPECT_EQ(face()->getLocalZOrder(), 1000);
    for (int tag :
         {kTagHairSparkle, kTagLeftEarSparkle, kTagRightEarSparkle, kTagHeadwearSparkle}) {
        engine::Node* sparkle = s->background->getChildByTag(tag);
        ASSERT_NE(sparkle, nullptr) << tag;
        EXPECT_EQ(sparkle->getLocalZOrder(), 1001);
    }
    // The first build adds the nine scratch layers as it enters.
    for (int tag : {14, 15, 16, 17, 40, 18, 22, 19, 21}) EXPECT_NE(part(tag), nullptr) << tag;
    // Guides only on the first visit of a run.
    EXPECT_NE(s->getChildByTag(990005), nullptr);
    // Opening the station leaves this flag false; the return visit tested further down finds no
    // guide node 990005.
    EXPECT_FALSE(G::firstToMakeup);
}

// Nine pages lie side by side, each one bench width wide, so page p rests at an offset of -(p - 1)
// * width: page nine at -8 widths, page one at 0. The glide has not begun at 0.45 s and has ended
// by about 1.55 s.
TEST_P(MakeupStationTest, EntryShowsPageNineThenGlidesToPageOneAndBlocksTouchesFor1_7s) {
    openLive(GetParam());
    MakeupStation* s = station();
    const double width = s->bench->getContentSize().width;
    EXPECT_DOUBLE_EQ(s->bench->scrollView->getContentOffset().x, -8 * width);
    advance(0.45);
    EXPECT_DOUBLE_EQ(s->bench->scrollView->getContentOffset().x, -8 * width);
    advance(1.1);
    EXPECT_NEAR(s->bench->scrollView->getContentOffset().x, 0, 1e-6);
    EXPECT_EQ(s->bench->currentPage, 1);

    // Until 1.7 s the root answers no touch; afterwards the comb opens its sidebar.
    ToolLayer* comb = tool(1, 1);
    // This tap lands at about 1.55 s and its effect is looked for 0.1 s later, still inside the
    // block. The next 0.3 s take the clock to about 1.95 s, so the same tap then counts.
    tap(worldCentre(comb));
    advance(0.1);
    EXPECT_FALSE(s->workingBenchTool);
    advance(0.3);
    tap(worldCentre(comb));
    step();
    EXPECT_EQ(s->workingBenchTool.get(), comb);
}

// The flag is set between openLive and openAgain, so the opening that is timed is the second one,
// which starts with the flag in place. The looks at 1.9 s and 2.1 s stand on either side of the
// two-second mark.
TEST_P(MakeupStationTest, BannerTwoSecondsInButNeverOnTheDesktopPlayer) {
    for (bool desktop : {false, true}) {
        openLive(GetParam());
        G::isDesktopPlayer = desktop;
        openAgain();
        native::AdsPopupManager* ads = native::AdsPopupManager::sharedManager();
        // The manager is shared by both rounds of the loop, so a banner still showing from an
        // earlier opening would spoil the first expectation.
        ads->hideBannerAd();
        advance(1.9);
        EXPECT_FALSE(ads->bannerIsShowing());
        advance(0.2);
        EXPECT_EQ(ads->bannerIsShowing(), !desktop);
    }
}

// Turning from page one to page three must switch the first pad off and the third on. The tool
// numbered 2 on page nine is enabled even though page three shows, so it is tested apart from the
// loop.
TEST_P(MakeupStationTest, PageTurnEnablesOnlyThatPagesPadAndHidesTheSidebar) {
    openLive(GetParam());
    settle();
    MakeupStation* s = station();
    for (int p = 2; p <= 7; ++p) EXPECT_FALSE(tool(p, 2)->isTouchEnabled()) << p;
    EXPECT_TRUE(tool(1, 2)->isTouchEnabled());
    s->toggleSidebar(true);
    advance(0.3);
    // Read after the slide has come to rest, so a larger x after the page turn means the panel has
    // moved back out to the right.
    const double shownX = s->sidebarBackground->getPositionX();
    turnTo(3);
    advance(0.3);
    EXPECT_GT(s->sidebarBackground->getPositionX(), shownX);
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(tool(p, 2)->isTouchEnabled(), p == 3) << p;
    EXPECT_TRUE(tool(9, 2)->isTouchEnabled());
}

// Hidden, the panel sits one whole width to the right of its recorded x. Shown, it rests at
// canvasW - w / 2 + 1: for a canvas 640 wide and a panel 200 wide that is 541, with the sidebar
// layer at 570.
TEST_P(MakeupStationTest, SidebarSlideIgnoresRequestsWhileMovingAndSlidesAgainWhenShown) {
    openLive(GetParam());
    settle();
    MakeupStation* s = station();
    const double w = s->sidebarBackground->getContentSize().width;
    const double canvasW = G::canvasSize.width;
    EXPECT_DOUBLE_EQ(s->sidebarBackground->getPositionX(),
                     data::recordOf(database::images["makeup"]["sidebar"]).x + w);
    s->toggleSidebar(true);
    step();
    s->toggleSidebar(false);  // ignored: the slide runs
    advance(0.3);
    EXPECT_DOUBLE_EQ(s->sidebarBackground->getPositionX(), canvasW - w / 2 + 1);
    EXPECT_DOUBLE_EQ(s->sidebar->getPositionX(), canvasW - w / 2 + 30);
    // The resting place is one point past the "shown" test: a second show slides again.
    s->toggleSidebar(true);
    // One step is enough to catch the new slide under way; waiting the full 0.3 s would let it
    // finish and leave no action to count.
    step();
    EXPECT_GT(s->sidebar->getNumberOfRunningActions(), 0u);
}

TEST_P(MakeupStationTest, ForwardHandsTheFaceOverAndMakesTheDressingStationLate) {
    openLive(GetParam());
    settle();
    SpriteLayer* made = face();
    ASSERT_NE(made, nullptr);
    station()->goForward();
    step(2);
    EXPECT_EQ(G::MakeupLayer.get(), made);
    EXPECT_EQ(made->getParent(), nullptr);
    for (int tag : {10, 12, 25}) EXPECT_EQ(made->getChildByTag(tag), nullptr) << tag;
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    const map_test::LoadingCall& loading = map_test::recorders().loadings.back();
    EXPECT_EQ(loading.adType, "TP");
    // The recorded loading call holds the way to the next scene as a callback. Calling it plays
    // the loading scene's part, and the dressing scene is then made with the handed-over face as
    // its argument.
    loading.next();
    ASSERT_EQ(map_test::recorders().scenes.size(), 1u);
    const map_test::MadeScene& made2 = map_test::recorders().scenes.back();
    EXPECT_EQ(made2.module, module_names::kSceneDress);
    EXPECT_EQ(made2.args.layerMakeup, made);
    EXPECT_TRUE(made2.args.fromMakeup);
}

// Follows one face through a round trip: the map exit leaves it in G::MakeupLayer, and openAgain
// must take up that same object, not a new one. This exit passes an empty ad type, where the
// forward exit passes "TP".
TEST_P(MakeupStationTest, MapHandsTheFaceOverAndComingBackRebuildsItsSprites) {
    openLive(GetParam());
    settle();
    SpriteLayer* made = face();
    station()->goToMap();
    step(2);
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(map_test::recorders().loadings.back().adType, "");
    EXPECT_EQ(G::MakeupLayer.get(), made);
    openAgain();
    settle();
    EXPECT_EQ(face(), made);
    EXPECT_FALSE(G::MakeupLayer);
    for (int tag : {10, 12, 25}) EXPECT_NE(made->getChildByTag(tag), nullptr) << tag;
    // A later visit shows no guide.
    EXPECT_EQ(station()->getChildByTag(990005), nullptr);
}

// openLive and defaultsFor are given the same number, 2, so the reset is measured against the face
// the station opened with. Hair, earring and liner are all changed first, so a reset that missed
// one of them would show.
TEST_P(MakeupStationTest, ResetYesRestoresTheFaceAndCancelChangesNothing) {
    openLive(GetParam(), 2);
    settle();
    MakeupStation* s = station();
    const makeup_layer::FaceDefaults d = makeup_layer::defaultsFor(2);
    sprite(10)->setSprite("images/makeup/hair/5.png");
    G::Hair = 5;
    sprite(12)->setVisible(true);
    G::Earring = 3;
    paint(part(16));
    const double linerShare = part(16)->getPercentageTransparent();

    s->askReset();
    ASSERT_TRUE(native::Alerts::instance().answer(native::AlertAnswer::Cancel));
    advance(0.3);
    EXPECT_EQ(G::Hair, 5);
    EXPECT_DOUBLE_EQ(part(16)->getPercentageTransparent(), linerShare);

    s->askReset();
    ASSERT_EQ(native::Alerts::instance().open().back().title, "Reset");
    ASSERT_TRUE(native::Alerts::instance().answer(native::AlertAnswer::Yes));
    advance(0.1);
    EXPECT_EQ(G::Hair, 5);  // the answer acts 0.2 s later
    advance(0.2);
    EXPECT_EQ(G::Hair, d.hairNum);
    EXPECT_EQ(G::Pupil, d.pupilNum);
    EXPECT_FALSE(G::Earring);
    EXPECT_FALSE(sprite(12)->isVisible());
    // A share of 1.0 means nothing of the liner picture shows. The brows belong to the default
    // face, so their share has to end below 1.0 instead.
    EXPECT_DOUBLE_EQ(part(16)->getPercentageTransparent(), 1.0);
    EXPECT_EQ(scratchPicture(part(14)), d.eyebrows);
    EXPECT_LT(part(14)->getPercentageTransparent(), 1.0);  // brows drawn whole
    EXPECT_EQ(scratchPicture(part(15)), "images/makeup/eyelash/1.png");
}

// The name function replaces the default numeric suffix, so a failure names its device. GoogleTest
// needs these names to be distinct and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, MakeupStationTest, ::testing::Values(kIphone4, kIphone5, kIpad),
                         [](const ::testing::TestParamInfo<map_test::Device>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
