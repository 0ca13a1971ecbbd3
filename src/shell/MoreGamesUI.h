#pragma once
// The more-games button: the entry to the cross-promotion. Once the feed is ready it
// shows the feed's app icons one after another in a frame; a tap opens the More Games
// popup, or a message box while the feed is not ready. While it is on screen it checks
// the feed every few seconds and asks it to refresh after a failure.

#include <optional>

#include "engine/Ref.h"
#include "layers/ButtonLayer.h"

class MoreGamesData;

class MoreGamesButton : public ButtonLayer {
  public:
    static constexpr const char* kPicture = "moregames/more.png";
    static constexpr const char* kFramePicture = "moregames/7.png";
    static constexpr const char* kTouchSound = "sfx/common/bottom icon click.mp3";
    static constexpr int kFrameTag = 95536;
    static constexpr int kFrameZ = 1000;

    static MoreGamesButton* create(MoreGamesData* feed, std::optional<bool> needHideBannerAd,
                                   double checkInterval, double revolveInterval);
    std::string className() const override { return "MoreGamesButton"; }

    // True when the feed is ready; after a failure it asks the feed to refresh.
    bool checkMoreGamesData();
    // Starts (or restarts) showing the feed's icons in turn.
    void revolveMoreGamesIcons();

    void classOnEnter() override;
    void classOnExit() override;

    // The index of the app whose icon is shown; none until the first icon.
    std::optional<size_t> currAppIdx;
    engine::RefPtr<engine::Action> checkMoreGamesDataAction;
    engine::RefPtr<engine::Action> revolveMoreGamesIconsAction;

  private:
    MoreGamesButton(MoreGamesData* feed, std::optional<bool> needHideBannerAd, double checkInterval,
                    double revolveInterval);
    void showNextIcon();
    void openMoreGames();
    engine::Node* frame() const { return getChildByTag(kFrameTag); }

    MoreGamesData* feed_;
    std::optional<bool> needHideBannerAd_;
    double checkInterval_;
    double revolveInterval_;
    // The size of the button's own picture: icons are fitted to it and the frame sits
    // at its centre, also after a caller has put another picture in place.
    engine::Size buttonSize_;
};

namespace MoreGamesUI {

// The button for a feed. The caller places it, sets its touch priority, adds it to its
// layer and that layer's responders, and may replace its normal picture.
// needHideBannerAd goes to the popup presenter unchanged.
MoreGamesButton* createButton(MoreGamesData* feed, std::optional<bool> needHideBannerAd = {},
                              double checkInterval = 3, double revolveInterval = 5);

}  // namespace MoreGamesUI

// The module's table, as the start-up loads it by name.
struct MoreGamesUITable {
    MoreGamesButton* (*createButton)(MoreGamesData* feed, std::optional<bool> needHideBannerAd,
                                     double checkInterval, double revolveInterval);
};
