/*
 * Builds the makeup station and runs its life from entry to exit. The build step creates
 * background, model with face, bench, sidebar and menu, and gives them their z orders and touch
 * priorities. Entering loads the brushes, completes the face's scratch layers and only then wires
 * the tools, since wiring looks those layers up. A face can be carried in from another scene, in
 * which case it is adopted instead of built. Turning a page decides which cotton pad takes
 * touches, and the scene is registered under its module name at program start.
 */
#include "scenes/makeup/MakeupStation.h"

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/Media.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "kit/ConfigBench.h"
#include "kit/ConfigMenu.h"
#include "native/AdsPopupManager.h"
#include "scenes/makeup/MakeupLayer.h"

namespace scene_makeup {

namespace {

constexpr const char* kMusic = "sfx/bgs/makeup.mp3";
constexpr const char* kEnterEffect = "sfx/makeup/1.mp3";
constexpr const char* kMediumBrush = "menu/other/dot-medium.png";
constexpr const char* kSmallBrush = "menu/other/dot-small.png";

// z orders and touch priorities of the root's children.
constexpr int kBackgroundZ = -1000, kBenchZ = 1001, kSidebarZ = 1002, kMenuZ = 1005;
constexpr int kBackgroundPriority = 10, kBenchPriority = 30, kSidebarPriority = 40,
              kMenuPriority = 40;
constexpr int kModelZ = 10, kModelPictureZ = 1, kBathCapZ = 2;

constexpr double kBannerDelay = 2.0;
// Outlasts the opening glide of the bench: 0.5 seconds of delay plus 1.0 of movement end at 1.5,
// leaving 0.2 to spare. Lengthen this too if the glide gets longer.
constexpr double kTouchBlock = 1.7;
constexpr double kBenchGlideDelay = 0.5, kBenchGlide = 1.0;
constexpr double kNextHopHeight = 20, kNextHopTime = 1.0;

const data::Table& makeupImages() {
    return database::images["makeup"];
}

void freeUnusedTextures() {
    shell::media().removeUnusedTextures();
}

// Records give the lower left corner while layers are placed by their middle, so half the size is
// added. A 200 by 100 picture at (10, 20) is positioned at (110, 70).
SpriteLayer* pictureAtCorner(const std::string& image, double x, double y) {
    SpriteLayer* layer = SpriteLayer::create(image);
    const engine::Size& size = layer->getContentSize();
    layer->setPosition(x + size.width / 2, y + size.height / 2);
    return layer;
}

}  // namespace

// The character must be set before build, because the model's picture is chosen by it. carried may
// be null, and then a new face is made.
MakeupStation* MakeupStation::create(int characterId, engine::Node* carried) {
    auto* station = new MakeupStation();
    station->characterId = characterId;
    station->build(carried);
    return station;
}

// Gives the first station among the scene's direct children, or null for a null scene or one
// without a station.
MakeupStation* stationOf(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* station = dynamic_cast<MakeupStation*>(child)) return station;
    return nullptr;
}

// The background comes first because the model is added to it and the menu takes it as its
// screenshot layer. The menu adds and registers itself in buildMenu; the other three are added
// here.
void MakeupStation::build(engine::Node* carried) {
    G::MakupGirl = true;
    buildBackground();
    buildModel(carried);
    buildBench();
    buildSidebar();
    buildMenu();
    const data::ImageRecord bar = data::recordOf(makeupImages()["bar"]);
    addChild(pictureAtCorner(bar.image, bar.x, bar.y), 1, kTagBar);

    background->setTouchThroughTransparent(true);
    addChild(background, kBackgroundZ);
    addChild(bench, kBenchZ);
    addChild(sidebar, kSidebarZ);
    addToTouchResponders(background);
    addToTouchResponders(bench);
    addToTouchResponders(sidebar);
    enableTouchDispatching(true);
    background->setTouchPriority(kBackgroundPriority);
    bench->setTouchPriority(kBenchPriority);
    sidebar->setTouchPriority(kSidebarPriority);
    // Sorting comes after the priorities are set, so that the responders are ordered by their
    // final values.
    reorderTouchResponders();
    enableKeypadHandling(true);
}

void MakeupStation::buildBackground() {
    background = Layer::create();
    SpriteLayer* picture = pictureAtCorner(G::background.text("makeup"), 0, 0);
    background->addChild(picture, 0, kTagBackgroundPicture);
}

void MakeupStation::buildModel(engine::Node* carried) {
    model = SpriteLayer::create();
    const data::ImageRecord girl = data::recordOf(makeupImages()["model"][characterId]);
    model->addChild(pictureAtCorner(girl.image, girl.x, girl.y), kModelPictureZ, 0);

    const data::Table& spa = database::images["spa"];
    const data::ImageRecord cap = data::recordOf(spa["bath_cap"]);
    const data::ImageRecord towel = data::recordOf(spa["bath_towel"]);
    SpriteLayer* bathCap = pictureAtCorner(cap.image, towel.x + G::iOSValue(25, 10, 8),
                                           towel.y + G::iOSValue(-60, -645, -600));
    bathCap->setScale(G::iOSValue(1, 1, 1.1));
    model->addChild(bathCap, kBathCapZ, 0);

    model->setPosition(G::canvasOrigin.x + G::canvasSize.width / 2 + G::iOSValue(0, -15, -15),
                       G::canvasOrigin.y + G::canvasSize.height / 2 + G::iOSValue(0, 60, -30));
    model->setScale(G::iOSValue(0.8, 1.1, 1.1));
    background->addChild(model, kModelZ);
    background->addToTouchResponders(model);

    auto* face = dynamic_cast<SpriteLayer*>(carried);
    // A carried node of the wrong type is logged and then treated like none at all, so the station
    // still gets a face.
    if (carried && !face)
        cclog("++++++[makeup] the carried face is no sprite layer: a new face ++++++");
    // Remembered for classOnEnter, which must adopt a carried face but add scratch layers to a new
    // one. A new face cannot get them here, as the brushes they need are loaded only on entering.
    carriedFace = face != nullptr;
    if (face) {
        makeup_layer::reattachMakeupLayer(face, model);
        makeup = face;
    } else {
        makeup = makeup_layer::buildMakeupLayer(model);
    }
}

void MakeupStation::buildBench() {
    bench = config_bench::table().createMakeupBench();
    const engine::Size& size = bench->getContentSize();
    bench->setPosition(G::canvasOrigin.x + size.width / 2, G::canvasOrigin.y + size.height / 2);
    // Each finished page turn goes to pageTurned, which moves the pad's touches to the new page.
    bench->onPagingDone = [this](ScrollLayer*, int page, int) { pageTurned(page); };
}

void MakeupStation::buildSidebar() {
    sidebar = config_sidebar::createSidebar(180, G::iOSValue(470, 330, 330), -8, 57, false, true);
    sidebar->setPosition(G::iOSValue(569.5, 571.5, 566.5), G::iOSValue(471.5, 531.5, 491.5));
    const data::ImageRecord bg = data::recordOf(makeupImages()["sidebar"]);
    sidebarBackground = SpriteLayer::create(bg.image);
    sidebarBackground->setPosition(bg.x, bg.y + G::iOSValue(-80, -20, -60));
    sidebarBackground->setScale(G::iOSValue(0.9, 1, 1));
    addChild(sidebarBackground, 1, kTagSidebarBackground);
}

void MakeupStation::buildMenu() {
    MenuAttributes extras;
    extras.screenshotLayer = background;
    extras.homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    // The menu's handlers hold the station weakly, so a handler called after the station is gone
    // does nothing.
    engine::WeakRef<MakeupStation> self(this);
    extras.onMap = [self](MenuLayer*) {
        if (self) self->goToMap();
    };
    extras.onForward = [self](MenuLayer*) {
        if (self) self->goForward();
    };
    extras.onReset = [self](MenuLayer*) {
        if (self) self->askReset();
    };
    menu = config_menu::table().createMakeupMenu(extras);
    addChild(menu, kMenuZ);
    addToTouchResponders(menu);
    menu->setTouchPriority(kMenuPriority);
}

void MakeupStation::classOnEnter() {
    Layer::classOnEnter();
    // The guide is shown on the first visit only: the flag is cleared at once, while the check
    // itself goes on repeating every 0.01 seconds.
    if (G::firstToMakeup) {
        setTipLeaderGuide_makeup(this);
        engine::WeakRef<MakeupStation> self(this);
        runAction(engine::RepeatForever::create(engine::Sequence::createWith(
            engine::DelayTime::create(0.01), engine::CallFunc::create([self] {
                if (self) palyGuideJudument(self.get());
            }))));
        G::firstToMakeup = false;
    }
    sound::stopAllEffects();
    sound::stopMusic(true);
    sound::playMusic(kMusic, true);
    if (!G::isDesktopPlayer)
        scheduleOnce([] { native::AdsPopupManager::sharedManager()->showBannerAd(); },
                     kBannerDelay);
    // Started on entering and ended by touchIntervalRemove in classOnExit; the two calls must stay
    // paired.
    touchIntervalCreate([this] { touchIntervalCallBack(this); });
    sound::stopAllEffects();
    sound::playEffect(kEnterEffect);

    // Must come before the scratch layers and the tool wiring below. A missing picture is only
    // logged, and the station opens all the same.
    smallBrush = engine::Sprite::create(kSmallBrush);
    mediumBrush = engine::Sprite::create(kMediumBrush);
    if (!smallBrush || !mediumBrush) cclog("++++++[makeup] a brush picture is missing ++++++");

    if (SpriteLayer* face = makeup.get()) {
        // Three cases: a carried face is adopted, a new one gets its scratch layers, and one that
        // already has its eyebrow layer is left alone so that entering again does not add a second
        // set.
        if (carriedFace)
            makeup_layer::adoptMakeupLayer(face, model);
        else if (!face->getChildByTag(makeup_layer::kEyebrow))
            makeup_layer::addFaceScratchLayers(face, smallBrush.get(), mediumBrush.get());
    }

    // Pads on these pages wait switched off until pageTurned reaches their page.
    for (int page = 2; page <= 7; ++page)
        if (Layer* pad = bench->getTool(page, 2)) pad->setTouchEnabled(false);
    // Comes after the face is complete, because the painting tools are bound to their scratch
    // layers right here.
    configAllTools(this);
    toggleSidebar(false, true);
    startBench();
    blockTouchesAtEntry();
    cheer.restart();
    setStrangleParticle();
}

void MakeupStation::startBench() {
    if (Layer* next = bench->getTool(9, 3))
        next->runAction(engine::RepeatForever::create(
            engine::JumpBy::create(kNextHopTime, engine::Vec2(0, 0), kNextHopHeight, 1)));
    const double width = bench->getContentSize().width;
    // The bench starts on its last page and glides back to the first, showing all tools on the
    // way. With 9 pages of width 640 the starting offset is -5120.
    bench->scrollView->setContentOffset(engine::Vec2(-(bench->pages - 1) * width, 0));
    BenchLayer* b = bench;
    bench->scheduleOnce(
        [b] { b->scrollView->setContentOffsetInDuration(engine::Vec2(0, 0), kBenchGlide); },
        kBenchGlideDelay);
}

void MakeupStation::blockTouchesAtEntry() {
    blockTouchesFor(kTouchBlock);
}

void MakeupStation::classOnExit() {
    // The tools ask the station for a brush at each touch, so from here on they get null until the
    // next entry loads new ones. Textures are freed after the brushes are let go.
    smallBrush = nullptr;
    mediumBrush = nullptr;
    sound::stopMusic(true);
    freeUnusedTextures();
    touchIntervalRemove();
    Layer::classOnExit();
}

// Turns on position 2 of the page reached and turns it off on the others: on page 4 only the pad
// of page 4 takes touches. Page 9 lies outside the loop, since headwear stands at its position 2.
// The sidebar is hidden because its items belong to a tool of the page just left.
void MakeupStation::pageTurned(int page) {
    for (int p = 1; p <= 8; ++p)
        if (Layer* pad = bench->getTool(p, 2)) pad->setTouchEnabled(p == page);
    toggleSidebar(false);
    freeUnusedTextures();
}

void MakeupStation::setStrangleParticle() {
    struct Sparkle {
        const char* file;
        int tag;
    };
    static const Sparkle kSparkles[] = {
        {"particles/dressblink-ipad2.plist", kTagHairSparkle},
        {"particles/add/strangle_earring.plist", kTagLeftEarSparkle},
        {"particles/add/strangle_earring.plist", kTagRightEarSparkle},
        {"particles/add/strangle_cloth1.plist", kTagHeadwearSparkle},
    };
    const engine::Vec2 start(G::canvasCenter.x, G::canvasOrigin.y + G::iOSValue(0, 120, 0));
    for (const Sparkle& s : kSparkles) {
        // An earlier system with the same tag goes first, so a repeated call replaces the sparkles
        // instead of piling them up.
        background->removeChildByTag(s.tag);
        engine::ParticleSystem* system = engine::ParticleSystem::create(s.file);
        if (!system) continue;  // the missing file is logged; the station goes on
        system->setPosition(start);
        background->addChild(system, 1001, s.tag);
        // Kept idle after creation; the sparkles are started by the picks, each at its own place.
        system->stopSystem();
    }
}

// Picture picks pass true and count half a second later, when an earring or headwear has landed;
// colour picks count at once.
void MakeupStation::countPick(bool delayed) {
    if (delayed)
        cheer.countPick(background, 0.5);
    else
        cheer.countPick();
}

namespace {

// Without a character in the arguments the current one from G is used. A null layerMakeup leads to
// a newly built face.
engine::Scene* createStation(const shell::SceneArgs& args) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(
        MakeupStation::create(args.characterId.value_or(G::characterId), args.layerMakeup));
    return scene;
}

// The variable exists so that its initialiser runs with the other static objects: it seeds the
// random generator and registers the scene before anyone asks for it by name.
const bool registered = [] {
    engine::Random::instance().seedFromClock();
    return shell::registerScene(module_names::kSceneMakeup, createStation);
}();

}  // namespace

}  // namespace scene_makeup
