// Finished nails, the reset and the hand-over to the show: the question and its answers,
// the two show nail layers with their places, and the nails let go once the show is built.

#include <gtest/gtest.h>

#include <ostream>

#include "../common/TestNames.h"
#include "NailFixture.h"
#include "core/Canvas.h"
#include "core/NailHandOver.h"
#include "engine/Ref.h"
#include "native/NativeHost.h"

using namespace nails_test;
using namespace scene_handmakeup;

namespace {

// Takes finished nails through a return to the hand, a reset and the hand-over, and reads the
// results from the station's nails and from the scene arguments kept by the recorders. decorate
// must start with the hand on show and ends there, so calls can follow each other with changeHand
// between them. forward only clicks the hand bench's tool; showMade then steps and runs the
// recorded loading's next(), so a test can look at the nails between the two. goToShow joins both
// for tests that need only the result.
class NailHandOverTest : public OpenNailTest {
  protected:
    // Opens the finger, decorates it with paint, a sticker and a diamond, and returns.
    void decorate(int finger) {
        openFinger(finger);
        touchTool(tool(1, kMattBottle));
        tapItem(4);
        const Nail& n = nailOf(finger, station()->_whichHand);
        strokeNail(tool(1, kMattBrush), n);
        touchTool(tool(2, 1));
        tapItem(3);
        touchTool(tool(2, 2));
        tapItem(6);
        // Leaving the finger is what finishes the nail; even an undecorated one counts once it has
        // been returned from.
        returnToHand();
    }

    static void answer(native::AlertAnswer button) {
        ASSERT_EQ(native::Alerts::instance().open().back().message,
                  "Are you sure you want to reset and start over?");
        ASSERT_TRUE(native::Alerts::instance().answer(button));
    }

    // The hand bench's next tool, as its click calls it.
    void forward() {
        ToolLayer* next = station()->handTool(1, 2);
        ASSERT_TRUE(next->clickHandler);
        next->clickHandler(next);
    }
    // The station left for the loading scene, which makes the show.
    const recording::MadeScene& showMade() {
        step();
        EXPECT_FALSE(map_test::recorders().loadings.empty());
        map_test::recorders().loadings.back().next();
        // The reference points into the recorder's list, so it must not be used after that list is
        // cleared.
        return map_test::recorders().scenes.back();
    }
    const recording::MadeScene& goToShow() {
        forward();
        return showMade();
    }
    // The station made and entered again in the same run.
    void visitAgain() {
        shell::SceneArgs args;
        args.characterId = 1;
        engine::Director::instance().replaceScene(
            shell::createScene(module_names::kSceneHandmakeup, args));
        step();
        settle();
    }
};

// --- finished nails on the hand --------------------------------------------------------------

struct PlaceCase {
    std::string name;
    int hand, finger;
    engine::Vec2 at;  // the nail layer's origin in the model layer
    double scale;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

// The right hand's rows repeat the left hand's numbers: the places are in the model layer's own
// coordinates, and the mirroring is seen only after conversion to world space.
const PlaceCase kPlaceCases[] = {
    {"leftThumb", _tagLeftHand, _tagThumb, {492, 413}, 0.24},
    {"leftIndex", _tagLeftHand, _tagIndexFinger, {389, 630}, 0.26},
    {"leftMiddle", _tagLeftHand, _tagMedius, {259, 709}, 0.26},
    {"leftRing", _tagLeftHand, _tagRingFinger, {154, 650}, 0.25},
    {"leftLittle", _tagLeftHand, _tagLittleFinger, {34, 510}, 0.25},
    {"rightThumb", _tagRightHand, _tagThumb, {492, 413}, 0.24},
    {"rightMiddle", _tagRightHand, _tagMedius, {259, 709}, 0.26},
    {"rightLittle", _tagRightHand, _tagLittleFinger, {34, 510}, 0.25},
};

class NailPlaceTest : public NailHandOverTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(NailPlaceTest, AReturnPutsTheNailAtItsPlaceOnTheHandOnShow) {
    const PlaceCase& c = GetParam();
    NailStation* s = station();
    if (c.hand == _tagRightHand) s->changeHand();
    openFinger(c.finger);
    returnToHand();
    const Nail& n = nailOf(c.finger, c.hand);
    EXPECT_TRUE(n.finished);
    EXPECT_TRUE(n.layer->isVisible());
    EXPECT_EQ(n.layer->getPosition(), c.at);
    EXPECT_DOUBLE_EQ(n.layer->getScale(), c.scale);
    // On screen: the right hand's nail stands mirrored about the canvas centre line.
    const engine::Vec2 origin = n.layer->convertToWorldSpace({0, 0});
    const double centreX = G::canvasOrigin.x + G::canvasSize.width / 2;
    // The model layer is centred on the canvas, so its left edge lies half its width left of the
    // centre, and the place is added to that edge.
    const double leftX = centreX - s->model->getContentSize().width / 2 + c.at.x;
    // Mirroring keeps the distance to the centre and turns its side: with centreX 300 and leftX
    // 350, the right hand's origin is expected at 250.
    const double expectedX = c.hand == _tagLeftHand ? leftX : 2 * centreX - leftX;
    EXPECT_NEAR(origin.x, expectedX, 1e-6);
    // The other hand's nails, finished or not, are hidden; changing back shows them.
    const int other = c.hand == _tagLeftHand ? _tagRightHand : _tagLeftHand;
    for (const Nail& o : s->nails[other == _tagLeftHand ? 0 : 1])
        EXPECT_FALSE(o.layer->isVisible()) << o.name();
    s->changeHand();
    EXPECT_FALSE(n.layer->isVisible());
    s->changeHand();
    EXPECT_TRUE(n.layer->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fingers, NailPlaceTest, ::testing::ValuesIn(kPlaceCases),
                         test_names::ByCaseName());

// --- the reset and the hand-over --------------------------------------------------------------

TEST_F(NailHandOverTest, AConfirmedResetClearsBothHandsAFifthOfASecondAfterTheAnswer) {
    // One nail is decorated on each hand, so the reset is seen to reach the hand that is not on
    // show too.
    decorate(_tagIndexFinger);
    station()->changeHand();
    decorate(_tagThumb);
    touchTool(station()->handTool(1, 1));
    tapItem(8);
    NailStation* s = station();
    Nail& index = nailOf(_tagIndexFinger);
    Nail& thumb = nailOf(_tagThumb, _tagRightHand);

    s->menu->onReset(s->menu);
    step();
    answer(native::AlertAnswer::Cancel);
    // Half a second is longer than the reset's delay, so a reset run in spite of the Cancel would
    // have shown by now.
    advance(0.5);
    EXPECT_TRUE(index.finished);
    EXPECT_EQ(s->rightSetNum, 8);
    EXPECT_LT(index.colour()->getPercentageTransparent(), 1.0);

    s->menu->onReset(s->menu);
    step();
    answer(native::AlertAnswer::Yes);
    advance(0.1);
    EXPECT_TRUE(index.finished) << "not yet";
    // 0.1 s and 0.2 s add up to 0.3 s, which is past the 0.2 s delay, while the check above still
    // came before it.
    advance(0.2);
    for (Nail* n : {&index, &thumb}) {
        SCOPED_TRACE(n->name());
        EXPECT_FALSE(n->finished);
        EXPECT_DOUBLE_EQ(n->colour()->getPercentageTransparent(), 1.0);
        EXPECT_DOUBLE_EQ(n->glitter()->getPercentageTransparent(), 1.0);
        EXPECT_FALSE(n->layer->getChildByTag(_tagPaster)->isVisible());
        EXPECT_FALSE(zone(*n)->isVisible());
        // Placed diamonds carry tags above kDiamondTagBase; the zone may keep its other children.
        for (engine::Node* child : zone(*n)->getChildren())
            EXPECT_LE(child->getTag(), kDiamondTagBase);
    }
    EXPECT_EQ(s->leftSetNum, 0);
    EXPECT_EQ(s->rightSetNum, 0);
    EXPECT_FALSE(s->setOf(_tagRightHand)->isVisible());
    EXPECT_EQ(NailStation::diamondCounter(), 0);
    // The nails stay where they are, the hand too.
    EXPECT_EQ(thumb.layer->getScale(), 0.24);
    EXPECT_EQ(s->_whichHand, _tagRightHand);

    // A finger opened and left again is finished again.
    openFinger(_tagMedius);
    returnToHand();
    EXPECT_TRUE(nailOf(_tagMedius, _tagRightHand).finished);
}

TEST_F(NailHandOverTest, TheShowGetsTheFinishedFingersButThumbsInTheirPlaces) {
    decorate(_tagIndexFinger);
    openFinger(_tagLittleFinger);  // finished with nothing done
    returnToHand();
    // The thumb is finished as well, so its absence from the show's layers comes from being a
    // thumb and not from being unfinished.
    openFinger(_tagThumb);
    returnToHand();
    touchTool(station()->handTool(1, 1));
    // Set 12 is chosen while the left hand is on show and the right hand gets none, so lNum is 12
    // and rNum 0 below.
    tapItem(12);
    station()->changeHand();
    openFinger(_tagRingFinger);
    returnToHand();
    // Weak references see the nails die without keeping them alive, which the last check depends
    // on.
    engine::WeakRef<SpriteLayer> leftIndex(nailOf(_tagIndexFinger).layer.get());
    engine::WeakRef<SpriteLayer> leftThumb(nailOf(_tagThumb).layer.get());
    engine::WeakRef<SpriteLayer> leftLittle(nailOf(_tagLittleFinger).layer.get());
    engine::WeakRef<SpriteLayer> rightRing(nailOf(_tagRingFinger, _tagRightHand).layer.get());
    clearLog();
    forward();
    // Each moved scratch layer says it left, before the station itself goes.
    EXPECT_EQ(countLogged("cleanup the scratch layer (tag 11) on exit"), 3);
    // Three nails move, the left index, the left little and the right ring finger, and each has
    // one layer with either tag, hence 3 and 3.
    EXPECT_EQ(countLogged("cleanup the scratch layer (tag 12) on exit"), 3);
    EXPECT_EQ(leftThumb->getParent(), station()->model);

    const recording::MadeScene& made = showMade();
    EXPECT_EQ(made.module, "scene_show");
    EXPECT_EQ(made.args.characterId, 1);
    EXPECT_FALSE(made.args.fromMap) << "no model layer was given";
    EXPECT_EQ(map_test::recorders().loadings.back().adType, "");
    ASSERT_TRUE(made.args.nailHandOver);
    const shell::NailHandOver& h = *made.args.nailHandOver;
    EXPECT_EQ(h.left->getContentSize(), engine::Size(30, 46));
    EXPECT_EQ(h.right->getContentSize(), engine::Size(36, 50));
    EXPECT_EQ(h.left->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(h.lNum, 12);
    EXPECT_EQ(h.rNum, 0);

    struct Placed {
        engine::Node* layer;
        engine::Vec2 at;
        double scale, rotation;
    };
    ASSERT_EQ(h.left->getChildrenCount(), 2u);
    ASSERT_EQ(h.right->getChildrenCount(), 1u);
    // The pointers are taken after the show was made: a nail that went with the station would give
    // null here and fail the first check in the loop.
    const Placed placed[] = {
        {leftIndex.get(), {12, 34}, 0.025, -97},
        {leftLittle.get(), {9, 4}, 0.025, -60},
        {rightRing.get(), {21, 25}, 0.023, 100},
    };
    for (const Placed& p : placed) {
        ASSERT_NE(p.layer, nullptr);
        EXPECT_TRUE(p.layer->getParent() == h.left.get() || p.layer->getParent() == h.right.get());
        EXPECT_EQ(p.layer->getPosition(), p.at);
        EXPECT_DOUBLE_EQ(p.layer->getScale(), p.scale);
        EXPECT_DOUBLE_EQ(p.layer->getRotation(), p.rotation);
        EXPECT_TRUE(p.layer->isVisible());
        EXPECT_EQ(p.layer->getLocalZOrder(), 0);
    }
    // Whole, with its paint, sticker and diamond.
    EXPECT_TRUE(leftIndex->getChildByTag(_tagPaster)->isVisible());
    EXPECT_LT(dynamic_cast<ScratchLayer*>(leftIndex->getChildByTag(_tagScratch))
                  ->getPercentageTransparent(),
              1.0);

    // Once the show is built nothing else holds the nails.
    map_test::recorders().scenes.clear();
    // made and h must not be used from here on, as the records they point into are gone. The drain
    // drops references still waiting in the pool, which could keep the nail alive.
    engine::AutoreleasePool::instance().drain();
    EXPECT_FALSE(leftIndex);
}

TEST_F(NailHandOverTest, ASecondTapOfTheNextToolLeavesTheHandOverAsItWas) {
    openFinger(_tagIndexFinger);
    returnToHand();
    forward();
    // The second click comes before any step, while the station is still the running scene.
    forward();
    const recording::MadeScene& made = showMade();
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(made.args.nailHandOver->left->getChildrenCount(), 1u);
}

TEST_F(NailHandOverTest, NothingFinishedGivesTwoEmptyLayersAndANewVisitStartsAfresh) {
    // The first visit must leave something finished, or the empty layers of the second would prove
    // nothing.
    decorate(_tagMedius);
    {
        const recording::MadeScene& made = goToShow();
        const shell::NailHandOver& h = *made.args.nailHandOver;
        EXPECT_EQ(h.left->getChildrenCount(), 1u);
    }
    visitAgain();
    for (auto& hand : station()->nails)
        for (Nail& n : hand) EXPECT_FALSE(n.finished) << n.name();
    // The recorders still hold the first visit's show, and back() in showMade picks the newer one.
    const recording::MadeScene& made = goToShow();
    const shell::NailHandOver& h = *made.args.nailHandOver;
    EXPECT_EQ(h.left->getChildrenCount(), 0u);
    EXPECT_EQ(h.right->getChildrenCount(), 0u);
    EXPECT_EQ(h.lNum, 0);
    EXPECT_EQ(h.rNum, 0);
}

}  // namespace
