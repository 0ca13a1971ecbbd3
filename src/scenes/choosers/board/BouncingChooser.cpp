/*
 * Builds a chooser scene in which four animated models spin in, bob in place and wait for a tap.
 * build() lays out the background, the tap areas and the models; classOnEnter starts the music and
 * the models' actions and opens touch after a delay. A tap runs grid_choice::modelClickedFunc,
 * which stores the partner in G::partnerId and later calls releaseResouce to move on through a
 * loading scene. Tags taken from the BouncingLook tie these steps together, so building, entering
 * and choosing must use the same look. Scene registration happens during static initialisation.
 */
#include "scenes/choosers/board/BouncingChooser.h"

#include <string>

#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/SpriteLayer.h"
#include "layers/WheelTurn.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/TaggedActions.h"

namespace bouncing_chooser {

// The layer keeps a reference to its look and not a copy, so the look has to be a static like this
// one or live at least as long.
const BouncingLook& characters7Look() {
    static const BouncingLook look;
    return look;
}

namespace {

// The per-model arrays are read with at(n - 1), and modelClickedFunc also walks models 1 to 4, so
// this number cannot change on its own.
constexpr int kModels = 4;

// The root layer of the chooser.
class BouncingChooserLayer : public Layer {
  public:
    static BouncingChooserLayer* create(const BouncingLook& look) {
        auto* layer = new BouncingChooserLayer(look);
        layer->build();
        return layer;
    }

    void classOnEnter() override;
    void classOnExit() override;

  private:
    explicit BouncingChooserLayer(const BouncingLook& look) : look_(look) {}

    void build();
    LayoutList pieces();
    void addModels();
    // The bob of model n (modelAction1 .. modelAction4).
    engine::Action* modelAction(int n) const;
    // The spin-in of model n (modelAction5).
    engine::Action* modelAction5(int n) const;
    void releaseResouce();

    const BouncingLook& look_;  // a registry entry's, alive for the whole run
};

void BouncingChooserLayer::build() {
    // Only the tap areas built here take the click.
    ButtonLayer::classSettings().defaultTouchSound = look_.press;
    if (engine::ParticleSystem* sparkle = grid_choice::createTapParticle()) {
        // createTapParticle returns a running emitter. It is stopped here so that nothing sparkles
        // until modelClickedFunc finds it by tag and restarts it at the touch.
        sparkle->stopSystem();
        addChild(sparkle, look_.sparkleZ, look_.choice.sparkleTag);
    }
    layout(pieces());
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    addModels();
}

LayoutList BouncingChooserLayer::pieces() {
    LayoutList list;
    LayoutEntry background = layoutEntry(SpriteLayer::kClass, 0, 0, 0, look_.backgroundTag, -1);
    background.image = look_.background.pick();
    list.push_back(std::move(background));
    for (int n = 1; n <= kModels; ++n) {
        const engine::Vec2 at = look_.tapAreas.at(n - 1).pick();
        LayoutEntry area = layoutEntry(ButtonLayer::kClass, at.x, at.y, look_.tapAreaZ,
                                       look_.tapAreaTagOf(n), look_.tapAreaPriorities.at(n - 1));
        area.image = look_.tapAreaPicture;
        area.scale = look_.tapAreaScale.pick();
        // The partner is stored during the tap itself, while releaseResouce runs only after
        // choice.leaveAt seconds, so it can rely on G::partnerId. The handler captures this layer
        // and must not outlive it.
        area.attributes.touchBeganHandler = [this, n](Layer*, double x, double y) {
            grid_choice::modelClickedFunc(
                *this, look_.choice, n, x, y, [](int chosen) { G::partnerId = chosen; },
                [this] { releaseResouce(); });
        };
        list.push_back(std::move(area));
    }
    return list;
}

void BouncingChooserLayer::addModels() {
    const grid_choice::GridPlaces& places = look_.places.pick();
    for (int n = 1; n <= kModels; ++n) {
        // The animation data is registered before the armature of that name is created. A model
        // that cannot be created is skipped, and classOnEnter skips it too because its tag is not
        // found; its tap area remains.
        engine::ArmatureDataManager::instance().addArmatureFileInfo(
            look_.animationFile(n, "0.png"), look_.animationFile(n, "0.plist"),
            look_.animationFile(n, ".ExportJson"));
        engine::Armature* model = engine::Armature::create(look_.animationName(n));
        if (!model) continue;
        model->setScale(1);
        addChild(model, look_.modelZ + n, look_.modelTagOf(n));
        model->setPosition(places.place(n));
        model->getAnimation()->playWithIndex(0);
    }
}

// One cycle is two hops of bob.half seconds each. JumpBy has no net movement and the two turns
// cancel out, so with a sway of 5 the model turns +5, then -5, and repeats without drifting.
engine::Action* BouncingChooserLayer::modelAction(int n) const {
    const Bob& bob = look_.bobs.at(n - 1);
    // The sway adds its turn to the spin-in's, so neither undoes the other.
    auto hop = [&](double degrees) {
        return engine::Spawn::createWith(
            engine::JumpBy::create(bob.half, {0, 0}, look_.bobHeight, 1),
            WheelTurn::create(bob.half, degrees));
    };
    return engine::RepeatForever::create(
        engine::Sequence::createWith(hop(bob.sway), hop(-bob.sway)));
}

// The start is staggered by model: with a spinStep of 0.2, model 1 starts at once and model 4
// after 0.6 s. Turn and growth then run side by side for spinSeconds.
engine::Action* BouncingChooserLayer::modelAction5(int n) const {
    return engine::Sequence::createWith(
        engine::DelayTime::create(look_.spinStep * (n - 1)),
        engine::Spawn::createWith(WheelTurn::create(look_.spinSeconds, look_.spinTurn),
                                  engine::ScaleTo::create(look_.spinSeconds, look_.spinScale)));
}

void BouncingChooserLayer::classOnEnter() {
    sound::stopMusic(true);
    sound::playMusic(look_.music, true);
    sound::stopAllEffects();
    runAction(navigation::after(look_.greetingDelay,
                                [greeting = look_.greeting] { sound::playEffect(greeting); }));
    G::showBannerAd = false;

    // build() left touch on, so it is turned off here until touchOnAt. The delayed switch carries
    // touchSwitchTag so that modelClickedFunc can cancel it; otherwise it could turn touch back on
    // after a choice.
    enableTouchDispatching(false);
    runAction(navigation::after(
        look_.touchOnAt, [this] { enableTouchDispatching(true); }, look_.choice.touchSwitchTag));

    for (int n = 1; n <= kModels; ++n) {
        engine::Node* model = getChildByTag(look_.modelTagOf(n));
        if (!model) continue;
        model->runAction(modelAction(n));
        // ScaleTo grows from the scale the model has when it begins, so zero keeps the model
        // unseen through its delay and lets it grow from nothing. The bob is already running by
        // then and is not held up by the delay.
        model->setScale(0);
        model->runAction(modelAction5(n));
    }
}

void BouncingChooserLayer::classOnExit() {
    engine::TextureCache::instance().removeAllTextures();
    sound::stopMusic(true);
}

void BouncingChooserLayer::releaseResouce() {
    // Only the slot's own share goes: a face worn by a model layer lives on in it.
    G::MakeupLayer.letGo();
    // Partner 1 takes the first entry; at() throws for an id outside the list. The name is copied
    // into the lambda, so the later call does not need this layer, which the scene change
    // replaces.
    const std::string next = look_.nextScenes.at(G::partnerId - 1);
    // The partner is read when the loading scene goes on, not now.
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        look_.preloadList,
        [next] {
            shell::SceneArgs args;
            args.partnerId = G::partnerId;
            return shell::createScene(next, args);
        },
        look_.adType));
}

}  // namespace

engine::Scene* createScene(const BouncingLook& look) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(BouncingChooserLayer::create(look));
    return scene;
}

namespace {

const bool registered =
    shell::registerScene(module_names::kSceneCharacters7,
                         [](const shell::SceneArgs&) { return createScene(characters7Look()); });

// Selected in place of the partner choice, it makes the bouncing chooser by its own name.
const bool standsIn = shell::registerScene(
    module_names::kSceneCharacters8,
    [](const shell::SceneArgs&) { return shell::createScene(module_names::kSceneCharacters7); },
    {module_names::kSceneCharacters7, 0});

}  // namespace

}  // namespace bouncing_chooser

namespace scene_characters7 {

engine::Scene* create() {
    return bouncing_chooser::createScene(bouncing_chooser::characters7Look());
}

}  // namespace scene_characters7
