// Folding the menu out and in, and what a tap on one of its buttons does.

#include "engine/Action.h"
#include "engine/Ease.h"
#include "layers/MenuLayer.h"

namespace {

// The running fold move of a button; a new fold stops it first, so that two moves
// never stack and a fold-out cut short does not make a folded button touchable.
constexpr int kFoldActionTag = 0x3e17;
// Marks the delayed change of the toggle's picture. It runs on the menu itself, not on the button,
// so it has to be stopped through the menu.
constexpr int kTogglePictureTag = 0x3e18;

// The tag is what lets the next fold find this move and stop it, so every animated fold has to
// start through here.
void startFold(ButtonLayer* button, engine::Action* move) {
    button->stopActionByTag(kFoldActionTag);
    move->setTag(kFoldActionTag);
    button->runAction(move);
}

}  // namespace

// Lists the horizontal buttons, then the vertical ones, passing over tags that have no button.
// Both folds dereference fieldsOf for each result, so a button under these tags must have its
// fields.
std::vector<ButtonLayer*> MenuLayer::foldingButtons() const {
    std::vector<ButtonLayer*> buttons;
    for (const std::vector<int>* tags : {&hButtonTags, &vButtonTags}) {
        for (int tag : *tags) {
            ButtonLayer* button = getButton(tag);
            // A hidden button stays where it is; the more-games button always folds.
            if (button && (button->isVisible() || tag == typeMorePage)) buttons.push_back(button);
        }
    }
    return buttons;
}

void MenuLayer::expandMenu(bool animated) {
    for (ButtonLayer* button : foldingButtons()) {
        const MenuButtonFields& fields = *fieldsOf(button);
        if (animated) {
            // The move ends later, so the callback holds the button weakly and does nothing if it
            // has gone by then. Touch comes on only at arrival, not during the move.
            engine::WeakRef<ButtonLayer> arrived(button);
            startFold(button,
                      engine::Sequence::createWith(engine::EaseBackOut(engine::MoveTo::create(
                                                       menuExpandSpeed, fields.expandPosition)),
                                                   engine::CallFunc::create([arrived] {
                                                       if (ButtonLayer* b = arrived.get())
                                                           b->setTouchEnabled(true);
                                                   })));
        } else {
            button->stopActionByTag(kFoldActionTag);
            button->setPosition(fields.expandPosition);
        }
    }
    if (ButtonLayer* toggle = getButton(typeMenu)) {
        // An animated close may still have its change to "normal" pending; left running, it would
        // replace "selected" on a menu that is open again.
        stopActionByTag(kTogglePictureTag);
        if (toggle->hasState("selected")) toggle->setState("selected");
    }
    isExpanded = true;
}

void MenuLayer::closeMenu(bool animated) {
    for (ButtonLayer* button : foldingButtons()) {
        const MenuButtonFields& fields = *fieldsOf(button);
        // Touch changes at the start of the fold, so a button on its way in no longer takes taps,
        // while a fixed one stays touchable throughout.
        button->setTouchEnabled(fields.isFixed);
        if (animated) {
            startFold(button, engine::EaseBackIn(
                                  engine::MoveTo::create(menuExpandSpeed, fields.closePosition)));
        } else {
            button->stopActionByTag(kFoldActionTag);
            button->setPosition(fields.closePosition);
        }
    }
    if (ButtonLayer* toggle = getButton(typeMenu)) {
        stopActionByTag(kTogglePictureTag);
        if (animated) {
            engine::WeakRef<ButtonLayer> handle(toggle);
            // The wait equals the length of the fold, so the toggle keeps its picture until the
            // buttons are in.
            engine::Action* later = scheduleOnce(
                [handle] {
                    if (ButtonLayer* t = handle.get()) t->setState("normal");
                },
                menuExpandSpeed);
            later->setTag(kTogglePictureTag);
        } else if (toggle->hasState("selected")) {
            toggle->setState("normal");
        }
    }
    // Set at once, even when animated: it tells which way the menu was last sent, not that the
    // buttons have arrived.
    isExpanded = false;
}

// A button's tag doubles as its type. A tag without a case, such as typeMorePage, runs no handler.
void MenuLayer::runHandler(int type) {
    switch (type) {
        case typeForward:
            onForward(this);
            break;
        case typeBackward:
            onBackward(this);
            break;
        case typeMenu:
            onMenu(this);
            break;
        case typeSound:
            onSound(this);
            break;
        case typeReset:
            onReset(this);
            break;
        case typeCamera:
            onScreenshot(this);
            break;
        case typeRateUs:
            onRateUs(this);
            break;
        case typeHome:
            onHome(this);
            break;
        case typeMap:
            onMap(this);
            break;
        default:
            break;
    }
}

// Locks the menu, runs the button's handler, then folds the menu in if the button asks for it.
// Further taps are dropped until the lock is lifted.
void MenuLayer::onButtonTapped(ButtonLayer* button) {
    if (isHasBeenTouched) return;
    // A handler may take the scene, and the menu with it, away.
    engine::RefPtr<MenuLayer> keepAlive(this);
    // The button is used again after its handler has run, to look up its fields.
    engine::RefPtr<ButtonLayer> keepButton(button);
    isHasBeenTouched = true;
    setTouchEnabled(false);
    // Scheduled before the handler, so the wait is counted from the tap and does not depend on
    // what the handler does.
    scheduleOnce(
        [this] {
            isHasBeenTouched = false;
            setTouchEnabled(true);
        },
        defaultClickInterval);

    runHandler(button->getTag());
    const MenuButtonFields* fields = fieldsOf(button);
    // Closing comes last, so it wins over a fold-out the handler has just started: closeMenu
    // replaces that move, and the buttons that are not fixed stay untouchable.
    if (fields && fields->closeMenuAfterClick) closeMenu(true);
}
