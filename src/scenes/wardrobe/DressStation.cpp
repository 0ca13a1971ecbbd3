/*
 * Runs the dressing station as one layer that builds its pieces, brings them in, answers taps and
 * hands the girl on when the player leaves. Creation sets up the background, girl, category strip,
 * sidebar, menu and bars; entry then dresses her from the carried picks, connects the handlers and
 * drives the carriage in. A tap on a category sends the strip away and the sidebar in through
 * shared slide requests, which wait while a piece is still moving. Leaving settles any pick in
 * progress before the girl goes into the global model slot. The pieces are found again through
 * stored references or child tags, and a piece may be absent.
 */
#include "scenes/wardrobe/DressStation.h"

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TextureCache.h"
#include "kit/ConfigBench.h"
#include "kit/ConfigMenu.h"
#include "kit/DressBench.h"
#include "kit/NumberedPath.h"
#include "kit/Sidebar.h"
#include "layers/ButtonLayer.h"
#include "layers/MenuLayer.h"
#include "layers/SpriteLayer.h"
#include "native/AdsPopupManager.h"
#include "scenes/common/SceneChange.h"
#include "scenes/figure/ModelBuilder.h"
#include "scenes/figure/Wardrobe.h"
#include "scenes/wardrobe/GarmentEffects.h"
#include "scenes/wardrobe/WardrobePieces.h"

namespace scene_dress {

namespace {

constexpr int kBackgroundPictureTag = 0;

const wardrobe::Wardrobe& girlWardrobe() {
    return wardrobe::girl();
}

}  // namespace

// --- creation ----------------------------------------------------------------------------

DressLayer* DressLayer::create(const DressLook& look, int characterId, engine::Node* makeup,
                               engine::Node* model) {
    auto* layer = new DressLayer(look, characterId);
    layer->build(makeup, model);
    return layer;
}

// The order matters. background_ must be set first, since buildModel() adds the girl to it and
// buildMenu() passes it on.
void DressLayer::build(engine::Node* makeup, engine::Node* model) {
    // The default outfit record is made anew by the model builder and the reset.
    Layer* background = Layer::create();
    background_ = background;
    SpriteLayer* picture = SpriteLayer::create(data::recordOf(G::background["dressup"]).image);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    background->addChild(picture, 0, kBackgroundPictureTag);
    G::DressupGirl = true;

    buildModel(makeup, model);
    buildCarriage();
    buildSidebar();
    buildMenu();
    layoutBars();

    // The girl is a child of the background, so her z of 1000 counts only inside it. At this level
    // the background lies at -1000, below the emitter at 100, the menu at 1000, the strip at 1001
    // and the sidebar at 1002.
    addChild(background, look_.backgroundZ);
    if (DressBench* s = strip()) {
        addChild(s, look_.stripZ);
        s->setTouchPriority(look_.stripPriority);
        addToTouchResponders(s);
    }
    if (Sidebar* bar = sidebar()) {
        addChild(bar, look_.sidebarZ);
        bar->setTouchPriority(look_.sidebarPriority);
        addToTouchResponders(bar);
    }
    enableTouchDispatching(true);

    if (engine::ParticleSystem* emitter =
            engine::ParticleSystem::create(girlWardrobe().pickEmitter)) {
        emitter->setPosition(G::canvasCenter);
        addChild(emitter, look_.emitterZ);
        // Stopped straight away so that it waits unseen; itemPicked() restarts it only when it
        // finds it inactive.
        emitter->stopSystem();
        emitter_ = emitter;
    }
    enableKeypadHandling(true);
}

void DressLayer::buildModel(engine::Node* makeup, engine::Node* carried) {
    // Holds a reference for the whole method, which keeps the girl alive while she is taken from
    // her old parent and added to this one. A carried node of another type gives null and leads to
    // a new girl.
    engine::RefPtr<SpriteLayer> model(dynamic_cast<SpriteLayer*>(carried));
    if (carried && !model)
        cclog("++++++[dress] the carried model is no sprite layer: a new girl ++++++");
    engine::guarded([&] {
        if (model) {
            // A carried girl who comes without a makeup layer keeps the face she has.
            if (makeup) {
                model_builder::initModelLayerWithMakeup(model.get(), makeup);
                // The girl owns her face now; the slot still names it for the show.
                if (G::MakeupLayer == makeup) {
                    G::MakeupLayer.letGo();
                    G::MakeupLayer.name(makeup);
                }
            }
            // On a carried girl the separate eyebrow layer is shown only while G::MakupGirl is
            // false.
            if (engine::Node* eyebrow = model->getChildByTag(wardrobe::kTagEyebrow))
                eyebrow->setVisible(!G::MakupGirl);
        } else {
            model = SpriteLayer::create();
            model_builder::createModelLayer(model.get());
            model_builder::initModelLayerWithMakeup(model.get(), makeup);
        }
    });
    if (!model) return;
    // A node can have one parent, so she leaves the old one first. Passing false skips the
    // cleanup, which would stop the actions running on her.
    if (engine::Node* parent = model->getParent()) parent->removeChild(model.get(), false);
    // On a 640 by 1136 canvas with its origin at (0, 0), the iPhone 5 offset of (-30, 25) places
    // her at (290, 593).
    model->setPosition(G::canvasOrigin.x + G::canvasSize.width / 2 + look_.modelOffset.x,
                       G::canvasOrigin.y + G::canvasSize.height / 2 + look_.modelOffset.y);
    model->setScale(look_.modelScale);
    background()->addChild(model.get(), look_.modelZ, look_.modelTag);
    model_ = model.get();
}

void DressLayer::buildCarriage() {
    const ConfigBenchTable& benches = config_bench::table();
    const double width = G::canvasSize.width;
    DressBench* categories = benches.createDressBench(
        width, look_.stripHeight, static_cast<int>(girlWardrobe().countDressup()));
    // Without a strip the wheels and the horse are not built either, and the methods that use
    // strip() test it for null.
    if (!categories) return;
    categories->setPosition(G::canvasOrigin.x + width / 2,
                            G::canvasOrigin.y + look_.stripHeight / 2 + look_.stripYOffset);
    strip_ = categories;

    // Only the wheel strip's container rides along: the wheels roll with the carriage
    // and the scroll layer turns them while the strip is dragged.
    wheels_ = wardrobe_pieces::takeWheelStrip(
        benches.createDressBenchWheel(width, look_.stripHeight, look_.wheelCount), categories,
        look_.wheelOffset, look_.wheelZ, look_.wheelContainerTag);

    // The armature's data has to be registered before an armature can be created from it by name.
    // classOnExit() removes it again by the same file name.
    engine::ArmatureDataManager::instance().addArmatureFileInfo(look_.horseTexture,
                                                                look_.horseSheet, look_.horseFile);
    if (engine::Armature* horse = engine::Armature::create(look_.horseArmature)) {
        horse->getAnimation()->playWithIndex(0);
        horse->setPosition(look_.horseAt);
        horse->setScale(look_.horseScale);
        // As a child of the strip's container the horse moves with the carriage and needs no slide
        // of its own.
        categories->container->addChild(horse, look_.horseZ, look_.horseTag);
    }
}

void DressLayer::buildSidebar() {
    Sidebar* bar =
        config_sidebar::createSidebar(look_.sidebarView.width, look_.sidebarView.height,
                                      look_.sidebarCenterX, look_.sidebarGap, false, false);
    bar->setPosition(look_.sidebarAt);
    sidebar_ = bar;
}

void DressLayer::buildMenu() {
    MenuAttributes extras;
    // The background holds the scene picture and the girl, while the strip, sidebar, menu and bars
    // are children of the station and so lie outside it.
    extras.screenshotLayer = background();
    extras.homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    MenuLayer* m = config_menu::table().createDressMenu(extras);
    if (!m) return;
    addChild(m, look_.menuZ);
    m->setTouchPriority(look_.menuPriority);
    addToTouchResponders(m);
    // The menu keeps these handlers, so they hold the station weakly; a strong reference would
    // make a cycle between the two.
    engine::WeakRef<DressLayer> self(this);
    m->onMap = [self](MenuLayer*) {
        if (DressLayer* station = self.get()) station->toMap();
    };
    m->onForward = [self](MenuLayer*) {
        if (DressLayer* station = self.get()) station->toShow();
    };
    m->onReset = [self](MenuLayer*) {
        if (DressLayer* station = self.get()) station->askReset();
    };
    menu_ = m;
}

void DressLayer::layoutBars() {
    wardrobe_pieces::Bars bars;
    bars.benchBar = look_.benchBar;
    bars.sidebarBar = look_.sidebarBar;
    bars.showBenchButton = look_.showBenchButton;
    bars.benchBarAt = look_.benchBarAt;
    bars.sidebarBarAt = look_.sidebarBarAt;
    bars.showBenchButtonAt = look_.showBenchButtonAt;
    bars.showBenchButtonScale = look_.showBenchButtonScale;
    bars.showBenchButtonInterval = look_.showBenchButtonInterval;
    bars.benchBarTag = look_.benchBarTag;
    bars.sidebarBarTag = look_.sidebarBarTag;
    bars.showBenchButtonTag = look_.showBenchButtonTag;
    bars.showBenchPriority = look_.showBenchPriority;
    wardrobe_pieces::layoutBars(this, bars);
}

// --- the pieces --------------------------------------------------------------------------

Layer* DressLayer::background() const {
    return background_.get();
}
SpriteLayer* DressLayer::model() const {
    return model_.get();
}
Sidebar* DressLayer::sidebar() const {
    return sidebar_.get();
}
DressBench* DressLayer::strip() const {
    return strip_.get();
}
engine::Node* DressLayer::wheels() const {
    return wheels_.get();
}
MenuLayer* DressLayer::menu() const {
    return menu_.get();
}
engine::ParticleSystem* DressLayer::pickEmitter() const {
    return emitter_.get();
}
// Finds direct children of the station only, and gives null both for an unused tag and for a child
// that is not a Layer.
Layer* DressLayer::piece(int tag) const {
    return dynamic_cast<Layer*>(getChildByTag(tag));
}

// Gathers what the sidebar and the picks need to know about one category. Bench numbers start at
// 1, so bench 3 reads table entry 2, and a number outside the table returns the row with its
// defaults. firstId is not set here and keeps the default from CategoryRow.
CategoryRow DressLayer::row(int bench) const {
    const wardrobe::Wardrobe& w = girlWardrobe();
    CategoryRow r;
    if (bench < 1 || bench > static_cast<int>(w.countDressup())) return r;
    const wardrobe::Category& category = w.benchOrderTable[bench - 1];
    r.bench = bench;
    r.iconFormat = category.iconFormat;
    r.lastId = category.design->lastId;
    r.format = category.format;
    r.tag = category.design->tag;
    // defaultId stays empty for categories that keep no number, and noDressPicked() tests this to
    // choose between the default dress and hiding the layer.
    if (category.design->keepsNumber) {
        // The defaults are stored per character from index 0. An id out of range falls back to
        // character 1, so the lookup stays inside the array.
        const int girl =
            characterId_ >= 1 && characterId_ <= wardrobe::kCharacters ? characterId_ : 1;
        r.defaultId = category.design->defaultId[girl - 1];
    }
    return r;
}

// Garments are children of the girl and are looked up by tag on each call, so a null result covers
// both no girl and no such layer.
SpriteLayer* DressLayer::garment(int tag) const {
    SpriteLayer* girl = model();
    return girl ? dynamic_cast<SpriteLayer*>(girl->getChildByTag(tag)) : nullptr;
}

// --- entering ------------------------------------------------------------------------------

void DressLayer::classOnEnter() {
    // Cleared at each entry, because toShow() and toMap() refuse to run while it is set.
    leaving_ = false;
    const wardrobe::Wardrobe& w = girlWardrobe();
    if (engine::ParticleSystem* stars = engine::ParticleSystem::create(look_.stars)) {
        stars->setPosition(G::visibleCenter.x + look_.starsOffset.x, look_.starsOffset.y);
        stars->setScale(look_.starsScale);
        background()->addChild(stars, look_.starsZ, look_.starsTag);
    }
    benchIconCanTouch = true;
    sound::stopMusic(true);
    sound::playMusic(w.music, true);
    sound::stopAllEffects();
    sound::playEffect(w.begin);
    if (!G::isDesktopPlayer)
        scheduleOnce([] { native::AdsPopupManager::sharedManager()->showBannerAd(); },
                     look_.bannerDelay);
    if (SpriteLayer* girl = model())
        engine::guarded([girl] { model_builder::closedEyesLayerWinking(girl); });
    wearCarriedPicks();
    // The bars are laid out in their shown position, so the sidebar and its picture are moved off
    // to the right here without a slide.
    toggleSidebar(false, true);
    wardrobe::setStrangleParticle(background());
    wireHandlers();
    driveIn();
    // Nothing, the menu included, answers a touch while the carriage drives in.
    blockTouchesFor(look_.touchesOffFor);
    const std::string carriage = w.carriage;
    scheduleOnce([carriage] { sound::playEffect(carriage); }, look_.carriageSoundAt);
}

// Puts the picks held in globals onto the girl. It covers hair, headwear and earrings; her other
// garments stay as she brought them.
void DressLayer::wearCarriedPicks() {
    SpriteLayer* girl = model();
    if (!girl) return;
    const wardrobe::Wardrobe& w = girlWardrobe();
    if (SpriteLayer* hair = garment(wardrobe::kTagHair)) {
        if (G::Hair) {
            hair->setSprite(
                numberedPath(database::images["dress"]["hair"][1].text("format"), *G::Hair));
            hair->setLocalZOrder(wardrobe::hairZ(G::Hair, characterId_));
        } else {
            // With no hair pick, the character's own default picture is used, and an id outside 1
            // to 4 takes the first.
            hair->setSprite(
                wardrobe::configDefaultTable(characterId_)
                    .hair[(characterId_ >= 1 && characterId_ <= 4 ? characterId_ : 1) - 1]);
        }
        hair->setVisible(true);
    }
    auto wear = [&](const std::optional<int>& pick, int bench) {
        // An empty pick leaves the layer as it is instead of hiding it, so whatever the girl
        // already wears there remains.
        if (!pick) return;
        const wardrobe::Category& category = w.benchOrderTable.at(bench - 1);
        if (SpriteLayer* layer = garment(category.design->tag)) {
            layer->setSprite(numberedPath(category.format, *pick));
            layer->setVisible(true);
        }
    };
    wear(G::Head, kHeadwear);
    wear(G::Earring, kEarrings);
}

void DressLayer::wireHandlers() {
    engine::WeakRef<DressLayer> self(this);
    if (auto* button = dynamic_cast<ButtonLayer*>(piece(look_.showBenchButtonTag)))
        button->clickHandler = [self](ButtonLayer*) {
            if (DressLayer* station = self.get()) station->showBench();
        };
    DressBench* s = strip();
    if (!s) return;
    // The strip's item numbers are also the bench numbers, so the order of the strip must match
    // the wardrobe's bench table.
    for (int i = 1; i <= s->itemCount(); ++i)
        s->setOnClick(i, [self, i](Layer*) {
            if (DressLayer* station = self.get()) station->categoryTapped(i);
        });
    // The strip's next item calls the menu's own forward handler, so both ways of going on share
    // one path. Without a menu it does nothing.
    s->setOnClick(look_.nextTag, [self](Layer*) {
        DressLayer* station = self.get();
        if (MenuLayer* m = station ? station->menu() : nullptr) m->onForward(m);
    });
    wardrobe_pieces::hopForever(s->container->getChildByTag(look_.nextTag));
}

void DressLayer::driveIn() {
    DressBench* s = strip();
    if (!s) return;
    s->scanThroughAnimate(look_.driveInDelay, look_.driveInSeconds);
    // The wheels are turned by a separate call that starts after the same delay and lasts as long
    // as the strip's drive, which keeps the two in step. They are held weakly across the wait.
    engine::WeakRef<engine::Node> wheelsRef(wheels());
    const double seconds = look_.driveInSeconds, turn = look_.wheelTurn;
    const int count = look_.wheelCount;
    scheduleOnce([wheelsRef, seconds, turn,
                  count] { wardrobe_pieces::turnWheels(wheelsRef.get(), count, seconds, turn); },
                 look_.driveInDelay);
    if (engine::Node* w = wheels())
        if (engine::Node* next = w->getChildByTag(look_.wheelNextTag)) next->setVisible(false);
}

// --- the carriage and the sidebar ------------------------------------------------------------

void DressLayer::categoryTapped(int bench) {
    // The flag blocks further category taps from the first one until showBench() or a confirmed
    // reset brings the strip back, or the station is entered again.
    if (!benchIconCanTouch) return;
    benchIconCanTouch = false;
    sound::playEffect(look_.clickSound);
    toggleBench(false);
    toggleSidebar(true);
    // The column is filled again only for a different category, so returning to the same one shows
    // it as it was left.
    if (workingCategory != bench) {
        workingCategory = bench;
        reloadSidebar(row(bench));
    }
}

void DressLayer::showBench() {
    toggleSidebar(false);
    toggleBench(true);
    benchIconCanTouch = true;
    sound::playEffect(look_.clickSound);
}

void DressLayer::toggleSidebar(bool on, bool instant) {
    Sidebar* bar = sidebar();
    Layer* barPicture = piece(look_.sidebarBarTag);
    if (!bar || !barPicture) return;
    // An instant move ignores the on argument and shifts both pieces right by the picture's width
    // plus 22; a picture 178 wide moves them by 200. Unlike a slide, it is relative to where they
    // stand.
    if (instant) {
        const double w = barPicture->getContentSize().width + 22;
        barPicture->setPositionX(barPicture->getPositionX() + w);
        bar->setPositionX(bar->getPositionX() + w);
        return;
    }
    // Only the latest request is kept. If the sidebar is asked in and then out while it is still
    // sliding, just the second is carried out.
    sidebarWanted_ = on;
    slideWhenStill();
}

void DressLayer::toggleBench(bool on) {
    benchWanted_ = on;
    slideWhenStill();
}

namespace {

// The slides' moves carry this tag, so that a piece counts as sliding only while one
// of them runs (and not while, say, the sidebar's column scan waits).
constexpr int kSlideActionTag = 5170;

// The node must not be null; slideWhenStill() checks that before asking.
bool sliding(engine::Node* node) {
    return node->getActionByTag(kSlideActionTag) != nullptr;
}

void slideTo(engine::Node* node, double seconds, const engine::Vec2& to) {
    engine::Action* move = engine::MoveTo::create(seconds, to);
    move->setTag(kSlideActionTag);
    node->runAction(move);
}

}  // namespace

// Handles the sidebar and the strip separately, so one can start moving while the other still
// waits for its slide to end.
void DressLayer::slideWhenStill() {
    Sidebar* bar = sidebar();
    Layer* sidebarPicture = piece(look_.sidebarBarTag);
    // Testing the sidebar alone is enough, because its picture is always sent off in the same step
    // and for the same time.
    if (sidebarWanted_ && bar && sidebarPicture && !sliding(bar)) {
        const bool on = *sidebarWanted_;
        sidebarWanted_.reset();
        const double w = sidebarPicture->getContentSize().width + 22;
        const double canvas = G::canvasSize.width;
        // With a picture 178 wide and a canvas of 640, w is 200: the picture slides between 550
        // shown and 750 hidden, and the sidebar between 560 and 760. The targets are absolute, so
        // repeating a request does not add up.
        const double barX = on ? canvas - w / 2 + 10 : canvas + w / 2 + 10;
        const double sideX = on ? canvas - w / 2 + 20 : canvas + w / 2 + 20;
        slideTo(sidebarPicture, look_.slideSeconds, {barX, sidebarPicture->getPositionY()});
        slideTo(bar, look_.slideSeconds, {sideX, bar->getPositionY()});
    }
    DressBench* s = strip();
    Layer* benchPicture = piece(look_.benchBarTag);
    if (benchWanted_ && s && benchPicture && !sliding(s)) {
        const bool on = *benchWanted_;
        benchWanted_.reset();
        const double h = benchPicture->getContentSize().height + 97;
        const double y0 = G::canvasOrigin.y;
        // With a picture 103 high, h is 200. At origin 0 the iPhone 5 drops of -49 and -90 put the
        // picture at 51 and the strip at 10 when shown, and at -149 and -190 when hidden.
        const double barY = (on ? y0 + h / 2 : y0 - h / 2) + look_.benchBarDrop;
        const double stripY = (on ? y0 + h / 2 : y0 - h / 2) + look_.stripDrop;
        slideTo(benchPicture, look_.slideSeconds, {benchPicture->getPositionX(), barY});
        slideTo(s, look_.slideSeconds, {s->getPositionX(), stripY});
    }
    // A request made while its piece slides is carried out once the slide has ended,
    // so a category tapped during the carriage's return still brings its column in.
    if ((sidebarWanted_ || benchWanted_) && !slideRetryDue_) {
        // The flag keeps at most one retry waiting, however many requests arrive during a slide.
        slideRetryDue_ = true;
        engine::WeakRef<DressLayer> self(this);
        scheduleOnce(
            [self] {
                if (!self) return;
                // Cleared before the retry runs, so that slideWhenStill() can schedule another one
                // if the piece is still moving.
                self->slideRetryDue_ = false;
                self->slideWhenStill();
            },
            0);
    }
}

// --- leaving ---------------------------------------------------------------------------------

void DressLayer::leaving() {
    // The girl leaves wearing what the pick globals say, at full colour, with no copy
    // of an item still flying on her.
    completePendingPick();
    garment_effects::finishGrayFade();
}

void DressLayer::toShow() {
    if (leaving_) return;
    // The girl is checked before leaving_ is set, so a station without her ignores the tap and
    // still accepts others. toMap() has no such condition and leaves without her.
    SpriteLayer* girl = model();
    if (!girl) return;
    leaving_ = true;
    leaving();
    // The girl stays in this scene's tree until it is discarded; the show adds her to
    // its own stage.
    G::Model.carry(girl);
    // The next scene is made later by a callback, which copies the character id because this
    // station may be gone by then.
    engine::Scene* loading = navigation::loadingSceneFor(
        "show",
        [id = characterId_] {
            shell::SceneArgs args;
            args.characterId = id;
            return shell::createScene(module_names::kSceneShow, args);
        },
        "TP");
    engine::Director::instance().replaceScene(loading);
}

void DressLayer::toMap() {
    if (leaving_) return;
    leaving_ = true;
    leaving();
    // The face goes into its own slot before it is taken off the girl, and she goes into hers
    // before she is taken from her parent. Reversing either order could drop the last reference
    // before the slot has it. If she has no face child, the one the slot already names is carried.
    if (SpriteLayer* girl = model()) {
        if (engine::Node* face = girl->getChildByTag(G::tagLayerMakeup))
            G::MakeupLayer.carry(face);
        else if (G::MakeupLayer)
            G::MakeupLayer.carry(G::MakeupLayer.get());
        girl->removeChildByTag(G::tagLayerMakeup, true);
        G::Model.carry(girl);
        girl->removeFromParentAndCleanup(true);
    }
    engine::Scene* loading = navigation::loadingSceneFor(
        "map", [] { return shell::createScene(module_names::kSceneMap); }, "");
    engine::Director::instance().replaceScene(loading);
}

void DressLayer::classOnExit() {
    // Repeats the step that toShow() and toMap() have done, for exits that do not go through them,
    // such as one by the menu's home function. A pick that is already settled is not run again.
    leaving();
    engine::TextureCache::instance().removeUnusedTextures();
    engine::ArmatureDataManager::instance().removeArmatureFileInfo(look_.horseFile);
}

// --- the reset -------------------------------------------------------------------------------

void DressLayer::askReset() {
    engine::WeakRef<DressLayer> self(this);
    wardrobe_pieces::askReset(menu(), look_.resetTitle, look_.resetMessage, look_.answerDelay,
                              [self](const std::string& answer) {
                                  if (DressLayer* station = self.get())
                                      station->answerReset(answer);
                              });
}

void DressLayer::answerReset(const std::string& answer) {
    // Any answer other than this one leaves the outfit, the sidebar and the picks untouched.
    if (answer != "alertViewYes") return;
    toggleSidebar(false);
    toggleBench(true);
    benchIconCanTouch = true;
    resetModelCloth(G::characterId);
    // Without this, wearCarriedPicks() would put the old headwear and earrings back on at the next
    // entry. The hair pick is kept.
    G::Head.reset();
    G::Earring.reset();
}

// Goes through the whole bench table and gives each garment the girl has its default picture and
// visibility. Tags come from the wardrobe and pictures from the default outfit, matched by
// position.
void DressLayer::resetModelCloth(int characterId) {
    const wardrobe::Wardrobe& w = girlWardrobe();
    const wardrobe::DefaultOutfit outfit = wardrobe::configDefaultTable(characterId);
    const int girl = characterId >= 1 && characterId <= wardrobe::kCharacters ? characterId : 1;
    for (size_t n = 0; n < w.benchOrderTable.size(); ++n) {
        // The outfit's fields are numbered from 1 and the table from 0, so table entry 0 reads
        // field 1.
        const wardrobe::DefaultGarment& d = outfit.field(static_cast<int>(n) + 1);
        if (SpriteLayer* layer = garment(w.benchOrderTable[n].design->tag)) {
            layer->setSprite(d.picture[girl - 1]);
            layer->setVisible(d.visible);
        }
    }
    // The cape's back piece is not in the bench table, so the loop does not reach it and it has to
    // be hidden separately.
    if (SpriteLayer* back = garment(wardrobe::kTagCapeDown)) back->setVisible(false);
    if (SpriteLayer* shortDress = garment(w.benchOrderTable[kShortDress - 1].design->tag))
        shortDress->setLocalZOrder(w.zOf("cloth1", girl));
}

// --- the module ----------------------------------------------------------------------------

engine::Scene* create(int characterId, engine::Node* makeup, engine::Node* model) {
    engine::Scene* scene = engine::Scene::create();
    // The look is worked out here, at each creation, so the station uses the device class in force
    // at that moment.
    scene->addChild(DressLayer::create(dressLook(), characterId, makeup, model));
    return scene;
}

namespace {

// Registration happens as a side effect of initialising this constant at program start, which lets
// other scenes open the station by its module name. Without a character in the arguments, the
// current global one is used.
const bool registered = shell::registerScene(kModule, [](const shell::SceneArgs& args) {
    return create(args.characterId.value_or(G::characterId), args.layerMakeup, args.layerModel);
});

}  // namespace

}  // namespace scene_dress
