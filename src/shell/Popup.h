#pragma once
// The popup presenter: shows a popup layer over a parent layer, above everything and
// first in its touch order, and takes it away again when the popup asks.

#include <optional>

#include "core/PopupTypes.h"

namespace G {

constexpr int kPopupZ = 1000000;
constexpr int kPopupTouchPriority = 1000000;

// needHideBannerAd: true hides the banner while the popup is open and shows it when it
// closes; false leaves it alone; none asks the ad service whether the banner is
// showing and takes that answer.
void showPopup(const PopupCreate& create, engine::Node* parent,
               std::optional<bool> needHideBannerAd = std::nullopt);

}  // namespace G
