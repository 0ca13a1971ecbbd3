/*
 * Shows and ends the idle hint on an overlay that lives in the wardrobe root. The root must call
 * build first, since start and stop do nothing until a look is kept. From then on the root's idle
 * timer calls touchIntervalCallBack, which places stencil and finger, makes the overlay a touch
 * responder, and schedules hide. A touch or that scheduled call ends the showing through the same
 * hide, so the next idle spell can start afresh.
 */
#include "scenes/wardrobe/WardrobeHint.h"

#include "core/Canvas.h"
#include "engine/Action.h"
#include "engine/ClippingNode.h"
#include "engine/Sprite.h"
#include "layers/Layer.h"
#include "layers/SpriteLayer.h"
#include "scenes/wardrobe/WardrobeLayer.h"

namespace partner_wardrobe {

namespace {

// A stencil picture standing where the element stands, in the dimmer's space.
engine::Sprite* stencilAt(const std::string& picture, engine::Vec2 at) {
    // The dimmer stands at the canvas origin and its stencil is placed relative to it, so the
    // origin is subtracted: an element at x 300 with an origin of 20 gets a stencil at 280.
    engine::Sprite* stencil = engine::Sprite::create(picture);
    if (stencil) stencil->setPosition(at - G::canvasOrigin);
    return stencil;
}

}  // namespace

engine::Action* fingerAction(const IdleHint& look) {
    // The last MoveBy takes no time and undoes the slide, so each round ends where it began and
    // the endless repeat doesn't drift down the screen.
    return engine::RepeatForever::create(engine::Sequence::createWith(
        engine::DelayTime::create(look.fingerPause), engine::Show::create(),
        engine::MoveBy::create(look.fingerSlide, {0, -look.fingerDrop}), engine::Hide::create(),
        engine::MoveBy::create(0, {0, look.fingerDrop})));
}

void WardrobeHint::build(WardrobeLayer& root, const IdleHint& look) {
    // Only the address is kept, so the look must outlive this hint.
    look_ = &look;
    Layer* overlay = Layer::create();
    root.addChild(overlay, look.overlayZ, look.overlayTag);
    overlay_ = overlay;

    engine::ClippingNode* dimmer = engine::ClippingNode::create();
    dimmer->setInverted(true);
    dimmer->setAlphaThreshold(look.alphaThreshold);
    dimmer->setPosition(G::canvasOrigin);
    engine::ColorLayer* black = engine::ColorLayer::create({0, 0, 0, look.dimmerOpacity});
    // Cancels the dimmer's own offset, so that the black layer starts at the visible origin and
    // not at the canvas origin.
    black->setPosition(G::visibleOrigin - G::canvasOrigin);
    dimmer->addChild(black);
    overlay->addChild(dimmer, look.dimmerZ, look.dimmerTag);
    dimmer_ = dimmer;

    SpriteLayer* finger = SpriteLayer::create(look.finger);
    overlay->addChild(finger, look.fingerZ, look.fingerTag);
    finger_ = finger;

    // The element shown at entry; every showing places stencil and finger anew.
    const HintTarget& first = target(root);
    if (Layer* piece = root.piece(first.pieceTag)) {
        dimmer->setStencil(stencilAt(first.stencil, piece->getPosition()));
        finger->setPosition(piece->getPosition() + engine::Vec2(0, look.fingerAboveAtBuild));
    }
    dimmer->setVisible(false);
    finger->setVisible(false);

    // The overlay is a responder only while a hint shows: the touch that reaches it ends
    // the hint and nothing else.
    engine::WeakRef<WardrobeLayer> self(&root);
    overlay->setTouchEndedHandler([self](Layer*, double, double) {
        if (WardrobeLayer* w = self.get()) w->hint().hide(*w);
    });
}

const HintTarget& WardrobeHint::target(const WardrobeLayer& root) const {
    // The bench wins whenever it is up; sidebarSelect matters only once the bench is down.
    if (root.benchOn) return look_->bench;
    if (!root.sidebarSelect) return look_->sidebar;
    return look_->showBench;
}

Layer* WardrobeHint::overlay() const {
    return overlay_.get();
}
engine::ClippingNode* WardrobeHint::dimmer() const {
    return dimmer_.get();
}
SpriteLayer* WardrobeHint::finger() const {
    return finger_.get();
}

bool WardrobeHint::showing() const {
    engine::ClippingNode* d = dimmer();
    return d && d->isVisible();
}

void WardrobeHint::start(WardrobeLayer& root) {
    if (!look_) return;
    root.setCountSecondInterval(look_->idleSeconds);
    engine::WeakRef<WardrobeLayer> self(&root);
    root.touchIntervalCreate([self] {
        if (WardrobeLayer* w = self.get()) w->hint().touchIntervalCallBack(*w);
    });
}

void WardrobeHint::stop(WardrobeLayer& root) {
    if (!look_) return;
    root.touchIntervalRemove();
    // With the overlay dropped, a late idle callback or hide returns at its first check.
    overlay_ = nullptr;
}

void WardrobeHint::place(WardrobeLayer& root, const HintTarget& t) {
    Layer* piece = root.piece(t.pieceTag);
    engine::ClippingNode* d = dimmer();
    SpriteLayer* f = finger();
    if (!piece || !d || !f) return;
    const engine::Vec2 at = piece->getPosition();
    d->setStencil(stencilAt(t.stencil, at));
    // The rise is a share of the piece's height: a height of 200 and a fingerRise of 0.5 put the
    // finger 100 above the piece's position.
    f->setPosition(at + engine::Vec2(0, piece->getContentSize().height * t.fingerRise));
}

void WardrobeHint::touchIntervalCallBack(WardrobeLayer& root) {
    Layer* o = overlay();
    // A second showing on top of the first would start another tap and another hide call, and only
    // the newer ones would be remembered.
    if (!o || !look_ || showing()) return;
    place(root, target(root));
    o->setTouchPriority(look_->overlayPriority);
    root.addToTouchResponders(o);
    dimmer()->setVisible(true);
    SpriteLayer* f = finger();
    f->setVisible(true);
    fingerAction_ = f->runAction(fingerAction(*look_));
    engine::WeakRef<WardrobeLayer> self(&root);
    hideCall_ = o->scheduleOnce(
        [self] {
            if (WardrobeLayer* w = self.get()) w->hint().hide(*w);
        },
        look_->showSeconds);
}

void WardrobeHint::hide(WardrobeLayer& root) {
    Layer* o = overlay();
    if (!o) return;
    root.removeFromTouchResponders(o);
    // When a touch ends the hint early, the timed call is still pending. Left alone, it could cut
    // short the next showing.
    if (engine::Action* call = hideCall_.get()) o->unschedule(call);
    hideCall_ = nullptr;
    if (!showing()) return;
    SpriteLayer* f = finger();
    // The tap may stop halfway down its slide; place sets an absolute position at the next
    // showing, so the leftover offset doesn't add up.
    if (engine::Action* tap = fingerAction_.get()) f->stopAction(tap);
    fingerAction_ = nullptr;
    dimmer()->setVisible(false);
    f->setVisible(false);
}

}  // namespace partner_wardrobe
