/*
 * Builds and runs the show: a stage layer with the figures and effects, and buttons, particle menu
 * and main menu around it. Building leaves the scene silent and at stage 1's picture; entering
 * then starts music and effects, puts the partner's buttons in their state and applies the stage
 * in G::sceneId. Button presses change that state in place, while the ways out pass one shared
 * gate, put the figures in their carry slots and replace the scene. ShowRun outlives the layer, so
 * each new visit knows that its begin sound is due.
 */
#include "scenes/show/ShowScene.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/SoundWrapper.h"
#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "kit/ConfigMenu.h"
#include "native/AdsPopupManager.h"
#include "scenes/common/SceneChange.h"
#include "scenes/figure/ModelBuilder.h"

namespace show {

namespace {

// The picture of a key of G::menu common; "" with a log line when it has none.
std::string menuPicture(const std::string& key) {
    // A missing record shows up as an exception. It is caught here, so one absent picture costs a
    // log line and the layout goes on with an empty image name.
    try {
        return data::recordOf(G::menu["common"][key]).image;
    } catch (const std::exception& e) {
        cclog("scene_show: no button picture %s (%s)", key.c_str(), e.what());
        return "";
    }
}

// The stage to show: G::sceneId when it names one, else the first.
int stageOf(int sceneId, size_t stages) {
    // The result counts from 1, so callers subtract 1 before indexing. With three stages, 2 stays
    // 2, while 0 and 4 both become 1.
    if (sceneId >= 1 && sceneId <= static_cast<int>(stages)) return sceneId;
    cclog("scene_show: stage %d is not one of the %zu stages; showing stage 1", sceneId, stages);
    return 1;
}

}  // namespace

// Only the reference to the look is stored, so the look must outlive the layer.
ShowLayer::ShowLayer(const ShowLook& look, std::shared_ptr<ShowRun> run,
                     std::optional<int> characterId)
    : look_(look), run_(std::move(run)), characterId_(characterId) {}

ShowLayer* ShowLayer::create(const ShowLook& look, std::shared_ptr<ShowRun> run,
                             std::optional<int> characterId) {
    // The constructor just stores its arguments; build makes the nodes, so a layer must not be
    // used between these two steps.
    auto* layer = new ShowLayer(look, std::move(run), characterId);
    layer->build();
    return layer;
}

// Looked up by tag at each call instead of being kept, so it gives null before the stage exists,
// once the figure has left the stage, or when the tag belongs to another kind of node. Callers
// have to test the result.
SpriteLayer* ShowLayer::girl() const {
    return stage_ ? dynamic_cast<SpriteLayer*>(stage_->getChildByTag(look_.girlTag)) : nullptr;
}
SpriteLayer* ShowLayer::partner() const {
    return stage_ ? dynamic_cast<SpriteLayer*>(stage_->getChildByTag(look_.partnerTag)) : nullptr;
}

// --- building ------------------------------------------------------------------------------

void ShowLayer::build() {
    showSecondState_ = false;

    Layer* stage = Layer::create();
    stage->setTouchThroughTransparent(true);
    stage_ = stage;
    effects_ = std::make_unique<ShowStage>(look_.stage, stage);
    // This is a setting of the whole button class, not of this layer. It is in force while the
    // scene's own buttons and the particle menu are made, and is reset below before the main menu
    // is built, so that it does not leak into buttons made later.
    ButtonLayer::classSettings().defaultTouchSound = look_.pressSound;
    LayoutEntry picture =
        layoutEntry(SpriteLayer::kClass, 0, 0, look_.stagePictureZ, look_.stage.pictureTag, -1);
    // Stage 1 is a starting picture. The sprite carries the tag by which ShowStage::applyStage
    // finds it again, and entering swaps in the picture of the current stage.
    picture.image = effects_->picture(1);
    stage->layout({picture});
    effects_->addAnimation();

    layoutButtons();
    if (look_.particleMenu.on) {
        particleMenu_ = std::make_shared<ShowParticleMenu>(look_.particleMenu, this, stage);
        particleMenu_->build();
    }
    placeGirl();
    placePartner();
    if (SpriteLayer* g = girl()) {
        engine::guarded([g] { model_builder::closedEyesLayerWinking(g); });
    }

    addChild(stage, look_.stageZ);
    addToTouchResponders(stage);
    stage->setTouchPriority(look_.stagePriority);
    enableKeypadHandling(true);
    enableTouchDispatching(true);
    ButtonLayer::classSettings().defaultTouchSound.reset();

    buildMenu();
    addHints();

    // Whatever the previous scene left playing ends here; the show's own music waits for
    // classOnEnter.
    sound::stopMusic(true);
    sound::stopAllEffects();
}

void ShowLayer::layoutButtons() {
    // The handlers are kept by the buttons, so they hold the layer weakly and do nothing once it
    // is gone.
    const engine::WeakRef<ShowLayer> self(this);
    LayoutList list;
    if (look_.partner) {
        const engine::Vec2 corner = look_.partnerButtonsCorner.pick();
        LayoutEntry showPartner =
            layoutEntry(ButtonLayer::kClass, corner.x, corner.y, look_.showPartnerZ,
                        look_.showPartnerTag, look_.buttonPriority);
        showPartner.image = menuPicture(look_.partnerAddKey);
        showPartner.attributes.minClickInterval = look_.showPartnerClickInterval;
        showPartner.attributes.clickHandler = [self](ButtonLayer*) {
            if (self) self->onShowPartner();
        };
        list.push_back(showPartner);

        // Starts at the same corner as the show-partner button, hidden and untouchable.
        // onShowPartner slides it out by dressPartnerRise, and classOnEnter puts it out at once
        // when the partner is shown from the start.
        LayoutEntry dressPartner =
            layoutEntry(ButtonLayer::kClass, corner.x, corner.y, look_.dressPartnerZ,
                        look_.dressPartnerTag, look_.buttonPriority);
        dressPartner.image = menuPicture(look_.dressPartnerKey);
        dressPartner.visible = false;
        dressPartner.attributes.isTouchEnabled = false;
        dressPartner.attributes.minClickInterval = look_.dressPartnerClickInterval;
        dressPartner.attributes.clickHandler = [self](ButtonLayer*) {
            if (self) self->onDressPartner();
        };
        list.push_back(dressPartner);
    }
    const engine::Vec2 next = look_.nextStageCorner.pick();
    LayoutEntry nextStage = layoutEntry(ButtonLayer::kClass, next.x, next.y, look_.nextStageZ,
                                        look_.nextStageTag, look_.buttonPriority);
    nextStage.image = menuPicture(look_.nextStageKey);
    nextStage.attributes.minClickInterval = look_.nextStageClickInterval;
    // Acts when the touch begins, unlike the two partner buttons, which wait for the click.
    nextStage.attributes.touchBeganHandler = [self](Layer*, double, double) {
        if (self) self->onNextStage();
    };
    list.push_back(nextStage);
    layout(list);
}

void ShowLayer::buildMenu() {
    MenuAttributes extras;
    // The photo is taken of the stage layer, so the buttons and this menu, which are children of
    // the root, stay out of it.
    extras.screenshotLayer = stage_.get();
    extras.homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    MenuLayer* menu = config_menu::table().createShowMenu(extras);
    if (!menu) {
        // Without a menu the show still runs; menu_ stays empty and menu() returns null.
        cclog("scene_show: the show's menu could not be made");
        return;
    }
    const engine::WeakRef<ShowLayer> self(this);
    menu->onMap = [self](MenuLayer*) {
        if (self) self->leaveForMap();
    };
    // When the look leaves this off, both handlers stay as createShowMenu made them.
    if (look_.dressOnBackAndForward) {
        menu->onBackward = [self](MenuLayer*) {
            if (self) self->leaveForDress();
        };
        menu->onForward = [self](MenuLayer*) {
            if (self) self->leaveForDress();
        };
    }
    addChild(menu, look_.menuZ);
    addToTouchResponders(menu);
    menu->setTouchPriority(look_.menuPriority);
    menu_ = menu;
}

// --- entering and leaving --------------------------------------------------------------------

void ShowLayer::classOnEnter() {
    Layer::classOnEnter();
    if (particleMenu_) particleMenu_->enter();
    // Has to come before applyStage at the end of this method, which starts the rockets from the
    // list filled here.
    effects_->addFireworks();
    // Decided afresh on entering, and before the hints, which depend on the partner state. A look
    // without a partner gives false whatever the other two flags say.
    showSecondState_ = look_.partner && (look_.partnerAlwaysShown || dressedPartner_);
    sound::stopMusic(true);
    sound::playMusic(look_.music, true);
    if (particleMenu_) particleMenu_->addSnow();
    if (look_.hints) {
        palyGuideJudument();
        const engine::WeakRef<ShowLayer> self(this);
        touchIntervalCreate([self] {
            if (self) self->palyGuideJudument();
        });
    }
    effects_->addStarlight();
    if (!G::isDesktopPlayer) {
        // A delay of zero or less shows the banner at once; 2.5 would show it two and a half
        // seconds after entering.
        if (look_.bannerAfter <= 0)
            native::AdsPopupManager::sharedManager()->showBannerAd();
        else
            scheduleOnce([] { native::AdsPopupManager::sharedManager()->showBannerAd(); },
                         look_.bannerAfter);
    }
    playBgSound(G::sceneId);
    // Brings the buttons straight to the state that onShowPartner reaches by sliding: the back
    // picture, and the dress button visible, touchable and moved. The distance here is
    // dressPartnerEntryRise, a look value separate from the slide's dressPartnerRise.
    if (showSecondState_) {
        if (ButtonLayer* showPartner = button(look_.showPartnerTag))
            showPartner->setSprite(menuPicture(look_.partnerBackKey));
        if (ButtonLayer* dress = button(look_.dressPartnerTag)) {
            dress->setVisible(true);
            dress->setTouchEnabled(true);
            dress->setPositionY(dress->getPositionY() + look_.dressPartnerEntryRise);
        }
        if (SpriteLayer* p = partner()) p->setVisible(true);
    }
    applyStage(G::sceneId);
    if (SpriteLayer* g = girl()) g->setVisible(true);
}

void ShowLayer::classOnExit() {
    Layer::classOnExit();
    // Set here as well as in the hand-overs, so an exit that bypasses them also makes the begin
    // sound due on the next visit.
    run_->isInOnce = true;
    engine::TextureCache::instance().removeUnusedTextures();
}

void ShowLayer::playBgSound(int stage) {
    // The flag is cleared before the sound plays, so later calls in the same visit, such as those
    // from onNextStage, skip this block.
    if (run_->isInOnce) {
        run_->isInOnce = false;
        sound::stopAllEffects();
        sound::playEffect(look_.beginSound, false);
    }
    const std::vector<std::string>& music = look_.stageMusic;
    // With fewer than two tracks, or with the first two the same, the track started by
    // classOnEnter plays on without a break. Otherwise stage 3 of three plays music[2].
    if (music.size() >= 2 && music[0] != music[1]) {
        sound::stopMusic(true);
        sound::playMusic(music[stageOf(stage, music.size()) - 1], true);
    }
}

void ShowLayer::applyStage(int stage) {
    effects_->applyStage(stageOf(stage, look_.stage.stageKeys.size()));
}

// --- the buttons -------------------------------------------------------------------------------

void ShowLayer::onShowPartner() {
    ButtonLayer* showPartner = button(look_.showPartnerTag);
    ButtonLayer* dress = button(look_.dressPartnerTag);
    // Leaves before the counter and the state change, so a missing button cannot leave the toggle
    // half done.
    if (!showPartner || !dress) return;
    const double seconds = look_.partnerToggleSeconds;
    const engine::WeakRef<ButtonLayer> dressRef(dress);
    const engine::WeakRef<ShowLayer> self(this);
    // A toggle reversed within its time leaves its delayed step undone: the button is
    // never made touchable while it goes down, nor hidden while it stands out.
    const int toggle = ++partnerToggles_;
    // For example, a first press takes number 1 and a second press within its time takes 2. The
    // first delayed step then compares 1 with 2 and does nothing, and the second finds its own
    // number and runs.
    auto current = [self, toggle] { return self && self->partnerToggles_ == toggle; };
    if (!showSecondState_) {
        showPartner->setSprite(menuPicture(look_.partnerBackKey));
        showSecondState_ = true;
        dress->setVisible(true);
        dress->runAction(engine::MoveBy::create(seconds, {0, look_.dressPartnerRise}));
        // The button becomes touchable once the slide is over, whereas the partner appears at
        // once.
        showPartner->scheduleOnce(
            [dressRef, current] {
                if (dressRef && current()) dressRef->setTouchEnabled(true);
            },
            seconds);
        if (SpriteLayer* p = partner()) p->setVisible(true);
    } else {
        showPartner->setSprite(menuPicture(look_.partnerAddKey));
        showSecondState_ = false;
        // Touch goes off before the way back starts, and the button is hidden after it, so it can
        // be seen sliding but not pressed.
        dress->setTouchEnabled(false);
        dress->runAction(engine::MoveBy::create(seconds, {0, -look_.dressPartnerRise}));
        showPartner->scheduleOnce(
            [dressRef, current] {
                if (dressRef && current()) dressRef->setVisible(false);
            },
            seconds);
        if (SpriteLayer* p = partner()) p->setVisible(false);
    }
    palyGuideJudument();
}

void ShowLayer::onDressPartner() {
    // A second press during the bounce would hand over a partner already gone.
    if (!startLeaving()) return;
    // She stays on the stage until the end; one carry reference, however many trips.
    if (SpriteLayer* g = girl()) G::Model.carry(g);
    run_->isInOnce = true;
    // She goes into her slot before she leaves the stage, so that the slot already holds her when
    // the parent lets go.
    if (SpriteLayer* p = partner()) {
        G::AnotherModel.carry(p);
        p->removeFromParent();
    }
    // Both values are copied out of the look for the lambda, which runs later, when the loading
    // scene makes the next one, and so needs nothing from this layer.
    const std::string scene = look_.partnerChoiceScene;
    const std::optional<int> argument = look_.partnerChoiceArgument;
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        look_.partnerChoicePreload,
        [scene, argument] {
            shell::SceneArgs args;
            args.characterId = argument;
            return shell::createScene(scene, args);
        },
        "TP"));
}

void ShowLayer::onNextStage() {
    const int stages = static_cast<int>(look_.stage.stageKeys.size());
    // stageOf first brings the number into range, then the remainder wraps it: of three stages, 1
    // gives 2 and 3 gives 3 % 3 + 1 = 1. The result is written back to G::sceneId, so entering
    // again shows the same stage.
    G::sceneId = stageOf(G::sceneId, look_.stage.stageKeys.size()) % stages + 1;
    applyStage(G::sceneId);
    playBgSound(G::sceneId);
}

// --- ways out --------------------------------------------------------------------------------

void ShowLayer::whenCallScene() {
    // The face rides on the girl; its slot keeps its carry reference.
    if (G::MakeupLayer) G::MakeupLayer.carry(G::MakeupLayer.get());
    if (SpriteLayer* g = girl()) G::Model.carry(g);
    run_->isInOnce = true;
    if (SpriteLayer* p = partner()) {
        G::AnotherModel.carry(p);
        p->removeFromParent();
    }
}

// Shared by the map, dressing and partner-choice exits. The flag is never lowered again in this
// layer, so the first exit wins and the hand-over runs once.
bool ShowLayer::startLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void ShowLayer::leaveForMap() {
    if (!startLeaving()) return;
    // The hand-over comes before the scene change, so the slots are filled when the next scene is
    // made.
    whenCallScene();
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        look_.mapPreload, [] { return shell::createScene(module_names::kSceneMap); }, ""));
}

void ShowLayer::leaveForDress() {
    if (!startLeaving()) return;
    whenCallScene();
    // Copied to a local so that the lambda does not reach back into a layer that may have ended by
    // then.
    const std::optional<int> girl = characterId_;
    // The carried girl is read when the loading scene goes on, not now.
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        look_.dressPreload,
        [girl] {
            shell::SceneArgs args;
            args.characterId = girl;
            args.layerModel = G::Model.get();
            return shell::createScene(module_names::kSceneDress, args);
        },
        ""));
}

// --- the module ----------------------------------------------------------------------------------

shell::SceneModule showModule(const ShowLook& look) {
    // One ShowRun is made per module and shared by every layer the factory creates, which is how
    // the begin-sound flag passes between visits. The look is captured by reference and has to
    // live as long as the module.
    auto run = std::make_shared<ShowRun>();
    return shell::SceneModule{[&look, run](const shell::SceneArgs& args) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(ShowLayer::create(look, run, args.characterId));
        return scene;
    }};
}

namespace {

// The constant exists for the side effect of its initialiser, which registers the show during
// static initialisation. The look is read and the module built when the registered function is
// called.
const bool registered = shell::registerModule(module_names::kSceneShow,
                                              [] { return std::any(showModule(showLook())); });

}  // namespace

}  // namespace show
