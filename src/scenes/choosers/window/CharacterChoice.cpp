/*
 * Shows a row of door windows with a girl behind each, and lets the player pick one in two taps:
 * the first opens a window, a further tap on its tap area or name plate chooses her. Both controls
 * lead to tap(), which asks the WindowBoard which branch applies. An opening snaps the other
 * windows shut and is reported to the board; a choice writes G::characterId and starts the timers
 * that end in the scene change. Touch dispatching is the lock between these steps: tap() turns it
 * off, an opening gives it back in stages, and a choice leaves it off. Work that may have to be
 * cancelled runs as actions tagged from the look.
 */
#include "scenes/choosers/window/CharacterChoice.h"

#include <array>
#include <string>

#include "core/Canvas.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/window/ChooserLook.h"
#include "scenes/choosers/window/WindowAnimations.h"
#include "scenes/choosers/window/WindowBoard.h"
#include "scenes/choosers/window/WindowPictures.h"
#include "scenes/choosers/window/WindowPlaces.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/TaggedActions.h"

namespace characters {

namespace {

using navigation::after;
using navigation::stopTagged;

}  // namespace

// The root layer of the window chooser, with the operations of its windows.
class CharacterChoiceLayer : public Layer {
  public:
    static CharacterChoiceLayer* create(const ChooserLook& look);

    // The choice of window k after a tap at (x, y): the first closes the doors about
    // their centres, the second about their corners.
    void modelClickedFunc(int k, double x, double y) { choose(k, x, y, false); }
    void modelClickedFunc1(int k, double x, double y) { choose(k, x, y, true); }

    // Opening, closing and snapping shut window k (Model1Open .. resetModel4door).
    void modelOpen(int k) { open(k, OpendoorR(), OpendoorL()); }
    // For a window that resetModelDoor has snapped: its doors then have their anchor at the corner
    // (0, 0), so they need the corner swings instead of the centre ones.
    void modelOpen1(int k) { open(k, Opendoor2R(), Opendoor2L()); }
    void modelClose(int k) { close(k, ClosedoorR(), ClosedoorL()); }
    void modelClose1(int k) { close(k, Closedoor2R(), Closedoor2L()); }
    void resetModelDoor(int k);

    engine::ParticleSystem* createTapParticle();
    // The scene change that ends the choice.
    void releaseResouce();

    void classOnEnter() override;
    void classOnExit() override;

  private:
    void build();
    LayoutList pieces();
    void addGirls();

    bool tap(int k, bool fromTapArea, double x, double y);
    void commonOpening(int k, bool fromTapArea, TapBranch branch);
    void open(int k, engine::Action* right, engine::Action* left);
    void close(int k, engine::Action* right, engine::Action* left);
    void choose(int k, double x, double y, bool cornerPivot);
    void fadeOtherWindows(int chosen);
    void moveChosenGroup(int k);
    void startWobble(int k);
    void stopWobble(int k);
    void switchTouchLater(double seconds, bool on);
    void endHeldPress(double x, double y);

    // Null both when no child has the tag and when the child is not a SpriteLayer, so callers
    // check before use.
    SpriteLayer* piece(int tag) const { return dynamic_cast<SpriteLayer*>(getChildByTag(tag)); }
    engine::Node* rightDoor(int k) const { return getChildByTag(look_.window(k).rightDoorTag); }
    engine::Node* leftDoor(int k) const { return getChildByTag(look_.window(k).leftDoorTag); }

    explicit CharacterChoiceLayer(const ChooserLook& look) : look_(look) {}

    const ChooserLook& look_;  // a registry entry's, alive for the whole run
    WindowBoard board_;
    // The wobble running on the plate of window k, at index k - 1; null while none runs. The
    // reference keeps the action alive until stopWobble has handed it to stopAction.
    std::array<engine::RefPtr<engine::Action>, kWindows> rotatestate_{};  // rotatestate1..4
};

// The layer keeps a reference to the look, so a caller must not pass a temporary.
CharacterChoiceLayer* CharacterChoiceLayer::create(const ChooserLook& look) {
    auto* layer = new CharacterChoiceLayer(look);
    layer->build();
    return layer;
}

void CharacterChoiceLayer::build() {
    // Only the tap areas and name plates built here take the press sound.
    ButtonLayer::classSettings().defaultTouchSound = look_.sounds.press;
    // The emitter is stopped as soon as it is made, so nothing sparkles until choose() moves it to
    // the tap and restarts it. Without an emitter the chooser works the same, as choose() looks it
    // up by tag and skips it when absent.
    if (engine::ParticleSystem* emitter = createTapParticle()) {
        emitter->stopSystem();
        addChild(emitter, look_.z.tapEmitter, look_.tags.tapEmitter);
    }
    enableKeypadHandling(true);
    layout(pieces());
    // The default sound is a setting of the whole button class, so it is cleared once the layout
    // is built; otherwise buttons made later elsewhere would take it too.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    addGirls();
}

LayoutList CharacterChoiceLayer::pieces() {
    // The records are bound by position, so the order of these names must follow the order of the
    // fields that read() returns.
    const auto [frame, right, left, back, small, big, brand] = WindowRecords::read();

    auto entry = [](const LayerClass& cls, int tag, int z, int64_t touch, std::string image,
                    engine::Vec2 at) {
        LayoutEntry e = layoutEntry(cls, at.x, at.y, z, tag, touch);
        e.image = std::move(image);
        return e;
    };
    // There is one record for each kind of piece, shared by all windows; a window's own offsets
    // move it into place. A record at (100, 200) with offsets 40 and -10 gives (140, 190).
    auto offset = [](const engine::Vec2& record, double dx, double dy) {
        return engine::Vec2(record.x + dx, record.y + dy);
    };

    LayoutList list;
    list.push_back(entry(
        SpriteLayer::kClass, look_.tags.background, 0, -1,
        G::iOSValue<std::string>(look_.pictures.backgroundIphone4, look_.pictures.backgroundIphone5,
                                 look_.pictures.backgroundIpad),
        {0, 0}));
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = look_.window(k);
        list.push_back(entry(SpriteLayer::kClass, look_.frameTag(k), look_.z.frame, -1,
                             look_.pictures.frame, offset(frame, w.X, w.Y.pick())));
    }
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = look_.window(k);
        list.push_back(entry(SpriteLayer::kClass, look_.backTag(k), look_.backZ(k), -1,
                             look_.pictures.back, offset(back, w.X, w.Y.pick())));
    }
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = look_.window(k);
        list.push_back(entry(SpriteLayer::kClass, w.rightDoorTag, look_.z.door, -1,
                             look_.pictures.rightDoor, offset(right, w.X, w.Y.pick())));
        list.push_back(entry(SpriteLayer::kClass, w.leftDoorTag, look_.z.door, -1,
                             look_.pictures.leftDoor, offset(left, w.X, w.Y.pick())));
    }
    // Tap area and plate of a window share one handler. The flag tells them apart, and it matters
    // just for how long touch rests after window 1 is first opened.
    auto tapHandlerFor = [this](int k, bool fromTapArea) {
        return [this, k, fromTapArea](Layer*, double x, double y) {
            return tap(k, fromTapArea, x, y);
        };
    };
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = look_.window(k);
        LayoutEntry area = entry(ButtonLayer::kClass, look_.tapAreaTag(k), look_.z.tapArea,
                                 look_.priorities.tapArea, look_.pictures.tapArea,
                                 offset(back, w.TX, w.TY.pick()));
        area.attributes.minClickInterval = 1;
        area.attributes.touchBeganHandler = tapHandlerFor(k, true);
        list.push_back(std::move(area));
    }
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = look_.window(k);
        list.push_back(entry(SpriteLayer::kClass, look_.smallTag(k), look_.z.small, -1,
                             numberedPicture("small", k), offset(small, w.X, w.Y.pick())));
    }
    for (int k = 1; k <= kWindows; ++k) {
        // The portrait starts hidden at a place that does not depend on the window; close() moves
        // it over the chosen window before showing it.
        LayoutEntry portrait = entry(SpriteLayer::kClass, look_.bigTag(k), look_.z.big, -1,
                                     numberedPicture("big", k), offset(big, 0, 150));
        portrait.visible = false;
        list.push_back(std::move(portrait));
    }
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = look_.window(k);
        LayoutEntry plate =
            entry(ButtonLayer::kClass, look_.plateTag(k), look_.z.plate, look_.platePriority(k),
                  numberedPicture("brand", k), offset(brand, w.PX, w.PY.pick()));
        // On the iPhone 4 class the first plate is drawn at 0.60; on the other devices it gets
        // 1.0. The remaining plates keep the entry's default scale.
        if (k == 1) plate.scale = G::iOSValue(0.60, 1.0, 1.0);
        plate.attributes.minClickInterval = 1;
        plate.attributes.touchBeganHandler = tapHandlerFor(k, false);
        list.push_back(std::move(plate));
    }
    return list;
}

// The girls are armatures and not layout entries, so they are added by hand, at absolute places
// instead of offsets from a record. A girl that cannot be made is skipped, and later code checks
// for her by tag, so her window still opens and can be chosen.
void CharacterChoiceLayer::addGirls() {
    for (int k = 1; k <= kWindows; ++k) {
        engine::Armature* girl = windowGirl(k);
        if (!girl) continue;
        const WindowOffsets& w = look_.window(k);
        girl->setScale(look_.scales.girlClosed);
        girl->setPosition(w.GX.pick(), w.GY.pick());
        addChild(girl, look_.girlZ(k), look_.girlTag(k));
    }
}

engine::ParticleSystem* CharacterChoiceLayer::createTapParticle() {
    engine::ParticleSystem* emitter = engine::ParticleSystem::create("particles/tap.plist");
    if (emitter) emitter->setPosition(G::visibleSize.width / 2, G::visibleSize.height / 2);
    return emitter;
}

// --- entering and leaving ----------------------------------------------------------------

void CharacterChoiceLayer::classOnEnter() {
    // Cleared on each entering, not just at construction, so no opened window or held wobble is
    // carried over from an earlier visit.
    board_.reset();
    for (int k = 1; k <= kWindows; ++k) rotatestate_[k - 1].reset();

    sound::stopMusic(true);
    sound::playMusic(look_.sounds.music, true);
    // This comes before the greeting is scheduled, so it silences leftover effects without cutting
    // off the greeting.
    sound::stopAllEffects();
    scheduleOnce([this] { sound::playEffect(look_.sounds.greeting); }, look_.times.greetingDelay);

    // The build left touch on; it goes off here while the pieces drop in, and the timer brings it
    // back.
    enableTouchDispatching(false);
    switchTouchLater(look_.times.touchOffOnEnter, true);

    // Everything visible of a window drops in with that window's own timing. The tap areas stay
    // where they are, and the portraits are still hidden.
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = look_.window(k);
        for (int tag : {look_.girlTag(k), look_.frameTag(k), look_.backTag(k), w.rightDoorTag,
                        w.leftDoorTag, look_.smallTag(k), look_.plateTag(k)}) {
            if (engine::Node* node = getChildByTag(tag))
                node->runAction(entryDrop(look_.hopSeconds(k)));
        }
    }
    for (int k = 1; k <= kWindows; ++k)
        if (engine::Node* plate = getChildByTag(look_.plateTag(k))) JumpBrand(plate);
}

void CharacterChoiceLayer::classOnExit() {
    // Empties the whole texture cache, not just this chooser's pictures, so a later scene has to
    // load what it needs again.
    engine::TextureCache::instance().removeAllTextures();
    sound::stopMusic(true);
}

// --- taps ----------------------------------------------------------------------------------

bool CharacterChoiceLayer::tap(int k, bool fromTapArea, double x, double y) {
    // Holds the layer until the handler returns, since the calls below could otherwise release it
    // while its members are still in use.
    engine::RefPtr<CharacterChoiceLayer> keepAlive(this);
    enableTouchDispatching(false);
    sound::playEffect(look_.sounds.voice(k));
    // Read before anything moves, because the same value picks the swing here and is later handed
    // to the board.
    const TapBranch branch = board_.branchFor(k);
    switch (branch) {
        case TapBranch::OpenFromSnapped:
            modelOpen1(k);
            break;
        case TapBranch::OpenFromInitial:
            modelOpen(k);
            break;
        case TapBranch::ChooseAfterInitial:
            // A choosing tap returns early: it must not reach commonOpening, which would turn
            // touch on again. The wobble is stopped first so that the plate stands straight while
            // the group moves.
            stopWobble(k);
            modelClickedFunc(k, x, y);
            return true;
        case TapBranch::ChooseAfterSnapped:
            stopWobble(k);
            modelClickedFunc1(k, x, y);
            return true;
    }
    commonOpening(k, fromTapArea, branch);
    // The branch is passed along because the doors must close about the same pivot they opened on,
    // centre or corner, and the next tap on this window has to know which.
    board_.opened(k, branch);
    return true;
}

void CharacterChoiceLayer::commonOpening(int k, bool fromTapArea, TapBranch branch) {
    // The wobble starts late and under its own tag, so stopWobble can cancel it even before it has
    // begun.
    if (engine::Node* plate = getChildByTag(look_.plateTag(k)))
        plate->runAction(after(
            look_.times.wobbleDelay, [this, k] { startWobble(k); }, look_.tags.wobbleStart));
    // Every other window is snapped, whether it was open or not. If window 2 is the first one
    // tapped, windows 1 and 3 also get corner anchors and are reported as snapped, although their
    // doors never moved.
    for (int j = 1; j <= kWindows; ++j) {
        if (j == k) continue;
        stopWobble(j);
        resetModelDoor(j);
    }
    // Touch comes back for a moment, so that a press on the window's other control
    // can still choose; then it rests until the doors have swung.
    enableTouchDispatching(true);
    // Both switches count from now and not from each other, so the off time must be shorter than
    // the on time, or touch would end up off.
    switchTouchLater(look_.times.touchOffAfterOpening, false);
    // The special delay needs all three conditions. Opening window 1 by its plate, or by its tap
    // area after a snap, uses the ordinary delay.
    const bool firstWindowArea = fromTapArea && k == 1 && branch == TapBranch::OpenFromInitial;
    switchTouchLater(firstWindowArea ? look_.times.touchOnAfterFirstWindowOpening
                                     : look_.times.touchOnAfterOpening,
                     true);
}

// The shared tag lets choose() cancel whatever switches are still pending.
void CharacterChoiceLayer::switchTouchLater(double seconds, bool on) {
    runAction(after(
        seconds, [this, on] { enableTouchDispatching(on); }, look_.tags.touchSwitch));
}

// --- the window family ------------------------------------------------------------------------

void CharacterChoiceLayer::open(int k, engine::Action* right, engine::Action* left) {
    // Small picture and girl change at once, before the doors have swung, so she already has full
    // size when they part.
    if (engine::Node* small = getChildByTag(look_.smallTag(k))) small->setVisible(false);
    if (engine::Node* girl = getChildByTag(look_.girlTag(k))) girl->setScale(1.0);
    for (auto [door, swing] : {std::pair{rightDoor(k), right}, std::pair{leftDoor(k), left}}) {
        if (!door) continue;
        swing->setTag(look_.tags.doorWork);
        door->runAction(swing);
        // A copy of the binding: clang 14 does not let a lambda capture a binding.
        engine::Node* swung = door;
        // The door is raised in z only partway through, and under the same tag as the swing. A
        // snap thus cancels both; otherwise the late change could raise a door that is already
        // shut again.
        door->runAction(after(
            look_.times.openDoorZDelay, [swung, z = look_.z.openDoor] { swung->setLocalZOrder(z); },
            look_.tags.doorWork));
    }
}

void CharacterChoiceLayer::close(int k, engine::Action* right, engine::Action* left) {
    for (auto [door, swing] : {std::pair{rightDoor(k), right}, std::pair{leftDoor(k), left}}) {
        if (!door) continue;
        swing->setTag(look_.tags.doorWork);
        door->runAction(swing);
        // Unlike in open(), the doors return to their resting z at once, at the start of the
        // swing.
        door->setLocalZOrder(look_.z.door);
    }
    // Waits kDoorSeconds, so that the girl shrinks and the portrait takes over behind doors that
    // have had time to close. The timer runs on the layer without a tag, so stopping door work
    // does not cancel it.
    runAction(after(kDoorSeconds, [this, k] {
        if (engine::Node* girl = getChildByTag(look_.girlTag(k)))
            girl->setScale(look_.scales.girlClosed);
        engine::Node* portrait = getChildByTag(look_.bigTag(k));
        if (!portrait) return;
        // The first "small" record is the base for every window; BX and BY carry the portrait from
        // there to window k.
        const engine::Vec2 small = selectionPoint("small", 1);
        const WindowOffsets& w = look_.window(k);
        portrait->setScale(look_.scales.bigOverWindow);
        portrait->setPosition(small.x + w.BX, small.y + w.BY.pick());
        portrait->setVisible(true);
    }));
}

void CharacterChoiceLayer::resetModelDoor(int k) {
    const engine::Vec2 rightRecord = selectionPoint("window", 6);
    const engine::Vec2 leftRecord = selectionPoint("window", 7);
    const WindowOffsets& w = look_.window(k);
    // The resting height comes from the look's own rule and not from the Y offset used at build
    // time, while x uses the same X as then.
    const double y = look_.restingDoorY(k);
    for (auto [door, record] :
         {std::pair{rightDoor(k), rightRecord}, std::pair{leftDoor(k), leftRecord}}) {
        if (!door) continue;
        // A swing still under way would undo the snap.
        stopTagged(door, look_.tags.doorWork);
        // A swing stopped halfway can leave a door squeezed, shifted or turned about another
        // pivot, so anchor, z, scale and position are all set again.
        door->setAnchorPoint({0, 0});
        door->setLocalZOrder(look_.z.door);
        door->setScale(1.0, 1.0);
        door->setPosition(record.x + w.X, record.y + y);
    }
    if (engine::Node* girl = getChildByTag(look_.girlTag(k)))
        girl->setScale(look_.scales.girlClosed);
    if (engine::Node* small = getChildByTag(look_.smallTag(k))) small->setVisible(true);
    board_.snapped(k);
}

// --- name plates ----------------------------------------------------------------------------

void CharacterChoiceLayer::startWobble(int k) {
    engine::Node* plate = getChildByTag(look_.plateTag(k));
    if (!plate) return;
    // Runs from the delayed action in commonOpening; the action is kept because stopWobble needs
    // it to stop just this one and leave the plate's other actions running.
    rotatestate_[k - 1] = plate->runAction(RotateBrand());
}

void CharacterChoiceLayer::stopWobble(int k) {
    engine::Node* plate = getChildByTag(look_.plateTag(k));
    if (!plate) return;
    // A wobble that is still to start is stopped too.
    stopTagged(plate, look_.tags.wobbleStart);
    // Nothing has started, so there is no angle to undo; this makes the call harmless for windows
    // that were never opened.
    if (!rotatestate_[k - 1]) return;
    plate->stopAction(rotatestate_[k - 1].get());
    rotatestate_[k - 1].reset();
    // Stopping an action leaves the plate at whatever angle it had reached, so it is set straight
    // here.
    plate->setRotation(0);
}

// --- the choice ------------------------------------------------------------------------------

void CharacterChoiceLayer::choose(int k, double x, double y, bool cornerPivot) {
    // The choice is final: no touch switch of an earlier opening may bring touch back.
    stopTagged(this, look_.tags.touchSwitch);
    if (auto* emitter =
            dynamic_cast<engine::ParticleSystem*>(getChildByTag(look_.tags.tapEmitter))) {
        // The tap arrives in world coordinates, while the emitter is placed in those of this
        // layer.
        emitter->setPosition(convertToNodeSpace({x, y}));
        emitter->resetSystem();
    }
    sound::playEffect(look_.sounds.voice(k));
    // Written at once, well before the timers below end in releaseResouce, which logs it.
    G::characterId = k;
    if (cornerPivot)
        modelClose1(k);
    else
        modelClose(k);
    endHeldPress(x, y);

    // These timers all count from the tap and do not wait for one another, so the look's times
    // must keep their order, with the scene change last.
    runAction(after(look_.times.fadeOthersAt, [this, k] { fadeOtherWindows(k); }));
    runAction(after(look_.times.groupMoveAt, [this, k] { moveChosenGroup(k); }));
    // close() places the portrait after kDoorSeconds, so bigGrowAt must come later than that;
    // otherwise the growth would start from the place given at build time.
    runAction(after(look_.times.bigGrowAt, [this, k] {
        engine::Node* portrait = getChildByTag(look_.bigTag(k));
        if (!portrait) return;
        portrait->setVisible(true);
        // Growth and move run side by side for the same time. The move is relative and adds to the
        // group move, which also covers the portrait: (50, 0) and (0, 20) together shift it by
        // (50, 20).
        portrait->runAction(engine::Spawn::createWith(
            engine::ScaleTo::create(look_.times.bigGrowSeconds, look_.scales.bigFinal),
            engine::MoveBy::create(look_.times.bigGrowSeconds, look_.window(k).finalMove)));
    }));
    runAction(after(look_.times.sceneChangeAt, [this] { releaseResouce(); }));
}

void CharacterChoiceLayer::endHeldPress(double x, double y) {
    // Touch stays off from now on, so the press that chose would never see its end:
    // end it once the began has been answered, so that the control is released.
    scheduleOnce(
        [this, x, y] {
            // Called directly, because dispatching is off and would not deliver it. If no press is
            // under way, nothing is sent.
            if (touchHasBegan()) onTouch(engine::TouchPhase::Cancelled, x, y);
        },
        0);
}

void CharacterChoiceLayer::fadeOtherWindows(int chosen) {
    for (int j = 1; j <= kWindows; ++j) {
        if (j == chosen) continue;
        // The girl vanishes at once, while the pictures around her fade.
        if (engine::Node* girl = getChildByTag(look_.girlTag(j))) girl->setVisible(false);
        const WindowOffsets& w = look_.window(j);
        for (int tag : {look_.backTag(j), look_.frameTag(j), look_.smallTag(j), look_.plateTag(j),
                        w.rightDoorTag, w.leftDoorTag}) {
            SpriteLayer* holder = piece(tag);
            // The fade goes to the sprite inside the holder and not to the holder itself; a child
            // that is missing, of another type or without a sprite is skipped.
            if (engine::Node* picture = holder ? holder->getSprite() : nullptr)
                picture->runAction(engine::FadeOut::create(look_.times.fadeSeconds));
        }
    }
}

void CharacterChoiceLayer::moveChosenGroup(int k) {
    const WindowOffsets& w = look_.window(k);
    // All pieces get the same relative move, each with its own action, so the window keeps its
    // shape as it travels. The portrait is included even while hidden.
    for (int tag : {look_.girlTag(k), look_.backTag(k), look_.frameTag(k), look_.smallTag(k),
                    look_.plateTag(k), w.rightDoorTag, w.leftDoorTag, look_.bigTag(k)}) {
        if (engine::Node* node = getChildByTag(tag))
            node->runAction(engine::MoveBy::create(look_.times.groupMoveSeconds, w.groupMove));
    }
}

void CharacterChoiceLayer::releaseResouce() {
    // The makeup layer is let go before the scene is replaced. The chosen girl is not passed as an
    // argument below; the choice stays in G::characterId.
    G::MakeupLayer.letGo();
    cclog("****************__G__characterId***********=%d", G::characterId);
    engine::Director::instance().replaceScene(navigation::loadingSceneForChosenGirlsMap());
}

}  // namespace characters

namespace scene_characters14 {

// The scene's layer refers to the look for as long as it lives, so the look has to outlast the
// scene.
engine::Scene* create(const characters::ChooserLook& look) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(characters::CharacterChoiceLayer::create(look));
    return scene;
}

engine::Scene* create() {
    return create(characters::characters14Look());
}

namespace {
// The constant exists for its initializer, which registers the scene during static initialization.
// It names no variant, unlike the spotlight choosers that register under this same module name,
// and it ignores the scene arguments.
const bool registered = shell::registerScene(module_names::kSceneCharacters14,
                                             [](const shell::SceneArgs&) { return create(); });
}

}  // namespace scene_characters14
