#pragma once
// The game's button: a sprite layer whose picture changes with named states, that plays
// a press sound, bounces when pressed, darkens while held, calls its click handler and
// can refuse touches for a while after each release.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "layers/SpriteLayer.h"

class ButtonLayer : public SpriteLayer {
  public:
    // Class-level settings: copied onto every button made while they are set (a scene
    // sets the press sound before it builds its buttons and clears it right after).
    struct ClassSettings {
        std::optional<std::string> defaultTouchSound;
    };
    static ClassSettings& classSettings();

    static const LayerClass kClass;
    // Registers the given pictures (normal, selected, disabled), then shows "normal".
    static ButtonLayer* create(const PictureSource& normal = {}, const PictureSource& selected = {},
                               const PictureSource& disabled = {});
    ButtonLayer();
    std::string className() const override { return "ButtonLayer"; }

    // Shows the picture of a state and takes its size; a state without one changes nothing.
    void setState(const std::string& state);
    // Sets or replaces the picture of a state; "normal" is the layer's own sprite.
    void setStateSprite(const PictureSource& picture, const std::string& state);
    // The picture of a state; null when it has none.
    engine::Node* getStateSprite(const std::string& state) const;
    bool hasState(const std::string& state) const { return states_.count(state) != 0; }
    const std::string& getState() const { return shownState_; }

    // The press bounce; a replacement takes over calling clickHandler.
    Replaceable<void()> onTouchAnimation;
    virtual void classOnTouchAnimation();

    bool onTouchBegan(double x, double y) override;
    void onTouchEnded(double x, double y) override;
    void applyAttributes(const LayoutAttributes& attributes) override;

    std::optional<std::string> touchSound;
    // Used when touchSound is not set; no sound when neither is.
    std::optional<std::string> defaultTouchSound;
    bool enableOnTouchAnimation = true;
    // "selected" while held, "normal" after.
    bool enableAutoState = false;
    // Seconds after each release during which the button takes no touch.
    double minClickInterval = 0;
    bool dimOnPress = true;
    ClickHandler clickHandler;
    bool doClickHandlerOnTouchEnded = false;
    bool _touchAnimating = false;

  private:
    void click();
    void playPressSound();

    // The pictures of the states other than "normal", by state name.
    std::map<std::string, engine::WeakRef<engine::Node>> statePictures_;
    std::set<std::string> states_;  // the states that have a picture
    std::string shownState_;
};
