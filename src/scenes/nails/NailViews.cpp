// The nail station's two views and the ways between them: a fingertip opens its finger
// in close-up, the return (the return button, the done tool, the menu's backward step)
// puts the nail small on the hand, and the change of hand mirrors the model layer.

#include "core/Canvas.h"
#include "engine/Action.h"
#include "scenes/nails/NailStation.h"

namespace scene_handmakeup {

namespace {

// When a finger opens, its bench waits half a second on the last page and then takes 0.3 s to
// glide to the first.
constexpr double kBenchGlideDelay = 0.5, kBenchGlide = 0.3;
constexpr double kArrowFade = 0.3;
constexpr int kArrowBlinks = 3;
// Three blinks of 0.3 s out and 0.3 s in take 1.8 s, so the hide at 2.0 s comes after the last
// blink. The removal follows 0.1 s later.
constexpr double kArrowHide = 2.0, kArrowRemove = 2.1;

// Every value other than _tagLeftHand gives 1, so an unknown hand tag ends up with the right
// hand's nails.
int handIndex(int hand) {
    return hand == _tagLeftHand ? 0 : 1;
}

}  // namespace

// Always returns a nail: a finger tag that matches none gives the hand's first entry. Check the
// tag beforehand, as openFinger does with fingerOf.
Nail& NailStation::nail(int whichHand, int fingerTag) {
    std::array<Nail, 5>& handNails = nails[handIndex(whichHand)];
    for (Nail& n : handNails)
        if (n.finger->tag == fingerTag) return n;
    return handNails[0];
}

// Compares layer pointers, not tags. Pass a real layer, since null would match the first nail that
// has no layer yet.
Nail* NailStation::nailOfLayer(const SpriteLayer* layer) {
    for (auto& handNails : nails)
        for (Nail& n : handNails)
            if (n.layer.get() == layer) return &n;
    return nullptr;
}

// The checks for an unknown finger, a finger already open and a nail without a layer come before
// the first change, so a refused call leaves the view as it was.
void NailStation::openFinger(int fingerTag) {
    const Finger* finger = fingerOf(fingerTag);
    if (!finger || fingerOpen()) return;
    Nail& n = nail(_whichHand, fingerTag);
    SpriteLayer* layer = n.layer.get();
    if (!layer) return;
    _whichFinger = OpenFinger{finger->tag, finger->key};
    _whichFLayer = OpenNail{layer, n.name()};

    // Hides the hand's finished nails. This has to come before the opened layer is shown, or
    // reopening a finished nail would hide it again.
    dispalyNail(false);
    layer->setVisible(true);
    // A nail finished earlier still has the small place and scale that scaleOut gave it, so both
    // are put back for the close-up.
    layer->setPosition(0, 0);
    layer->setScale(1.0);

    changeButton->setVisible(false);
    returnButton->setVisible(true);
    hand->setVisible(false);
    if (engine::Node* closeUp = model->getChildByTag(fingerTag)) closeUp->setVisible(true);
    menu->setVisible(false);
    if (SpriteLayer* set = setOf(_whichHand)) set->setVisible(false);

    toggleSidebar(false);
    handBench->setVisible(false);
    fingerBench->setVisible(true);
    // The bench shows its last page, then glides to its first.
    BenchLayer* bench = fingerBench;
    // With three pages of width 320 the offset starts at -640 and glides to 0.
    bench->scrollView->setContentOffset(
        engine::Vec2(-(bench->pages - 1) * bench->getContentSize().width, 0));
    bench->currentPage = 1;
    bench->scheduleOnce(
        [bench] { bench->scrollView->setContentOffsetInDuration(engine::Vec2(0, 0), kBenchGlide); },
        kBenchGlideDelay);

    configFingerTools(fingerTag, layer, finger->folder);
}

void NailStation::onBackward(int fingerTag, SpriteLayer* nailLayer) {
    // Only from the finger view: a late second click finds the hand view already.
    if (!fingerOpen()) return;
    toggleSidebar(false);
    fingerBench->setVisible(false);
    handBench->setVisible(true);

    if (engine::Node* closeUp = model->getChildByTag(fingerTag)) closeUp->setVisible(false);
    hand->setVisible(true);
    returnButton->setVisible(false);
    changeButton->setVisible(true);
    menu->setVisible(true);

    removeToolAction();

    // scaleOut reads _whichFinger, so the reset at the end of this method must stay after it.
    scaleOut();
    // Marked before dispalyNail(true), which shows only nails that are finished.
    if (Nail* n = nailOfLayer(nailLayer)) n->finished = true;
    dispalyNail(true);
    showSetIfChosen();
    _whichFinger.reset();
}

// Shrinks the open nail to its finger's place in the table: the thumb's layer goes to (492, 413)
// at scale 0.24.
void NailStation::scaleOut() {
    if (!_whichFinger || !_whichFLayer) return;
    const std::optional<HandPlace> place = wholeHaPos(_whichFinger->key);
    SpriteLayer* layer = _whichFLayer->layer.get();
    if (!place || !layer) return;
    layer->setPosition(place->at);
    layer->setScale(place->scale);
}

// Showing reveals the current hand's finished nails and hides all layers of the other hand. Hiding
// touches only the current hand's finished nails. Unfinished nails of the current hand keep the
// state they had.
void NailStation::dispalyNail(bool shown) {
    for (auto& handNails : nails)
        for (Nail& n : handNails) {
            SpriteLayer* layer = n.layer.get();
            if (!layer) continue;
            const bool current = n.hand == _whichHand;
            if (current && n.finished) layer->setVisible(shown);
            if (shown && !current) layer->setVisible(false);
        }
}

void NailStation::changeHand() {
    if (fingerOpen()) return;
    const bool toRight = _whichHand == _tagLeftHand;
    // Switched first, because dispalyNail and showSetIfChosen are to work for the new hand.
    _whichHand = toRight ? _tagRightHand : _tagLeftHand;
    // A horizontal scale of -1 mirrors the whole model layer, so one set of pictures and
    // coordinates serves both hands.
    model->setScaleX(toRight ? -1 : 1);
    dispalyNail(true);
    if (SpriteLayer* other = setOf(toRight ? _tagLeftHand : _tagRightHand))
        other->setVisible(false);
    showSetIfChosen();
    changeButton->setSprite(toRight ? "menu/35.png" : "menu/34.png");
    configHandTool();
    toggleSidebar(false);
}

// The blink runs on the picture inside the arrow, the hide and removal on the arrow itself. Arrows
// already removed are skipped, so a later call does nothing for them.
void NailStation::winkTouchtip() {
    for (const Finger& f : fingerTable()) {
        auto* arrow = dynamic_cast<SpriteLayer*>(hand->getChildByTag(f.arrowTag));
        if (!arrow) continue;
        arrow->setVisible(true);
        if (engine::Node* picture = arrow->getSprite())
            picture->runAction(engine::Repeat::create(
                engine::Sequence::createWith(engine::FadeOut::create(kArrowFade),
                                             engine::FadeIn::create(kArrowFade)),
                kArrowBlinks));
        arrow->runAction(engine::Sequence::createWith(
            engine::DelayTime::create(kArrowHide), engine::Hide::create(),
            engine::DelayTime::create(kArrowRemove - kArrowHide), engine::RemoveSelf::create()));
    }
}

}  // namespace scene_handmakeup
