// Stickers, diamonds and whole-hand sets: what each pick and each remove item does, the
// diamonds' counter, hit box, raise and drag bounds on both hands, and the set tool's
// one-touch-in, next-touch-out flag.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "../common/TestNames.h"
#include "NailFixture.h"
#include "core/Canvas.h"

using namespace nails_test;
using namespace scene_handmakeup;

namespace {

// Shared helpers for the tests below. Each one looks the node up afresh through the station's
// tags, so a test sees the state the last tap left behind.
class NailDecorationsTest : public OpenNailTest {
  protected:
    SpriteLayer* sticker(const Nail& n) {
        return dynamic_cast<SpriteLayer*>(n.layer->getChildByTag(_tagPaster));
    }
    // The counter is raised before it is used as a tag, so a diamond's tag is at least
    // kDiamondTagBase + 1 and the strict comparison misses none. Other children of the zone must
    // keep tags at or below the base to stay out of the result.
    std::vector<Layer*> diamonds(const Nail& n) {
        std::vector<Layer*> out;
        for (engine::Node* child : zone(n)->getChildren())
            if (child->getTag() > kDiamondTagBase) out.push_back(dynamic_cast<Layer*>(child));
        return out;
    }
    ToolLayer* stickerTool() { return tool(2, 1); }
    ToolLayer* diamondTool() { return tool(2, 2); }
    ToolLayer* setTool() { return station()->handTool(1, 1); }
    // True only when the background's right edge lies exactly on the canvas edge. The comparison
    // has no tolerance, so a sidebar that is still sliding counts as not in.
    bool sidebarIn() {
        const double w = station()->sidebarBackground->getContentSize().width;
        return station()->sidebarBackground->getPositionX() == G::canvasSize.width - w / 2;
    }
};

// --- nail stickers -------------------------------------------------------------------------

struct StickerCase {
    // Used for the test's name, so it must be unique within the table and made of letters, digits
    // and underscores only.
    std::string name;
    std::vector<int> picks;  // kRemoveItemTag for the remove item
    bool shown;
    int picture;  // when shown
    // The cheer count expected after all the picks.
    int counted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StickerCase; without it a failure would print the case as raw bytes.
void PrintTo(const StickerCase& c, std::ostream* out) {
    *out << c.name;
}

// In the third case pick 5 brings the count to 1, the remove item leaves it there and pick 9 makes
// it 2. The picture of a hidden case is not looked at, so 0 is only a filler.
const StickerCase kStickerCases[] = {
    {"aPickShowsItsPicture", {5}, true, 5, 1},
    {"theRemoveItemHidesWithoutCounting", {5, _tagSidebarResetButton}, false, 0, 1},
    {"aLaterPickShowsTheNewPicture", {5, _tagSidebarResetButton, 9}, true, 9, 2},
    {"theRemoveItemOnANailWithout", {_tagSidebarResetButton}, false, 0, 0},
};

class NailStickerTest : public NailDecorationsTest,
                        public ::testing::WithParamInterface<StickerCase> {};

TEST_P(NailStickerTest, PicksAndTheRemoveItem) {
    const StickerCase& c = GetParam();
    openFinger(_tagRingFinger);
    Nail& ring = nailOf(_tagRingFinger);
    // Taken before the first pick, to show later that neither a new picture nor hiding moves the
    // sticker.
    const engine::Vec2 centre = sticker(ring)->getPosition();
    touchTool(stickerTool());
    EXPECT_TRUE(sidebarIn());
    for (int pick : c.picks) tapItem(pick);
    EXPECT_EQ(sticker(ring)->isVisible(), c.shown);
    if (c.shown) {
        EXPECT_EQ(pictureOf(sticker(ring)),
                  "hand/RiFinger/Paster/" + std::to_string(c.picture) + ".png");
    }
    EXPECT_EQ(sticker(ring)->getPosition(), centre);
    EXPECT_EQ(station()->cheer.count, c.counted);
    // Another nail's sticker is untouched.
    EXPECT_FALSE(sticker(nailOf(_tagRingFinger, _tagRightHand))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, NailStickerTest, ::testing::ValuesIn(kStickerCases),
                         test_names::ByCaseName());

// --- diamonds --------------------------------------------------------------------------------

TEST_F(NailDecorationsTest, ADiamondShowsTheZoneAndStandsInItAsTheRulesSay) {
    openFinger(_tagIndexFinger);
    Nail& index = nailOf(_tagIndexFinger);
    // The counter belongs to the class and not to one nail, so the expectations below are relative
    // to its value here. From 0, the new diamond gets tag 301 and z 1.
    const int before = NailStation::diamondCounter();
    touchTool(diamondTool());
    // Drops earlier messages, so the one checked below can only come from this tap.
    clearLog();
    tapItem(12);
    EXPECT_TRUE(logged("item 12 clicked"));
    EXPECT_TRUE(zone(index)->isVisible());
    ASSERT_EQ(diamonds(index).size(), 1u);
    auto* d = dynamic_cast<SpriteLayer*>(diamonds(index)[0]);
    EXPECT_EQ(pictureOf(d), "hand/icon/diamond/12.png");
    EXPECT_EQ(NailStation::diamondCounter(), before + 1);
    EXPECT_EQ(d->getTag(), kDiamondTagBase + before + 1);
    EXPECT_EQ(d->getLocalZOrder(), before + 1);
    EXPECT_EQ(d->getTouchPriority(), diamondTool()->getTouchPriority() + 1);
    EXPECT_TRUE(d->moveOnTouch);
    EXPECT_FALSE(d->restoreOnTouchEnded);
    // A scale of 2 about the centre lets a touch land up to half the diamond's width or height
    // outside its picture.
    EXPECT_EQ(d->touchHitScaleX(), 2.0);
    EXPECT_EQ(d->touchHitScaleY(), 2.0);
    const engine::Size& size = zone(index)->getContentSize();
    // Only the zone's limits are checked for the centre, not an exact place.
    EXPECT_GE(d->getPositionX(), 0);
    EXPECT_LE(d->getPositionX(), size.width);
    EXPECT_GE(d->getPositionY(), 0);
    EXPECT_LE(d->getPositionY(), size.height);
    EXPECT_EQ(station()->cheer.count, 1);
}

TEST_F(NailDecorationsTest, TheRemoveItemTakesOnlyThatNailsDiamondsAndRestartsTheCounter) {
    openFinger(_tagMedius);
    touchTool(diamondTool());
    tapItem(1);
    tapItem(2);
    returnToHand();
    openFinger(_tagIndexFinger);
    touchTool(diamondTool());
    tapItem(3);
    tapItem(4);
    // Four diamonds have been picked on two nails by now; removing must leave this number as it
    // is.
    const int counted = station()->cheer.count;
    tapItem(_tagSidebarResetButton);
    Nail& index = nailOf(_tagIndexFinger);
    EXPECT_TRUE(diamonds(index).empty());
    EXPECT_FALSE(zone(index)->isVisible());
    // The counter is shared by the nails, so it goes back to 0 although the middle nail still
    // holds two diamonds.
    EXPECT_EQ(NailStation::diamondCounter(), 0);
    EXPECT_EQ(station()->cheer.count, counted);
    Nail& medius = nailOf(_tagMedius);
    EXPECT_EQ(diamonds(medius).size(), 2u);
    EXPECT_TRUE(zone(medius)->isVisible());

    // New diamonds on the middle nail count from 1 again and lie under the older ones.
    // (The older ones keep z 1 and 2, so the new one shares tag 301 and z 1 with one.)
    returnToHand();
    openFinger(_tagMedius);
    // Remembers the older diamonds by pointer. The new one repeats tag 301, so a lookup by tag
    // could not tell it from the first.
    const std::vector<Layer*> older = diamonds(medius);
    touchTool(diamondTool());
    tapItem(5);
    std::vector<Layer*> all = diamonds(medius);
    ASSERT_EQ(all.size(), 3u);
    Layer* newest = nullptr;
    for (Layer* d : all)
        if (std::find(older.begin(), older.end(), d) == older.end()) newest = d;
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->getTag(), kDiamondTagBase + 1);
    EXPECT_EQ(newest->getLocalZOrder(), 1);
    // Equality is allowed because the older diamond with z 1 ties with the new one.
    for (Layer* d : older) EXPECT_GE(d->getLocalZOrder(), newest->getLocalZOrder());

    // A nail that never had a diamond: the counter restarts, the zone stays hidden.
    returnToHand();
    openFinger(_tagThumb);
    touchTool(diamondTool());
    tapItem(_tagSidebarResetButton);
    EXPECT_EQ(NailStation::diamondCounter(), 0);
    EXPECT_FALSE(zone(nailOf(_tagThumb))->isVisible());
}

TEST_F(NailDecorationsTest, ADiamondIsHitHalfItsSizeOutsideAndRisesAtTouchBegan) {
    openFinger(_tagThumb);
    touchTool(diamondTool());
    tapItem(1);
    tapItem(2);
    Nail& thumb = nailOf(_tagThumb);
    auto* first = dynamic_cast<SpriteLayer*>(zone(thumb)->getChildByTag(kDiamondTagBase + 1));
    ASSERT_NE(first, nullptr);
    // Put it alone in the middle of the zone, away from the second.
    const engine::Size& z = zone(thumb)->getContentSize();
    first->setPosition(z.width / 4, z.height / 2);
    // Moved well away, so that the press can only hit the first diamond.
    zone(thumb)->getChildByTag(kDiamondTagBase + 2)->setPosition(z.width * 3 / 4, z.height / 2);
    const engine::Size& size = first->getContentSize();
    // In the diamond's own coordinates x is 0.5 - 0.95 = -0.45 widths: outside the picture, yet
    // within the doubled hit box, which ends at -0.5. For a diamond 40 wide that is -18 against a
    // limit of -20.
    const engine::Vec2 edge = first->convertToWorldSpace(
        engine::Vec2(size.width / 2 - size.width * 0.95, size.height / 2));
    press(edge);
    step();
    // Creation gives z values up to the counter, so one more puts the touched diamond above both.
    EXPECT_EQ(first->getLocalZOrder(), NailStation::diamondCounter() + 1);
    // Accepts a sidebar at rest in its place as well as one that is still moving.
    EXPECT_TRUE(sidebarIn() || station()->sidebar->getNumberOfRunningActions() > 0);
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved,
                                               edge + engine::Vec2(5, 5));
    step();
    release(edge + engine::Vec2(5, 5));
    step();
    // The diamond moves by the finger's offset of 5. Its centre does not jump to the finger,
    // although it was gripped outside its picture.
    EXPECT_NEAR(first->getPositionX(), z.width / 4 + 5, 1e-6);
}

struct BoundsCase {
    std::string name;
    int hand;
    // The whole way of the finger in world coordinates; a diagonal one checks two edges in one
    // case.
    engine::Vec2 drag;  // far past one edge
};

void PrintTo(const BoundsCase& c, std::ostream* out) {
    *out << c.name;
}

const BoundsCase kBoundsCases[] = {
    {"leftHandPastTheRight", _tagLeftHand, {900, 0}},
    {"leftHandPastTheBottom", _tagLeftHand, {0, -900}},
    {"rightHandPastTheRight", _tagRightHand, {900, 0}},
    {"rightHandPastTheLeftAndTop", _tagRightHand, {-900, 900}},
};

class NailDiamondBoundsTest : public NailDecorationsTest,
                              public ::testing::WithParamInterface<BoundsCase> {};

// Compares both boxes in world coordinates, so the same checks serve the left and the right hand.
TEST_P(NailDiamondBoundsTest, ADiamondDraggedFarStopsWithItsBoxAtTheZonesEdge) {
    const BoundsCase& c = GetParam();
    // The station starts on the left hand; the change has to come before the finger is opened, so
    // that the nail shown is the one looked up below.
    if (c.hand == _tagRightHand) station()->changeHand();
    openFinger(_tagMedius);
    touchTool(diamondTool());
    tapItem(7);
    Nail& medius = nailOf(_tagMedius, c.hand);
    SpriteLayer* d = dynamic_cast<SpriteLayer*>(diamonds(medius).back());
    const engine::Vec2 start = worldCentre(d);
    press(start);
    step();
    // Ten moves with a frame after each, 90 units at a time for a drag of 900, so the limit is met
    // during the drag and not in one jump.
    for (int i = 1; i <= 10; ++i) {
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved,
                                                   start + c.drag * (i / 10.0));
        step();
    }
    release(start + c.drag);
    step();
    // The box, seen on the screen, inside the zone's place on the displayed nail.
    const engine::Size& size = d->getContentSize();
    // Opposite corners are enough for an upright box. Taking min and max of them below keeps the
    // comparison right even if the node is mirrored on the screen.
    const engine::Vec2 a = d->convertToWorldSpace({0, 0});
    const engine::Vec2 b = d->convertToWorldSpace({size.width, size.height});
    const engine::Vec2 za = zone(medius)->convertToWorldSpace({0, 0});
    const engine::Size& zs = zone(medius)->getContentSize();
    const engine::Vec2 zb = zone(medius)->convertToWorldSpace({zs.width, zs.height});
    const double eps = 1e-6;
    EXPECT_GE(std::min(a.x, b.x), std::min(za.x, zb.x) - eps);
    EXPECT_LE(std::max(a.x, b.x), std::max(za.x, zb.x) + eps);
    EXPECT_GE(std::min(a.y, b.y), std::min(za.y, zb.y) - eps);
    EXPECT_LE(std::max(a.y, b.y), std::max(za.y, zb.y) + eps);
    // And it touches the edge it was dragged against.
    if (c.drag.x > 0) {
        // Being inside is not enough: a diamond that never moved would pass that too. Touching the
        // edge shows that it followed the finger up to the limit.
        EXPECT_NEAR(std::max(a.x, b.x), std::max(za.x, zb.x), 1e-6);
    }
    if (c.drag.x < 0) {
        EXPECT_NEAR(std::min(a.x, b.x), std::min(za.x, zb.x), 1e-6);
    }
    if (c.drag.y < 0) {
        EXPECT_NEAR(std::min(a.y, b.y), std::min(za.y, zb.y), 1e-6);
    }
    if (c.drag.y > 0) {
        EXPECT_NEAR(std::max(a.y, b.y), std::max(za.y, zb.y), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, NailDiamondBoundsTest, ::testing::ValuesIn(kBoundsCases),
                         test_names::ByCaseName());

// --- whole-hand sets -----------------------------------------------------------------------------

TEST_F(NailDecorationsTest, TheSetToolOpensOnOneTouchAndClosesOnTheNext) {
    touchTool(setTool());
    EXPECT_TRUE(sidebarIn());
    // The sidebar must hold set item 48 and the remove item.
    EXPECT_NE(station()->sidebar->container->getChildByTag(48), nullptr);
    EXPECT_NE(station()->sidebar->container->getChildByTag(_tagSidebarResetButton), nullptr);
    advance(0.5);
    touchTool(setTool());
    advance(0.3);
    EXPECT_FALSE(sidebarIn());

    // Something else closes the sidebar: the next touch only clears the flag.
    touchTool(setTool());
    advance(0.5);
    // Closes the sidebar without going through the tool, so the tool's flag still says open. The
    // touch after it uses up that flag and shows nothing; only the one after that opens the
    // sidebar again.
    station()->toggleSidebar(false);
    advance(0.3);
    touchTool(setTool());
    advance(0.3);
    EXPECT_FALSE(sidebarIn());
    touchTool(setTool());
    advance(0.3);
    EXPECT_TRUE(sidebarIn());
}

TEST_F(NailDecorationsTest, EachHandKeepsItsOwnSetShownInTheHandViewOnly) {
    NailStation* s = station();
    touchTool(setTool());
    tapItem(1);
    // The same sprite is checked through all the hand changes below.
    SpriteLayer* left = s->setOf(_tagLeftHand);
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(s->leftSetNum, 1);
    EXPECT_EQ(pictureOf(left), "hand/oneset/1.png");

    s->changeHand();
    EXPECT_FALSE(left->isVisible());
    // The right hand is in view now but has no set yet, so nothing may show on it.
    EXPECT_FALSE(s->setOf(_tagRightHand)->isVisible());
    touchTool(setTool());
    tapItem(30);
    EXPECT_EQ(s->rightSetNum, 30);
    EXPECT_EQ(pictureOf(s->setOf(_tagRightHand)), "hand/oneset/30.png");
    EXPECT_EQ(s->leftSetNum, 1);

    openFinger(_tagThumb);
    // Opening a finger hides the set without forgetting it, as the return shows.
    EXPECT_FALSE(s->setOf(_tagRightHand)->isVisible());
    returnToHand();
    EXPECT_TRUE(s->setOf(_tagRightHand)->isVisible());

    s->changeHand();
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(s->setOf(_tagRightHand)->isVisible());
    touchTool(setTool());
    tapItem(_tagSidebarResetButton);
    EXPECT_FALSE(left->isVisible());
    // Removing clears the number of the hand in view only; the right hand keeps 30.
    EXPECT_EQ(s->leftSetNum, 0);
    EXPECT_EQ(s->rightSetNum, 30);
    // The two picks, 1 and 30, are counted; hand changes, finger views and the removal are not.
    EXPECT_EQ(s->cheer.count, 2);
}

}  // namespace
