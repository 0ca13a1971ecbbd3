#pragma once
// The desktop development player's stand-in for the ad service: a red placeholder
// banner across the top of the canvas in place of a real one, and nothing else.

#include "native/AdsPopupManager.h"

namespace shell {

constexpr int kPlaceholderBannerTag = 99999;
constexpr int kPlaceholderBannerZ = 100000;

class DesktopAdStub : public native::AdsPopupManager {
  public:
    // Only while the running scene has exactly one child (its root layer): draws the
    // banner in the root layer, or makes the one drawn before visible.
    void showBannerAd() override;
    void hideBannerAd() override;
    bool bannerIsShowing() const override { return false; }
};

}  // namespace shell
