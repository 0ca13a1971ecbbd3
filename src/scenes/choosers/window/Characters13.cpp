// The window board's pieces, its entry and exit, and its module.

#include "scenes/choosers/window/Characters13.h"

#include <string>

#include "core/Canvas.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/GridChoice.h"
#include "scenes/choosers/window/Characters13Table.h"
#include "scenes/choosers/window/WindowAnimations.h"
#include "scenes/choosers/window/WindowPictures.h"
#include "scenes/common/TaggedActions.h"

namespace characters13 {

// The side picks the folder and n the file: (true, 3) gives "images/selection/close_doorR/3.png"
// and (false, 1) gives "images/selection/close_doorL/1.png". n is not checked, so callers must
// keep to frames that exist.
std::string pictures::doorFrame(bool right, int n) {
    return std::string("images/selection/close_door") + (right ? "R/" : "L/") + std::to_string(n) +
           ".png";
}

namespace {

// The sum is still the place before the drop, since the window offsets include those 950 units.
engine::Vec2 offset(const engine::Vec2& record, const BoardWindow& w) {
    return record + w.offset;
}

// Only the name plates pass a touch priority; the plain pictures leave it at -1.
LayoutEntry entry(const LayerClass& cls, int tag, int z, std::string image, engine::Vec2 at,
                  int64_t touch = -1) {
    LayoutEntry e = layoutEntry(cls, at.x, at.y, z, tag, touch);
    e.image = std::move(image);
    return e;
}

// Where girl k stands before the drop.
engine::Vec2 girlPlace(int k) {
    const BoardWindow& w = boardWindow(k);
    const engine::Vec2 phone(290 * grid_choice::oddJudgment(k) + w.girlDx,
                             400 * grid_choice::myJudgment2(k) + w.girlDy);
    // The table gives the iPad girl at rest but the phone girl already lifted, so only this point
    // gets the drop added. Girl 1 rests at (230, 750) and therefore starts at (230, 1700).
    const engine::Vec2 pad = w.girlOnIpad + engine::Vec2(0, kDrop);
    return G::iOSValue2(phone, pad);
}

}  // namespace

WindowBoardLayer* WindowBoardLayer::create() {
    auto* layer = new WindowBoardLayer();
    layer->build();
    return layer;
}

// The order matters: the plates must be laid out while the press sound is the default, and the
// frames must exist before their resting places are read. That reading also has to come before
// classOnEnter starts the drop, while each frame still stands exactly kDrop too high.
void WindowBoardLayer::build() {
    // Only the name plates built here take the press sound.
    ButtonLayer::classSettings().defaultTouchSound = sounds::kPress;
    if (engine::ParticleSystem* sparkle = createTapParticle()) {
        // The sparkle waits silent under its tag, which is also the tag handed to the choice step.
        sparkle->stopSystem();
        addChild(sparkle, z::kTapSparkle, tags::kTapSparkle);
    }
    enableKeypadHandling(true);
    layout(pieces());
    // The default belongs to the button class, not to this layer, so leaving it set would carry
    // the press sound over to buttons built later.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    addGirls();
    for (int k = 1; k <= kWindows; ++k) {
        // Window 1's offset of 1080 leaves its frame 130 above the record once the 950 is taken
        // off. A frame that is not found keeps a resting place of (0, 0).
        if (engine::Node* frame = getChildByTag(tags::kFrame + k))
            frameRest_[k - 1] = frame->getPosition() - engine::Vec2(0, kDrop);
    }
    board_.reset();
}

// Builds the layout list only; layout() turns it into nodes. The selection records are read once
// and shared by the four windows, each piece adding its own window's offset. The girls are not in
// the list, because addGirls places them separately.
LayoutList WindowBoardLayer::pieces() {
    const characters::WindowRecords records = characters::WindowRecords::read();
    const LayerClass& sprite = SpriteLayer::kClass;

    LayoutList list;
    list.push_back(entry(sprite, tags::kBackground, z::kBackground,
                         G::iOSValue(pictures::kBackgroundIphone4, pictures::kBackgroundIphone5,
                                     pictures::kBackgroundIpad),
                         {0, 0}));
    for (int k = 1; k <= kWindows; ++k)
        list.push_back(entry(sprite, tags::kFrame + k, z::kFrame, pictures::kFrame,
                             offset(records.frame, boardWindow(k))));
    for (int k = 1; k <= kWindows; ++k)
        list.push_back(entry(sprite, tags::kBack + k, z::kBack + k, pictures::kBack,
                             offset(records.back, boardWindow(k))));
    // Each call appends a right and a left door with neighbouring tags: window 1 gets 2000 and
    // 2001, window 3 gets 2004 and 2005.
    auto doors = [&](int k) {
        list.push_back(entry(sprite, tags::rightDoor(k), z::kDoor, pictures::kRightDoor,
                             offset(records.rightDoor, boardWindow(k))));
        list.push_back(entry(sprite, tags::leftDoor(k), z::kDoor, pictures::kLeftDoor,
                             offset(records.leftDoor, boardWindow(k))));
    };
    doors(1);
    // The spare doors show window 1's last frame; they stay hidden.
    list.push_back(entry(sprite, tags::kSpareRightDoor, z::kDoor, pictures::doorFrame(true, 3),
                         {G::iOSValue2(127.0, 191.0), 673}));
    // The spares take no window offset and are not among the pieces modelAction moves, so they
    // stay where they are laid out.
    list.push_back(entry(sprite, tags::kSpareLeftDoor, z::kDoor, pictures::doorFrame(false, 3),
                         {G::iOSValue2(-23.0, 41.0), records.leftDoor.y + 120}));
    for (int k = 2; k <= kWindows; ++k) doors(k);
    for (int k = 1; k <= kWindows; ++k)
        list.push_back(entry(sprite, tags::kSmall + k, z::kSmall,
                             characters::numberedPicture("small", k),
                             offset(records.small, boardWindow(k))));
    for (int k = 1; k <= kWindows; ++k) {
        LayoutEntry plate =
            entry(ButtonLayer::kClass, tags::kPlate + k, z::kPlate,
                  characters::numberedPicture("brand", k), offset(records.brand, boardWindow(k)),
                  boardWindow(k).platePriority);
        // Only window 1's plate is scaled, and only on the smallest phone layout, where it shrinks
        // to 0.6.
        if (k == 1) plate.scale = G::iOSValue(0.6, 1.0, 1.0);
        // The door logic runs when the finger goes down, after the press feedback.
        plate.attributes.touchBeganHandler = [this, k](Layer*, double, double) { plateTapped(k); };
        list.push_back(std::move(plate));
    }
    return list;
}

void WindowBoardLayer::addGirls() {
    for (int k = 1; k <= kWindows; ++k) {
        engine::Armature* girl = characters::windowGirl(k);
        // A girl that could not be made is skipped; her window still gets its other pieces, and
        // modelAction passes over the missing tag.
        if (!girl) continue;
        girl->setScale(scales::kGirlShut);
        // Girls get z 6 to 9, between the window backs at 2 to 5 and the doors at 103, so shut
        // doors cover them.
        addChild(girl, z::kGirl + k, tags::kGirl + k);
        girl->setPosition(girlPlace(k));
    }
}

engine::ParticleSystem* WindowBoardLayer::createTapParticle() {
    return grid_choice::createTapParticle();
}

// The fireworks are added stopped, and Particlereset later finds them by tag. If the particle file
// gives nothing, no node is added and Particlereset returns early.
void WindowBoardLayer::createParticle() {
    engine::ParticleSystem* fireworks = engine::ParticleSystem::create(pictures::kFireworks);
    if (!fireworks) return;
    fireworks->setPosition(G::visibleCenter);
    fireworks->stopSystem();
    addChild(fireworks, z::kFireworks, tags::kFireworks);
}

// --- entering and leaving ----------------------------------------------------------------

void WindowBoardLayer::classOnEnter() {
    for (int tag : {tags::kSpareRightDoor, tags::kSpareLeftDoor})
        if (engine::Node* spare = getChildByTag(tag)) spare->setVisible(false);
    createParticle();
    sound::stopMusic(true);
    sound::playMusic(sounds::kMusic, true);
    sound::stopAllEffects();
    G::showBannerAd = false;
    // build() left touches on, so they are turned off here for the entrance and come back at 4.0
    // s.
    enableTouchDispatching(false);
    for (int k = 1; k <= kWindows; ++k) modelAction(k);
    runAction(navigation::after(times::kGreeting, [] { sound::playEffect(sounds::kGreeting); }));
    // The timer runs on this layer itself, so the captured pointer is not used after the layer is
    // gone.
    runAction(navigation::after(times::kTouchOn, [this] { enableTouchDispatching(true); }));
}

void WindowBoardLayer::modelAction(int k) {
    // Lower windows settle later: the hops last 2.0 s for window 1 and 3.5 s for window 4. All
    // pieces of one window share the same value, which keeps them together as they move.
    const double hops = times::kHopBase + times::kHopStep * k;
    for (int tag : {tags::kGirl + k, tags::kBack + k, tags::kFrame + k, tags::rightDoor(k),
                    tags::leftDoor(k), tags::kSmall + k, tags::kPlate + k}) {
        if (engine::Node* node = getChildByTag(tag)) node->runAction(characters::entryDrop(hops));
    }
}

void WindowBoardLayer::classOnExit() {
    // This empties the shared texture cache, not just this board's pictures, so whatever needs a
    // texture from it afterwards has to load it again.
    engine::TextureCache::instance().removeAllTextures();
    sound::stopMusic(true);
}

}  // namespace characters13

namespace scene_characters13 {

engine::Scene* create() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(characters13::WindowBoardLayer::create());
    return scene;
}

namespace {

// Initialising this constant is what registers the module, so it must stay even though its value
// is not read here. The scene arguments are ignored.
const bool registered = shell::registerScene(module_names::kSceneCharacters13,
                                             [](const shell::SceneArgs&) { return create(); });

// Selected in place of the window chooser, it makes the board by its own name.
const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters14,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters13); },
    {module_names::kSceneCharacters13, 0});

}  // namespace

}  // namespace scene_characters13
