// Finished nails, the reset and the hand-over to the show: the question and its answers,
// the two show nail layers with their places, and the nails let go once the show is built.

#include <gtest/gtest.h>

#include "NailFixture.h"
#include "core/NailHandOver.h"
#include "engine/Ref.h"
#include "native/NativeHost.h"

using namespace nails_test;
using namespace scene_handmakeup;

namespace {

class NailHandOverTest : public NailTest {
  protected:
    void SetUp() override {
        NailTest::SetUp();
        open(kIphone5);
        settle();
    }
    Nail& nailOf(int finger, int hand = _tagLeftHand) { return station()->nail(hand, finger); }
    Layer* zone(const Nail& n) { return dynamic_cast<Layer*>(n.layer->getChildByTag(_tagDiamond)); }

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

TEST_F(NailHandOverTest, AConfirmedResetClearsBothHandsAFifthOfASecondAfterTheAnswer) {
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
    advance(0.5);
    EXPECT_TRUE(index.finished);
    EXPECT_EQ(s->rightSetNum, 8);
    EXPECT_LT(index.colour()->getPercentageTransparent(), 1.0);

    s->menu->onReset(s->menu);
    step();
    answer(native::AlertAnswer::Yes);
    advance(0.1);
    EXPECT_TRUE(index.finished) << "not yet";
    advance(0.2);
    for (Nail* n : {&index, &thumb}) {
        SCOPED_TRACE(n->name());
        EXPECT_FALSE(n->finished);
        EXPECT_DOUBLE_EQ(n->colour()->getPercentageTransparent(), 1.0);
        EXPECT_DOUBLE_EQ(n->glitter()->getPercentageTransparent(), 1.0);
        EXPECT_FALSE(n->layer->getChildByTag(_tagPaster)->isVisible());
        EXPECT_FALSE(zone(*n)->isVisible());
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
    openFinger(_tagThumb);
    returnToHand();
    touchTool(station()->handTool(1, 1));
    tapItem(12);
    station()->changeHand();
    openFinger(_tagRingFinger);
    returnToHand();
    engine::WeakRef<SpriteLayer> leftIndex(nailOf(_tagIndexFinger).layer.get());
    engine::WeakRef<SpriteLayer> leftThumb(nailOf(_tagThumb).layer.get());
    clearLog();
    forward();
    // Each moved scratch layer says it left, before the station itself goes.
    EXPECT_EQ(countLogged("cleanup the scratch layer (tag 11) on exit"), 3);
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
    const Placed placed[] = {
        {leftIndex.get(), {12, 34}, 0.025, -97},
        {nailOf(_tagLittleFinger).layer.get(), {9, 4}, 0.025, -60},
        {nailOf(_tagRingFinger, _tagRightHand).layer.get(), {21, 25}, 0.023, 100},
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
    engine::AutoreleasePool::instance().drain();
    EXPECT_FALSE(leftIndex);
}

TEST_F(NailHandOverTest, NothingFinishedGivesTwoEmptyLayersAndANewVisitStartsAfresh) {
    decorate(_tagMedius);
    {
        const recording::MadeScene& made = goToShow();
        const shell::NailHandOver& h = *made.args.nailHandOver;
        EXPECT_EQ(h.left->getChildrenCount(), 1u);
    }
    visitAgain();
    for (auto& hand : station()->nails)
        for (Nail& n : hand) EXPECT_FALSE(n.finished) << n.name();
    const recording::MadeScene& made = goToShow();
    const shell::NailHandOver& h = *made.args.nailHandOver;
    EXPECT_EQ(h.left->getChildrenCount(), 0u);
    EXPECT_EQ(h.right->getChildrenCount(), 0u);
    EXPECT_EQ(h.lNum, 0);
    EXPECT_EQ(h.rNum, 0);
}

}  // namespace
