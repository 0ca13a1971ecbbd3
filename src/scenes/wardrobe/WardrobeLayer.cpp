/*
 * Builds and runs a partner wardrobe from a look: a table of categories, pieces, positions and
 * hooks. A scene module shares one look and one run among its visits; each visit creates a layer,
 * which picks the model, works out the default outfit and builds background, partner, bench,
 * sidebar and menu. On entry the handlers are wired and the bench drives in; after that, taps swap
 * bench and sidebar by way of the shared flags benchOn, benchIconCanTouch and sidebarSelect.
 * Leaving finishes the pending pick and the fade before the partner is handed to G::AnotherModel
 * and the scene is replaced.
 */
#include "scenes/wardrobe/WardrobeLayer.h"

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/SoundWrapper.h"
#include "core/World.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "kit/ConfigMenu.h"
#include "kit/DressBench.h"
#include "kit/NumberedPath.h"
#include "kit/Sidebar.h"
#include "layers/ButtonLayer.h"
#include "layers/MenuLayer.h"
#include "layers/SpriteLayer.h"
#include "native/AdsPopupManager.h"
#include "scenes/common/SceneChange.h"
#include "scenes/wardrobe/GarmentEffects.h"
#include "scenes/wardrobe/WardrobePieces.h"

namespace partner_wardrobe {

namespace {

constexpr int kBackgroundPictureTag = 0;

// Turns a model number, counted from 1, into a list index. With two models, 2 gives index 1, while
// 0 or 3 is logged and gives index 0.
int modelIndex(const WardrobeLook& look, int model) {
    if (model >= 1 && model <= look.models) return model - 1;
    cclog("++++++[%s] no model %d: model 1's defaults are used ++++++", look.name.c_str(), model);
    return 0;
}

// Reads a per-model list that may be shorter than the number of models: a missing entry gives
// none. Only the upper end is checked, so the index must not be negative.
template <class T>
T ofModel(const PerModel<T>& values, int index, const T& none) {
    return index < static_cast<int>(values.size()) ? values[index] : none;
}

// The constant exists for its initialiser, which registers the reset when the program's statics
// are set up. The fade is then cleared with the Scenes part of the world.
const bool fadeReset = G::registerWorldReset(G::WorldPart::Scenes, [] { partnerFade().clear(); });

}  // namespace

// One fade is shared by every wardrobe. It is created at the first call, so callers don't depend
// on the order in which statics are initialised.
garment_effects::GreyFade& partnerFade() {
    static garment_effects::GreyFade fade;
    return fade;
}

// Bench positions count from 1, so position 1 is categories[0]. Zero, negative or too large
// positions give null, which callers have to check.
const WardrobeCategory* WardrobeLook::category(int bench) const {
    if (bench < 1 || bench > countCategories()) return nullptr;
    return &categories[bench - 1];
}

// --- the default outfit and the model ------------------------------------------------------

WardrobeCategory categoryRow(const char* dataKey, int tag, int z, int lastId,
                             PerModel<int> defaultId, PerModel<bool> shownAtStart,
                             NoDressRule noDress, SparkleKind sparkle, engine::Vec2 sparkleOffset) {
    WardrobeCategory c;
    c.dataKey = dataKey;
    c.tag = tag;
    c.z = z;
    c.lastId = lastId;
    c.defaultId = std::move(defaultId);
    c.shownAtStart = std::move(shownAtStart);
    c.noDress = noDress;
    c.sparkle = sparkle;
    c.sparkleOffset = sparkleOffset;
    return c;
}

// Overwrites each category's position and path formats with those of the data module. It has to
// run before configDefaultTable, which builds the garment pictures from c.format.
void readCategoryData(WardrobeLook& look) {
    const data::Table& table = database::images[look.dataKey];
    for (WardrobeCategory& c : look.categories) {
        const data::Table& record = table["clothes_layer"][c.dataKey][1];
        c.at = {record.number("x"), record.number("y")};
        c.format = record.text("format");
        c.iconFormat = table["icon"][c.dataKey][1].text("format");
    }
}

void createPartnerLayer(const std::string& module,
                        const std::function<std::shared_ptr<const WardrobeLook>()>& makeLook,
                        int model, SpriteLayer* layer) {
    WardrobeLayer* running = runningWardrobe();
    // While this module's own wardrobe is running, its look and current defaults are used; the
    // model argument and makeLook then play no part.
    if (running && running->look().name == module) {
        createModelLayer(running->look(), running->defaults(), layer);
        return;
    }
    std::shared_ptr<const WardrobeLook> look = makeLook();
    createModelLayer(*look, configDefaultTable(*look, model), layer);
}

// Makes one garment per category, in the look's order; createModelLayer later pairs the two by
// that position. Each garment holds the pictures of all models, and the model is chosen only when
// the layer is laid out.
DefaultOutfit configDefaultTable(const WardrobeLook& look, int model, std::optional<int> flag) {
    DefaultOutfit outfit;
    const int index = modelIndex(look, model);
    // The number is rebuilt from the index, so the outfit carries a valid model even when the one
    // asked for was not.
    outfit.model = index + 1;
    // An absent flag compares unequal to 1. A category with shownWhenFlagIsOne true is thus shown
    // for flag 1 and hidden for flag 2 or none; with false it is the other way round. Without that
    // setting the flag is not consulted and shownAtStart decides.
    const bool flagIsOne = flag == 1;
    for (const WardrobeCategory& c : look.categories) {
        DefaultGarment g;
        for (int id : c.defaultId) g.picture.push_back(numberedPath(c.format, id));
        g.visible = c.shownWhenFlagIsOne ? flagIsOne == *c.shownWhenFlagIsOne
                                         : ofModel(c.shownAtStart, index, false);
        if (c.noDress == NoDressRule::ShowDefault) g.number = c.defaultId;
        outfit.garments.push_back(std::move(g));
    }
    return outfit;
}

// Collects the partner's parts in one list and lays them out in a single call: the pieces that go
// before the garments, the garments in bench order, then the pieces marked afterGarments.
void createModelLayer(const WardrobeLook& look, const DefaultOutfit& outfit, SpriteLayer* layer) {
    if (!layer) {
        cclog("++++++[%s] no layer to build the partner in ++++++", look.name.c_str());
        return;
    }
    const int index = outfit.model - 1;
    auto entry = [](engine::Vec2 at, int z, int tag, const std::string& picture, bool shown) {
        LayoutEntry e = layoutEntry(SpriteLayer::kClass, at.x, at.y, z, tag, -1);
        // Without a picture the entry keeps its image unset, but it is still listed under its tag,
        // so the garment can be found later.
        if (!picture.empty()) e.image = picture;
        e.visible = shown;
        return e;
    };
    const std::string none;
    LayoutList list;
    auto pieces = [&](bool after) {
        for (const ModelPiece& p : look.pieces)
            if (p.afterGarments == after)
                list.push_back(entry(p.at, p.z, p.tag, ofModel(p.picture, index, none), p.shown));
    };
    pieces(false);
    for (size_t n = 0; n < look.categories.size(); ++n) {
        const WardrobeCategory& c = look.categories[n];
        // The outfit must have been made from a look with as many categories as this one; at()
        // throws if it has fewer garments.
        const DefaultGarment& g = outfit.garments.at(n);
        list.push_back(entry({c.at.x + c.xShift, c.at.y + c.yShift},
                             ofModel(c.zByModel, index, c.z), c.tag,
                             ofModel(g.picture, index, none), g.visible));
    }
    pieces(true);
    layer->layout(list);
}

// --- creation ----------------------------------------------------------------------------

WardrobeLayer::WardrobeLayer(std::shared_ptr<const WardrobeLook> look,
                             std::shared_ptr<WardrobeRun> run)
    : look_(std::move(look)), run_(std::move(run)) {}

// build runs after the constructor because it reads the look and writes to the run, which both
// have to be in place by then.
WardrobeLayer* WardrobeLayer::create(std::shared_ptr<const WardrobeLook> look,
                                     std::shared_ptr<WardrobeRun> run, std::optional<int> flag) {
    auto* layer = new WardrobeLayer(std::move(look), std::move(run));
    layer->build(flag);
    return layer;
}

// The copy in the run outlives this layer, since the scene module holds the run between visits.
void WardrobeLayer::keepDefaults(DefaultOutfit outfit) {
    default_ = std::move(outfit);
    run().defaults = default_;
}

// Changes the number only; the partner on screen and the default outfit stay as they are.
void WardrobeLayer::setModelId(int model) {
    modelId_ = model;
}

void WardrobeLayer::build(std::optional<int> flag) {
    const WardrobeLook& l = look();
    // The look's hook may choose the model; otherwise the partner number is taken as the model
    // number.
    modelId_ = l.hooks.chooseModel ? l.hooks.chooseModel(*this) : G::partnerId;
    keepDefaults(configDefaultTable(l, modelId_, flag));
    // Takes back the number actually used. A partner number of 4 in a look with two models becomes
    // model 1 here, so that later indexing by modelId_ - 1 stays within range.
    modelId_ = default_.model;
    G::DressupMan = true;

    Layer* bg = Layer::create();
    background_ = bg;
    if (l.hooks.buildBackground) {
        l.hooks.buildBackground(*this, bg);
    } else {
        SpriteLayer* picture = SpriteLayer::create(l.background);
        picture->setAnchorPoint({0, 0});
        picture->setPosition(0, 0);
        bg->addChild(picture, 0, kBackgroundPictureTag);
    }

    // The background has to exist by now: the partner and the sparkles become its children, and
    // the menu receives it as the screenshot layer.
    buildModel();
    buildBench();
    buildSidebar();
    buildMenu();
    layoutBars();
    setStrangleParticle();

    addChild(bg, l.backgroundZ);
    if (DressBench* b = bench()) {
        addChild(b, l.benchZ);
        addToTouchResponders(b);
    }
    if (Sidebar* bar = sidebar()) {
        addChild(bar, l.sidebarZ);
        addToTouchResponders(bar);
    }
    enableTouchDispatching(true);
    if (DressBench* b = bench()) b->setTouchPriority(l.benchPriority);
    if (Sidebar* bar = sidebar()) bar->setTouchPriority(l.sidebarPriority);

    if (engine::ParticleSystem* emitter = engine::ParticleSystem::create(l.blink)) {
        emitter->setPosition(G::canvasCenter);
        addChild(emitter, l.blinkZ);
        emitter->stopSystem();
        blink_ = emitter;
    }
    enableKeypadHandling(true);
    // Comes after layoutBars, because the hint looks up the root's pieces by tag to place its
    // first stencil.
    if (l.hint) hint_.build(*this, *l.hint);
}

void WardrobeLayer::buildModel() {
    const WardrobeLook& l = look();
    // A fresh partner every visit: a layer carried from an earlier one is not reused.
    SpriteLayer* partner = SpriteLayer::create();
    engine::guarded([&] { createModelLayer(l, default_, partner); });
    // Measured from the middle of the canvas: with an origin of 0, a width of 1000 and an x offset
    // of -50, the partner stands at x 450.
    partner->setPosition(G::canvasOrigin.x + G::canvasSize.width / 2 + l.modelOffset.x,
                         G::canvasOrigin.y + G::canvasSize.height / 2 + l.modelOffset.y);
    partner->setScale(l.modelScale);
    background()->addChild(partner, l.modelZ, l.modelTag);
    model_ = partner;
}

void WardrobeLayer::buildBench() {
    const WardrobeLook& l = look();
    const ConfigBenchTable& benches = config_bench::table();
    // l.bench selects a member of the bench table. If it is unset, or that entry is empty, the
    // wardrobe has no bench, wheels or horse, which is why the other methods test bench() for
    // null.
    if (!l.bench || !(benches.*l.bench)) return;
    // The bench may be wider than the canvas. A canvas of 1000 with a term of 200 gives a width of
    // 1200, and so an x of 600 from the canvas origin before benchXTerm is added.
    const double width = G::canvasSize.width + l.benchWidthTerm;
    DressBench* categories = (benches.*l.bench)(width, l.benchHeight, l.countCategories());
    if (!categories) return;
    categories->setPosition(G::canvasOrigin.x + width / 2 + l.benchXTerm,
                            G::canvasOrigin.y + l.benchHeight / 2 + l.benchYTerm);
    bench_ = categories;

    if (l.wheels && l.wheels->bench && benches.*(l.wheels->bench)) {
        wheels_ = wardrobe_pieces::takeWheelStrip(
            (benches.*(l.wheels->bench))(width, l.benchHeight, l.wheels->count), categories,
            l.wheels->offset, l.wheels->z, l.wheels->tag);
    }
    if (l.horse) {
        // The armature's files are registered first, since create finds the horse by its name in
        // the registered data.
        engine::ArmatureDataManager::instance().addArmatureFileInfo(l.horse->texture,
                                                                    l.horse->sheet, l.horse->file);
        if (engine::Armature* horse = engine::Armature::create(l.horse->name)) {
            horse->getAnimation()->playWithIndex(0);
            horse->setPosition(l.horse->at);
            horse->setScale(l.horse->scale);
            categories->container->addChild(horse, l.horse->z, l.horse->tag);
        }
    }
}

void WardrobeLayer::buildSidebar() {
    const WardrobeLook& l = look();
    Sidebar* bar =
        config_sidebar::createSidebar(l.sidebarView.width, l.sidebarView.height, l.sidebarCenterX,
                                      l.sidebarGap, l.sidebarNoScale, !l.sidebarSounds);
    bar->setPosition(l.sidebarAt);
    sidebar_ = bar;
}

void WardrobeLayer::buildMenu() {
    const WardrobeLook& l = look();
    MenuAttributes extras;
    // Bench, sidebar, bars and menu are children of the root and not of this background, whereas
    // the partner and the particles are inside it.
    extras.screenshotLayer = background();
    extras.homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    MenuLayer* m = config_menu::table().createMakeupMenu(extras);
    if (!m) return;
    addChild(m, l.menuZ);
    m->setTouchPriority(l.menuPriority);
    addToTouchResponders(m);
    // The menu stores these callbacks. Holding the wardrobe weakly, they neither keep it alive nor
    // touch it once it is gone.
    engine::WeakRef<WardrobeLayer> self(this);
    m->onMap = [self](MenuLayer*) {
        if (WardrobeLayer* w = self.get()) w->toMap();
    };
    m->onForward = [self](MenuLayer*) {
        if (WardrobeLayer* w = self.get()) w->toShow(true);
    };
    m->onBackward = [self](MenuLayer*) {
        if (WardrobeLayer* w = self.get()) w->toShow(false);
    };
    m->onReset = [self](MenuLayer*) {
        if (WardrobeLayer* w = self.get()) w->askReset();
    };
    menu_ = m;
}

void WardrobeLayer::layoutBars() {
    wardrobe_pieces::layoutBars(this, look().bars);
}

void WardrobeLayer::setStrangleParticle() {
    const WardrobeLook& l = look();
    for (const SparkleSystem& s : l.sparkles) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(s.file);
        if (!system) continue;
        system->setPosition(l.sparkleStart);
        background()->addChild(system, s.z, s.tag);
        // The systems wait stopped in the background, where sparkle finds them by tag.
        system->stopSystem();
    }
}

// --- the pieces --------------------------------------------------------------------------

Layer* WardrobeLayer::background() const {
    return background_.get();
}
SpriteLayer* WardrobeLayer::model() const {
    return model_.get();
}
Sidebar* WardrobeLayer::sidebar() const {
    return sidebar_.get();
}
DressBench* WardrobeLayer::bench() const {
    return bench_.get();
}
engine::Node* WardrobeLayer::wheels() const {
    return wheels_.get();
}
MenuLayer* WardrobeLayer::menu() const {
    return menu_.get();
}
engine::ParticleSystem* WardrobeLayer::blink() const {
    return blink_.get();
}
// Gives null when there is no background, no child with the tag, or a child of another type.
engine::ParticleSystem* WardrobeLayer::sparkle(int tag) const {
    Layer* bg = background();
    return bg ? dynamic_cast<engine::ParticleSystem*>(bg->getChildByTag(tag)) : nullptr;
}
Layer* WardrobeLayer::piece(int tag) const {
    return dynamic_cast<Layer*>(getChildByTag(tag));
}
SpriteLayer* WardrobeLayer::garment(int tag) const {
    SpriteLayer* partner = model();
    return partner ? dynamic_cast<SpriteLayer*>(partner->getChildByTag(tag)) : nullptr;
}
SpriteLayer* WardrobeLayer::garmentAt(int bench) const {
    const WardrobeCategory* c = look().category(bench);
    return c ? garment(c->tag) : nullptr;
}

// An unknown bench position gives a row with its initial values, so bench is set only for a real
// category.
CategoryRow WardrobeLayer::row(int bench) const {
    CategoryRow r;
    const WardrobeCategory* c = look().category(bench);
    if (!c) return r;
    r.bench = bench;
    r.iconFormat = c->iconFormat;
    r.lastId = c->lastId;
    r.format = c->format;
    r.tag = c->tag;
    // Only categories that show a default get a defaultId, with noDressId taking precedence if it
    // has entries. For model 2, a defaultId of {3, 5} with an empty noDressId gives 5, while a
    // noDressId of {4} has no second entry and falls back to 1.
    if (c->noDress == NoDressRule::ShowDefault)
        r.defaultId = ofModel(c->noDressId.empty() ? c->defaultId : c->noDressId, modelId_ - 1, 1);
    return r;
}

// --- entering ------------------------------------------------------------------------------

void WardrobeLayer::classOnEnter() {
    const WardrobeLook& l = look();
    // Re-arms the exits, as toShow and toMap refuse to run while this is set.
    leaving_ = false;
    if (l.hooks.enter) l.hooks.enter(*this);
    if (l.starlight) {
        Layer* holder = Layer::create();
        if (engine::ParticleSystem* stars = engine::ParticleSystem::create(l.starlight->file)) {
            stars->setPosition(l.starlight->at);
            holder->addChild(stars);
        }
        background()->addChild(holder, l.starlight->z, l.starlight->tag);
    }
    // The entry state: the bench is up and its icons answer. The hint reads benchOn and
    // sidebarSelect to choose its target.
    benchIconCanTouch = true;
    benchOn = true;
    sidebarSelect = false;
    sound::stopMusic(true);
    sound::playMusic(l.music, true);
    sound::stopAllEffects();
    sound::playEffect(l.beginSound);
    if (!G::isDesktopPlayer)
        scheduleOnce([] { native::AdsPopupManager::sharedManager()->showBannerAd(); },
                     l.bannerDelay);
    hint_.start(*this);
    // The sidebar waits hidden off the right edge.
    if (Layer* bar = piece(l.bars.sidebarBarTag); bar && sidebar()) {
        // Bar and sidebar move by the same distance that toggleSidebar later covers: a bar 182
        // wide gives a shift of 200, which matches the way from half of that inside the canvas's
        // right edge to half outside it.
        const double shift = bar->getContentSize().width + 18;
        bar->setPositionX(bar->getPositionX() + shift);
        sidebar()->setPositionX(sidebar()->getPositionX() + shift);
    }
    wireHandlers();
    driveIn();
    if (!l.carriageSound.empty()) {
        const std::string carriage = l.carriageSound;
        scheduleOnce([carriage] { sound::playEffect(carriage); }, l.carriageSoundAt);
    }
    // Nothing, the menu included, answers a touch while the bench drives in.
    blockTouchesFor(l.touchesOffFor);
}

void WardrobeLayer::wireHandlers() {
    const WardrobeLook& l = look();
    engine::WeakRef<WardrobeLayer> self(this);
    if (auto* button = dynamic_cast<ButtonLayer*>(piece(l.bars.showBenchButtonTag)))
        button->clickHandler = [self](ButtonLayer*) {
            if (WardrobeLayer* w = self.get()) w->showBench();
        };
    DressBench* b = bench();
    if (!b) return;
    // Items are numbered from 1 like the bench positions, so i can go straight to categoryTapped.
    for (int i = 1; i <= b->itemCount(); ++i)
        b->setOnClick(i, [self, i](Layer*) {
            if (WardrobeLayer* w = self.get()) w->categoryTapped(i);
        });
    // The tag after the last item belongs to the next button: with seven items it is 8. Its tap
    // runs the menu's own forward handler, so both buttons leave the same way, and without a menu
    // it does nothing.
    const int nextTag = b->itemCount() + 1;
    b->setOnClick(nextTag, [self](Layer*) {
        WardrobeLayer* w = self.get();
        if (MenuLayer* m = w ? w->menu() : nullptr) m->onForward(m);
    });
    if (engine::Node* next = b->container->getChildByTag(nextTag)) {
        if (auto* button = dynamic_cast<ButtonLayer*>(next)) button->enableOnTouchAnimation = true;
        wardrobe_pieces::hopForever(next);
    }
}

void WardrobeLayer::driveIn() {
    const WardrobeLook& l = look();
    DressBench* b = bench();
    if (!b) return;
    b->scanThroughAnimate(l.scanDelay, l.scanSeconds);
    if (!l.wheels) return;
    // The wheels turn only after turnDelay, so the call takes its own copy of the strip and a weak
    // reference to the node.
    const WheelStrip strip = *l.wheels;
    engine::WeakRef<engine::Node> wheelsRef(wheels());
    scheduleOnce(
        [wheelsRef, strip] {
            if (!strip.log.empty()) cclog("%s", strip.log.c_str());
            wardrobe_pieces::turnWheels(wheelsRef.get(), strip.count, strip.turnSeconds,
                                        strip.turn);
        },
        strip.turnDelay);
    // Done at once and not with the delayed turn, so this child is already hidden while the bench
    // drives in.
    if (engine::Node* w = wheels())
        if (engine::Node* next = w->getChildByTag(strip.nextTag)) next->setVisible(false);
}

// --- the bench and the sidebar ---------------------------------------------------------------

void WardrobeLayer::categoryTapped(int bench) {
    if (!benchIconCanTouch) return;
    // A tap while the bench still slides is dropped whole: the icons stay live, since
    // the bench could not go down.
    if (DressBench* b = this->bench(); b && b->getNumberOfRunningActions() > 0) return;
    // Stays off until showBench or a confirmed reset turns it on, so a second tap can't pick
    // another category as the bench goes down.
    benchIconCanTouch = false;
    sound::playEffect(look().clickSound);
    toggleBench(false);
    toggleSidebar(true);
    // Choosing the same category again brings the sidebar back without reloading it.
    if (workingCategory != bench) {
        workingCategory = bench;
        reloadSidebar(row(bench));
    }
}

// The way back from the sidebar: it undoes categoryTapped but leaves workingCategory alone, which
// lets a repeated choice skip the reload.
void WardrobeLayer::showBench() {
    toggleSidebar(false);
    toggleBench(true);
    sidebarSelect = false;
    benchIconCanTouch = true;
    sound::playEffect(look().clickSound);
}

void WardrobeLayer::toggleSidebar(bool on) {
    const WardrobeLook& l = look();
    Sidebar* bar = sidebar();
    Layer* barPicture = piece(l.bars.sidebarBarTag);
    // A call during a slide is dropped, not queued, so two moves never pull the sidebar in
    // different directions.
    if (!bar || !barPicture || bar->getNumberOfRunningActions() > 0) return;
    const double width = G::canvasSize.width;
    // Half the travel. With a canvas width of 1000 and a bar 182 wide it is 100, so the bar's x is
    // 900 when shown and 1100 when hidden, before the look's terms are added.
    const double half = (barPicture->getContentSize().width + 18) / 2;
    // Already where the plain half-width rule puts it.
    if (l.sidebarSkipsWhenThere && barPicture->getPositionX() == (on ? width - half : width + half))
        return;
    const double barX = (on ? width - half : width + half) + l.sidebarBarTerm;
    const double sideX = (on ? width - half : width + half) + l.sidebarTerm;
    barPicture->runAction(
        engine::MoveTo::create(l.slideSeconds, {barX, barPicture->getPositionY()}));
    bar->runAction(engine::MoveTo::create(l.slideSeconds, {sideX, bar->getPositionY()}));
}

void WardrobeLayer::toggleBench(bool on) {
    const WardrobeLook& l = look();
    DressBench* b = bench();
    Layer* barPicture = piece(l.bars.benchBarTag);
    if (!b || !barPicture || b->getNumberOfRunningActions() > 0) return;
    // Set after the sliding test, so a dropped call leaves the flag as it was, but before the
    // position test, so the flag is right even if the bar need not move.
    benchOn = on;
    // With a bar 180 high and an extra height of 20 this is 100: the bench rests 100 above the
    // canvas origin when up and 100 below it when down, before the terms.
    const double half = (barPicture->getContentSize().height + l.benchExtraHeight) / 2;
    const double y0 = G::canvasOrigin.y;
    if (barPicture->getPositionY() == (on ? y0 + half : y0 - half)) return;
    const double barY = (on ? y0 + half : y0 - half) + l.benchBarTerm;
    const double benchY = (on ? y0 + half : y0 - half) + l.benchTerm;
    barPicture->runAction(
        engine::MoveTo::create(l.slideSeconds, {barPicture->getPositionX(), barY}));
    b->runAction(engine::MoveTo::create(l.slideSeconds, {b->getPositionX(), benchY}));
}

// --- ways out ----------------------------------------------------------------------------------

void WardrobeLayer::whenCallScene() {
    SpriteLayer* partner = model();
    if (!partner) return;
    // She leaves wearing her last pick, at full colour, with no copy still flying.
    completePendingPick();
    partnerFade().finish();
    if (look().hooks.handOver) look().hooks.handOver(*this);
    // Holds a reference until the method returns, so removing the partner from its parent can't
    // destroy it midway.
    engine::RefPtr<SpriteLayer> keep(partner);
    G::AnotherModel.carry(partner);
    partner->removeFromParentAndCleanup(true);
}

// Serves both the forward and the backward button; withAd only decides whether the loading scene
// is given an ad kind. The leaving_ flag is shared with toMap, so a quick second tap on either
// exit does nothing.
void WardrobeLayer::toShow(bool withAd) {
    if (leaving_) return;
    leaving_ = true;
    whenCallScene();
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        "show",
        [] {
            // Read when the loading scene goes on.
            shell::SceneArgs args;
            args.characterId = G::characterId;
            args.fromMap = false;
            return shell::createScene(module_names::kSceneShow, args);
        },
        withAd ? look().showAdKind : ""));
}

void WardrobeLayer::toMap() {
    if (leaving_) return;
    leaving_ = true;
    whenCallScene();
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        "map", [] { return shell::createScene(module_names::kSceneMap); }, look().mapAdKind));
}

void WardrobeLayer::classOnExit() {
    engine::TextureCache::instance().removeUnusedTextures();
    // Stops the idle timer before the exit hook runs, so no hint is started for a wardrobe that is
    // being left.
    hint_.stop(*this);
    if (look().hooks.exit) look().hooks.exit(*this);
}

// --- the reset -------------------------------------------------------------------------------

void WardrobeLayer::askReset() {
    engine::WeakRef<WardrobeLayer> self(this);
    // The question is answered later through the callback, which does nothing if the wardrobe has
    // gone in the meantime.
    wardrobe_pieces::askReset(menu(), look().resetTitle, look().resetMessage, look().answerDelay,
                              [self](const std::string& answer) {
                                  if (WardrobeLayer* w = self.get()) w->answerReset(answer);
                              });
}

void WardrobeLayer::answerReset(const std::string& answer) {
    // Any other answer leaves the outfit and the bars untouched.
    if (answer != "alertViewYes") return;
    toggleBench(true);
    toggleSidebar(false);
    benchIconCanTouch = true;
    // Resets to the current model's clothes; the partner isn't exchanged for another model.
    resetModelCloth(modelId_);
    G::Head.reset();
    G::Earring.reset();
}

// --- the module ----------------------------------------------------------------------------

WardrobeLayer* runningWardrobe() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<WardrobeLayer*>(child)) return layer;
    return nullptr;
}

// Gives the module a run of its own; the other overload takes one that the caller can also keep
// and read.
shell::SceneModule wardrobeModule(std::shared_ptr<const WardrobeLook> look) {
    return wardrobeModule(std::move(look), std::make_shared<WardrobeRun>());
}

shell::SceneModule wardrobeModule(std::shared_ptr<const WardrobeLook> look,
                                  std::shared_ptr<WardrobeRun> run) {
    // The function captures look and run by shared pointer, so every scene it creates works on the
    // same two objects, and the defaults of one visit are still there at the next.
    return shell::SceneModule{[look, run](const shell::SceneArgs& args) {
        // The look chooses the model; the girl's number is only the outfit's visibility
        // flag, which most looks do not read.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(WardrobeLayer::create(look, run, args.characterId));
        return scene;
    }};
}

}  // namespace partner_wardrobe
