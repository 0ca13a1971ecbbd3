// The cucumbers' eye masks and the BB cream: masks put on during the drag and slid
// off with a tap; the cream squeezed from its bottle and spread with the bare finger,
// one stroke per squeeze, with a guiding finger that shows the way.

#include <string>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/Log.h"
#include "core/SoundWrapper.h"
#include "native/Scribble.h"
#include "scenes/spa/SpaStation.h"

namespace scene_spa {

namespace {

const char* const kEyeMaskSound = "sfx/spa/p4_cucumber eye mask on & off eyes.mp3";
const char* const kBottleSound = "sfx/common/menu-item-click.mp3";

data::ImageRecord creamRecord(const char* name) {
    return data::recordOf(database::images["spa"]["bench"]["picked_bb_cream"][name]);
}

// The screen rectangle in which a cucumber's tip puts an eye mask on.
engine::Rect eyeRect(const engine::Node* mask, bool left) {
    const engine::Vec2 p = mask->getPosition();
    const engine::Size size = mask->getContentSize();
    // Masks are placed by their centre with y counted from the bottom; the rectangle's y counts
    // from the top. On a canvas 1000 high, a mask 100 high at y 600 with dy -100 starts at 1000 -
    // 600 - 50 - 100 = 250.
    const double H = G::canvasSize.height;
    const double dx = left ? G::iOSValue(-40, -80, -80) : G::iOSValue(-20, -60, -60);
    const double dy = left ? G::iOSValue(-40, -100, 0) : G::iOSValue(-40, -100, 0);
    return {p.x + dx, H - p.y - size.height / 2 + dy, left ? size.width : size.width - 35,
            size.height};
}

// Once: down a little, round a square and a hop, 5.1 s in all.
engine::Action* fingerMove(engine::Node* finger) {
    // The four long moves cancel out and the hop ends where it starts, so a full run leaves the
    // finger 10 lower than before. stopFingerGuide sets an absolute position, which keeps that
    // drift from adding up.
    return finger->runAction(engine::Sequence::createWith(
        engine::MoveBy::create(0.1, {0, -10}), engine::MoveBy::create(1.0, {-150, 0}),
        engine::MoveBy::create(1.0, {0, 150}), engine::MoveBy::create(1.0, {150, 0}),
        engine::MoveBy::create(1.0, {0, -150}), engine::JumpBy::create(1.0, {0, 0}, 30, 1)));
}

}  // namespace

// Both rectangles are worked out once, while the masks rest in place, so a later slide doesn't
// shift the target. Either cucumber can cover either eye.
void SpaStation::eyeMaskConfig(ToolLayer* cucumber) {
    SpriteLayer* m = model.get();
    if (!m) return;
    engine::Node* left = m->getChildByTag(EyeMaskLeft);
    engine::Node* right = m->getChildByTag(EyeMaskRight);
    if (!left || !right) return;
    const engine::Rect leftRect = eyeRect(left, true), rightRect = eyeRect(right, false);
    std::weak_ptr<SpaStation> weak = weak_from_this();
    cucumber->addTouchMovedAction([weak, leftRect, rightRect](ToolLayer* t, double, double) {
        auto s = weak.lock();
        if (!s) return;
        // The right eye is tried when the left didn't take, so one move puts on one mask at most.
        if (!s->maskHit(t, EyeMaskLeft, leftRect)) s->maskHit(t, EyeMaskRight, rightRect);
    });
}

// Hiding the cucumber makes the visibility test fail on its later moves, so one drag can't cover
// both eyes. A mask still sliding off counts as on, since it stays visible until liftEyeMask.
bool SpaStation::maskHit(ToolLayer* cucumber, int maskTag, const engine::Rect& rect) {
    SpriteLayer* m = model.get();
    auto* mask = m ? dynamic_cast<SpriteLayer*>(m->getChildByTag(maskTag)) : nullptr;
    if (!mask || !cucumber->isVisible() || mask->isVisible() || !cucumber->toolPoint ||
        !rect.containsPoint(*cucumber->toolPoint))
        return false;
    sound::stopAllEffects();
    sound::playEffect(kEyeMaskSound);
    mask->setVisible(true);
    cucumber->setVisible(false);
    // Shut, then locked: while canWinkEye is false, a winkEyes(true) from another tool's release
    // keeps the eyes shut.
    winkEyes(false);
    canWinkEye = false;
    if (++eyecount == 2) sound::playEffect(spaSound[7]);

    EyeMaskState& state = maskTag == EyeMaskLeft ? leftMask : rightMask;
    state.cucumber = cucumber;
    // The mask is hidden and in place at this point, so this is its rest position; the slide and
    // liftEyeMask both rely on it.
    state.rest = mask->getPosition();
    std::weak_ptr<SpaStation> weak = weak_from_this();
    mask->setTapHandler([weak, maskTag](Layer* tapped) {
        auto s = weak.lock();
        if (!s || !tapped->isVisible()) return;
        EyeMaskState& st = maskTag == EyeMaskLeft ? s->leftMask : s->rightMask;
        if (st.sliding) return;
        st.sliding = true;
        sound::playEffect(kEyeMaskSound);
        std::weak_ptr<SpaStation> again = s;
        // The mask moves for 0.4 s and waits 0.3 s, so liftEyeMask gives the cucumber back 0.7 s
        // after the tap.
        st.slide = tapped->runAction(engine::Sequence::createWith(
            engine::MoveTo::create(0.4, {st.rest.x, -100}), engine::DelayTime::create(0.3),
            engine::CallFunc::create([again, maskTag] {
                if (auto s2 = again.lock()) s2->liftEyeMask(maskTag);
            })));
    });
    return true;
}

void SpaStation::liftEyeMask(int maskTag) {
    SpriteLayer* m = model.get();
    engine::Node* mask = m ? m->getChildByTag(maskTag) : nullptr;
    EyeMaskState& state = maskTag == EyeMaskLeft ? leftMask : rightMask;
    // Read before the mask is hidden below, because it decides whether eyecount goes down.
    const bool wasOn = mask && mask->isVisible();
    if (mask) {
        if (state.slide) mask->stopAction(state.slide.get());
        mask->setVisible(false);
        // maskHit records rest; for a mask not yet put on it holds no real place, so the mask must
        // not be moved there.
        if (state.cucumber.get() || state.sliding) mask->setPosition(state.rest);
    }
    state.slide = nullptr;
    state.sliding = false;
    if (ToolLayer* cucumber = state.cucumber.get()) cucumber->setVisible(true);
    state.cucumber = nullptr;
    if (!wasOn) return;
    // With two masks on, the first lift takes eyecount from 2 to 1 and the eyes stay shut; the
    // second reaches 0 and starts the blinking. The lock must go first, as winkEyes takes true for
    // false while it holds.
    if (eyecount > 0) --eyecount;
    if (eyecount == 0) {
        canWinkEye = true;
        winkEyes(true);
    }
}

void SpaStation::takeEyeMasksOff() {
    for (ToolLayer* cucumber : {tool(4, 4), tool(4, 5)})
        if (cucumber) cucumber->setVisible(true);
    liftEyeMask(EyeMaskLeft);
    liftEyeMask(EyeMaskRight);
    // The two lifts normally unlock the eyes already; this covers a lock that remains after them.
    if (!canWinkEye) {
        canWinkEye = true;
        winkEyes(true);
    }
    eyecount = 0;
}

// Leaves the painted cream on the face: a tap on the tube resets the cream layers, not this. Out
// of the touch responders, the skin takes no new stroke until the bottle is pressed again.
void SpaStation::disarmCream() {
    for (int tag : {BBCreamBottle, BBCreamSpot, BBCreamFinger})
        if (engine::Node* node = rootChild(tag)) node->setVisible(false);
    if (ToolLayer* tube = tool(5, 1)) tube->setVisible(true);
    if (SpriteLayer* m = model.get()) {
        for (int tag : {ScratchBBCreamedModel, ScratchBBCreamedEyes})
            if (ScratchLayer* layer = face(tag)) m->removeFromTouchResponders(layer);
    }
}

void SpaStation::putCreamAway(engine::Vec2 guideShift) {
    disarmCream();
    stopFingerGuide(guideShift);
}

void SpaStation::stopFingerGuide(engine::Vec2 guideShift) {
    engine::Node* finger = rootChild(BBCreamFinger);
    // Nothing to do before the first squeeze, when no guide has run. The new position comes from
    // the record, not from where the finger stopped, so repeated calls agree.
    if (!fingerActTag || !finger) return;
    finger->stopAction(fingerActTag.get());
    const data::ImageRecord record = creamRecord("finger");
    finger->setPosition(record.x + guideShift.x, record.y + guideShift.y);
}

// Needs the brushes and the face layers, which onEntered makes before it calls configTools. A tube
// tap brings out the bottle, a bottle tap arms the skin, and the end of the stroke disarms it.
void SpaStation::bbCreamConfig(ToolLayer* tubeTool) {
    std::weak_ptr<SpaStation> weak = weak_from_this();
    tubeTool->setTapHandler([weak](Layer* tube) {
        auto s = weak.lock();
        if (!s) return;
        s->disarmCream();
        for (int tag : {ScratchBBCreamedModel, ScratchBBCreamedEyes})
            if (ScratchLayer* layer = s->face(tag)) layer->reset();
        // Must follow disarmCream, which shows the tube and hides the bottle; the other order
        // would undo both changes.
        tube->setVisible(false);
        auto* bottle = dynamic_cast<SpriteLayer*>(s->rootChild(BBCreamBottle));
        if (!bottle) return;
        bottle->setSprite(creamRecord("Tanning_Cream1").image);
        s->bottlePressed = false;
        bottle->setTouchEnabled(true);
        bottle->setVisible(true);
    });

    auto* bottle = dynamic_cast<SpriteLayer*>(rootChild(BBCreamBottle));
    ScratchLayer* skin = face(ScratchBBCreamedModel);
    ScratchLayer* lids = face(ScratchBBCreamedEyes);
    if (!bottle || !skin || !lids) return;
    bottle->setTapHandler([weak](Layer* tapped) {
        auto s = weak.lock();
        if (!s || s->bottlePressed) return;
        sound::playEffect(kBottleSound);
        s->bottlePressed = true;
        tapped->setTouchEnabled(false);
        if (auto* b = dynamic_cast<SpriteLayer*>(tapped))
            b->setSprite(creamRecord("Tanning_Cream2").image);
        for (int tag : {BBCreamSpot, BBCreamFinger})
            if (engine::Node* node = s->rootChild(tag)) node->setVisible(true);
        if (engine::Node* finger = s->rootChild(BBCreamFinger))
            s->fingerActTag = fingerMove(finger);
        ScratchLayer* skinLayer = s->face(ScratchBBCreamedModel);
        if (SpriteLayer* m = s->model.get(); m && skinLayer) m->addToTouchResponders(skinLayer);
    });

    // The cream goes on under the finger, one stroke from touch began to touch ended;
    // the lids get the same stroke.
    skin->paintStrokes({brushMedium, lids, [weak](double share) {
                            cclog("%.2f percentage transparent", share);
                            auto s = weak.lock();
                            // share is the part still transparent: at 0.79 the praise plays, at
                            // 0.8 not yet. creamPraised isn't reset, so it sounds once per
                            // station.
                            if (!s || share >= 0.8 || s->creamPraised) return;
                            s->creamPraised = true;
                            sound::playEffect(spaSound[11]);
                        }});
    lids->paintStrokes({brushMedium, nullptr, {}});

    skin->setTouchBeganHandler([weak](Layer*, double, double) {
        auto s = weak.lock();
        if (!s) return true;
        if (ToolLayer* tube = s->tool(5, 1)) tube->setVisible(true);
        for (int tag : {BBCreamBottle, BBCreamSpot, BBCreamFinger})
            if (engine::Node* node = s->rootChild(tag)) node->setVisible(false);
        s->winkEyes(false);
        s->stopFingerGuide(engine::Vec2{G::iOSValue2(140.0, 130.0), G::iOSValue2(160.0, 140.0)});
        return true;
    });
    skin->setTouchEndedHandler([weak](Layer*, double, double) {
        auto s = weak.lock();
        if (!s) return;
        s->winkEyes(true);
        // Disarming waits for the release; at touch began it would take the skin out of the touch
        // responders in mid-stroke.
        s->disarmCream();
    });
}

}  // namespace scene_spa
