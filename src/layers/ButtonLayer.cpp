/*
 * Turns a sprite layer into a button with one picture per named state. A press plays the sound,
 * may change the state, and then either starts onTouchAnimation or clicks. With the class's
 * bounce, the click waits for the bounce to end, whether or not the finger has lifted by then. The
 * release undoes the state and the dimming, starts the pause between clicks, and does the click
 * itself when doClickHandlerOnTouchEnded is set.
 */
#include "layers/ButtonLayer.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "layers/LayerServices.h"

namespace {
Layer* makeButtonLayer() {
    return ButtonLayer::create();
}

const char* const kNormal = "normal";
// The press bounce: up to this factor of the scale at the press, and back, each half
// taking this long.
constexpr double kBounceFactor = 1.2;
constexpr double kBounceHalf = 0.1;
constexpr int kBounceTag = 0x7b0c;
}  // namespace

const LayerClass ButtonLayer::kClass{"ButtonLayer", &makeButtonLayer};

ButtonLayer::ClassSettings& ButtonLayer::classSettings() {
    // Made at the first call, so it is ready even for code that runs during static initialisation.
    static ClassSettings settings;
    return settings;
}

ButtonLayer::ButtonLayer() : onTouchAnimation([this] { classOnTouchAnimation(); }) {
    if (classSettings().defaultTouchSound) defaultTouchSound = classSettings().defaultTouchSound;
}

ButtonLayer* ButtonLayer::create(const PictureSource& normal, const PictureSource& selected,
                                 const PictureSource& disabled) {
    auto* button = new ButtonLayer();
    if (!normal.empty()) button->setStateSprite(normal, kNormal);
    if (!selected.empty()) button->setStateSprite(selected, "selected");
    if (!disabled.empty()) button->setStateSprite(disabled, "disabled");
    // Comes after the pictures are registered, because setState ignores a state without one. With
    // no normal picture nothing is shown, as the others start hidden.
    button->setState(kNormal);
    return button;
}

// --- states ------------------------------------------------------------------------------

engine::Node* ButtonLayer::getStateSprite(const std::string& state) const {
    // The normal picture is not in statePictures_; it counts only once setStateSprite has
    // registered it, whatever sprite the layer has.
    if (state == kNormal) return hasState(kNormal) ? getSprite() : nullptr;
    auto it = statePictures_.find(state);
    return it == statePictures_.end() ? nullptr : it->second.get();
}

void ButtonLayer::setState(const std::string& state) {
    engine::Node* shown = getStateSprite(state);
    if (!shown) return;
    for (const std::string& name : states_)
        if (engine::Node* picture = getStateSprite(name)) picture->setVisible(name == state);
    // The touch area follows the picture shown; the centre stays where it is.
    const engine::Size size = shown->getContentSize();
    setContentSize(size);
    // Pictures are placed from the corner of the content box, so half the size centres them: an 80
    // by 40 picture goes to (40, 20).
    shown->setPosition(size.width / 2, size.height / 2);
    shownState_ = state;
}

void ButtonLayer::setStateSprite(const PictureSource& picture, const std::string& state) {
    engine::RefPtr<engine::Node> made(picture.make());
    if (!made) {
        engine::logf("++++++[ButtonLayer] no picture \"%s\" for state %s ++++++",
                     picture.path().c_str(), state.c_str());
        return;
    }
    engine::Node* old = getStateSprite(state);
    engine::Node* normal = getStateSprite(kNormal);
    const engine::Size& own = made->getContentSize();
    const engine::Vec2 position =
        normal ? normal->getPosition() : engine::Vec2(own.width / 2, own.height / 2);
    const int z = old ? old->getLocalZOrder() : 0;
    // A replacement keeps the visibility of the picture it replaces. A new state's picture starts
    // hidden, unless it is the normal one, until setState asks for it.
    const bool visible = old ? old->isVisible() : state == kNormal;

    if (state == kNormal) {
        setSprite(made.get());
        made->setLocalZOrder(z);
    } else {
        if (old) removeChild(old);
        made->setPosition(position);
        addChild(made.get(), z);
        statePictures_[state] = made.get();
    }
    made->setVisible(visible);
    states_.insert(state);
}

// --- press and release -------------------------------------------------------------------

void ButtonLayer::click() {
    // Runs a copy, so a handler may replace or clear clickHandler while it runs.
    if (ClickHandler handler = clickHandler) handler(this);
}

void ButtonLayer::playPressSound() {
    // A touchSound that is set but empty still wins over defaultTouchSound, which makes this one
    // button silent.
    const std::optional<std::string>& sound = touchSound ? touchSound : defaultTouchSound;
    if (sound && !sound->empty()) engine::AudioEngine::instance().playEffect(*sound, false);
}

bool ButtonLayer::onTouchBegan(double x, double y) {
    // The sound, the animation or the click may lead to the button's removal, and its members are
    // still used afterwards.
    engine::RefPtr<ButtonLayer> keepAlive(this);
    playPressSound();
    if (enableAutoState) setState("selected");
    if (enableOnTouchAnimation)
        onTouchAnimation();
    else if (!doClickHandlerOnTouchEnded)
        click();
    if (dimOnPress) layerServices().setColorDim(this, true);
    return SpriteLayer::onTouchBegan(x, y);
}

void ButtonLayer::classOnTouchAnimation() {
    // Decided at the press and kept for the end of the bounce. The handler itself is read at the
    // click, so one replaced during the bounce is the one that runs.
    const bool clickAtEnd = clickHandler && !doClickHandlerOnTouchEnded;
    // A bounce cut short (the button was cleaned up and used again) is over.
    if (_touchAnimating && !getActionByTag(kBounceTag)) _touchAnimating = false;
    if (_touchAnimating) {
        // A press during the bounce clicks at once; the running bounce still clicks too.
        if (clickAtEnd) click();
        return;
    }
    _touchAnimating = true;
    // Read only when no bounce runs, so repeated presses do not make the button grow: a scale of
    // 0.5 goes to 0.6 and back to 0.5.
    const double sx = getScaleX(), sy = getScaleY();
    engine::Action* bounce = engine::Sequence::createWith(
        engine::ScaleTo::create(kBounceHalf, sx * kBounceFactor, sy * kBounceFactor),
        engine::ScaleTo::create(kBounceHalf, sx, sy), engine::CallFunc::create([this, clickAtEnd] {
            // The handler may remove the button, and _touchAnimating is written after it returns.
            engine::RefPtr<ButtonLayer> keepAlive(this);
            if (clickAtEnd) click();
            _touchAnimating = false;
        }));
    bounce->setTag(kBounceTag);
    runAction(bounce);
}

void ButtonLayer::onTouchEnded(double x, double y) {
    engine::RefPtr<ButtonLayer> keepAlive(this);
    if (enableAutoState) setState(kNormal);
    // The pause counts from the release and starts before the click below, so the button already
    // refuses new touches while the handler runs.
    if (minClickInterval > 0) {
        setTouchEnabled(false);
        scheduleOnce([this] { setTouchEnabled(true); }, minClickInterval);
    }
    if (dimOnPress) layerServices().setColorDim(this, false);
    // The point of release is not tested: the click comes wherever the finger lifts.
    if (doClickHandlerOnTouchEnded) click();
    SpriteLayer::onTouchEnded(x, y);
}

// --- layout attributes ---------------------------------------------------------------------

void ButtonLayer::applyAttributes(const LayoutAttributes& attributes) {
    applyLayerAttributes(attributes);
    // Each test asks whether the entry gives the attribute, not what its value is. An interval of
    // 0 or a false is therefore assigned, and an absent one leaves the field alone.
    if (attributes.clickHandler) clickHandler = attributes.clickHandler;
    if (attributes.minClickInterval) minClickInterval = *attributes.minClickInterval;
    if (attributes.enableOnTouchAnimation)
        enableOnTouchAnimation = *attributes.enableOnTouchAnimation;
    if (attributes.touchSound) touchSound = attributes.touchSound;
    if (attributes.defaultTouchSound) defaultTouchSound = attributes.defaultTouchSound;
}
