// The show's hint: a finger that taps towards the button to press next, under a
// bubble that pulses, for 2 s at a time: on entering, after each partner toggle, and
// whenever the screen has gone untouched for the idle timer's interval.

#include "scenes/show/ShowScene.h"

namespace show {

// Creates the bubble and the finger of both sets as hidden children of the show layer. The other
// methods find them again by tag, so the four tags must differ from one another and from the
// layer's other children.
void ShowLayer::addHints() {
    if (!look_.hints) return;
    for (const HintSet* set : {&look_.hint1, &look_.hint2}) {
        for (const auto& [tag, picture] : {std::pair{set->bubbleTag, look_.hintBubblePicture},
                                           std::pair{set->fingerTag, look_.hintFingerPicture}}) {
            SpriteLayer* hint = SpriteLayer::create(picture);
            hint->setVisible(false);
            addChild(hint, look_.hintZ, tag);
        }
    }
}

// Picks the set by showSecondState_: false runs hint1 with fingerAction_ and bubbleAction_, true
// runs hint2 with the pair ending in 1. The other set is stopped first, so a toggle does not leave
// both on screen.
void ShowLayer::palyGuideJudument() {
    if (!look_.hints) return;
    if (!showSecondState_) {
        stopHint(look_.hint2, fingerAction1_, bubbleAction1_);
        runHint(look_.hint1, fingerAction_, bubbleAction_);
    } else {
        stopHint(look_.hint1, fingerAction_, bubbleAction_);
        runHint(look_.hint2, fingerAction1_, bubbleAction1_);
    }
}

// Stops just the two remembered actions, hides the pictures and empties the caller's references.
// It can be called when nothing runs: a missing node or an empty reference is skipped.
void ShowLayer::stopHint(const HintSet& set, engine::WeakRef<engine::Action>& fingerAction,
                         engine::WeakRef<engine::Action>& bubbleAction) {
    engine::Node* finger = getChildByTag(set.fingerTag);
    engine::Node* bubble = getChildByTag(set.bubbleTag);
    if (finger) {
        if (fingerAction) finger->stopAction(fingerAction.get());
        finger->setVisible(false);
    }
    if (bubble) {
        if (bubbleAction) bubble->stopAction(bubbleAction.get());
        bubble->setVisible(false);
    }
    fingerAction = {};
    bubbleAction = {};
}

void ShowLayer::runHint(const HintSet& set, engine::WeakRef<engine::Action>& fingerAction,
                        engine::WeakRef<engine::Action>& bubbleAction) {
    engine::Node* finger = getChildByTag(set.fingerTag);
    engine::Node* bubble = getChildByTag(set.bubbleTag);
    if (!finger || !bubble) return;
    const engine::Vec2 start = set.finger.pick();
    finger->setPosition(start);
    bubble->setPosition(set.bubble.pick());

    // With the live values one cycle takes 1 s: 0.5 s of waiting, then a move of 80 over 0.5 s.
    // MoveBy is relative, so without the final Place each repeat would start 80 further along.
    fingerAction = finger->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
        engine::DelayTime::create(look_.fingerWait), engine::Show::create(),
        engine::MoveBy::create(look_.fingerSeconds, {0, -look_.fingerDrop}), engine::Hide::create(),
        engine::Place::create(start))));
    std::vector<engine::Action*> pulse;
    for (double scale : look_.bubbleScales)
        pulse.push_back(engine::ScaleTo::create(look_.bubbleStepSeconds, scale));
    bubbleAction =
        bubble->runAction(engine::RepeatForever::create(engine::Sequence::create(pulse)));

    const engine::WeakRef<engine::Node> bubbleRef(bubble);
    // In the live look this delay equals fingerWait, both 0.5 s, so the bubble and the finger
    // first appear together.
    scheduleOnce(
        [bubbleRef] {
            if (bubbleRef) bubbleRef->setVisible(true);
        },
        look_.bubbleShowsAfter);
    // Stops whatever the set runs by then, a later start's animations included.
    engine::WeakRef<engine::Action>* fingerSlot = &fingerAction;
    engine::WeakRef<engine::Action>* bubbleSlot = &bubbleAction;
    const engine::WeakRef<ShowLayer> self(this);
    // The lambda keeps raw pointers to the action references and a reference to the set, so
    // runHint() must be given members of the layer and its look, not locals. Testing self first
    // keeps them from being used after the layer is gone.
    scheduleOnce(
        [self, &set, fingerSlot, bubbleSlot] {
            if (self) self->stopHint(set, *fingerSlot, *bubbleSlot);
        },
        look_.hintEndsAfter);
}

}  // namespace show
