// The nail station's frame: the tree per device class, the finger table, the two views,
// the change of hand on mirrored zones, the entry's timeline, the finger bench's glide
// to its first page, the sidebar's slide and refill, and the cheer.

#include <gtest/gtest.h>

#include <ostream>

#include "../common/TestNames.h"
#include "NailFixture.h"
#include "core/Canvas.h"
#include "core/Database.h"
#include "engine/Action.h"

using namespace nails_test;
using namespace scene_handmakeup;

namespace {

// Lower-left corner in the parent's coordinates, for a node whose position is its centre. Scale
// and anchor point are not taken into account, so the result holds only for unscaled, centred
// nodes: one at (100, 50) sized 40 by 20 gives (80, 40).
engine::Vec2 cornerOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return {node->getPositionX() - size.width / 2, node->getPositionY() - size.height / 2};
}

// --- the tree per device class --------------------------------------------------------

struct TreeCase {
    // The cases below are filled by position, so the order of these fields must match the order of
    // the values in each entry.
    std::string name;
    Device device;
    const char* background;
    const char* frame;
    // The background and both buttons are given by their lower-left corner, the sidebar by its
    // centre. The two sidebar places are those before the slide out; the test adds the slide's
    // width itself.
    engine::Vec2 sidebarBackground, returnButton, changeButton, sidebarCentre;
    engine::Size sidebarView;
};

// GoogleTest finds this by argument type and prints the case name in place of the raw bytes of the
// struct.
void PrintTo(const TreeCase& c, std::ostream* out) {
    *out << c.name;
}

const TreeCase kTreeCases[] = {
    {"iphone4",
     kIphone4,
     "backgrounds/hi4.png",
     "menu/2.png",
     {510, 170},
     {540, 855},
     {440, 855},
     {569.5, 551.5},
     {170, 460}},
    {"iphone5",
     kIphone5,
     "backgrounds/hi5.png",
     "menu/2.png",
     {510, 250},
     {540, 1029},
     {440, 1029},
     {569.5, 628.5},
     {170, 460}},
    {"ipad",
     kIpad,
     "backgrounds/hipad.png",
     "menu/2a.png",
     {801, 230},
     {660, 918},
     {560, 918},
     {566.5, 606.5},
     {155, 480}},
    // Android takes the iPhone 5 values on any frame.
    {"android",
     kAndroid,
     "backgrounds/hi5.png",
     "menu/2.png",
     {510, 250},
     {540, 1029},
     {440, 1029},
     {569.5, 628.5},
     {170, 460}},
};

class NailTreeTest : public NailTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(NailTreeTest, PlacesZOrdersTagsAndPrioritiesOfTheDeviceClass) {
    const TreeCase& c = GetParam();
    // The station is built by opening the scene for the device, so its pointer is fetched only
    // afterwards.
    open(c.device);
    NailStation* s = station();

    EXPECT_EQ(s->background->getLocalZOrder(), -1000);
    EXPECT_EQ(s->background->getTouchPriority(), 10);
    EXPECT_TRUE(s->background->touchThroughTransparent());
    EXPECT_EQ(pictureOf(dynamic_cast<Layer*>(s->background->getChildByTag(0))), c.background);
    EXPECT_EQ(s->menu->getLocalZOrder(), 1000);
    EXPECT_EQ(s->menu->getTouchPriority(), 20);
    for (BenchLayer* bench : {s->handBench, s->fingerBench}) {
        EXPECT_EQ(bench->getLocalZOrder(), 1001);
        EXPECT_EQ(bench->getTouchPriority(), 30);
        // Both benches start at the canvas origin instead of a place from the table, so this check
        // follows the device's canvas by itself.
        EXPECT_EQ(cornerOf(bench), G::canvasOrigin);
    }
    EXPECT_EQ(s->sidebar->getLocalZOrder(), 1002);
    EXPECT_EQ(s->sidebar->getTouchPriority(), 40);
    EXPECT_EQ(s->sidebar->viewSize(), c.sidebarView);

    // Collects each child that has tag 0 and z-order 1, rather than stopping at the first.
    // Comparing with a list of one then checks two things: the picture is right for the device,
    // and no second frame was added.
    std::vector<std::string> framePictures;
    for (engine::Node* child : s->getChildren())
        if (child->getTag() == 0 && child->getLocalZOrder() == 1)
            framePictures.push_back(pictureOf(dynamic_cast<Layer*>(child)));
    EXPECT_EQ(framePictures, std::vector<std::string>{c.frame});
    EXPECT_EQ(cornerOf(s->returnButton), c.returnButton);
    EXPECT_EQ(cornerOf(s->changeButton), c.changeButton);
    EXPECT_EQ(s->returnButton->getTag(), _tagReturn);
    EXPECT_EQ(s->changeButton->getTag(), _tagChange);
    EXPECT_EQ(s->returnButton->getTouchPriority(), 50);
    EXPECT_EQ(s->changeButton->getTouchPriority(), 50);
    EXPECT_EQ(s->changeButton->defaultTouchSound, "sfx/common/menu-item-click.mp3");
    // The return button must have neither a sound of its own nor a default one; either of them
    // being set makes this fail.
    EXPECT_FALSE(s->returnButton->touchSound || s->returnButton->defaultTouchSound);
    EXPECT_EQ(s->sidebarBackground->getTag(), _tagSidebarBg);

    // The sidebar and its background slid out at once by the background's width.
    const double w = s->sidebarBackground->getContentSize().width;
    // Both parts move by the background's width, not each by its own, so they keep their distance
    // from each other while out of view.
    EXPECT_EQ(cornerOf(s->sidebarBackground), c.sidebarBackground + engine::Vec2(w, 0));
    EXPECT_EQ(s->sidebar->getPosition(), c.sidebarCentre + engine::Vec2(w, 0));

    // The model layer: the screen's size, centred on the canvas, mirrored for the right hand.
    EXPECT_EQ(s->model->getPosition(),
              G::canvasOrigin + engine::Vec2(G::canvasSize.width / 2, G::canvasSize.height / 2));
    EXPECT_EQ(s->model->getScaleX(), 1);
    EXPECT_EQ(s->model->getLocalZOrder(), 10);
    EXPECT_EQ(s->hand->getTag(), _tagHand);
    EXPECT_EQ(s->hand->getTouchPriority(), 1);
    // The 78 is the hand's offset inside the model layer. The mirrored-zone test below adds the
    // same number when it works out where a zone stands, so the two must change together.
    EXPECT_EQ(cornerOf(s->hand), engine::Vec2(78, 0));
    EXPECT_EQ(pictureOf(s->hand), "hand/h1.png");
}

INSTANTIATE_TEST_SUITE_P(Devices, NailTreeTest, ::testing::ValuesIn(kTreeCases),
                         test_names::ByCaseName());

// --- the finger table ------------------------------------------------------------------

TEST_F(NailTest, FingerTableGivesArrowsZonesCloseUpsAndNailsTheirPlaces) {
    // The second argument picks the girl, and with her the number in the close-up file names: 3
    // here gives hand/Thumb/3.png. A value other than 1 is needed to tell the little finger's
    // fixed picture from the others.
    open(kIphone5, 3);
    NailStation* s = station();
    // Read by the same index as the finger table, so it needs one entry per finger in the table's
    // order.
    const char* const kCloseUps[] = {"hand/Thumb/3.png", "hand/InFinger/3.png", "hand/Medius/3.png",
                                     "hand/RiFinger/3.png",
                                     // the same little finger for every girl
                                     "hand/LiFinger/1.png"};
    for (size_t i = 0; i < fingerTable().size(); ++i) {
        const Finger& f = fingerTable()[i];
        // Adds the finger's key to each failure in the loop, since the same assertions run for
        // every row.
        SCOPED_TRACE(f.key);
        auto* arrow = dynamic_cast<SpriteLayer*>(s->hand->getChildByTag(f.arrowTag));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(cornerOf(arrow), f.arrow);
        EXPECT_EQ(pictureOf(arrow), "hand/arrow.png");
        auto* zone = dynamic_cast<Layer*>(s->hand->getChildByTag(f.zoneTag));
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(cornerOf(zone), f.zone);
        EXPECT_EQ(zone->getContentSize(), f.zoneSize);
        EXPECT_EQ(zone->getTouchPriority(), 1);
        auto* closeUp = dynamic_cast<SpriteLayer*>(s->model->getChildByTag(f.tag));
        ASSERT_NE(closeUp, nullptr);
        EXPECT_EQ(pictureOf(closeUp), kCloseUps[i]);
        EXPECT_EQ(cornerOf(closeUp), f.closeUpAt);
        EXPECT_EQ(closeUp->getLocalZOrder(), 5);
        EXPECT_FALSE(closeUp->isVisible());
        // The close-up picture is one per finger and serves both hands, while each hand has its
        // own nail layer. All nails are there from the start and hidden, so paint on one hand does
        // not touch the other.
        for (int hand : {_tagLeftHand, _tagRightHand}) {
            Nail& n = s->nail(hand, f.tag);
            SpriteLayer* layer = n.layer.get();
            // With the anchor in the corner, scaling keeps the layer's origin in place. The return
            // to the hand relies on this when it shrinks a finished nail onto its fingertip.
            EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
            EXPECT_EQ(layer->getLocalZOrder(), 10);
            EXPECT_FALSE(layer->isVisible());
            EXPECT_EQ(cornerOf(n.colour()), f.nailOrigin);
            EXPECT_EQ(sourceOf(n.colour()), "hand/" + std::string(f.folder) + "/matt/1.png");
            EXPECT_EQ(sourceOf(n.glitter()), "hand/" + std::string(f.folder) + "/hl.png");
            // Glitter at 4 lies above colour at 2, whichever of them is painted first.
            EXPECT_EQ(n.colour()->getLocalZOrder(), 2);
            EXPECT_EQ(n.glitter()->getLocalZOrder(), 4);
            auto* zoneOfDiamonds = dynamic_cast<Layer*>(layer->getChildByTag(_tagDiamond));
            // The diamond zone has its place and its touch priority from the start but is hidden,
            // as is the sticker node checked after it.
            EXPECT_EQ(cornerOf(zoneOfDiamonds), f.diamondAt);
            EXPECT_EQ(zoneOfDiamonds->getTouchPriority(), 100);
            EXPECT_FALSE(zoneOfDiamonds->isVisible());
            EXPECT_FALSE(layer->getChildByTag(_tagPaster)->isVisible());
        }
    }
}

// --- the two views ---------------------------------------------------------------------

struct ViewShown {
    // The expected views below are written as bare true and false values in this order. Inserting
    // or moving a field changes their meaning without a compile error.
    bool hand, closeUp, nail, returnButton, changeButton, handBench, fingerBench, menu;
    bool operator==(const ViewShown&) const = default;
};

// Names each flag, so a failed comparison of two views shows which part differs instead of eight
// bare bytes.
void PrintTo(const ViewShown& v, std::ostream* out) {
    *out << "hand=" << v.hand << " closeUp=" << v.closeUp << " nail=" << v.nail
         << " return=" << v.returnButton << " change=" << v.changeButton
         << " handBench=" << v.handBench << " fingerBench=" << v.fingerBench << " menu=" << v.menu;
}

// The two views are opposites in each flag: what the hand view shows, the finger view hides, and
// the reverse.
constexpr ViewShown kHandView{true, false, false, false, true, true, false, true};
constexpr ViewShown kFingerView{false, true, true, true, false, false, true, false};
// Back on the hand, the finished nail shows on its fingertip.
constexpr ViewShown kHandViewFinished{true, false, true, false, true, true, false, true};

class NailViewsTest : public NailTest {
  protected:
    // Gathers the visibility of everything the two views switch, so one comparison covers a whole
    // view. The close-up is looked up by finger alone, but the nail belongs to the hand now
    // chosen: after a change of hand the same call reports the other hand's nail.
    ViewShown shown(int fingerTag) {
        NailStation* s = station();
        return {s->hand->isVisible(),
                s->model->getChildByTag(fingerTag)->isVisible(),
                s->nail(s->_whichHand, fingerTag).layer->isVisible(),
                s->returnButton->isVisible(),
                s->changeButton->isVisible(),
                s->handBench->isVisible(),
                s->fingerBench->isVisible(),
                s->menu->isVisible()};
    }
};

TEST_F(NailViewsTest, FingerViewAndBackShowWhatEachViewHolds) {
    open(kIphone5);
    settle();
    EXPECT_EQ(shown(_tagIndexFinger), kHandView);
    // The nail layer is shared by both views. Here it lies at the origin in full size, and after
    // the return the same object is checked again on the fingertip.
    openFinger(_tagIndexFinger);
    EXPECT_EQ(shown(_tagIndexFinger), kFingerView);
    SpriteLayer* nail = station()->nail(_tagLeftHand, _tagIndexFinger).layer.get();
    EXPECT_EQ(nail->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(nail->getScale(), 1.0);
    EXPECT_EQ(station()->_whichFinger->key, "_tagIndexFinger");
    EXPECT_EQ(station()->_whichFLayer->name, "_layerLInFinger");

    // The return button, as the player taps it.
    tap(worldCentre(station()->returnButton));
    advance(0.3);
    EXPECT_EQ(shown(_tagIndexFinger), kHandViewFinished);
    // The nail is moved and shrunk, not drawn anew. With its anchor in the corner, a point (400,
    // 700) of the layer lands at (389 + 0.26 * 400, 630 + 0.26 * 700) = (493, 812) in the model.
    EXPECT_EQ(nail->getPosition(), engine::Vec2(389, 630));
    EXPECT_DOUBLE_EQ(nail->getScale(), 0.26);
    EXPECT_TRUE(station()->nail(_tagLeftHand, _tagIndexFinger).finished);
}

TEST_F(NailViewsTest, TheDoneToolReturnsWithTheFingerItWasSetUpFor) {
    open(kIphone5);
    settle();
    openFinger(_tagMedius);
    // The handler is called directly, without a touch, so this test covers what the tool does and
    // not how a tap reaches it. The tool is fetched after the finger is open.
    ToolLayer* done = tool(2, 3);
    ASSERT_TRUE(done->enableOnTouchAnimation);
    ASSERT_TRUE(done->clickHandler);
    done->clickHandler(done);
    step();
    EXPECT_EQ(shown(_tagMedius), kHandViewFinished);
    EXPECT_TRUE(station()->nail(_tagLeftHand, _tagMedius).finished);
    // A second click, with the hand view already back, changes nothing.
    done->clickHandler(done);
    EXPECT_EQ(shown(_tagMedius), kHandViewFinished);
}

TEST_F(NailViewsTest, TouchesInTheFirstTwoSecondsDoNothingEvenOnAZone) {
    open(kIphone5);
    // At 1.5 s the touch falls inside the block. The further 0.6 s brings the clock to 2.1 s, just
    // past its end, so the two touches stand on either side of the limit.
    advance(1.5);
    touchFinger(_tagThumb);
    EXPECT_FALSE(station()->fingerOpen());
    advance(0.6);
    // Then a zone opens its finger as the touch begins, before any release.
    const Finger* thumb = fingerOf(_tagThumb);
    press(worldCentre(station()->hand->getChildByTag(thumb->zoneTag)));
    step();
    EXPECT_TRUE(station()->fingerOpen());
}

TEST_F(NailViewsTest, TheHandOutsideTheZonesDoesNothing) {
    open(kIphone5);
    settle();
    // The middle of the palm, far from every fingertip.
    tap(station()->hand->convertToWorldSpace({280, 300}));
    step(2);
    EXPECT_FALSE(station()->fingerOpen());
    EXPECT_EQ(shown(_tagThumb), kHandView);
}

// Finishes one nail on each hand and changes hands between them, so every step has a nail that
// must show and one that must not. Different fingers are used, which keeps a mix-up of hands from
// passing unnoticed.
TEST_F(NailViewsTest, RightHandMirrorsZonesAndShowsOnlyItsOwnFinishedNails) {
    open(kIphone5);
    settle();
    openFinger(_tagRingFinger);
    returnToHand();
    // Held as a reference across both changes of hand: the left nail must keep its state while it
    // is hidden, and no new one may take its place.
    Nail& leftRing = station()->nail(_tagLeftHand, _tagRingFinger);
    ASSERT_TRUE(leftRing.layer->isVisible());

    tap(worldCentre(station()->changeButton));
    advance(0.3);
    NailStation* s = station();
    EXPECT_EQ(s->_whichHand, _tagRightHand);
    // Mirroring is done by the model's negative x scale alone; the hand and its zones are its
    // descendants and turn over with it.
    EXPECT_EQ(s->model->getScaleX(), -1);
    EXPECT_EQ(pictureOf(s->changeButton), "menu/35.png");
    EXPECT_FALSE(leftRing.layer->isVisible());

    // The thumb's zone stands mirrored about the canvas centre line.
    const Finger* thumb = fingerOf(_tagThumb);
    const engine::Vec2 zone = worldCentre(s->hand->getChildByTag(thumb->zoneTag));
    // Where the zone's centre would stand on the left hand: the hand's offset, the zone's corner
    // and half its width. The next line reflects it, so a centre 100 right of the middle is
    // expected 100 left of it.
    const double leftX = 78 + thumb->zone.x + thumb->zoneSize.width / 2;
    EXPECT_NEAR(zone.x, G::canvasCenter.x - (leftX - G::canvasSize.width / 2), 1e-6);
    touchFinger(_tagThumb);
    ASSERT_TRUE(s->fingerOpen());
    // The finger is the same as for the left hand, but the layer chosen carries the right hand's
    // name.
    EXPECT_EQ(s->_whichFLayer->name, "_layerRThumb");
    advance(1);
    returnToHand();
    EXPECT_TRUE(s->nail(_tagRightHand, _tagThumb).layer->isVisible());
    EXPECT_FALSE(leftRing.layer->isVisible());

    // And back: the left hand's nails again, none of the right's.
    s->changeHand();
    EXPECT_EQ(s->model->getScaleX(), 1);
    EXPECT_EQ(pictureOf(s->changeButton), "menu/34.png");
    EXPECT_TRUE(leftRing.layer->isVisible());
    EXPECT_FALSE(s->nail(_tagRightHand, _tagThumb).layer->isVisible());
}

// --- entering ---------------------------------------------------------------------------

TEST_F(NailTest, EntryPlaysMusicShowsTheBannerAndAsksForTheInterstitialOnlyFromTheMap) {
    for (bool fromMap : {false, true}) {
        SCOPED_TRACE(fromMap);
        open(kIphone5, 1, fromMap);
        const std::vector<std::string>& audio = engine::AudioEngine::instance().calls();
        // Gives the index of a call's first occurrence, or the list's size when it is missing. The
        // chain of comparisons below ends with a check against that size, so it proves that all
        // three calls were made as well as their order.
        const auto at = [&](const std::string& call) {
            return std::find(audio.begin(), audio.end(), call) - audio.begin();
        };
        EXPECT_LT(at("stopMusic release"), at("playMusic sfx/bgs/2.mp3 loop"));
        EXPECT_LT(at("playMusic sfx/bgs/2.mp3 loop"), at("playEffect sfx/nail/1.mp3"));
        EXPECT_LT(at("playEffect sfx/nail/1.mp3"), static_cast<long>(audio.size()));
        EXPECT_TRUE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
        // The later checks compare with this count instead of with zero, so requests already on
        // the list do not disturb them.
        const int before = countOf(adCalls(), "showInterstitial");
        // The request is due at about 2 s: nothing may be added by 1.9 s, and by 2.1 s exactly one
        // is, but only when the player came from the map.
        advance(1.9);
        EXPECT_EQ(countOf(adCalls(), "showInterstitial"), before);
        advance(0.2);
        EXPECT_EQ(countOf(adCalls(), "showInterstitial"), before + (fromMap ? 1 : 0));
    }
}

TEST_F(NailTest, ArrowsBlinkThreeTimesHideAtTwoSecondsAndGoAtTwoPointOne) {
    open(kIphone5);
    SpriteLayer* hand = station()->hand;
    const int tag = fingerTable()[1].arrowTag;
    auto* arrow = dynamic_cast<SpriteLayer*>(hand->getChildByTag(tag));
    ASSERT_TRUE(arrow->isVisible());
    // The blinking changes the opacity of the picture inside the arrow's layer, while hiding at
    // the end switches the visibility of the layer itself, so both are watched.
    engine::Node* picture = arrow->getSprite();
    int fadesToClear = 0;
    bool wasClear = false;
    for (int i = 0; i < 120; ++i) {  // 2 s at 60 steps a second
        step();
        const bool clear = picture->getOpacity() < 10;
        // Counts only the step on which the picture becomes clear. A fade stays below 10 for
        // several steps, and counting each of them would give more than one per blink.
        if (clear && !wasClear) ++fadesToClear;
        wasClear = clear;
    }
    EXPECT_EQ(fadesToClear, 3);
    EXPECT_EQ(picture->getOpacity(), 255);
    // Two steps past 2 s the arrow is hidden but still a child of the hand. The extra 0.1 s then
    // takes the clock past 2.1 s, when it is removed.
    step(2);
    ASSERT_EQ(hand->getChildByTag(tag), arrow);
    EXPECT_FALSE(arrow->isVisible());
    advance(0.1);
    for (const Finger& f : fingerTable()) EXPECT_EQ(hand->getChildByTag(f.arrowTag), nullptr);
}

TEST_F(NailTest, NextAndDoneToolsJumpInPlaceForEver) {
    open(kIphone5);
    // One tool from the hand bench and one from the finger bench, as each bench has its own
    // jumping tool.
    for (ToolLayer* t : {station()->handTool(1, 2), tool(2, 3)}) {
        const double restY = t->getPositionY();
        double highest = restY;
        for (int i = 0; i < 60; ++i) {
            step();
            highest = std::max(highest, t->getPositionY());
        }
        // The height is sampled once a step, so the exact peak can fall between two samples; the
        // tolerance of 1 allows for that.
        EXPECT_NEAR(highest, restY + 20, 1.0);
        advance(5);
        // An endless jump can't be waited out. An action still running after six seconds in all
        // stands for it.
        EXPECT_GT(t->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(NailTest, FingerBenchShowsItsLastPageThenGlidesToTheFirst) {
    open(kIphone5);
    settle();
    touchFinger(_tagIndexFinger);
    BenchLayer* bench = station()->fingerBench;
    const double width = bench->getContentSize().width;
    // An offset of minus one bench width has the second page in view, and 0 the first. The glide
    // waits at first: nothing has moved at 0.45 s, and it has ended by 0.85 s.
    EXPECT_EQ(bench->scrollView->getContentOffset().x, -width);
    advance(0.45);
    EXPECT_EQ(bench->scrollView->getContentOffset().x, -width);
    advance(0.4);
    EXPECT_EQ(bench->scrollView->getContentOffset().x, 0);
}

// --- the sidebar -------------------------------------------------------------------------

TEST_F(NailTest, SidebarToggleIsIgnoredWhileItSlidesOrScansAndForTheStateItHas) {
    open(kIphone5);
    settle();
    NailStation* s = station();
    const double w = s->sidebarBackground->getContentSize().width;
    // Centre x of the background when its right edge, or its left edge, lies on the canvas's right
    // edge. For a canvas 640 wide and a background of 130 these would be 575 and 705.
    const double in = G::canvasSize.width - w / 2, out = G::canvasSize.width + w / 2;
    ASSERT_EQ(s->sidebarBackground->getPositionX(), out);
    s->toggleSidebar(false);  // out already: no slide
    EXPECT_EQ(s->sidebar->getNumberOfRunningActions(), 0u);

    s->toggleSidebar(true);
    // A few steps put the slide under way before the opposite request comes. That request is
    // dropped and not queued, as the final position shows.
    step(3);
    s->toggleSidebar(false);  // while it slides: ignored
    advance(0.3);
    EXPECT_EQ(s->sidebarBackground->getPositionX(), in);
    EXPECT_EQ(s->sidebar->getPositionX(), in + 20);
    s->toggleSidebar(true);  // in already
    // No running action means that the request was turned down at once, and not that a slide to
    // the same place was started.
    EXPECT_EQ(s->sidebar->getNumberOfRunningActions(), 0u);

    // A refill runs the scan's 0.1 s delay on the sidebar: a toggle then is ignored.
    s->reloadSidebar("hand/icon/color/%d.png", 1, 24, {}, {}, false);
    step();
    // Dropped too, so the sidebar is still in after 0.3 s. The same request made again, with the
    // scan over, is carried out.
    s->toggleSidebar(false);
    advance(0.3);
    EXPECT_EQ(s->sidebarBackground->getPositionX(), in);
    s->toggleSidebar(false);
    advance(0.3);
    EXPECT_EQ(s->sidebarBackground->getPositionX(), out);
}

TEST_F(NailTest, ReloadPutsTheFirstNumberOnTopAndTheRemoveItemAboveIt) {
    open(kIphone5);
    NailStation* s = station();
    // The numbers 1 to 24 are both the item tags and the picture numbers put in for %d; the last
    // argument asks for the remove item.
    s->reloadSidebar("hand/icon/paster/%d.png", 1, 24, {}, {}, true);
    Layer* container = s->sidebar->container.get();
    // Lower than any item's place, so the first comparison in the loop passes.
    double previousY = -1e9;
    // Runs from the last number to the first and wants each item higher than the one before, which
    // puts 24 at the bottom and 1 on top. After the loop previousY holds the height of item 1, for
    // the remove item to be compared with.
    for (int tag = 24; tag >= 1; --tag) {
        engine::Node* item = container->getChildByTag(tag);
        ASSERT_NE(item, nullptr) << tag;
        EXPECT_EQ(pictureOf(dynamic_cast<Layer*>(item)),
                  "hand/icon/paster/" + std::to_string(tag) + ".png");
        EXPECT_GT(item->getPositionY(), previousY) << tag;
        previousY = item->getPositionY();
    }
    engine::Node* remove = container->getChildByTag(_tagSidebarResetButton);
    ASSERT_NE(remove, nullptr);
    EXPECT_GT(remove->getPositionY(), previousY);
    EXPECT_EQ(pictureOf(dynamic_cast<Layer*>(remove)), G::noDress);
}

TEST_F(NailTest, ColourPicksThreeSixAndNineCheerTheSameWayForTheSameSeed) {
    open(kIphone5);
    // A copy, because the scene is opened again twice below and the list is still needed then.
    const std::vector<std::string> cheers = station()->cheer.sounds();
    ASSERT_EQ(cheers.size(), 5u);
    EXPECT_EQ(cheers[1], "sfx/nail/5 - gorgious.mp3");
    EXPECT_EQ(cheers[4], "sfx/nail/6 - Perfect!.mp3");

    std::vector<std::string> heard[2];
    for (std::vector<std::string>& run : heard) {
        open(kIphone5);
        settle();
        openFinger(_tagThumb);
        // The bottle has to be touched first: it fills the sidebar with the colours that tapItem
        // picks from.
        touchTool(tool(1, kMattBottle));
        for (int pick = 1; pick <= 9; ++pick) {
            // Emptied before each pick, so the effects read afterwards belong to this pick alone
            // and not to the opening or an earlier colour.
            engine::AudioEngine::instance().clearCalls();
            tapItem(pick);
            int cheered = 0;
            for (const std::string& e : effectsPlayed())
                if (std::find(cheers.begin(), cheers.end(), e) != cheers.end()) {
                    ++cheered;
                    run.push_back(e);
                }
            // Exactly one cheer on picks 3, 6 and 9 and none on the others. Pick 4, for example,
            // leaves a remainder of 1 and must stay without a cheer.
            EXPECT_EQ(cheered, pick % 3 == 0 ? 1 : 0) << pick;
        }
        EXPECT_EQ(station()->cheer.count, 9);
        // Entering again starts the count afresh.
        returnToHand();
    }
    // The same seed, the same cheers.
    EXPECT_EQ(heard[0], heard[1]);
    // Nine picks with a cheer on every third make three. Without this check two empty lists would
    // also count as equal.
    EXPECT_EQ(heard[0].size(), 3u);
}

}  // namespace
