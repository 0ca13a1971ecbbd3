// The spa station's scene: its tree, the opening timeline on every device class, the
// resets of a page turn, the blink, the idle hint and the way on to the makeup station.

#include <gtest/gtest.h>

#include <ostream>

#include "SpaFixture.h"
#include "core/CarrySlot.h"
#include "core/GameState.h"
#include "engine/Inspect.h"

namespace spa_test {
namespace {

using scene_spa::SpaTag;

// One device and where its model is expected: dx and dy are offsets from the centre of the canvas,
// not screen positions, and scale is the model's own scale.
struct DeviceCase {
    Device device;
    double dx, dy, scale;
};

const DeviceCase kDeviceCases[] = {
    {map_test::kIphone4, 0, 0, 1.0},
    {map_test::kIphone5, 10, 0, 1.2},
    {map_test::kIpad, -20, -10, 1.0},
    {map_test::kAndroid, 10, 0, 1.2},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DeviceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.device.name;
}

// The name becomes the suffix of the test's name, so device names must be unique and hold only
// letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<DeviceCase>& info) {
    return info.param.device.name;
}

class SpaOpening : public SpaTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(SpaOpening, TheGirlIsPlacedForTheDeviceAndTheBenchGlidesFromItsLastPage) {
    openSpa(GetParam().device);
    SpriteLayer* model = spa().model.get();
    EXPECT_DOUBLE_EQ(model->getScale(), GetParam().scale);
    EXPECT_DOUBLE_EQ(model->getPositionX(),
                     G::canvasOrigin.x + G::canvasSize.width / 2 + GetParam().dx);
    EXPECT_DOUBLE_EQ(model->getPositionY(),
                     G::canvasOrigin.y + G::canvasSize.height / 2 + GetParam().dy);

    // The bench has six pages, so the last one lies at -5 widths. The glide has not begun after
    // 0.45 s and is over after 0.45 + 1.1 = 1.55 s, when page 1 is at offset 0.
    const double width = bench()->getContentSize().width;
    EXPECT_DOUBLE_EQ(bench()->scrollView->getContentOffset().x, -5 * width);
    advance(0.45);
    EXPECT_DOUBLE_EQ(bench()->scrollView->getContentOffset().x, -5 * width);
    advance(1.1);
    EXPECT_DOUBLE_EQ(bench()->scrollView->getContentOffset().x, 0);
    EXPECT_EQ(bench()->currentPage, 1);
}

TEST_P(SpaOpening, TouchesAreDroppedForTheFirstSecondsEvenWhenTheFingerStaysDown) {
    openSpa(GetParam().device);
    // The press comes at 1.6 s, just inside the opening, and the move at 1.6 + 0.3 = 1.9 s, after
    // it. The move alone must not start the tool, because its touch began too early; only the
    // fresh press further down may lift the sponge.
    advance(1.6);
    ToolLayer* sponge = tool(1, 2);
    const engine::Vec2 at = centreOf(sponge);
    press(at);
    advance(0.3);
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, at + engine::Vec2{0, 60});
    EXPECT_FALSE(sponge->touchHasBegan()) << "a touch begun in the opening goes nowhere";
    release(at + engine::Vec2{0, 60});
    step();
    press(at);
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, at + engine::Vec2{0, 60});
    EXPECT_TRUE(sponge->touchHasBegan()) << "after 1.7 s the sponge lifts";
    release(at + engine::Vec2{0, 60});
}

INSTANTIATE_TEST_SUITE_P(Devices, SpaOpening, ::testing::ValuesIn(kDeviceCases), caseName);

TEST_F(SpaTest, TheFaceLayersStandUnderTheirTagsAndZOrders) {
    openSpa(map_test::kIphone4);
    struct Row {
        int tag, z;
        bool scratchOut, visible;
    };
    // The tag, the z order, whether strokes take the picture away (scratchOut) or bring it in, and
    // the visibility. The two layers that start empty are the foam mask and the cream.
    const Row rows[] = {
        {SpaTag::ScratchMask, 13, false, true},    {SpaTag::ScratchBBCreamedModel, 2, false, true},
        {SpaTag::ScratchDirt, 10, true, true},     {SpaTag::ScratchAcnes, 11, true, true},
        {SpaTag::ScratchEyebrows, 11, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        ScratchLayer* layer = face(row.tag);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLocalZOrder(), row.z);
        EXPECT_EQ(layer->scratchOut, row.scratchOut);
        // Out layers start drawn whole; in layers start empty.
        const double share = layer->getPercentageTransparent();
        if (row.scratchOut)
            EXPECT_LT(share, 1.0);
        else
            EXPECT_DOUBLE_EQ(share, 1.0);
    }
    EXPECT_EQ(modelChild(SpaTag::ClosedEye)->getLocalZOrder(), 5);
    EXPECT_EQ(modelChild(SpaTag::EyeMaskLeft)->getLocalZOrder(), 30);
    EXPECT_FALSE(modelChild(SpaTag::EyeMaskLeft)->isVisible());
    EXPECT_FALSE(spa().waterAnimateLayer->isVisible());
    // The cream's props are looked up under the root, not under the model as the eye parts are.
    for (int tag : {SpaTag::BBCreamBottle, SpaTag::BBCreamSpot, SpaTag::BBCreamFinger})
        EXPECT_FALSE(spa().rootChild(tag)->isVisible()) << tag;
}

TEST_F(SpaTest, TheGirlBlinksAtOnceAndThenEveryFourAndAHalfSeconds) {
    openSpa(map_test::kIphone4);
    engine::Node* closed = modelChild(SpaTag::ClosedEye);
    EXPECT_TRUE(closed->isVisible());
    advance(0.55);
    EXPECT_FALSE(closed->isVisible());
    // By now 0.55 + 4.1 = 4.65 s have passed, a little after the second blink is due at 4.5 s.
    // Another 0.5 s later, at 5.15 s, the eye must be open again.
    advance(4.1);
    EXPECT_TRUE(closed->isVisible());
    advance(0.5);
    EXPECT_FALSE(closed->isVisible());
}

TEST_F(SpaTest, APageTurnEmptiesTheMaskAndPicturesItForTheNewPage) {
    openSpa(map_test::kIphone4);
    advance(2);
    ScratchLayer* mask = face(SpaTag::ScratchMask);
    const engine::Rect box = screenBox(mask, 60);
    // One row is enough: the test needs some foam for the page turn to wipe, not a covered face.
    // The margin of 60 keeps the row well inside the mask's box.
    strokeTip(tool(1, 2), rowsAcross(box, 12).front());
    EXPECT_LT(mask->getPercentageTransparent(), 1.0) << "the foam is painted in";
    showPage(2);
    // The turn empties the layer as well as changing its picture, so the share is exactly 1 again
    // and not just higher.
    EXPECT_DOUBLE_EQ(mask->getPercentageTransparent(), 1.0);
    EXPECT_EQ(mask->scratchSprite->picturePath(), "images/spa/smear_layer/mask/2.png");
    showPage(3);
    EXPECT_EQ(mask->scratchSprite->picturePath(), "images/spa/smear_layer/mask/2.png")
        << "page 3 keeps the picture set last";
    showPage(4);
    EXPECT_EQ(mask->scratchSprite->picturePath(), "images/spa/smear_layer/mask/3.png");
}

TEST_F(SpaTest, LeavingPageFourTakesTheEyeMasksOffAndTheGirlBlinksAgain) {
    openSpa(map_test::kIphone4);
    advance(2);
    showPage(3);
    showPage(4);
    // Each tool is dragged to the centre of its own mask: tool 4 serves the left eye and tool 5
    // the right. A single point does, since the mask goes on during the drag.
    strokeTip(tool(4, 4), {centreOf(modelChild(SpaTag::EyeMaskLeft))});
    strokeTip(tool(4, 5), {centreOf(modelChild(SpaTag::EyeMaskRight))});
    // Both masks must be on first; otherwise the count of 0 after the turn would prove nothing.
    ASSERT_EQ(spa().eyecount, 2);
    EXPECT_FALSE(spa().canWinkEye);
    EXPECT_FALSE(tool(4, 4)->isVisible());
    // The callback gets 4 as the previous page, and leaving that page is what brings the tools
    // back and clears the count.
    showPage(5);
    EXPECT_EQ(spa().eyecount, 0);
    EXPECT_TRUE(spa().canWinkEye);
    EXPECT_FALSE(modelChild(SpaTag::EyeMaskLeft)->isVisible());
    EXPECT_FALSE(modelChild(SpaTag::EyeMaskRight)->isVisible());
    EXPECT_TRUE(tool(4, 4)->isVisible());
    EXPECT_TRUE(tool(4, 5)->isVisible());
    EXPECT_TRUE(modelChild(SpaTag::ClosedEye)->isVisible()) << "the blink restarts shut";
}

TEST_F(SpaTest, LeavingPageFiveDisarmsTheCream) {
    openSpa(map_test::kIphone4);
    advance(2);
    showPage(5);
    ToolLayer* tube = tool(5, 1);
    // The handlers are called directly, so neither a hit test nor a frame step comes between. The
    // order matters: the tube brings out the bottle, and the bottle then lets the face take cream.
    tube->touchHandlers().tap(tube);
    Layer* bottle = dynamic_cast<Layer*>(spa().rootChild(SpaTag::BBCreamBottle));
    bottle->touchHandlers().tap(bottle);
    // The cream layer is armed exactly while it is among the model's touch responders, so
    // membership of this list is what the test compares before and after the turn.
    const auto responders = spa().model->getTouchResponders();
    EXPECT_NE(std::find(responders.begin(), responders.end(), face(SpaTag::ScratchBBCreamedModel)),
              responders.end());
    showPage(6);
    for (int tag : {SpaTag::BBCreamBottle, SpaTag::BBCreamSpot, SpaTag::BBCreamFinger})
        EXPECT_FALSE(spa().rootChild(tag)->isVisible()) << tag;
    EXPECT_TRUE(tube->isVisible());
    // The first list is a copy, so the model has to be asked again to see the change.
    const auto after = spa().model->getTouchResponders();
    EXPECT_EQ(std::find(after.begin(), after.end(), face(SpaTag::ScratchBBCreamedModel)),
              after.end());
}

TEST_F(SpaTest, TheIdleHintWigglesThePagesKeyToolForASecond) {
    openSpa(map_test::kIphone4);
    ToolLayer* sponge = tool(1, 2);
    const double rest = sponge->getRotation();
    // The hint is due at 7 s, so at 7.05 s it is running. At 8.05 s its second is over, and the
    // rotation must be back at exactly the value read before, with no drift left from the wiggle.
    advance(7.05);
    EXPECT_GT(sponge->getNumberOfRunningActions(), 0u);
    advance(1.0);
    EXPECT_DOUBLE_EQ(sponge->getRotation(), rest);
}

TEST_F(SpaTest, TheNextButtonHandsTheMakeupLayerOffTheModelToTheMakeupStation) {
    // Character 3 is not the fixture's default of 2, so finding 3 in the makeup scene's arguments
    // shows that the number was passed on.
    openSpa(map_test::kIphone4, 3);
    engine::RefPtr<engine::Node> model(engine::Node::create());
    engine::Node* makeup = engine::Node::create();
    model->addChild(makeup, 1, G::tagLayerMakeup);
    // The makeup layer is found through its tag on the carried model, so the model has to be in
    // the slot before the button is tapped.
    G::Model.carry(model.get());
    advance(2);
    showPage(6);
    ToolLayer* next = tool(6, 3);
    tapTool(next);
    advance(0.3);
    auto& loadings = map_test::recorders().loadings;
    ASSERT_EQ(loadings.size(), 1u);
    EXPECT_EQ(loadings[0].adType, "TP");
    EXPECT_EQ(G::MakeupLayer.get(), makeup);
    EXPECT_TRUE(G::MakeupLayer.holdsCarry());
    // The layer has left its parent but is not lost: the makeup slot holds it now, which keeps the
    // raw pointer good for the comparisons below.
    EXPECT_EQ(makeup->getParent(), nullptr);
    // The recorder keeps the loading scene's callback without running it. Calling it here stands
    // for the end of loading, and only then is the makeup scene asked for.
    loadings[0].next();
    auto& scenes = map_test::recorders().scenes;
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].module, "scene_makeup");
    EXPECT_EQ(scenes[0].args.characterId, 3);
    EXPECT_EQ(scenes[0].args.layerMakeup, makeup);
    // The slot is global and outlives the test, so it is emptied before the local model goes.
    G::Model.letGo();
}

TEST_F(SpaTest, WithoutACarriedModelTheMakeupStationGetsWhatTheSlotHolds) {
    openSpa(map_test::kIphone4);
    advance(2);
    // The forward callback is called directly, so no page has to be shown and no button tapped.
    // With no model carried there is no layer to take off, and the empty slot passes on null.
    spa().menu->onForward(spa().menu.get());
    auto& loadings = map_test::recorders().loadings;
    ASSERT_EQ(loadings.size(), 1u);
    loadings[0].next();
    ASSERT_EQ(map_test::recorders().scenes.size(), 1u);
    EXPECT_EQ(map_test::recorders().scenes[0].args.layerMakeup, nullptr);
}

}  // namespace
}  // namespace spa_test
