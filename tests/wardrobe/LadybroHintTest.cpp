// The second man's idle finger hint: after 7 s without a touch the screen dims but for
// the element to touch next (the bench bar, the sidebar panel before a pick, else the
// show-bench button) and the finger taps above it; it goes after 3 s and comes back 7 s
// later; a touch while it shows only ends it; before the first showing the overlay takes
// no touch; the exit stops the timer.

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include "../common/TestNames.h"
#include "LadybroFixture.h"
#include "core/Canvas.h"
#include "engine/ClippingNode.h"
#include "engine/Sprite.h"

namespace wardrobe_test {
namespace {

using partner_wardrobe::WardrobeHint;

constexpr int kOverlayTag = 223347, kDimmerTag = 223344, kFingerTag = 223346;
// Needs 64 bits: the value is above 2147483647, the largest a 32-bit int can hold.
constexpr int64_t kOverlayPriority = 9999999999;

class LadybroHintTest : public LadybroTest {
  protected:
    // Fetched anew at each call from the running wardrobe, so a wardrobe has to be open before any
    // helper here is used.
    static WardrobeHint& hint() { return wardrobe()->hint(); }
    // Looks the overlay up in the root's list of touch responders, which is how the tests tell a
    // hint that takes touches from one that merely exists.
    static bool overlayResponds() {
        const std::vector<Layer*> list = wardrobe()->getTouchResponders();
        return std::find(list.begin(), list.end(), hint().overlay()) != list.end();
    }
    // Gives an empty string if the stencil isn't a sprite, so a wrong kind of stencil shows up as
    // a failed comparison of pictures and not as a crash.
    static std::string stencilPicture() {
        auto* stencil = dynamic_cast<engine::Sprite*>(hint().dimmer()->getStencil());
        return stencil ? stencil->picturePath() : "";
    }
    // The stencil's position is in the dimmer's own space, and the dimmer stands at the canvas
    // origin. Without the conversion it would differ from the piece's position by that origin.
    static engine::Vec2 stencilWorld() {
        return hint().dimmer()->convertToWorldSpace(hint().dimmer()->getStencil()->getPosition());
    }
};

TEST_F(LadybroHintTest, TheOverlayStandsInTheRootWithItsDimmerAndFingerHidden) {
    start();
    openBro(3);
    Layer* overlay = hint().overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(wardrobe()->getChildByTag(kOverlayTag), overlay);
    EXPECT_EQ(overlay->getLocalZOrder(), 1099);
    engine::ClippingNode* dimmer = hint().dimmer();
    EXPECT_EQ(overlay->getChildByTag(kDimmerTag), dimmer);
    EXPECT_EQ(dimmer->getLocalZOrder(), 1099);
    // Inverted, the clipping node draws its content everywhere except where the stencil is, which
    // leaves a clear hole over the element. The alpha threshold lets the picture's opaque shape
    // count, not its whole rectangle.
    EXPECT_TRUE(dimmer->isInverted());
    EXPECT_DOUBLE_EQ(dimmer->getAlphaThreshold(), 0.5);
    EXPECT_EQ(dimmer->getPosition(), G::canvasOrigin);
    // The black layer is the only child; the stencil is held apart from the children and isn't
    // drawn itself.
    ASSERT_EQ(dimmer->getChildrenCount(), 1u);
    engine::Node* black = dimmer->getChildren().front();
    EXPECT_EQ(black->className(), "LayerColor");
    EXPECT_EQ(black->getOpacity(), 128);
    // Colour channels can't be negative, so a sum of 0 means that all three are 0.
    EXPECT_EQ(black->getColor().r + black->getColor().g + black->getColor().b, 0);
    auto* finger = dynamic_cast<SpriteLayer*>(overlay->getChildByTag(kFingerTag));
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getLocalZOrder(), 1110);
    EXPECT_EQ(finger->getSprite()->picturePath(), "menu/other/02.png");
    EXPECT_EQ(stencilPicture(), "images/dressman/dressother/downbar.png");
    EXPECT_EQ(finger->getPosition(), wardrobe()->piece(5)->getPosition() + engine::Vec2(0, 100));
    EXPECT_FALSE(dimmer->isVisible());
    EXPECT_FALSE(finger->isVisible());
    EXPECT_FALSE(overlayResponds()) << "a responder only while a hint shows";
}

// The reads fall at 6.9, 7.1, 9.9, 10.1, 13.9 and 14.1 s. The second hint comes at 14 s and not at
// 17, so the seven seconds run on from the first showing and don't wait for the hint to go.
TEST_F(LadybroHintTest, SevenIdleSecondsShowItThreeHideItAndSevenMoreShowItAgain) {
    start();
    openBro(3);
    advance(6.9);
    EXPECT_FALSE(hint().showing());
    advance(0.2);
    ASSERT_TRUE(hint().showing());
    EXPECT_TRUE(hint().finger()->isVisible());
    EXPECT_TRUE(overlayResponds());
    EXPECT_EQ(hint().overlay()->getTouchPriority(), kOverlayPriority);
    // Being first in the list matters: the overlay has to get a touch before the bench or the
    // sidebar beneath it.
    EXPECT_EQ(wardrobe()->getTouchResponders().front(), hint().overlay()) << "asked first";
    EXPECT_EQ(hint().finger()->getNumberOfRunningActions(), 1u);
    advance(2.8);
    EXPECT_TRUE(hint().showing());
    advance(0.2);
    EXPECT_FALSE(hint().showing());
    EXPECT_FALSE(hint().finger()->isVisible());
    EXPECT_FALSE(overlayResponds());
    EXPECT_EQ(hint().finger()->getNumberOfRunningActions(), 0u);
    advance(3.8);
    EXPECT_FALSE(hint().showing());
    advance(0.2);
    EXPECT_TRUE(hint().showing()) << "7 s after the first showing";
}

// Counted from the showing, the reads fall at about 0.05, 0.45, 0.75, 1.1 and 1.6 s: the finger at
// rest, still at rest, on its way down, hidden and already back at the top, and visible for the
// next round.
TEST_F(LadybroHintTest, TheFingerShowsHalfASecondSlidesDownEightyVanishesAndComesBack) {
    start();
    openBro(3);
    advance(7.05);
    ASSERT_TRUE(hint().showing());
    SpriteLayer* finger = hint().finger();
    const engine::Vec2 top = finger->getPosition();
    advance(0.4);
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getPosition(), top);
    advance(0.3);
    EXPECT_LT(finger->getPositionY(), top.y);
    EXPECT_GT(finger->getPositionY(), top.y - 80);
    advance(0.35);
    EXPECT_FALSE(finger->isVisible()) << "gone at the foot of its slide";
    EXPECT_EQ(finger->getPosition(), top) << "and back up";
    advance(0.5);
    EXPECT_TRUE(finger->isVisible()) << "the next tap";
}

struct TargetCase {
    const char* name;
    int pieceTag;
    const char* stencil;
    // The share multiplies the piece's height: a piece 120 high with 0.25 puts the finger 30 above
    // its position.
    double fingerRise;  // in shares of the piece's height
};
void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

// The tags are those that wardrobe()->piece() takes. The test also uses them to decide which steps
// lead to each state, so a new row may need a new step there.
const TargetCase kTargets[] = {
    {"BenchBar", 5, "images/dressman/dressother/downbar.png", 1},
    {"SidebarBeforeAPick", 6, "images/dressman/dressother/sidebg.png", 0.25},
    {"ShowBenchButtonAfterAPick", 8, "images/dressman/dressother/30.png", 1.5},
};

// Each case is a pair of target and device, so every target is tried on every device in kDevices.
class LadybroHintTarget : public LadybroHintTest,
                          public ::testing::WithParamInterface<std::tuple<TargetCase, Device>> {};

TEST_P(LadybroHintTarget, TheDimmerClearsTheNextElementAndTheFingerStandsAboveIt) {
    const auto& [c, device] = GetParam();
    start(device);
    openBro(3);
    pastEntry();
    // Builds the state a target needs: the bench bar is the target right after the entry, the
    // sidebar needs an open category, and the show-bench button needs a pick on top of that.
    if (c.pieceTag != 5) {
        wardrobe()->categoryTapped(ladybro::kHat);
        advance(0.3);
    }
    if (c.pieceTag == 8) pick(ladybro::kHat, 2);
    // The steps above are direct calls, not touches: the idle count runs from the entry.
    for (int i = 0; i < 800 && !hint().showing(); ++i) advance(0.01);
    // The loop goes on in steps of 0.01 s for at most 8 s and ends as soon as the hint shows. The
    // finger is then still in its first half second at rest, so its position can be compared
    // exactly.
    ASSERT_TRUE(hint().showing());
    Layer* piece = wardrobe()->piece(c.pieceTag);
    EXPECT_EQ(stencilPicture(), c.stencil);
    EXPECT_EQ(stencilWorld(), piece->getPosition());
    EXPECT_EQ(
        hint().finger()->getPosition(),
        piece->getPosition() + engine::Vec2(0, piece->getContentSize().height * c.fingerRise));
}

INSTANTIATE_TEST_SUITE_P(Targets, LadybroHintTarget,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::ValuesIn(kDevices)),
                         [](const auto& info) {
                             // The parts are taken with std::get because a structured binding's
                             // comma, standing in square brackets, would split the macro's
                             // argument in two.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_F(LadybroHintTest, ATouchWhileItShowsEndsItAndDoesNothingElse) {
    start();
    openBro(3);
    advance(7.1);
    ASSERT_TRUE(hint().showing());
    // On the first category icon, which would otherwise open the sidebar.
    engine::Node* icon = wardrobe()->bench()->container->getChildByTag(1);
    // The same point serves both taps, so the only difference between them is whether the hint is
    // showing.
    const engine::Vec2 at = centreOf(icon);
    tap(at);
    step();
    EXPECT_FALSE(hint().showing());
    EXPECT_FALSE(hint().finger()->isVisible());
    EXPECT_FALSE(overlayResponds());
    advance(0.5);
    EXPECT_EQ(wardrobe()->workingCategory, 0) << "the icon got nothing";
    EXPECT_TRUE(wardrobe()->benchIconCanTouch);
    EXPECT_TRUE(wardrobe()->benchOn);
    // The next touch reaches the bench again.
    tap(at);
    // Only now does the icon's category open, which proves that the point was right and that the
    // first tap was swallowed by the hint.
    advance(0.5);
    EXPECT_EQ(wardrobe()->workingCategory, 1);
}

// The overlay exists from the opening on but isn't among the responders yet, so the tap goes
// through to the second icon and opens its category.
TEST_F(LadybroHintTest, TheFirstTouchAfterEntryReachesTheBench) {
    start();
    openBro(3);
    pastEntry();
    tap(centreOf(wardrobe()->bench()->container->getChildByTag(2)));
    advance(0.5);
    EXPECT_EQ(wardrobe()->workingCategory, 2);
    EXPECT_FALSE(wardrobe()->benchOn);
}

TEST_F(LadybroHintTest, TheExitStopsTheIdleTimerAndDropsTheOverlay) {
    start();
    openBro(3);
    // Kept alive past the scene, to read what its exit left.
    engine::RefPtr<WardrobeLayer> root(wardrobe());
    // Checked before leaving, so that the stopped timer afterwards is a change made by the exit
    // and not a timer that never ran.
    EXPECT_TRUE(root->idleCountRuns());
    EXPECT_EQ(root->countSecondInterval(), 7);
    leaveForEmptyScene();
    EXPECT_FALSE(root->idleCountRuns());
    EXPECT_EQ(root->hint().overlay(), nullptr);
}

TEST_F(LadybroHintTest, TheOtherWardrobesHaveNoHint) {
    start();
    open(1);
    // hint() can be called in any wardrobe; it is the missing overlay that tells that no hint was
    // set up.
    EXPECT_EQ(wardrobe()->hint().overlay(), nullptr);
    EXPECT_EQ(wardrobe()->getChildByTag(kOverlayTag), nullptr);
    EXPECT_FALSE(wardrobe()->idleCountRuns());
}

}  // namespace
}  // namespace wardrobe_test
