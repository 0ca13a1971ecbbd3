/*
 * Builds and runs a girl chooser from a TrayConfig. createScene makes a chooser for one visit, and
 * build assembles its root, tray layer, girls and backdrops. Once the scene has entered, a global
 * tick advances the tray and applyTransform puts its state on the nodes, while touches reach
 * onTrayTouch and change only the tray's numbers and the hand-tested plate. A plate press, by
 * button or by hand test, ends in changeScene. TrayRun holds what must outlast a visit: the tray,
 * the kept root and the girl last snapped to.
 */
#include "scenes/choosers/board/TrayChooser.h"

#include <cmath>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "kit/ConfigMenu.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/MenuLayer.h"
#include "layers/SpriteLayer.h"
#include "native/AdsPopupManager.h"
#include "scenes/common/SceneChange.h"

namespace tray {

namespace {

// Nodes of the scene.
constexpr int kMenuZ = -100;
constexpr int kHomeZ = 40, kHomeTag = 101, kHomePriority = 1;
constexpr int kPlateZ = 20, kPlatePriority = 6;
// Girls take their z from their depth, which by the default tray numbers runs from 20 to 500. The
// backdrops at -1000 and -999 so stay beneath them and the light at 1000 above; a version with
// other depths must keep within that range.
constexpr int kBackgroundZ = -1000, kBackgroundTag = 100;
constexpr int kStageZ = -999, kStageTag = 99;
// The same number as kHomeTag, without a clash: the light is a child of the tray layer, the home
// button of the root.
constexpr int kLightZ = 1000, kLightTag = 101;
constexpr double kClickInterval = 1.0;
// The hand-tested plate sits above everything on the kept root.
constexpr int kPictureOnlyPlateZ = 1010;

// The plate button of a girl; the one plate of a single-plate version is girl 1's tag.
int plateTag(int girlId) {
    // Girl 1 gets 21. Ids must start at 1, since 20 is the tag scene_characters2 gives to the tray
    // layer under the same root.
    return 20 + girlId;
}

constexpr double kOpeningVoiceDelay = 0.5;
// The pulse starts from the scale the plate was laid out with. In scene_characters2 that is
// already 0.9, so the first second of the pulse stands still.
constexpr double kPulseSeconds = 1.0, kPulseHigh = 0.9, kPulseLow = 0.7;
constexpr double kPlateGrowDelay = 0.2, kPlateGrowSeconds = 0.3;
constexpr double kChosenGrowSeconds = 1.0;
constexpr double kPlateFadeInSeconds = 0.5;
const engine::Color3 kBehindTint{128, 128, 128};
const engine::Color3 kNoTint{255, 255, 255};

// Searches by id because the list is in tray order: in scene_characters2 it runs 2, 1, 3, 4, so id
// 1 is at index 1. The pointer leads into config.girls and is null for an unknown id.
const TrayGirl* girlById(const TrayConfig& config, int id) {
    for (const TrayGirl& girl : config.girls)
        if (girl.id == id) return &girl;
    return nullptr;
}

// A picture placed by its bottom-left corner that takes no touches.
LayoutEntry pictureEntry(const TrayPicture& picture) {
    const engine::Vec2 at = picture.at.pick();
    LayoutEntry entry = layoutEntry(SpriteLayer::kClass, at.x, at.y, picture.z, picture.tag, -1);
    entry.image = picture.image;
    return entry;
}

// The canvas the tray is laid out on, by device class; landscape swaps the sides, so the last
// class gives 1024 by 768.
engine::Size trayResolution() {
    const engine::Size portrait =
        G::iOSValue(engine::Size(640, 960), engine::Size(640, 1136), engine::Size(768, 1024));
    return G::isOrientationLandscape ? engine::Size(portrait.height, portrait.width) : portrait;
}

}  // namespace

// The tray's layer: a sprite layer whose every touch the chooser decides (it drags,
// snaps and chooses by itself; nothing in it is a responder).
class TrayLayer : public SpriteLayer {
  public:
    static TrayLayer* create(const engine::Size& size, std::weak_ptr<TrayChooser> chooser) {
        auto* layer = new TrayLayer(std::move(chooser));
        layer->setContentSize(size);
        return layer;
    }
    std::string className() const override { return "TrayLayer"; }

  protected:
    // Holds the chooser weakly, because the layer of a kept root can outlive the visit it was made
    // for. With the chooser gone it answers true, the same answer onTrayTouch gives.
    bool dispatchTouch(engine::TouchPhase phase, double x, double y) override {
        const auto chooser = chooser_.lock();
        return chooser ? chooser->onTrayTouch(phase, x, y) : true;
    }

  private:
    explicit TrayLayer(std::weak_ptr<TrayChooser> chooser) : chooser_(std::move(chooser)) {}
    std::weak_ptr<TrayChooser> chooser_;
};

TrayRun::TrayRun(const TrayConfig& config) : config(config), tray(config.numbers) {}
TrayRun::~TrayRun() = default;

// Lets go of the kept root at the end of the run. Its onEnter and onExit hold the chooser of the
// last visit, so both are restored before the root is cleaned up. A later build finds no kept root
// and makes a new one.
void TrayRun::unload() {
    engine::RefPtr<Layer> root = std::move(keptRoot);
    if (!root) return;
    root->onEnter.restore();
    root->onExit.restore();
    root->cleanup();
}

TrayChooser::TrayChooser(std::shared_ptr<TrayRun> run)
    : run_(std::move(run)), config_(run_->config), resolution_(trayResolution()) {}

engine::Scene* TrayChooser::createScene(const std::shared_ptr<TrayRun>& run) {
    // The pointer made here is temporary. The chooser lives on because build puts shared copies of
    // it into the root's handlers, and build needs it to be owned by a shared_ptr already.
    return std::make_shared<TrayChooser>(run)->build();
}

// --- building ---------------------------------------------------------------------------

void TrayChooser::buildKeptRoot(TrayRun& run) {
    // Unlike makeRoot, this leaves touch dispatching off; the tray layer can switch on its own
    // through trayTakesTouchesItself. The plate is a plain picture whose presses onPlate finds by
    // position.
    const TrayConfig& config = run.config;
    Layer* root = Layer::create();
    run.keptRoot = root;
    for (const TrayPicture& picture : config.rootPictures) {
        SpriteLayer* layer = SpriteLayer::create(picture.image);
        layer->setPosition(picture.at.pick());
        root->addChild(layer, picture.z, picture.tag);
    }
    SpriteLayer* plate = SpriteLayer::create(config.firstPlate);
    plate->setPosition(config.platePlace.pick());
    root->addChild(plate, kPictureOnlyPlateZ, plateTag(1));
    run.keptPlate = plate;
}

engine::Scene* TrayChooser::build() {
    Layer* root = config_.rootKeptForRun ? run_->keptRoot.get() : makeRoot();
    if (!root) {
        cclog("tray: the kept root layer is gone; building a new one");
        buildKeptRoot(*run_);
        root = run_->keptRoot.get();
    }
    // A kept root may still stand in the scene of an earlier visit: that visit is left
    // before this one is built.
    if (root->getParent()) root->removeFromParentAndCleanup(false);
    // Must be set before applyTransform runs below: greet, plateOf and setFadeIn all go through
    // root_, and without it the first greeting and plate change would be dropped.
    root_ = root;
    // With 0, an id none of the girls in scene_characters2 has, the first setBrandVisible always
    // counts as a change and sets up the plates.
    if (!config_.plateMemoryCarriesOver) run_->currentTopTag = 0;

    // A kept root got its pictures and plate in buildKeptRoot, so laying it out on each visit
    // would add them again.
    if (!config_.rootKeptForRun) {
        if (config_.homeButton) addMenu(root);
        layoutRoot(root);
        if (config_.clearDefaultTouchSound) ButtonLayer::classSettings().defaultTouchSound.reset();
    }
    // The order matters: init makes the tray layer, config puts the girls on it, and
    // applyTransform needs both, as well as the plates laid out above, to place the girls and show
    // the front one's plate.
    init(root);
    config();
    applyTransform();
    addBackdrops();
    if (config_.homeButton) root->enableKeypadHandling(true);

    // These two handlers hold the chooser strongly and so keep it alive as long as the root has
    // them. The button handlers, the tick and the delayed jobs hold it weakly and do nothing once
    // it is gone.
    const std::shared_ptr<TrayChooser> self = shared_from_this();
    root->onEnter = [self] { self->onEnter(); };
    root->onExit = [self] { self->onExit(); };

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    return scene;
}

Layer* TrayChooser::makeRoot() {
    Layer* root = Layer::create();
    root->enableTouchDispatching(true);
    return root;
}

// Without a preset, or when the preset returns no menu, menu_ stays empty; the home button is
// still laid out, but its tap handler then finds nothing to call.
void TrayChooser::addMenu(Layer* root) {
    MenuAttributes extras;
    extras.homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    const ConfigMenuTable& presets = config_menu::table();
    if (!presets.createCharactersMenu) {
        cclog("tray: no characters menu; the home button asks nothing");
        return;
    }
    MenuLayer* menu = presets.createCharactersMenu(extras);
    if (!menu) return;
    // Out of sight behind the tray and out of the dispatch: only its home question is used.
    root->addChild(menu, kMenuZ);
    menu_ = menu;
}

void TrayChooser::layoutRoot(Layer* root) {
    const std::weak_ptr<TrayChooser> weak = weak_from_this();
    LayoutList list;
    if (config_.homeButton) {
        const data::ImageRecord home = data::recordOf(G::map["home"]);
        LayoutEntry button =
            layoutEntry(ButtonLayer::kClass, home.x, home.y, kHomeZ, kHomeTag, kHomePriority);
        button.image = home.image;
        button.attributes.enableOnTouchAnimation = true;
        button.attributes.minClickInterval = kClickInterval;
        button.attributes.tapHandler = [weak](Layer*) {
            const auto self = weak.lock();
            MenuLayer* menu = self ? self->menu_.get() : nullptr;
            if (menu) menu->onHome(menu);
        };
        list.push_back(button);
    }
    // Every plate stands at this one place. With a plate per girl it is the scale that tells them
    // apart: setBrandVisible grows the front girl's plate and shrinks the others to 0.
    const engine::Vec2 platePlace = config_.platePlace.pick();
    auto plateEntry = [&](int tag, const std::string& image, ClickHandler click) {
        LayoutEntry plate = layoutEntry(ButtonLayer::kClass, platePlace.x, platePlace.y, kPlateZ,
                                        tag, kPlatePriority);
        plate.image = image;
        plate.scale = config_.plateLayoutScale;
        plate.attributes.minClickInterval = kClickInterval;
        plate.attributes.clickHandler = std::move(click);
        return plate;
    };
    if (config_.plate == PlateKind::OnePulsingButton) {
        list.push_back(plateEntry(plateTag(1), config_.firstPlate, [weak](ButtonLayer*) {
            if (const auto self = weak.lock()) self->EnterMapAction();
        }));
    } else if (config_.plate == PlateKind::ButtonPerGirl) {
        // Takes the ids to run from 1 to the number of girls. An id missing in that range is
        // passed over, and one above it gets no plate.
        for (int id = 1; id <= static_cast<int>(config_.girls.size()); ++id) {
            const TrayGirl* girl = girlById(config_, id);
            if (!girl) continue;
            list.push_back(plateEntry(plateTag(id), girl->plate, [weak, id](ButtonLayer*) {
                // Unless the choice takes its girl from the tray mark, changeScene's creator reads
                // G::characterId, so the pressed plate's girl is written there first.
                G::characterId = id;
                if (const auto self = weak.lock()) self->changeScene();
            }));
        }
    }
    for (const TrayPicture& picture : config_.rootPictures) list.push_back(pictureEntry(picture));
    root->layout(list);
}

void TrayChooser::init(Layer* root) {
    // A kept root carries the tray layer of the last visit: only one tray may answer.
    if (SpriteLayer* earlier = run_->keptTrayLayer.get()) {
        earlier->enableTouchDispatching(false);
        earlier->removeFromParentAndCleanup(true);
    }
    const engine::Size& size = resolution_;
    SpriteLayer* layer = TrayLayer::create(size, weak_from_this());
    // The shift moves the tray layer with everything on it; addFilled takes the same shift off
    // again, so the backdrops still cover the canvas.
    layer->setPosition(size.width / 2 + config_.trayLayerShift.x,
                       size.height / 2 + config_.trayLayerShift.y);
    root->addChild(layer, 0, config_.trayLayerTag);
    baseLayer_ = layer;
    if (config_.rootKeptForRun) run_->keptTrayLayer = layer;

    if (config_.trayTakesTouchesItself) {
        layer->enableTouchDispatching(true);
    } else {
        // Higher priorities are asked first, so the tray comes after the plates (6) and the home
        // button (1). As onTrayTouch answers true to everything, a higher number here would keep
        // presses from them.
        layer->setTouchPriority(0);
        root->addToTouchResponders(layer);
    }
}

void TrayChooser::config() {
    charactors_.clear();
    int tag = 0;
    for (const TrayGirl& girl : config_.girls) {
        SpriteLayer* item = SpriteLayer::create(girl.picture);
        item->setContentSize(config_.itemSize);
        baseLayer_->addChild(item, 0, tag++);
        Charactor record;
        record.spriteLayer = item;
        // Points into the config's list, which must stay unchanged while the scene stands. The
        // records keep the list's order: tray item i is charactors_[i - 1].
        record.girl = &girl;
        record.shown = girl.picture;
        charactors_.push_back(record);
    }
}

SpriteLayer* TrayChooser::addFilled(const std::string& picture, int z, int tag) {
    // Stretched over the canvas, wherever the tray layer sits.
    SpriteLayer* layer = SpriteLayer::create(picture);
    const engine::Size& size = resolution_;
    layer->setContentSize(size);
    // Each axis gets its own scale, so the proportions may change: a 640 by 1136 picture on a 768
    // by 1024 canvas is scaled by 1.2 and about 0.9. A picture without a size keeps its scale,
    // which avoids a division by zero.
    if (engine::Node* sprite = layer->getSprite()) {
        const engine::Size& own = sprite->getContentSize();
        sprite->setPosition(size.width / 2, size.height / 2);
        if (own.width > 0 && own.height > 0)
            sprite->setScale(size.width / own.width, size.height / own.height);
    }
    layer->setPosition(size.width / 2 - config_.trayLayerShift.x,
                       size.height / 2 - config_.trayLayerShift.y);
    baseLayer_->addChild(layer, z, tag);
    return layer;
}

void TrayChooser::addBackdrops() {
    addFilled(config_.background.pick(), kBackgroundZ, kBackgroundTag);
    if (config_.stage) addFilled(config_.stage->pick(), kStageZ, kStageTag);
    if (config_.light) {
        SpriteLayer* light = SpriteLayer::create(config_.light->image);
        light->setContentSize(config_.lightSize);
        const engine::Vec2 corner = config_.light->at.pick();
        // The config gives the light's bottom-left corner, while the layer is placed by its
        // centre. In scene_characters2 the corner (8, -333) and the size 646 by 1596 give (331,
        // 465).
        light->setPosition(corner.x + config_.lightSize.width / 2,
                           corner.y + config_.lightSize.height / 2);
        baseLayer_->addChild(light, kLightZ, kLightTag);
    }
    if (!config_.decorations.empty()) {
        LayoutList list;
        for (const TrayPicture& picture : config_.decorations)
            list.push_back(pictureEntry(picture));
        baseLayer_->layout(list);
    }
}

// --- entering, leaving and the frame tick ---------------------------------------------------

void TrayChooser::onEnter() {
    Layer* root = root_.get();
    if (!root) return;
    if (config_.hideBannerOnEnter) native::AdsPopupManager::sharedManager()->hideBannerAd();
    sound::stopMusic(true);
    sound::playMusic(config_.music, true);
    // Must come before the held greeting. applyTransform already greeted during build, and
    // playVoice kept that voice back so that this stop would not cut it off.
    if (config_.stopEffectsOnEnter) sound::stopAllEffects();
    if (heldGreeting_) sound::playEffect(*heldGreeting_);
    heldGreeting_.reset();
    // From here on playVoice plays at once instead of holding the voice back.
    creating_ = false;
    if (config_.openingVoice) {
        const std::string voice = *config_.openingVoice;
        root->scheduleOnce([voice] { sound::playEffect(voice); }, kOpeningVoiceDelay);
    }
    if (config_.plate == PlateKind::OnePulsingButton) {
        if (engine::Node* plate = root->getChildByTag(plateTag(1)))
            plate->runAction(engine::RepeatForever::create(
                engine::Sequence::createWith(engine::ScaleTo::create(kPulseSeconds, kPulseHigh),
                                             engine::ScaleTo::create(kPulseSeconds, kPulseLow))));
    } else if (config_.plate == PlateKind::ButtonPerGirl) {
        // Covers the visit on which setBrandVisible did nothing because a carried-over
        // currentTopTag already named the front girl: her plate is still at scale 0 and is grown
        // here.
        ButtonLayer* plate = dynamic_cast<ButtonLayer*>(root->getChildByTag(getBranID()));
        if (plate && plate->getScaleX() == 0.0)
            setFadeIn(plate, 1.0);
        else
            cclog("error1.......");
    }
    // The tick belongs to the director, not to the root, so it does not end with the scene; onExit
    // has to take it off. The check keeps a second entry from adding another tick.
    if (!tickHandle_) {
        const std::weak_ptr<TrayChooser> weak = weak_from_this();
        tickHandle_ = engine::Director::instance().scheduleGlobal([weak](double seconds) {
            if (const auto self = weak.lock()) self->tick(seconds);
        });
    }
}

void TrayChooser::onExit() {
    unscheduleTick();
    // With the list empty, a late applyTransform or EnterMapAction returns at its first check.
    charactors_.clear();
    if (config_.showBannerOnExit) native::AdsPopupManager::sharedManager()->showBannerAd();
}

// Can be called twice: EnterMapAction stops the tick on a choice, and onExit calls this again as
// the scene leaves.
void TrayChooser::unscheduleTick() {
    if (!tickHandle_) return;
    engine::Director::instance().unscheduleGlobal(*tickHandle_);
    tickHandle_.reset();
}

void TrayChooser::tick(double seconds) {
    run_->tray.advance(seconds);
    // Runs on every tick, not only during a snap, because a drag changes just the tray's
    // translation and shows on screen only through this call.
    applyTransform();
}

// --- layout ------------------------------------------------------------------------------

void TrayChooser::applyTransform() {
    if (charactors_.empty()) return;
    const Tray& tray = run_->tray;
    const int count = static_cast<int>(charactors_.size());
    for (int i = 1; i <= count; ++i) {
        SpriteLayer* item = charactors_[i - 1].spriteLayer.get();
        if (!item) continue;
        const ItemPlace place = tray.place(i);
        item->setPosition(resolution_.width / 2 + place.x + tray.numbers().translationOffset,
                          resolution_.height * config_.itemHeightShare);
        item->setLocalZOrder(place.z);
        item->setScale(place.scale);
    }
    // frontItem counts up to numbers.items, and the result is used as an index below, so a version
    // must not set more items than it has girls.
    front_ = tray.frontItem();
    for (int i = 1; i <= count; ++i) {
        Charactor& item = charactors_[i - 1];
        if (i == front_) continue;
        item.top = false;
        if (config_.behind == BehindLook::Darkened) {
            showPicture(item, item.girl->darkened);
        } else if (SpriteLayer* layer = item.spriteLayer.get()) {
            if (engine::Node* picture = layer->getSprite()) picture->setColor(kBehindTint);
        }
        // Cleared as soon as a girl is no longer in front, so she greets again each time she comes
        // back.
        item.playOnce = false;
    }
    Charactor& top = charactors_[front_ - 1];
    top.top = true;
    showPicture(top, top.girl->picture);
    if (config_.behind == BehindLook::Tinted)
        if (SpriteLayer* layer = top.spriteLayer.get())
            if (engine::Node* picture = layer->getSprite()) picture->setColor(kNoTint);
    // darkItem gives, for each front item, the item (from 1) that shows its dark picture; a value
    // outside 1 to count means none. This comes after the loop so that it replaces the darkened
    // picture set there.
    if (front_ <= static_cast<int>(config_.darkItem.size())) {
        const int dark = config_.darkItem[front_ - 1];
        if (dark >= 1 && dark <= count)
            showPicture(charactors_[dark - 1], charactors_[dark - 1].girl->dark);
    }
    // Versions that do not greet while browsing leave G::characterId alone here, and the girl is
    // settled only by the press. For the others the lines below run on every tick; greet and
    // setBrandVisible themselves ignore a girl who is still in front.
    if (!config_.greetsWhileBrowsing) return;
    currentCharacter_ = top.girl->id;
    G::characterId = top.girl->id;
    greet(top);
    setBrandVisible(top.girl->id);
}

void TrayChooser::showPicture(Charactor& item, const std::string& picture) {
    // Set afresh only when it changes: the same picture again would look the same.
    if (item.shown == picture) return;
    SpriteLayer* layer = item.spriteLayer.get();
    if (!layer) return;
    layer->setSprite(picture);
    item.shown = picture;
}

void TrayChooser::greet(Charactor& item) {
    // The delay applies only if this girl is the first to greet in the visit. In scene_characters2
    // girl 3 stands in front at t = 0 and waits 3.5 seconds, which leaves room for the opening
    // voice at 0.5. If another girl greets first, fristin_ is set and girl 3 later speaks at once.
    if (config_.delayedFirstGreeter && item.girl->id == *config_.delayedFirstGreeter && !fristin_) {
        item.playOnce = true;
        fristin_ = true;
        // Waits, like all work of the root, until the scene has entered.
        if (Layer* root = root_.get()) {
            const std::string voice = item.girl->voice;
            root->scheduleOnce([voice] { sound::playEffect(voice); }, config_.firstGreetingDelay);
        }
        return;
    }
    if (item.playOnce) return;
    playVoice(item.girl->voice);
    item.playOnce = true;
    fristin_ = true;
}

void TrayChooser::playVoice(const std::string& voice) {
    if (creating_ && config_.stopEffectsOnEnter) {
        heldGreeting_ = voice;
        return;
    }
    sound::playEffect(voice);
}

// --- touches of the tray ---------------------------------------------------------------

bool TrayChooser::onTrayTouch(engine::TouchPhase phase, double x, double y) {
    if (config_.logsEveryTouch) cclog("ontouch");
    Tray& tray = run_->tray;
    // During a snap touches are taken but not acted on, since a drag would change the translation
    // that advance is moving from previousTranslation to the mark.
    if (tray.currentState == TrayState::Switching) return true;
    const bool handTested = config_.plate == PlateKind::HandTested;
    switch (phase) {
        case engine::TouchPhase::Began:
            tray.began(x, G::isAndroid);
            if (handTested) gotoBegan(x, y);
            break;
        case engine::TouchPhase::Moved:
            tray.moved(x);
            if (handTested) {
                // On Android a press that began on the plate stays valid through moves and chooses
                // if it also ends there; elsewhere the first move cancels it.
                if (!G::isAndroid) run_->isBeginOn = false;
                if (SpriteLayer* plate = run_->keptPlate.get()) plate->setVisible(false);
                run_->isVisible = false;
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: {
            // finished returns a place in the tray, not an id. In scene_characters2 the mark 150
            // gives item 2, which is the girl with id 1.
            const int item = tray.finished();
            if (item >= 1 && item <= static_cast<int>(config_.girls.size()))
                run_->charactorIDNow = config_.girls[item - 1].id;
            if (handTested && phase == engine::TouchPhase::Ended) {
                // Has to run before gotoMap, which accepts a press only while isVisible is set. A
                // cancelled touch snaps the tray but neither shows a plate nor chooses.
                selectCharactors();
                gotoMap(x, y);
            }
            break;
        }
    }
    return true;
}

bool TrayChooser::onPlate(double x, double y) const {
    const SpriteLayer* plate = run_->keptPlate.get();
    const Layer* root = root_.get();
    if (!plate || !root) return false;
    // The plate's position is in the root's coordinates, so the touch is converted to them first.
    // The rectangle is centred on the plate, and its edges count as inside.
    const engine::Vec2 point = root->convertToNodeSpace({x, y});
    const engine::Vec2& centre = plate->getPosition();
    const engine::Size& half = {config_.plateRectangle.width / 2,
                                config_.plateRectangle.height / 2};
    return std::abs(point.x - centre.x) <= half.width &&
           std::abs(point.y - centre.y) <= half.height;
}

void TrayChooser::gotoBegan(double x, double y) {
    run_->isBeginOn = onPlate(x, y);
}

void TrayChooser::selectCharactors() {
    run_->isVisible = true;
    SpriteLayer* plate = run_->keptPlate.get();
    const TrayGirl* girl = girlById(config_, run_->charactorIDNow);
    if (!plate || !girl) return;
    plate->setSprite(girl->plate);
    plate->setVisible(true);
    if (engine::Node* picture = plate->getSprite()) {
        // Ends a fade still running from an earlier release, so that only the new one, from fully
        // clear, drives the opacity.
        picture->stopAllActions();
        picture->setOpacity(0);
        picture->runAction(engine::FadeIn::create(kPlateFadeInSeconds));
    }
}

void TrayChooser::gotoMap(double x, double y) {
    if (run_->isTouched) return;
    if (!onPlate(x, y)) {
        run_->isBeginOn = false;
        return;
    }
    if (!run_->isVisible || !run_->isBeginOn) return;
    // Blocks further presses during the delay. The flag lives in the run, so the job below holds
    // the run strongly and clears it even when the chooser is gone; otherwise the next visit could
    // not choose.
    run_->isTouched = true;
    if (const TrayGirl* girl = girlById(config_, run_->charactorIDNow))
        sound::playEffect(girl->voice);
    Layer* root = root_.get();
    if (!root) return;
    const std::weak_ptr<TrayChooser> weak = weak_from_this();
    const std::shared_ptr<TrayRun> run = run_;
    root->scheduleOnce(
        [weak, run] {
            G::characterId = run->charactorIDNow;
            run->isTouched = false;
            if (const auto self = weak.lock()) self->changeScene();
        },
        config_.choice.delay);
}

// --- the plates --------------------------------------------------------------------------

ButtonLayer* TrayChooser::plateOf(int girlId) const {
    Layer* root = root_.get();
    // Null also when the node is no button: the plate made by buildKeptRoot has this tag but is a
    // SpriteLayer, so callers must check.
    return root ? dynamic_cast<ButtonLayer*>(root->getChildByTag(plateTag(girlId))) : nullptr;
}

void TrayChooser::setBrandVisible(int girlId) {
    // applyTransform calls this on every tick; without the check each tick would schedule another
    // round of scaling for the plates.
    if (girlId == run_->currentTopTag) return;
    run_->currentTopTag = girlId;
    if (config_.plate == PlateKind::OnePulsingButton) {
        G::characterId = girlId;
        const TrayGirl* girl = girlById(config_, girlId);
        if (ButtonLayer* plate = plateOf(1); plate && girl) plate->setSprite(girl->plate);
        return;
    }
    for (const TrayGirl& girl : config_.girls)
        if (ButtonLayer* plate = plateOf(girl.id)) setFadeIn(plate, girl.id == girlId ? 1.0 : 0.0);
}

// Returns the plate's tag, not the girl's id: with girl 3 in front it gives 23. currentCharacter_
// serves only while there is no valid front item.
int TrayChooser::getBranID() const {
    const int id = front_ >= 1 && front_ <= static_cast<int>(config_.girls.size())
                       ? config_.girls[front_ - 1].id
                       : currentCharacter_;
    cclog("ID is %d ..", id);
    return plateTag(id);
}

// Changes the scale, not the opacity, and serves both ways: 1.0 brings a plate in and 0.0 takes it
// out. The plate is held weakly because it may be gone when the delay ends.
void TrayChooser::setFadeIn(ButtonLayer* plate, double scale) {
    Layer* root = root_.get();
    if (!root || !plate) return;
    const engine::WeakRef<ButtonLayer> target(plate);
    root->scheduleOnce(
        [target, scale] {
            if (ButtonLayer* p = target.get())
                p->runAction(engine::ScaleTo::create(kPlateGrowSeconds, scale));
        },
        kPlateGrowDelay);
}

// --- the choice -----------------------------------------------------------------------------

void TrayChooser::EnterMapAction() {
    if (front_ < 1 || front_ > static_cast<int>(charactors_.size())) return;
    // The tray freezes with the chosen girl in front and her id kept.
    unscheduleTick();
    cclog("%d%d%d%d", front_, front_, front_, front_);
    // Works only because the tick has stopped: applyTransform would set the tray's own scale again
    // on each frame and undo the growth. In scene_characters2 the growth and the delay before the
    // scene change both take one second.
    if (SpriteLayer* item = charactors_[front_ - 1].spriteLayer.get();
        item && config_.choice.chosenScale)
        item->runAction(
            engine::ScaleTo::create(kChosenGrowSeconds, config_.choice.chosenScale->pick()));
    if (ButtonLayer* plate = plateOf(1)) plate->setVisible(false);
    Layer* root = root_.get();
    if (!root) return;
    const std::weak_ptr<TrayChooser> weak = weak_from_this();
    root->scheduleOnce(
        [weak] {
            if (const auto self = weak.lock()) self->changeScene();
        },
        config_.choice.delay);
}

void TrayChooser::changeScene() {
    const TrayChoice& choice = config_.choice;
    // Held strongly because the creator below may run when this chooser no longer exists; the
    // other values it needs are copied into it.
    const std::shared_ptr<TrayRun> run = run_;
    // The girl is read when the loading scene goes on, after this scene has been left.
    NextSceneCreateFunc next = [run, target = choice.target, fromMark = choice.girlFromTrayMark,
                                fromHome = choice.fromHome] {
        shell::SceneArgs args;
        // charactorIDNow is the girl at the last mark a touch snapped to; G::characterId is the
        // one last written by browsing or by a plate press.
        args.characterId = fromMark ? run->charactorIDNow : G::characterId;
        args.fromHome = fromHome;
        return shell::createScene(target, args);
    };
    engine::Director::instance().replaceScene(
        navigation::loadingSceneFor(choice.preloadList, std::move(next), choice.adType));
}

}  // namespace tray
