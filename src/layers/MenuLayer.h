#pragma once
// The in-scene menu of the stations. A toggle in the top-left corner folds out a column
// of buttons downward and a row to the right; a map button (or forward and backward
// arrows) sits in the top-right corner. Every button is a child whose tag is its type.
//
// The menu takes a touch only where one of its touchable buttons is hit, so every
// other touch falls through to the scene's lower-priority responders. Buttons act on
// release; after each handled tap the whole menu is blocked for defaultClickInterval.
// A button's handler is looked up on the menu at the moment of the tap, so a scene
// that gives the menu its own `onMap` (or any other) changes what that button does.

#include <optional>
#include <string>
#include <vector>

#include "core/PopupTypes.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/MenuAttributes.h"

// What the menu keeps on each of its buttons.
struct MenuButtonFields {
    bool closeMenuAfterClick = true;  // the menu folds in after the button's handler ran
    bool isFixed = false;             // touchable and in sight while the menu is folded
    engine::Vec2 closePosition;       // centre while folded
    engine::Vec2 expandPosition;      // centre while folded out
};

class MenuLayer : public Layer {
  public:
    // Button types, also the buttons' child tags. Meta buttons have fixed places.
    static constexpr int typeForward = 10;   // meta
    static constexpr int typeBackward = 11;  // meta
    static constexpr int typeMenu = 12;      // meta: the toggle
    static constexpr int typeSound = 13;
    static constexpr int typeReset = 14;
    static constexpr int typeCamera = 15;
    static constexpr int typeRateUs = 16;
    static constexpr int typeMorePage = 17;  // the more-games button, with its own click
    static constexpr int typeHome = 19;
    static constexpr int typeMap = 20;  // meta
    static bool isMetaType(int type);

    // Settings made on the class: every menu created while they are set takes them.
    static MenuAttributes& classSettings();

    static const LayerClass kClass;
    static MenuLayer* create(const MenuAttributes& attributes = {});
    MenuLayer();
    std::string className() const override { return "MenuLayer"; }

    // Copies every field that is set onto this menu.
    void assign(const MenuAttributes& attributes);

    // --- buttons -----------------------------------------------------------------
    // A column (V) or row (H) button; a meta type is ignored. Null when nothing was added.
    ButtonLayer* addVButton(int type, const PictureSource& normalSprite,
                            const PictureSource& selectedSprite = {},
                            std::optional<std::string> clickSound = {},
                            std::optional<bool> closeMenuAfterClick = {}, bool isFixed = false,
                            double scale = 1.0);
    ButtonLayer* addHButton(int type, const PictureSource& normalSprite,
                            const PictureSource& selectedSprite = {},
                            std::optional<std::string> clickSound = {},
                            std::optional<bool> closeMenuAfterClick = {}, bool isFixed = false,
                            double scale = 1.0);
    // A fixed button of a meta type; any other type is ignored.
    ButtonLayer* addMetaButton(int type, const PictureSource& normalSprite,
                               const PictureSource& selectedSprite = {},
                               std::optional<std::string> clickSound = {},
                               std::optional<bool> closeMenuAfterClick = {}, double scale = 1.0);
    // The common step: the button at the corner place, listed but touchable only when
    // fixed. Null (with a log line) when it cannot be made or placed.
    ButtonLayer* addButton(int type, const PictureSource& normalSprite,
                           const PictureSource& selectedSprite,
                           std::optional<std::string> clickSound,
                           std::optional<bool> closeMenuAfterClick, bool isFixed, double scale);

    ButtonLayer* getButton(int type) const;
    // The menu's fields of a button it added; null for any other node.
    static MenuButtonFields* fieldsOf(engine::Node* button);

    // --- folding -----------------------------------------------------------------
    void expandMenu(bool animated);
    void closeMenu(bool animated);

    // --- handlers ------------------------------------------------------------------
    Replaceable<void(MenuLayer* menu)> onForward;
    Replaceable<void(MenuLayer* menu)> onBackward;
    Replaceable<void(MenuLayer* menu)> onMap;
    Replaceable<void(MenuLayer* menu)> onMenu;
    Replaceable<void(MenuLayer* menu)> onSound;
    Replaceable<void(MenuLayer* menu)> onScreenshot;
    Replaceable<void(MenuLayer* menu)> onRateUs;
    Replaceable<void(MenuLayer* menu)> onHome;
    Replaceable<void(MenuLayer* menu)> onReset;

    virtual void classOnForward();
    virtual void classOnBackward();
    virtual void classOnMap();
    virtual void classOnMenu();
    virtual void classOnSound();
    virtual void classOnScreenshot();
    virtual void classOnRateUs();
    virtual void classOnHome();
    virtual void classOnReset() {}

    // Shows a popup over the menu's parent, under the menu's banner rule.
    void showPopup(const G::PopupCreate& popupCreateFunc);
    // Drops the game state of the current play.
    void whenHomeBack();

    // --- fields ----------------------------------------------------------------------
    std::optional<engine::Vec2> topLeftOffset;   // first button's top-left corner, from ours
    std::optional<engine::Vec2> topRightOffset;  // the same from the top-right, for the meta
    double vButtonPadding;                       // gap between column buttons
    double hButtonPadding;                       // gap between row buttons
    std::optional<std::string> defaultClickSound;
    SceneCreateFunc nextSceneCreateFunc;
    SceneCreateFunc previousSceneCreateFunc;
    SceneCreateFunc homeSceneCreateFunc;
    engine::WeakRef<engine::Node> screenshotLayer;  // what the photo button renders
    bool isExpanded = false;
    double menuExpandSpeed = 0.5;  // seconds of a fold move
    int sceneStackDepth = 1;       // onHome pops this many scenes minus one
    bool needHideBannerAdOnPopup = true;
    double defaultClickInterval = 0.5;  // the block after a handled tap
    bool isHasBeenTouched = false;      // a handled tap is within its block
    std::vector<int> vButtonTags;
    std::vector<int> hButtonTags;
    int vFixedButtons = 0;
    int hFixedButtons = 0;

  private:
    enum class Line { Column, Row };
    ButtonLayer* addLineButton(Line line, int type, const PictureSource& normalSprite,
                               const PictureSource& selectedSprite,
                               std::optional<std::string> clickSound,
                               std::optional<bool> closeMenuAfterClick, bool isFixed, double scale);
    ButtonLayer* makeButton(int type, const PictureSource& normalSprite,
                            const PictureSource& selectedSprite,
                            const std::optional<std::string>& clickSound, double scale);
    // The handler of the button type, run with the menu; the more-games button has none.
    void runHandler(int type);
    void onButtonTapped(ButtonLayer* button);
    // The H buttons, then the V buttons, that fold: visible ones and the more-games one.
    std::vector<ButtonLayer*> foldingButtons() const;
    // Answers a confirmation alert: 0.2 s after "alertViewYes", on this menu, the work.
    void confirm(const std::string& message, std::function<void(MenuLayer* menu)> work);
    void goThroughLoading(SceneCreateFunc next, const std::string& adType);
};
