// The nails on real pixels: which colour each brush paints after the bottles and brushes
// touched before it, the remover, the glitter, strokes only on moves, the behaviours of
// one opening replacing the last one's, and the paint kept while a nail is away.

#include <gtest/gtest.h>

#include <ostream>

#include "../common/TestNames.h"
#include "NailFixture.h"
#include "kit/ScratchPictures.h"

using namespace nails_test;
using namespace scene_handmakeup;

namespace {

// Paints nails with the tools' own touches and compares chosen points with the picture files the
// paint should come from. SetUp opens the left index finger, so a test begins at the finger bench
// and has to return to the hand before it opens another finger. pick touches a bottle and taps a
// colour, strokeAt draws a brush along one row of the nail, and paints reads that same row through
// spot, so stroke and check meet. Tests that count handlers or follow a removed nail look at the
// station's objects directly.
class NailPaintingTest : public NailTest {
  protected:
    void SetUp() override {
        NailTest::SetUp();
        open(kIphone5);
        settle();
        openFinger(_tagIndexFinger);
    }
    Nail& index() { return station()->nail(_tagLeftHand, _tagIndexFinger); }
    ToolLayer* bottle(Finish f) { return tool(1, f == Finish::Matt ? kMattBottle : kLightBottle); }
    ToolLayer* brushOf(Finish f) { return tool(1, f == Finish::Matt ? kMattBrush : kLightBrush); }

    // A row of the nail away from the pictures' labels in their middle.
    engine::Vec2 spot(const Nail& n, double across = 0) {
        const engine::Size& size = n.colour()->getContentSize();
        // across is a fraction of the nail's width from its centre: on a nail 200 wide and 300
        // high, -0.25 gives a point 50 to the left and 90 above the centre.
        return nailCentre(n) + engine::Vec2(across * size.width, 0.3 * size.height);
    }
    void strokeAt(ToolLayer* t, const Nail& n, double from = -0.25, double to = 0.25) {
        stroke(t, spot(n, from), spot(n, to));
    }
    void pick(Finish f, int n) {
        touchTool(bottle(f));
        tapItem(n);
    }

    // The colour layer at the spot shows picture n of the finish.
    ::testing::AssertionResult paints(const Nail& n, Finish f, int colour, double across = 0) {
        const engine::Vec2 at = spot(n, across);
        const uint32_t painted = paintedAt(n.colour(), at);
        // The brush lays down the picture itself, not a flat colour, so the expected value is read
        // from the file at the same point of the layer.
        const uint32_t expected = pictureAt(colourPicture(*n.finger, f, colour), n.colour(), at);
        if (engine::pixelAlpha(painted) == 0) return ::testing::AssertionFailure() << "no paint";
        for (int shift : {0, 8, 16, 24}) {
            // Each channel becomes an int so that the difference can be negative: 0x10 against
            // 0x12 gives -2 and passes, while a gap of 4 fails.
            const int a = (painted >> shift) & 0xff, b = (expected >> shift) & 0xff;
            if (std::abs(a - b) > 3)
                return ::testing::AssertionFailure()
                       << std::hex << painted << " is not " << expected << " (" << finishFolder(f)
                       << " " << std::dec << colour << ")";
        }
        return ::testing::AssertionSuccess();
    }
};

// --- the colour each brush paints ---------------------------------------------------------

enum class Step {
    PickMatt5,
    PickMatt7,
    TouchMattBottle,
    TouchLightBottle,
    StrokeMatt,
    StrokeLight
};

struct ColourCase {
    std::string name;
    std::vector<Step> steps;
    Finish finish;  // what the colour layer paints with at the end
    int colour;
    bool painted;  // whether a stroke came last that shows that colour on the nail
};

void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.name;
}

// A finish keeps its picked colour only as long as the other finish is not used. Matt 5, a light
// stroke and a matt stroke end at matt 1; touching the light bottle without a pick is enough to
// lose the 5, while a second matt stroke in a row is not.
const ColourCase kColourCases[] = {
    {"matt5ThenTheMattBrush", {Step::PickMatt5, Step::StrokeMatt}, Finish::Matt, 5, true},
    {"lightBrushWithoutItsBottle",
     {Step::PickMatt5, Step::StrokeMatt, Step::StrokeLight},
     Finish::Light,
     1,
     true},
    {"mattFallsBackToOneAfterALightStroke",
     {Step::PickMatt5, Step::StrokeMatt, Step::StrokeLight, Step::StrokeMatt},
     Finish::Matt,
     1,
     true},
    {"mattKeepsFiveWhenPickedAgain",
     {Step::PickMatt5, Step::StrokeMatt, Step::StrokeLight, Step::PickMatt5, Step::StrokeMatt},
     Finish::Matt,
     5,
     true},
    {"mattAgainKeepsItsColour",
     {Step::PickMatt5, Step::StrokeMatt, Step::StrokeMatt},
     Finish::Matt,
     5,
     true},
    {"lightBottleTouchedWithoutAPick",
     {Step::PickMatt5, Step::TouchLightBottle, Step::StrokeMatt},
     Finish::Matt,
     1,
     true},
    {"bottleTouchedWithoutAPickSetsColourOneAtOnce",
     {Step::TouchMattBottle},
     Finish::Matt,
     1,
     false},
    {"aNewPickDoesNotRepaint",
     {Step::PickMatt5, Step::StrokeMatt, Step::PickMatt7},
     Finish::Matt,
     7,
     false},
};

class NailColourTest : public NailPaintingTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(NailColourTest, TheLayerAndTheBrushTakeTheColourTheRulesGive) {
    const ColourCase& c = GetParam();
    for (Step s : c.steps) {
        switch (s) {
            case Step::PickMatt5:
                pick(Finish::Matt, 5);
                break;
            case Step::PickMatt7:
                pick(Finish::Matt, 7);
                break;
            case Step::TouchMattBottle:
                touchTool(bottle(Finish::Matt));
                break;
            case Step::TouchLightBottle:
                touchTool(bottle(Finish::Light));
                break;
            case Step::StrokeMatt:
            case Step::StrokeLight: {
                const Finish f = s == Step::StrokeMatt ? Finish::Matt : Finish::Light;
                strokeAt(brushOf(f), index());
                break;
            }
        }
    }
    EXPECT_EQ(sourceOf(index().colour()), colourPicture(*index().finger, c.finish, c.colour));
    if (c.finish == Finish::Matt || c.painted) {
        EXPECT_EQ(pictureOf(brushOf(c.finish)), brushPicture(c.finish, c.colour));
    }
    // A case that ends without a stroke has no matching pixels: after matt 5, a stroke and a pick
    // of matt 7, the layer is set to 7 but the nail still shows 5.
    if (c.painted) {
        EXPECT_TRUE(paints(index(), c.finish, c.colour));
    }
    // The colour layer keeps the size of its first picture whatever it paints with.
    EXPECT_EQ(index().colour()->getContentSize(), index().finger->diamondSize);
}

INSTANTIATE_TEST_SUITE_P(Rules, NailColourTest, ::testing::ValuesIn(kColourCases),
                         test_names::ByCaseName());

// --- strokes ----------------------------------------------------------------------------

TEST_F(NailPaintingTest, EarlierStrokesKeepTheirColourWhenANewOneIsPicked) {
    pick(Finish::Matt, 5);
    strokeAt(brushOf(Finish::Matt), index(), -0.35, -0.2);
    pick(Finish::Matt, 7);
    strokeAt(brushOf(Finish::Matt), index(), 0.2, 0.35);
    // The strokes run from -0.35 to -0.2 and from 0.2 to 0.35, so the checks at -0.3 and 0.3 each
    // lie on the path of one stroke.
    EXPECT_TRUE(paints(index(), Finish::Matt, 5, -0.3));
    EXPECT_TRUE(paints(index(), Finish::Matt, 7, 0.3));
}

TEST_F(NailPaintingTest, NoMoveNoPaint) {
    pick(Finish::Matt, 5);
    // touchTool sends Began and Ended with no Moved between them, and painting happens on Moved
    // alone.
    touchTool(brushOf(Finish::Matt));
    touchTool(tool(1, kGlitterBrush));
    EXPECT_DOUBLE_EQ(index().colour()->getPercentageTransparent(), 1.0);
    EXPECT_DOUBLE_EQ(index().glitter()->getPercentageTransparent(), 1.0);
}

TEST_F(NailPaintingTest, GlitterPaintsAboveTheStickerAndTheRemoverClearsBothPaints) {
    pick(Finish::Matt, 5);
    strokeAt(brushOf(Finish::Matt), index());
    strokeAt(tool(1, kGlitterBrush), index());
    SpriteLayer* layer = index().layer.get();
    EXPECT_GT(engine::pixelAlpha(paintedAt(index().glitter(), spot(index()))), 0);
    EXPECT_GT(index().glitter()->getLocalZOrder(),
              layer->getChildByTag(_tagPaster)->getLocalZOrder());
    EXPECT_LT(index().glitter()->getLocalZOrder(),
              layer->getChildByTag(_tagDiamond)->getLocalZOrder());

    // The sticker is shown by hand, without a pick, so the remover has one it must leave alone.
    layer->getChildByTag(_tagPaster)->setVisible(true);
    // The remover runs over the same row as both strokes, so one pass has to clear the two layers
    // at the checked point.
    strokeAt(tool(1, kRemoverBrush), index());
    EXPECT_EQ(engine::pixelAlpha(paintedAt(index().colour(), spot(index()))), 0);
    EXPECT_EQ(engine::pixelAlpha(paintedAt(index().glitter(), spot(index()))), 0);
    EXPECT_TRUE(layer->getChildByTag(_tagPaster)->isVisible());
    // Away from the remover's path the paint stays.
    EXPECT_LT(index().colour()->getPercentageTransparent(), 1.0);
}

TEST_F(NailPaintingTest, AReopenedFingerShowsItsPaintAndTakesNewStrokesOverIt) {
    pick(Finish::Matt, 5);
    strokeAt(brushOf(Finish::Matt), index());
    returnToHand();
    // Leaving the finger puts the brush back to colour 1 and forgets the touched tools, while the
    // paint on the nail is kept.
    EXPECT_EQ(pictureOf(brushOf(Finish::Matt)), "hand/tool/matt/1.png");
    EXPECT_FALSE(station()->workingBenchTool);
    EXPECT_FALSE(station()->previousTouchTool);
    openFinger(_tagIndexFinger);
    EXPECT_TRUE(paints(index(), Finish::Matt, 5));
    strokeAt(brushOf(Finish::Light), index());
    EXPECT_TRUE(paints(index(), Finish::Light, 1));
}

TEST_F(NailPaintingTest, AfterManyOpeningsABottleBouncesOnceAndStrokesStayOnTheOpenNail) {
    // Counts the handlers on each of page 1's eight tools; openings that added handlers instead of
    // replacing them would make the numbers grow.
    const auto chains = [this] {
        std::vector<size_t> sizes;
        for (int n = 1; n <= 8; ++n)
            sizes.push_back(tool(1, n)->_touchBeganActions.size() +
                            tool(1, n)->_touchMovedActions.size() +
                            tool(1, n)->_touchEndedActions.size());
        return sizes;
    };
    const std::vector<size_t> once = chains();
    for (int tag : {_tagThumb, _tagMedius, _tagRingFinger, _tagLittleFinger, _tagMedius}) {
        returnToHand();
        openFinger(tag);
    }
    EXPECT_EQ(chains(), once);

    // One jump of the brush: up and back down, nothing after.
    ToolLayer* remover = tool(1, kRemoverBrush);
    const double restY = remover->getPositionY();
    ToolLayer* removerBottle = tool(1, kRemoverBottle);
    const engine::Vec2 at = worldCentre(removerBottle);
    // The touches are sent one by one because touchTool would run 40 more steps after the release,
    // and the jump has to be caught while it is under way.
    removerBottle->onTouch(engine::TouchPhase::Began, at.x, at.y);
    step();
    removerBottle->onTouch(engine::TouchPhase::Ended, at.x, at.y);
    step();
    // One running action means that the bottle set off a single jump; the brush takes no touch
    // until it is back down.
    EXPECT_EQ(remover->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(remover->isTouchEnabled());
    advance(0.6);
    EXPECT_EQ(remover->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(remover->getPositionY(), restY);
    EXPECT_TRUE(remover->isTouchEnabled());

    Nail& medius = station()->nail(_tagLeftHand, _tagMedius);
    strokeAt(brushOf(Finish::Matt), medius);
    strokeAt(tool(1, kGlitterBrush), medius);
    EXPECT_LT(medius.colour()->getPercentageTransparent(), 1.0);
    for (auto& hand : station()->nails)
        for (Nail& n : hand) {
            if (&n == &medius) continue;
            EXPECT_DOUBLE_EQ(n.colour()->getPercentageTransparent(), 1.0) << n.name();
            EXPECT_DOUBLE_EQ(n.glitter()->getPercentageTransparent(), 1.0) << n.name();
        }
}

TEST_F(NailPaintingTest, TheRightThumbPaintsOnItsOwnMirroredNail) {
    returnToHand();
    station()->changeHand();
    openFinger(_tagThumb);
    Nail& right = station()->nail(_tagRightHand, _tagThumb);
    strokeAt(brushOf(Finish::Matt), right);
    EXPECT_TRUE(paints(right, Finish::Matt, 1));
    EXPECT_DOUBLE_EQ(station()->nail(_tagLeftHand, _tagThumb).colour()->getPercentageTransparent(),
                     1.0);
}

// --- a nail away from the scene -------------------------------------------------------------

TEST_F(NailPaintingTest, ANailTakenOutLogsLetsItsPictureGoAndKeepsItsPaint) {
    pick(Finish::Matt, 5);
    strokeAt(brushOf(Finish::Matt), index());
    // The point is kept in the layer's own coordinates, because on the hand the nail is moved and
    // scaled and the world point would no longer match.
    const engine::Vec2 at = index().colour()->renderTexture->convertToNodeSpace(spot(index()));
    const auto pixel = [at](ScratchLayer* layer) {
        const engine::Image& image = layer->renderTexture->image();
        // Image rows run from the top while node heights run from the bottom: in an image 100
        // high, a height of 30.4 is row 69.
        return image.pixel(static_cast<int>(at.x), image.height() - 1 - static_cast<int>(at.y));
    };
    const uint32_t before = pixel(index().colour());
    // Without paint here, the comparison at the end would pass on two empty pixels.
    ASSERT_GT(engine::pixelAlpha(before), 0);
    returnToHand();

    engine::RefPtr<SpriteLayer> nail(index().layer.get());
    SpriteLayer* model = station()->model;
    clearLog();
    nail->removeFromParent();
    EXPECT_TRUE(logged("cleanup the scratch layer (tag 11) on exit"));
    EXPECT_TRUE(logged("cleanup the scratch layer (tag 12) on exit"));
    ScratchLayer* colour = dynamic_cast<ScratchLayer*>(nail->getChildByTag(_tagScratch));
    // The picture is let go on exit and its path stays in the properties; it is the path of the
    // first picture, although matt 5 was the last one painted with.
    EXPECT_FALSE(colour->scratchSprite);
    EXPECT_EQ(*colour->properties().get<std::string>(scratch_pictures::kScratchImageBackup),
              "hand/InFinger/matt/1.png");

    model->addChild(nail.get(), 10);
    // Back in the scene: the first picture again, not the last chosen one; the paint stays.
    EXPECT_EQ(sourceOf(colour), "hand/InFinger/matt/1.png");
    EXPECT_EQ(pixel(colour), before);
}

}  // namespace
