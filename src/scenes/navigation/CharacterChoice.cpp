/*
 * Builds and runs a scene of windows from which the player picks a character. A press on a
 * window's tap area or name plate goes to tap, which asks board_ for one of four branches: two
 * open the window and snap the others shut, two choose it. A choice stores the number in
 * G::characterId, shuts the doors and queues timed steps that fade the other windows, move and
 * enlarge the chosen one and replace the scene. The steps find their nodes by tags computed from
 * the window number. Touch is switched off and on around an opening and stays off after a choice.
 */
#include "scenes/navigation/CharacterChoice.h"

#include <array>
#include <string>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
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
#include "scenes/navigation/SceneChange.h"
#include "scenes/navigation/WindowAnimations.h"
#include "scenes/navigation/WindowBoard.h"
#include "scenes/navigation/WindowPlaces.h"

namespace characters {

namespace {

// --- tags, z orders and priorities ----------------------------------------------------
constexpr int kBackgroundTag = 3200;
// The small pictures' tags start at 5001, so 5000 itself is free for the emitter.
constexpr int kTapEmitterTag = 5000;
// Window numbers start at 1, so the frames begin at tag 3100, the backs at 3000 and the tap areas
// at 8000. The ranges must not overlap, because nodes are looked up by tag alone.
int frameTag(int k) {
    return 3099 + k;
}
int backTag(int k) {
    return 2999 + k;
}
int tapAreaTag(int k) {
    return 7999 + k;
}
int smallTag(int k) {
    return 5000 + k;
}
int bigTag(int k) {
    return 7000 + k;
}
int plateTag(int k) {
    return 3300 + k;
}
int girlTag(int k) {
    return 1000 + k;
}

constexpr int kFrameZ = 104;
// A shut door at 103 covers the girls, who stand at 81 and up, while an open one at 70 lies behind
// them. The frame at 104 stays in front of the door in both states.
constexpr int kDoorZ = 103;
constexpr int kOpenDoorZ = 70;  // behind the girl
constexpr int kTapAreaZ = 300;
constexpr int kSmallZ = 122;
constexpr int kBigZ = 222;
constexpr int kPlateZ = 113;
constexpr int kTapEmitterZ = 103;
int backZ(int k) {
    return 1 + k;
}
int girlZ(int k) {
    return 80 + k;
}

constexpr int kTapAreaPriority = 120;
// The plates of windows 1 and 2 have priorities of their own, and every window from 3 on shares
// 112. All of them differ from the tap areas' 120.
int platePriority(int k) {
    return k == 1 ? 110 : (k == 2 ? 111 : 112);
}

// Tags of the actions that a snap shut or a choice cancels.
constexpr int kDoorWorkTag = 4101;     // a door's swing and its z change
constexpr int kWobbleStartTag = 4102;  // a plate's pending wobble start
constexpr int kTouchSwitchTag = 4103;  // the root's pending touch on and off

// --- sounds ---------------------------------------------------------------------------
const char* const kPressSound = "sfx/common/menu-item-click.mp3";
const char* const kMusic = "sfx/bgs/dressup.mp3";
const char* const kGreeting = "sfx/charactor/1.mp3";
std::string voice(int k) {
    return "sfx/charactor/c" + std::to_string(k) + ".mp3";
}

// --- times ----------------------------------------------------------------------------
constexpr double kGreetingDelay = 0.5;
constexpr double kTouchOffOnEnter = 6.0;
constexpr double kWobbleDelay = 0.2;
constexpr double kTouchOffAfterOpening = 0.2;
constexpr double kTouchOnAfterOpening = 1.0;
constexpr double kTouchOnAfterFirstWindowOpening = 2.0;
constexpr double kOpenDoorZDelay = 0.1;
constexpr double kGirlClosedScale = 0.7;
constexpr double kBigOverWindowScale = 0.22;
constexpr double kBigFinalScale = 0.7;
// Seconds counted from the choice: the others fade from 1.0 to 1.5, the chosen group moves from
// 1.5 to 2.5, the portrait grows from 3.0 to 4.0 and the scene changes at 5.0. Keep these spans
// apart when changing one, since the group move and the growth both shift the portrait.
constexpr double kFadeOthersAt = 1.0;
constexpr double kFadeSeconds = 0.5;
constexpr double kGroupMoveAt = 1.5;
constexpr double kGroupMoveSeconds = 1.0;
constexpr double kBigGrowAt = 3.0;
constexpr double kBigGrowSeconds = 1.0;
constexpr double kSceneChangeAt = 5.0;

// A call `seconds` from now, as an action that can be found again by its tag.
engine::Action* after(double seconds, std::function<void()> fn, int tag = -1) {
    engine::Action* action = engine::Sequence::createWith(engine::DelayTime::create(seconds),
                                                          engine::CallFunc::create(std::move(fn)));
    // Calls left at the default -1 cannot be cancelled here, as stopTagged is only used with the
    // three action tags above.
    action->setTag(tag);
    return action;
}

// Loops because several actions may share a tag: a door carries both its swing and its z change
// under kDoorWorkTag.
void stopTagged(engine::Node* node, int tag) {
    while (node->getActionByTag(tag)) node->stopActionByTag(tag);
}

}  // namespace

// The root layer of the window chooser, with the operations of its windows.
class CharacterChoiceLayer : public Layer {
  public:
    static CharacterChoiceLayer* create();

    // The choice of window k after a tap at (x, y): the first closes the doors about
    // their centres, the second about their corners.
    void modelClickedFunc(int k, double x, double y) { choose(k, x, y, false); }
    void modelClickedFunc1(int k, double x, double y) { choose(k, x, y, true); }

    // Opening, closing and snapping shut window k (Model1Open .. resetModel4door).
    void modelOpen(int k) { open(k, OpendoorR(), OpendoorL()); }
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

    // Answers a press on window k and returns true on every path, whether it opened the window or
    // chose it. fromTapArea tells the tap area from the name plate, which matters only for how
    // long touch rests.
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

    // Gives null both for a missing tag and for a node that is not a SpriteLayer, so callers must
    // check the result.
    SpriteLayer* piece(int tag) const { return dynamic_cast<SpriteLayer*>(getChildByTag(tag)); }
    engine::Node* rightDoor(int k) const { return getChildByTag(windowOffsets(k).rightDoorTag); }
    engine::Node* leftDoor(int k) const { return getChildByTag(windowOffsets(k).leftDoorTag); }

    // Decides which branch the next press on a window takes. It has to hear of each opening
    // through opened and of each snap shut through snapped, or its answers no longer fit the doors
    // on screen.
    WindowBoard board_;
    // The running wobble of window k is kept at index k - 1, so that stopWobble can stop exactly
    // that action. Null means that no wobble has been started or that it was stopped.
    std::array<engine::RefPtr<engine::Action>, kWindows> rotatestate_{};  // rotatestate1..4
};

namespace {

// One record per kind of picture serves all windows. The callers add the window's own offsets to
// it.
engine::Vec2 selectionPoint(const char* group, int index) {
    const data::ImageRecord record = data::recordOf(database::images["selection"][group][index]);
    return {record.x, record.y};
}

// File k.png of a folder of selection pictures.
std::string numberedPicture(const char* folder, int k) {
    return std::string("images/selection/") + folder + "/" + std::to_string(k) + ".png";
}

// For k = 2 and ".ExportJson" this gives
// images/animation/choose/mainchoose2/mainchoose2.ExportJson.
std::string girlFile(int k, const char* suffix) {
    const std::string name = "mainchoose" + std::to_string(k);
    return "images/animation/choose/" + name + "/" + name + suffix;
}

}  // namespace

CharacterChoiceLayer* CharacterChoiceLayer::create() {
    auto* layer = new CharacterChoiceLayer();
    layer->build();
    return layer;
}

void CharacterChoiceLayer::build() {
    // Only the tap areas and name plates built here take the press sound.
    ButtonLayer::classSettings().defaultTouchSound = kPressSound;
    if (engine::ParticleSystem* emitter = createTapParticle()) {
        // Stopped at once, so that no particles show until choose moves the emitter to the tap and
        // restarts it.
        emitter->stopSystem();
        addChild(emitter, kTapEmitterZ, kTapEmitterTag);
    }
    enableKeypadHandling(true);
    layout(pieces());
    // The setting belongs to the class, not to this layer, so it is cleared before buttons built
    // elsewhere can pick it up.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    addGirls();
}

// Lists the pieces kind by kind, each placed at its kind's record plus the window's offsets. Tags
// and z orders come from the helpers above, which the later steps use to find the same pieces
// again.
LayoutList CharacterChoiceLayer::pieces() {
    const engine::Vec2 frame = selectionPoint("window", 1);
    const engine::Vec2 right = selectionPoint("window", 6);
    const engine::Vec2 left = selectionPoint("window", 7);
    const engine::Vec2 back = selectionPoint("window", 8);
    const engine::Vec2 small = selectionPoint("small", 1);
    const engine::Vec2 big = selectionPoint("big", 1);
    const engine::Vec2 brand = selectionPoint("brand", 1);

    // Plain pictures pass -1 as touch, while tap areas and name plates pass a real priority.
    auto entry = [](const LayerClass& cls, int tag, int z, int64_t touch, std::string image,
                    engine::Vec2 at) {
        LayoutEntry e = layoutEntry(cls, at.x, at.y, z, tag, touch);
        e.image = std::move(image);
        return e;
    };
    auto offset = [](const engine::Vec2& record, double dx, double dy) {
        return engine::Vec2(record.x + dx, record.y + dy);
    };

    LayoutList list;
    list.push_back(entry(SpriteLayer::kClass, kBackgroundTag, 0, -1,
                         G::iOSValue<std::string>("images/selection/background/2_iphone4.png",
                                                  "images/selection/background/2_iphone5.png",
                                                  "images/selection/background/2_ipad.png"),
                         {0, 0}));
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = windowOffsets(k);
        list.push_back(entry(SpriteLayer::kClass, frameTag(k), kFrameZ, -1,
                             "images/selection/window/1.png", offset(frame, w.X, w.Y.pick())));
    }
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = windowOffsets(k);
        list.push_back(entry(SpriteLayer::kClass, backTag(k), backZ(k), -1,
                             "images/selection/window/2.png", offset(back, w.X, w.Y.pick())));
    }
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = windowOffsets(k);
        list.push_back(entry(SpriteLayer::kClass, w.rightDoorTag, kDoorZ, -1,
                             "images/selection/window/closeR.png", offset(right, w.X, w.Y.pick())));
        list.push_back(entry(SpriteLayer::kClass, w.leftDoorTag, kDoorZ, -1,
                             "images/selection/window/closeL.png", offset(left, w.X, w.Y.pick())));
    }
    // Binds the window number and the kind of control into the handler, so both controls of a
    // window end up in the same tap method.
    auto tapHandlerFor = [this](int k, bool fromTapArea) {
        return [this, k, fromTapArea](Layer*, double x, double y) {
            return tap(k, fromTapArea, x, y);
        };
    };
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = windowOffsets(k);
        // The area starts from the same record as the window's back but has its own offsets, TX
        // and TY, so it can be shifted without moving the picture.
        LayoutEntry area = entry(ButtonLayer::kClass, tapAreaTag(k), kTapAreaZ, kTapAreaPriority,
                                 "images/selection/window/c1.png", offset(back, w.TX, w.TY.pick()));
        area.attributes.minClickInterval = 1;
        // The handler acts when the press begins, not when it ends. A choice is therefore made
        // while the finger is still down, which is why endHeldPress is needed.
        area.attributes.touchBeganHandler = tapHandlerFor(k, true);
        list.push_back(std::move(area));
    }
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = windowOffsets(k);
        list.push_back(entry(SpriteLayer::kClass, smallTag(k), kSmallZ, -1,
                             numberedPicture("small", k), offset(small, w.X, w.Y.pick())));
    }
    for (int k = 1; k <= kWindows; ++k) {
        // All portraits start hidden at one common place. close moves the chosen one over its
        // window before showing it.
        LayoutEntry portrait = entry(SpriteLayer::kClass, bigTag(k), kBigZ, -1,
                                     numberedPicture("big", k), offset(big, 0, 150));
        portrait.visible = false;
        list.push_back(std::move(portrait));
    }
    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = windowOffsets(k);
        LayoutEntry plate = entry(ButtonLayer::kClass, plateTag(k), kPlateZ, platePriority(k),
                                  numberedPicture("brand", k), offset(brand, w.PX, w.PY.pick()));
        // Only the first plate is scaled, and only in the first of the three device cases.
        if (k == 1) plate.scale = G::iOSValue(0.60, 1.0, 1.0);
        plate.attributes.minClickInterval = 1;
        plate.attributes.touchBeganHandler = tapHandlerFor(k, false);
        list.push_back(std::move(plate));
    }
    return list;
}

// The armature files must be registered before create can find the girl by name. A girl that
// cannot be created is skipped, and the later steps check for her before using her.
void CharacterChoiceLayer::addGirls() {
    for (int k = 1; k <= kWindows; ++k) {
        const std::string name = "mainchoose" + std::to_string(k);
        engine::ArmatureDataManager::instance().addArmatureFileInfo(
            girlFile(k, "0.png"), girlFile(k, "0.plist"), girlFile(k, ".ExportJson"));
        engine::Armature* girl = engine::Armature::create(name);
        if (!girl) continue;
        girl->getAnimation()->playWithIndex(0);
        const WindowOffsets& w = windowOffsets(k);
        // She starts at the small size used behind shut doors; open brings her to full size.
        girl->setScale(kGirlClosedScale);
        girl->setPosition(w.GX.pick(), w.GY.pick());
        addChild(girl, girlZ(k), girlTag(k));
    }
}

// May return null when the particle file gives no emitter, so build checks the result. The centre
// of the screen is only a starting place until the first choice.
engine::ParticleSystem* CharacterChoiceLayer::createTapParticle() {
    engine::ParticleSystem* emitter = engine::ParticleSystem::create("particles/tap.plist");
    if (emitter) emitter->setPosition(G::visibleSize.width / 2, G::visibleSize.height / 2);
    return emitter;
}

// --- entering and leaving ----------------------------------------------------------------

void CharacterChoiceLayer::classOnEnter() {
    // Each entry starts with a reset board and no remembered wobbles, so that presses are not
    // judged by an earlier visit.
    board_.reset();
    for (int k = 1; k <= kWindows; ++k) rotatestate_[k - 1].reset();

    sound::stopMusic(true);
    sound::playMusic(kMusic, true);
    sound::stopAllEffects();
    scheduleOnce([] { sound::playEffect(kGreeting); }, kGreetingDelay);

    // Presses are refused for the first 6 seconds, while the pieces drop in. The switch that
    // brings touch back is a pending action on this layer.
    enableTouchDispatching(false);
    switchTouchLater(kTouchOffOnEnter, true);

    for (int k = 1; k <= kWindows; ++k) {
        const WindowOffsets& w = windowOffsets(k);
        // The tap areas and the hidden portraits are left out, so they stay where the layout put
        // them while the visible pieces drop in.
        for (int tag : {girlTag(k), frameTag(k), backTag(k), w.rightDoorTag, w.leftDoorTag,
                        smallTag(k), plateTag(k)}) {
            if (engine::Node* node = getChildByTag(tag)) node->runAction(entryDrop(hopSeconds(k)));
        }
    }
    for (int k = 1; k <= kWindows; ++k)
        if (engine::Node* plate = getChildByTag(plateTag(k))) JumpBrand(plate);
}

void CharacterChoiceLayer::classOnExit() {
    // This empties the whole texture cache, not just this scene's pictures, so the next scene has
    // to load its own again.
    engine::TextureCache::instance().removeAllTextures();
    sound::stopMusic(true);
}

// --- taps ----------------------------------------------------------------------------------

bool CharacterChoiceLayer::tap(int k, bool fromTapArea, double x, double y) {
    // Holds a reference until the method returns, so the layer cannot be destroyed under a handler
    // that is still running.
    engine::RefPtr<CharacterChoiceLayer> keepAlive(this);
    // Off for both outcomes: commonOpening turns touch on again, while a choice leaves it off for
    // good.
    enableTouchDispatching(false);
    sound::playEffect(voice(k));
    const TapBranch branch = board_.branchFor(k);
    switch (branch) {
        case TapBranch::OpenFromSnapped:
            modelOpen1(k);
            break;
        case TapBranch::OpenFromInitial:
            modelOpen(k);
            break;
        // The two choosing branches return before commonOpening and board_.opened, so the other
        // windows stay as they are until they fade and touch does not come back.
        case TapBranch::ChooseAfterInitial:
            stopWobble(k);
            modelClickedFunc(k, x, y);
            return true;
        case TapBranch::ChooseAfterSnapped:
            stopWobble(k);
            modelClickedFunc1(k, x, y);
            return true;
    }
    commonOpening(k, fromTapArea, branch);
    // Reported last: by now commonOpening has snapped the other windows shut and told the board
    // about each of them.
    board_.opened(k, branch);
    return true;
}

// Does what every opening shares. A press on window 2 starts its plate wobbling 0.2 s later, and
// at once stops the wobble and snaps shut the doors of all other windows.
void CharacterChoiceLayer::commonOpening(int k, bool fromTapArea, TapBranch branch) {
    if (engine::Node* plate = getChildByTag(plateTag(k)))
        plate->runAction(after(
            kWobbleDelay, [this, k] { startWobble(k); }, kWobbleStartTag));
    for (int j = 1; j <= kWindows; ++j) {
        if (j == k) continue;
        stopWobble(j);
        resetModelDoor(j);
    }
    // Touch comes back for a moment, so that a press on the window's other control
    // can still choose; then it rests until the doors have swung.
    enableTouchDispatching(true);
    switchTouchLater(kTouchOffAfterOpening, false);
    // Counted from the press, touch is on until 0.2 s, off until 1.0 s and then on again. The
    // first window's initial opening through its tap area keeps it off until 2.0 s.
    const bool firstWindowArea = fromTapArea && k == 1 && branch == TapBranch::OpenFromInitial;
    switchTouchLater(firstWindowArea ? kTouchOnAfterFirstWindowOpening : kTouchOnAfterOpening,
                     true);
}

// A new switch does not replace one still pending: each fires at its own time and the latest to
// fire decides. The shared tag lets choose cancel them all together.
void CharacterChoiceLayer::switchTouchLater(double seconds, bool on) {
    runAction(after(
        seconds, [this, on] { enableTouchDispatching(on); }, kTouchSwitchTag));
}

// --- the window family ------------------------------------------------------------------------

void CharacterChoiceLayer::open(int k, engine::Action* right, engine::Action* left) {
    // The small picture makes way for the girl, who is shown at full size while the window is
    // open.
    if (engine::Node* small = getChildByTag(smallTag(k))) small->setVisible(false);
    if (engine::Node* girl = getChildByTag(girlTag(k))) girl->setScale(1.0);
    for (auto [door, swing] : {std::pair{rightDoor(k), right}, std::pair{leftDoor(k), left}}) {
        if (!door) continue;
        // Tagged before it runs, so that resetModelDoor can find and stop a swing that is still
        // under way.
        swing->setTag(kDoorWorkTag);
        door->runAction(swing);
        // A copy of the binding: clang 14 does not let a lambda capture a binding.
        engine::Node* swung = door;
        // The door starts its swing in front of the girl and drops behind her 0.1 s later, from z
        // 103 to 70.
        door->runAction(after(
            kOpenDoorZDelay, [swung] { swung->setLocalZOrder(kOpenDoorZ); }, kDoorWorkTag));
    }
}

// Unlike in open, the z order changes at once, so the doors come back in front of the girl from
// the start of the swing. The actions run once, on the door they were made for.
void CharacterChoiceLayer::close(int k, engine::Action* right, engine::Action* left) {
    for (auto [door, swing] : {std::pair{rightDoor(k), right}, std::pair{leftDoor(k), left}}) {
        if (!door) continue;
        swing->setTag(kDoorWorkTag);
        door->runAction(swing);
        door->setLocalZOrder(kDoorZ);
    }
    // Waits kDoorSeconds so that the girl shrinks to 0.7 behind the doors and not in plain view.
    // The portrait then appears over the window at scale 0.22, ready to move with the group and
    // grow.
    runAction(after(kDoorSeconds, [this, k] {
        if (engine::Node* girl = getChildByTag(girlTag(k))) girl->setScale(kGirlClosedScale);
        engine::Node* portrait = getChildByTag(bigTag(k));
        if (!portrait) return;
        const engine::Vec2 small = selectionPoint("small", 1);
        const WindowOffsets& w = windowOffsets(k);
        portrait->setScale(kBigOverWindowScale);
        portrait->setPosition(small.x + w.BX, small.y + w.BY.pick());
        portrait->setVisible(true);
    }));
}

// Puts window k at rest at once, without a swing. commonOpening calls it for every other window,
// so windows that were never opened are also reported to the board as snapped.
void CharacterChoiceLayer::resetModelDoor(int k) {
    const engine::Vec2 rightRecord = selectionPoint("window", 6);
    const engine::Vec2 leftRecord = selectionPoint("window", 7);
    const WindowOffsets& w = windowOffsets(k);
    const double y = restingDoorY(k);
    for (auto [door, record] :
         {std::pair{rightDoor(k), rightRecord}, std::pair{leftDoor(k), leftRecord}}) {
        if (!door) continue;
        // A swing still under way would undo the snap.
        stopTagged(door, kDoorWorkTag);
        // The position set below holds for anchor (0, 0) and scale 1. A swing may leave other
        // values behind, so all three are restored together.
        door->setAnchorPoint({0, 0});
        door->setLocalZOrder(kDoorZ);
        door->setScale(1.0, 1.0);
        door->setPosition(record.x + w.X, record.y + y);
    }
    if (engine::Node* girl = getChildByTag(girlTag(k))) girl->setScale(kGirlClosedScale);
    if (engine::Node* small = getChildByTag(smallTag(k))) small->setVisible(true);
    board_.snapped(k);
}

// --- name plates ----------------------------------------------------------------------------

void CharacterChoiceLayer::startWobble(int k) {
    engine::Node* plate = getChildByTag(plateTag(k));
    if (!plate) return;
    // The returned action is kept because stopWobble stops the wobble through this pointer, not
    // through a tag.
    rotatestate_[k - 1] = plate->runAction(RotateBrand());
}

// May be called for a plate that is not wobbling: a pending start is cancelled and the method ends
// at the empty entry.
void CharacterChoiceLayer::stopWobble(int k) {
    engine::Node* plate = getChildByTag(plateTag(k));
    if (!plate) return;
    // A wobble that is still to start is stopped too.
    stopTagged(plate, kWobbleStartTag);
    if (!rotatestate_[k - 1]) return;
    plate->stopAction(rotatestate_[k - 1].get());
    rotatestate_[k - 1].reset();
    // Stopping the action leaves the plate at whatever angle it had reached, so it is set upright
    // again.
    plate->setRotation(0);
}

// --- the choice ------------------------------------------------------------------------------

void CharacterChoiceLayer::choose(int k, double x, double y, bool cornerPivot) {
    // The choice is final: no touch switch of an earlier opening may bring touch back.
    stopTagged(this, kTouchSwitchTag);
    // The tap point is converted to this layer's coordinates before the emitter moves there. The
    // restart wakes the system that build had stopped.
    if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(getChildByTag(kTapEmitterTag))) {
        emitter->setPosition(convertToNodeSpace({x, y}));
        emitter->resetSystem();
    }
    sound::playEffect(voice(k));
    // Set at once, well before the scene change at 5 seconds, because the loading scene's callback
    // reads it from here.
    G::characterId = k;
    if (cornerPivot)
        modelClose1(k);
    else
        modelClose(k);
    // Must follow the disabling of touch in tap, since it makes up for the end of the press that
    // will no longer arrive.
    endHeldPress(x, y);

    runAction(after(kFadeOthersAt, [this, k] { fadeOtherWindows(k); }));
    runAction(after(kGroupMoveAt, [this, k] { moveChosenGroup(k); }));
    // By now the group move has ended at 2.5 s, so this second move adds to a settled position.
    // The portrait grows from 0.22 to 0.7 on the way.
    runAction(after(kBigGrowAt, [this, k] {
        engine::Node* portrait = getChildByTag(bigTag(k));
        if (!portrait) return;
        portrait->setVisible(true);
        portrait->runAction(engine::Spawn::createWith(
            engine::ScaleTo::create(kBigGrowSeconds, kBigFinalScale),
            engine::MoveBy::create(kBigGrowSeconds, windowOffsets(k).finalMove)));
    }));
    runAction(after(kSceneChangeAt, [this] { releaseResouce(); }));
}

void CharacterChoiceLayer::endHeldPress(double x, double y) {
    // Touch stays off from now on, so the press that chose would never see its end:
    // end it once the began has been answered, so that the control is released.
    scheduleOnce(
        [this, x, y] {
            // If the press has already ended by the time this runs, nothing is sent, so a control
            // is not released twice.
            if (touchHasBegan) onTouch(engine::TouchPhase::Cancelled, x, y);
        },
        0);
}

// Runs over all windows but the chosen one. The girl vanishes at once, while the other pieces fade
// for half a second through the picture inside each holder.
void CharacterChoiceLayer::fadeOtherWindows(int chosen) {
    for (int j = 1; j <= kWindows; ++j) {
        if (j == chosen) continue;
        if (engine::Node* girl = getChildByTag(girlTag(j))) girl->setVisible(false);
        const WindowOffsets& w = windowOffsets(j);
        for (int tag :
             {backTag(j), frameTag(j), smallTag(j), plateTag(j), w.rightDoorTag, w.leftDoorTag}) {
            SpriteLayer* holder = piece(tag);
            if (engine::Node* picture = holder ? holder->getSprite() : nullptr)
                picture->runAction(engine::FadeOut::create(kFadeSeconds));
        }
    }
}

// Moves all eight nodes by the same vector, so the window stays in one piece. close must have
// placed the portrait before this starts, because its setPosition would undo the move. Each node
// gets an action of its own, since an action drives one node at a time.
void CharacterChoiceLayer::moveChosenGroup(int k) {
    const WindowOffsets& w = windowOffsets(k);
    for (int tag : {girlTag(k), backTag(k), frameTag(k), smallTag(k), plateTag(k), w.rightDoorTag,
                    w.leftDoorTag, bigTag(k)}) {
        if (engine::Node* node = getChildByTag(tag))
            node->runAction(engine::MoveBy::create(kGroupMoveSeconds, w.groupMove));
    }
}

// Gives up the reference held through G::MakeupLayer and clears the pointer, so a second call
// cannot release it again. Then the loading scene takes over, and its callback builds the map
// scene.
void CharacterChoiceLayer::releaseResouce() {
    if (G::MakeupLayer) {
        G::MakeupLayer->release();
        G::MakeupLayer = nullptr;
    }
    cclog("****************__G__characterId***********=%d", G::characterId);
    // The girl is read when the loading scene goes on, not now.
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        "map",
        [] {
            shell::SceneArgs args;
            args.characterId = G::characterId;
            return shell::createScene("scene_map", args);
        },
        ""));
}

}  // namespace characters

namespace scene_characters14 {

// Wraps a freshly built layer in a scene; the layer's own entering and leaving hooks do the rest.
engine::Scene* create() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(characters::CharacterChoiceLayer::create());
    return scene;
}

namespace {
// The bool exists for its initialiser, which registers the scene under its name during static
// initialisation. The scene arguments are ignored, as a choice starts from nothing.
const bool registered =
    shell::registerScene("scene_characters14", [](const shell::SceneArgs&) { return create(); });
}

}  // namespace scene_characters14
