// The menu object and its buttons: where each button sits folded and folded out.

#include "layers/MenuLayer.h"

#include "core/DevicePickers.h"
#include "core/SoundSettings.h"
#include "engine/Log.h"
#include "layers/MenuServices.h"

namespace {

// A plain function without parameters for the class record, because a pointer to create would not
// carry its default argument. Such a menu starts with the class settings alone.
Layer* makeMenuLayer() {
    return MenuLayer::create();
}

// addButton stores the fields under this key and fieldsOf reads them back, so both must use the
// same name.
constexpr const char* kFieldsProperty = "menuButton";
// The toggle cannot be pressed again while a fold move runs.
constexpr double kToggleIntervalBeyondFold = 0.1;

engine::Size scaled(const engine::Size& size, double k) {
    return {size.width * k, size.height * k};
}

}  // namespace

const LayerClass MenuLayer::kClass{"MenuLayer", &makeMenuLayer};

// Splits the types between the two ways in: addLineButton refuses these four and addMetaButton
// refuses all others.
bool MenuLayer::isMetaType(int type) {
    return type == typeMenu || type == typeForward || type == typeBackward || type == typeMap;
}

// One object for the whole program, built on first use. The constructor copies from it, so a later
// change does not reach menus that already exist.
MenuAttributes& MenuLayer::classSettings() {
    static MenuAttributes settings;
    return settings;
}

// Each default handler calls a virtual method, so a subclass can override the behaviour while a
// scene can still replace the handler itself. The paddings come to 10, 10 or 5 vertically and 15,
// 5 or 10 horizontally for the three device values.
MenuLayer::MenuLayer()
    : onForward([](MenuLayer* menu) { menu->classOnForward(); }),
      onBackward([](MenuLayer* menu) { menu->classOnBackward(); }),
      onMap([](MenuLayer* menu) { menu->classOnMap(); }),
      onMenu([](MenuLayer* menu) { menu->classOnMenu(); }),
      onSound([](MenuLayer* menu) { menu->classOnSound(); }),
      onScreenshot([](MenuLayer* menu) { menu->classOnScreenshot(); }),
      onRateUs([](MenuLayer* menu) { menu->classOnRateUs(); }),
      onHome([](MenuLayer* menu) { menu->classOnHome(); }),
      onReset([](MenuLayer* menu) { menu->classOnReset(); }),
      vButtonPadding(G::iOSValue(-10, -10, -15) + 20),
      hButtonPadding(G::iOSValue(-25, -35, -30) + 40) {
    // Only a touchable button of the menu takes a touch; the rest falls through.
    setTouchThroughTransparent(true);
    // Runs after the initialisers, so class settings win over the built-in defaults; create then
    // assigns its own attributes, which win over both.
    assign(classSettings());
}

MenuLayer* MenuLayer::create(const MenuAttributes& attributes) {
    auto* menu = new MenuLayer();
    menu->assign(attributes);
    return menu;
}

// An unset field leaves the current value alone, so this cannot clear a setting. The plain numbers
// and flags are tested for presence, not value: a given 0 or false is still applied.
void MenuLayer::assign(const MenuAttributes& a) {
    if (a.topLeftOffset) topLeftOffset = a.topLeftOffset;
    if (a.topRightOffset) topRightOffset = a.topRightOffset;
    if (a.vButtonPadding) vButtonPadding = *a.vButtonPadding;
    if (a.hButtonPadding) hButtonPadding = *a.hButtonPadding;
    if (a.defaultClickSound) defaultClickSound = a.defaultClickSound;
    if (a.nextSceneCreateFunc) nextSceneCreateFunc = a.nextSceneCreateFunc;
    if (a.previousSceneCreateFunc) previousSceneCreateFunc = a.previousSceneCreateFunc;
    if (a.homeSceneCreateFunc) homeSceneCreateFunc = a.homeSceneCreateFunc;
    if (a.screenshotLayer) screenshotLayer = a.screenshotLayer;
    // addButton reads this speed when the toggle is added, so a later change does not alter the
    // toggle's click interval.
    if (a.menuExpandSpeed) menuExpandSpeed = *a.menuExpandSpeed;
    if (a.sceneStackDepth) sceneStackDepth = *a.sceneStackDepth;
    if (a.needHideBannerAdOnPopup) needHideBannerAdOnPopup = *a.needHideBannerAdOnPopup;
    if (a.defaultClickInterval) defaultClickInterval = *a.defaultClickInterval;
    if (a.onForward) onForward = a.onForward;
    if (a.onBackward) onBackward = a.onBackward;
    if (a.onMap) onMap = a.onMap;
    if (a.onMenu) onMenu = a.onMenu;
    if (a.onSound) onSound = a.onSound;
    if (a.onScreenshot) onScreenshot = a.onScreenshot;
    if (a.onRateUs) onRateUs = a.onRateUs;
    if (a.onHome) onHome = a.onHome;
    if (a.onReset) onReset = a.onReset;
}

// Null when no child has this tag, and also when the child found is not a ButtonLayer.
ButtonLayer* MenuLayer::getButton(int type) const {
    return dynamic_cast<ButtonLayer*>(getChildByTag(type));
}

// The pointer leads into the button's own property store, so writing through it changes what the
// menu keeps. It is valid only while that property stays in place.
MenuButtonFields* MenuLayer::fieldsOf(engine::Node* button) {
    auto* layer = dynamic_cast<Layer*>(button);
    return layer ? layer->properties().get<MenuButtonFields>(kFieldsProperty) : nullptr;
}

// --- adding buttons ---------------------------------------------------------------

ButtonLayer* MenuLayer::makeButton(int type, const PictureSource& normalSprite,
                                   const PictureSource& selectedSprite,
                                   const std::optional<std::string>& clickSound, double scale) {
    if (type == typeMorePage) {
        // Its picture, sound, click and scale are its own.
        ButtonLayer* more = menuServices().createMoreGamesButton();
        if (!more) engine::logLine("++++++[MenuLayer] no more-games button can be made ++++++");
        return more;
    }
    ButtonLayer* button = ButtonLayer::create(normalSprite, selectedSprite);
    // Without a "normal" picture there is no size to lay the button out by, so it is refused here,
    // before it takes a place in the menu.
    if (!button->hasState("normal")) {
        engine::logf("++++++[MenuLayer] button %d has no picture and is not added ++++++", type);
        return nullptr;
    }
    button->enableAutoState = false;
    button->setScale(scale);
    // The test is for presence, so a sound given for this button wins over the menu's default.
    button->touchSound = clickSound ? clickSound : defaultClickSound;
    return button;
}

// Shared by line and meta buttons: it puts the button in the top-left corner with equal folded and
// unfolded places, and the callers then move it. Only the toggle keeps that place.
ButtonLayer* MenuLayer::addButton(int type, const PictureSource& normalSprite,
                                  const PictureSource& selectedSprite,
                                  std::optional<std::string> clickSound,
                                  std::optional<bool> closeMenuAfterClick, bool isFixed,
                                  double scale) {
    // Applies to the top-right buttons too, since addMetaButton comes through here before moving
    // them.
    if (!topLeftOffset) {
        engine::logf("++++++[MenuLayer] topLeftOffset is not set: button %d is not added ++++++",
                     type);
        return nullptr;
    }
    // Holds the button until addChild gives the menu its own reference.
    engine::RefPtr<ButtonLayer> button(
        makeButton(type, normalSprite, selectedSprite, clickSound, scale));
    if (!button) return nullptr;

    MenuButtonFields fields;
    fields.closeMenuAfterClick = closeMenuAfterClick.value_or(true);
    fields.isFixed = isFixed;

    // A sound button added while the game is already muted must start in the muted picture,
    // provided one was given.
    if (type == typeSound && !selectedSprite.empty() && G::isSoundMute)
        button->setState("selected");

    const engine::Size box = scaled(button->getContentSize(), scale);
    const double height = getContentSize().height;
    // Positions are centres and y grows upward. In a menu 768 high, an offset of (20, 10) and a
    // 100 by 60 button give (70, 728).
    fields.closePosition = {topLeftOffset->x + box.width / 2,
                            height - topLeftOffset->y - box.height / 2};
    fields.expandPosition = fields.closePosition;
    button->setPosition(fields.closePosition);
    // The store keeps a copy, so later changes to the places must go through fieldsOf and not this
    // local.
    button->properties().set(kFieldsProperty, fields);

    if (type != typeMorePage) {
        // The handler is kept by the button, which the menu owns; a strong reference back would
        // keep the two alive together.
        engine::WeakRef<MenuLayer> self(this);
        button->setTapHandler([self](Layer* tapped) {
            if (MenuLayer* menu = self.get())
                menu->onButtonTapped(static_cast<ButtonLayer*>(tapped));
        });
    }

    addChild(button.get(), 1, type);
    button->setTouchPriority(1);
    addToTouchResponders(button.get());
    // A folding button starts untouchable because it lies under the toggle.
    button->setTouchEnabled(isFixed);

    if (!fields.closeMenuAfterClick) button->minClickInterval = defaultClickInterval;
    // Must follow the line above, so that the toggle gets its own interval whatever
    // closeMenuAfterClick says: 0.5 + 0.1 = 0.6 s at the default speed.
    if (type == typeMenu) button->minClickInterval = menuExpandSpeed + kToggleIntervalBeyondFold;
    return button.get();
}

ButtonLayer* MenuLayer::addVButton(int type, const PictureSource& normalSprite,
                                   const PictureSource& selectedSprite,
                                   std::optional<std::string> clickSound,
                                   std::optional<bool> closeMenuAfterClick, bool isFixed,
                                   double scale) {
    return addLineButton(Line::Column, type, normalSprite, selectedSprite, clickSound,
                         closeMenuAfterClick, isFixed, scale);
}

ButtonLayer* MenuLayer::addHButton(int type, const PictureSource& normalSprite,
                                   const PictureSource& selectedSprite,
                                   std::optional<std::string> clickSound,
                                   std::optional<bool> closeMenuAfterClick, bool isFixed,
                                   double scale) {
    return addLineButton(Line::Row, type, normalSprite, selectedSprite, clickSound,
                         closeMenuAfterClick, isFixed, scale);
}

// Adds the button at the corner, then moves it by whole steps along its line. Slots count from 1
// because the toggle occupies the corner itself.
ButtonLayer* MenuLayer::addLineButton(Line line, int type, const PictureSource& normalSprite,
                                      const PictureSource& selectedSprite,
                                      std::optional<std::string> clickSound,
                                      std::optional<bool> closeMenuAfterClick, bool isFixed,
                                      double scale) {
    if (isMetaType(type)) return nullptr;
    std::vector<int>& tags = line == Line::Column ? vButtonTags : hButtonTags;
    // The button added just before, whose size gives the more-games button its step.
    ButtonLayer* previous = tags.empty() ? nullptr : getButton(tags.back());
    ButtonLayer* button = addButton(type, normalSprite, selectedSprite, clickSound,
                                    closeMenuAfterClick, isFixed, scale);
    if (!button) return nullptr;
    // Listed only once the button exists, so a failed one leaves no gap in the line.
    tags.push_back(type);
    const int n = static_cast<int>(tags.size());

    ButtonLayer* measured = type == typeMorePage && previous ? previous : button;
    const engine::Size box = scaled(measured->getContentSize(), scale);
    // A column button 60 high with padding 10 steps by -70, so the second one unfolds 140 below
    // its corner place. The step comes from one button's size, so even spacing relies on buttons
    // of equal size.
    const engine::Vec2 step = line == Line::Column ? engine::Vec2(0, -(box.height + vButtonPadding))
                                                   : engine::Vec2(box.width + hButtonPadding, 0);

    MenuButtonFields& fields = *fieldsOf(button);
    const engine::Vec2 corner = fields.closePosition;
    fields.expandPosition = corner + step * n;
    if (isFixed) {
        // A fixed button stays in sight beside the toggle while the menu is folded.
        const int f = line == Line::Column ? ++vFixedButtons : ++hFixedButtons;
        // Counts fixed buttons only: the third button of a column, if it is the first fixed one,
        // sits in slot 3 unfolded but slot 1 folded.
        fields.closePosition = corner + step * f;
        button->setPosition(fields.closePosition);
    } else {
        // Folded buttons lie stacked under the toggle, earlier ones above later ones.
        button->setLocalZOrder(-n);
    }
    return button;
}

// Meta buttons are added as fixed, so they are touchable at once, but they enter neither the tag
// lists nor the fixed counts and shift no line button.
ButtonLayer* MenuLayer::addMetaButton(int type, const PictureSource& normalSprite,
                                      const PictureSource& selectedSprite,
                                      std::optional<std::string> clickSound,
                                      std::optional<bool> closeMenuAfterClick, double scale) {
    if (!isMetaType(type)) return nullptr;
    if (type != typeMenu && !topRightOffset) {
        engine::logf("++++++[MenuLayer] topRightOffset is not set: button %d is not added ++++++",
                     type);
        return nullptr;
    }
    ButtonLayer* button =
        addButton(type, normalSprite, selectedSprite, clickSound, closeMenuAfterClick, true, scale);
    // The toggle already sits in its top-left place, which is also why it needs no topRightOffset.
    if (!button || type == typeMenu) return button;

    // Measured on the unscaled picture, then drawn at the scale about its centre.
    const engine::Size& box = getContentSize();
    const engine::Size& own = button->getContentSize();
    // In a menu 1024 wide with offset 20, a button 80 wide is centred at 964. With padding 15 the
    // backward button moves left by 95 to 869, leaving a gap of 15. Forward and map share the
    // first place.
    double x = box.width - topRightOffset->x - own.width / 2;
    if (type == typeBackward) x -= own.width + hButtonPadding;
    const engine::Vec2 place(x, box.height - topRightOffset->y - own.height / 2);
    MenuButtonFields& fields = *fieldsOf(button);
    // Equal places mean the button belongs in the same spot whether the menu is folded or not.
    fields.closePosition = fields.expandPosition = place;
    button->setPosition(place);
    return button;
}
