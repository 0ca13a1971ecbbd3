// The popup presenter: placement, touch order, the open animation, the dismiss 0.1 s
// later, and the banner as the flag decides.
#include <gtest/gtest.h>

#include <ostream>

#include "ShellFixture.h"
#include "core/Canvas.h"
#include "engine/Scene.h"
#include "layers/Layer.h"
#include "shell/Popup.h"

namespace {

// Opens a popup through the presenter, closes it through the dismiss function it handed out, and
// checks the popup and the banner at each stage. Each BannerCase gives the banner's state before,
// during and after for one value of the flag. The creator callback stores the dismiss and a weak
// reference to the layer, so the test can close the popup later and see when it is freed. Closing
// is delayed, so time has to be advanced between the dismiss and the checks that follow it.
struct BannerCase {
    const char* name;
    // With no value the banner is hidden while the popup is open and then put back as it was. True
    // hides it and shows it afterwards in any case, and false leaves it alone.
    std::optional<bool> needHideBannerAd;
    bool showingBefore;
    bool showingWhileOpen;
    bool showingAfterClose;
};

// A failing case names itself in the test output.
void PrintTo(const BannerCase& c, std::ostream* out) {
    *out << c.name;
}

class Popups : public ShellTest, public ::testing::WithParamInterface<BannerCase> {
  protected:
    // The base set-up comes first, as it makes the resource folder and resets the world that
    // startAs then builds. The parent is added to the running scene so that the popup's timed
    // steps run.
    void SetUp() override {
        ShellTest::SetUp();
        startAs(deviceProfile(engine::OsKind::Ios, 750, 1334));
        parent = Layer::create();
        engine::Director::instance().getRunningScene()->addChild(parent);
    }
    native::AdsPopupManager* ads() { return native::AdsPopupManager::sharedManager(); }

    Layer* parent = nullptr;
};

TEST_P(Popups, OpenAndCloseWithTheBannerAsTheFlagSays) {
    const BannerCase& c = GetParam();
    if (c.showingBefore) ads()->showBannerAd();
    G::PopupDismiss dismiss;
    engine::WeakRef<engine::Node> popup;
    G::showPopup(
        [&](G::PopupDismiss d) {
            dismiss = d;
            Layer* layer = Layer::create();
            // Weak, so that the test does not keep the popup alive after the presenter removes it.
            popup = layer;
            return layer;
        },
        parent, c.needHideBannerAd);

    ASSERT_TRUE(popup);
    auto* layer = static_cast<Layer*>(popup.get());
    EXPECT_EQ(layer->getParent(), parent);
    EXPECT_EQ(layer->getLocalZOrder(), G::kPopupZ);
    EXPECT_EQ(layer->getTouchPriority(), G::kPopupTouchPriority);
    EXPECT_EQ(parent->getTouchResponders(), std::vector<Layer*>{layer});
    // The canvas centre in the parent's coordinates, without the canvas origin.
    EXPECT_EQ(layer->getPosition(),
              engine::Vec2(G::canvasSize.width / 2, G::canvasSize.height / 2));
    EXPECT_EQ(ads()->bannerIsShowing(), c.showingWhileOpen);

    // The popup overshoots to 1.1 of its size at 0.1 s and settles at 1.0 by 0.2 s.
    advance(0.1);
    EXPECT_NEAR(layer->getScale(), 1.1, 1e-6);
    advance(0.1);
    EXPECT_NEAR(layer->getScale(), 1.0, 1e-6);

    dismiss();
    steps(1);
    EXPECT_TRUE(popup);  // not before 0.1 s
    advance(0.15);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(parent->getTouchResponders().empty());
    EXPECT_EQ(ads()->bannerIsShowing(), c.showingAfterClose);
    dismiss();  // a late second call finds no popup and does nothing
    steps(1);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, Popups,
    ::testing::Values(BannerCase{"noneWhileHidden", std::nullopt, false, false, false},
                      BannerCase{"noneWhileShowing", std::nullopt, true, false, true},
                      BannerCase{"trueShowsItAfterEvenIfItWasHidden", true, false, false, true},
                      BannerCase{"falseLeavesItShowing", false, true, true, true},
                      BannerCase{"falseLeavesItHidden", false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The dismiss is called and its 0.1 s wait begins, but the parent goes before that ends. The flag
// is true, so a dismiss that still ran would show the banner, and after 0.2 s it must still be
// hidden.
TEST_F(ShellTest, APopupRemovedWithItsParentTakesItsDismissWithIt) {
    startAs(deviceProfile(engine::OsKind::Ios, 640, 1136));
    Layer* parent = Layer::create();
    engine::Director::instance().getRunningScene()->addChild(parent);
    G::PopupDismiss dismiss;
    G::showPopup(
        [&](G::PopupDismiss d) {
            dismiss = d;
            return Layer::create();
        },
        parent, true);
    dismiss();
    parent->removeFromParentAndCleanup(true);
    advance(0.2);
    EXPECT_FALSE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
}

}  // namespace
