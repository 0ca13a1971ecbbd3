#pragma once
// The events the advertising service sends the game: an interstitial or a news blast
// shown and closed, and a banner's full-screen view opened and closed.

#include <string>
#include <vector>

namespace native {

inline const std::vector<std::string>& adEventNames() {
    static const std::vector<std::string> names = {
        "interstitialDidShow",          "interstitialDidDismiss",  "newsblastDidShow",
        "newsblastDidClickOK",          "newsblastDidClickCancel", "willPresentModalViewForBanner",
        "didDismissModalViewForBanner",
    };
    return names;
}

}  // namespace native
