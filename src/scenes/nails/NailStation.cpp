/*
 * Builds the nail scene as one tree of layers and resets it at each entering. create stores the
 * girl's number and runs build, which makes the background first because the hand, close-ups and
 * nails hang from it, then puts buttons, benches, sidebar and menu beside it on the root.
 * classOnEnter makes the brush, adds the paint layers, clears the state and starts in the hand
 * view. Touches come back through handlers that hold the station weakly: a fingertip opens a
 * finger, the return closes it, and forward goes to the show.
 */
#include "scenes/nails/NailStation.h"

#include "core/Canvas.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/Media.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "kit/BenchFactory.h"
#include "kit/ConfigBench.h"
#include "kit/ConfigMenu.h"
#include "kit/NumberedPath.h"
#include "native/AdsPopupManager.h"

namespace scene_handmakeup {

namespace {

constexpr const char* kMusic = "sfx/bgs/2.mp3";
constexpr const char* kEnterEffect = "sfx/nail/1.mp3";
constexpr const char* kBrush = "menu/other/dot-small.png";
constexpr const char* kButtonSound = "sfx/common/menu-item-click.mp3";
constexpr const char* kArrow = "hand/arrow.png";

// z orders and touch priorities of the root's children.
constexpr int kBackgroundZ = -1000, kFrameZ = 1, kMenuZ = 1000, kBenchZ = 1001, kSidebarZ = 1002;
constexpr int kBackgroundPriority = 10, kMenuPriority = 20, kBenchPriority = 30,
              kSidebarPriority = 40, kButtonPriority = 50;
// The first is the model's place in the background. The next two are for children of the model,
// where a close-up covers the hand, and the last is for arrows and zones on the hand.
constexpr int kModelZ = 10, kHandZ = 1, kCloseUpZ = 5, kOnHandZ = 1;

constexpr double kInterstitialDelay = 2.0;
constexpr double kTouchBlock = 2.0;
constexpr double kHopTime = 1.0, kHopHeight = 20;

// The sidebar and its background rest exactly at their places; the sidebar stands 20
// right of the background.
const station_sidebar::SlideLook kSlide{
    .duration = 0.2, .backgroundOvershoot = 0, .sidebarOffset = 20};

// Takes a bottom-left corner, but a layer is positioned by its centre: a 400 by 600 picture at
// (78, 0) goes to (278, 300). Returns the layer so that the call fits inside addChild.
template <class L>
L* atCorner(L* layer, double x, double y) {
    const engine::Size& size = layer->getContentSize();
    layer->setPosition(x + size.width / 2, y + size.height / 2);
    return layer;
}

void freeUnusedTextures() {
    shell::media().removeUnusedTextures();
}

}  // namespace

// The fields are set before build because the hand and close-up pictures depend on characterId.
// layerModel is held weakly, so the station does not keep it alive.
NailStation* NailStation::create(int characterId, bool fromMap, engine::Node* layerModel) {
    auto* station = new NailStation();
    station->characterId = characterId;
    station->fromMap = fromMap;
    station->layerModel = layerModel;
    station->build();
    return station;
}

NailStation* stationOf(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* station = dynamic_cast<NailStation*>(child)) return station;
    return nullptr;
}

void NailStation::build() {
    buildBackground();
    buildModel();
    buildButtons();
    buildBenches();
    buildSidebar();
    buildMenu();
    addToTouchResponders(background);
    background->setTouchPriority(kBackgroundPriority);
    enableTouchDispatching(true);
    // Runs once the priorities of the root's children are set, so that the touch order follows
    // them.
    reorderTouchResponders();
    // The back key asks to quit here as in every other scene.
    enableKeypadHandling(true);
}

void NailStation::buildBackground() {
    background = Layer::create();
    background->setTouchThroughTransparent(true);
    const std::string picture =
        G::iOSValue(std::string("backgrounds/hi4.png"), std::string("backgrounds/hi5.png"),
                    std::string("backgrounds/hipad.png"));
    background->addChild(atCorner(SpriteLayer::create(picture), 0, 0), 0, 0);
    addChild(background, kBackgroundZ);

    const std::string frame = G::iOSValue2(std::string("menu/2.png"), std::string("menu/2a.png"));
    addChild(atCorner(SpriteLayer::create(frame), 0, 0), kFrameZ, 0);
    sidebarBackground = SpriteLayer::create("menu/1.png");
    addChild(atCorner(sidebarBackground, G::iOSValue(510, 510, 801), G::iOSValue(170, 250, 230)),
             kFrameZ, _tagSidebarBg);
}

void NailStation::buildModel() {
    model = SpriteLayer::create();
    model->setTouchThroughTransparent(true);
    model->setPosition(G::canvasOrigin.x + G::canvasSize.width / 2,
                       G::canvasOrigin.y + G::canvasSize.height / 2);
    background->addChild(model, kModelZ);
    background->addToTouchResponders(model);
    model->setTouchPriority(0);
    buildHand();
    for (const Finger& f : fingerTable()) {
        SpriteLayer* closeUp = SpriteLayer::create(closeUpPicture(f, characterId));
        closeUp->setVisible(false);
        model->addChild(atCorner(closeUp, f.closeUpAt.x, f.closeUpAt.y), kCloseUpZ, f.tag);
    }
    buildSets();
    buildNails();
}

void NailStation::buildHand() {
    hand = SpriteLayer::create(numberedPath("hand/h%d.png", characterId));
    model->addChild(atCorner(hand, 78, 0), kHandZ, _tagHand);
    model->addToTouchResponders(hand);
    hand->setTouchPriority(1);
    engine::WeakRef<NailStation> self(this);
    // Arrows and zones are children of the hand, with places measured on it, so hiding or
    // mirroring the hand takes them along.
    for (const Finger& f : fingerTable()) {
        SpriteLayer* arrow = SpriteLayer::create(kArrow);
        arrow->setVisible(false);
        hand->addChild(atCorner(arrow, f.arrow.x, f.arrow.y), kOnHandZ, f.arrowTag);

        SpriteLayer* zone = SpriteLayer::create(f.zoneSize.width, f.zoneSize.height);
        hand->addChild(atCorner(zone, f.zone.x, f.zone.y), kOnHandZ, f.zoneTag);
        hand->addToTouchResponders(zone);
        zone->setTouchPriority(1);
        // The finger opens as the touch begins, not at its release.
        const int fingerTag = f.tag;
        zone->setTouchBeganHandler([self, fingerTag](Layer*, double, double) {
            if (self) self->openFinger(fingerTag);
        });
    }
}

void NailStation::buildButtons() {
    engine::WeakRef<NailStation> self(this);
    returnButton = ButtonLayer::create("menu/33.png");
    returnButton->minClickInterval = 1;
    returnButton->setVisible(false);
    returnButton->clickHandler = [self](Layer*) {
        // The button serves whichever finger is open at the click. Both optionals are tested first
        // because reading through an empty one is undefined.
        if (!self || !self->_whichFinger || !self->_whichFLayer) return;
        self->onBackward(self->_whichFinger->tag, self->_whichFLayer->layer.get());
    };
    addChild(atCorner(returnButton, G::iOSValue(540, 540, 660), G::iOSValue(855, 1029, 918)),
             kFrameZ, _tagReturn);
    {
        // The braces end the sound guard's life once the change button exists, so the guard covers
        // that button and not what is built later.
        PressSoundWhileBuilding sound(kButtonSound);
        changeButton = ButtonLayer::create("menu/34.png");
    }
    changeButton->minClickInterval = 1;
    changeButton->clickHandler = [self](Layer*) {
        if (self) self->changeHand();
    };
    addChild(atCorner(changeButton, G::iOSValue(440, 440, 560), G::iOSValue(855, 1029, 918)),
             kFrameZ, _tagChange);
    for (ButtonLayer* b : {returnButton, changeButton}) {
        addToTouchResponders(b);
        b->setTouchPriority(kButtonPriority);
    }
}

// Both benches are built at once and start from the same corner of the canvas, so one of them has
// to be hidden; entering hides the finger bench.
void NailStation::buildBenches() {
    const ConfigBenchTable& benches = config_bench::table();
    handBench = benches.createHandMakeupBench();
    fingerBench = benches.createFingerBench();
    engine::WeakRef<NailStation> self(this);
    for (BenchLayer* bench : {handBench, fingerBench}) {
        const engine::Size& size = bench->getContentSize();
        bench->setPosition(G::canvasOrigin.x + size.width / 2, G::canvasOrigin.y + size.height / 2);
        bench->onPagingDone = [self](ScrollLayer*, int, int) {
            if (self) self->pageTurned();
        };
        addChild(bench, kBenchZ);
        addToTouchResponders(bench);
        bench->setTouchPriority(kBenchPriority);
    }
}

void NailStation::buildSidebar() {
    sidebar = config_sidebar::createSidebar(G::iOSValue(170, 170, 155), G::iOSValue(460, 460, 480),
                                            15, 27, false, false);
    sidebar->setPosition(G::iOSValue(569.5, 569.5, 566.5), G::iOSValue(551.5, 628.5, 606.5));
    addChild(sidebar, kSidebarZ);
    addToTouchResponders(sidebar);
    sidebar->setTouchPriority(kSidebarPriority);
}

void NailStation::buildMenu() {
    MenuAttributes extras;
    // The frame, buttons, benches and sidebar hang from the root, not from this layer, so a
    // picture taken of it leaves them out.
    extras.screenshotLayer = background;
    extras.homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    engine::WeakRef<NailStation> self(this);
    // The menu's return is the open finger's.
    extras.onBackward = [self](MenuLayer*) {
        if (!self || !self->_whichFinger || !self->_whichFLayer) return;
        self->onBackward(self->_whichFinger->tag, self->_whichFLayer->layer.get());
    };
    extras.onReset = [self](MenuLayer*) {
        if (self) self->askReset();
    };
    extras.onForward = [self](MenuLayer*) {
        if (self) self->goToShow();
    };
    menu = config_menu::table().createMakeupMenu(extras);
    addChild(menu, kMenuZ);
    addToTouchResponders(menu);
    menu->setTouchPriority(kMenuPriority);
}

void NailStation::toggleSidebar(bool on, bool notAnimated) {
    station_sidebar::toggleSidebar(sidebar, sidebarBackground, kSlide, on, notAnimated);
}

void NailStation::reloadSidebar(const std::string& imgFormat, int startNum, int endNum,
                                const SidebarClick& clickCallback,
                                const SidebarItemAttributes& attrs, bool needResetButton) {
    station_sidebar::reloadSidebar(sidebar, imgFormat, startNum, endNum, clickCallback, attrs,
                                   needResetButton);
}

void NailStation::classOnEnter() {
    Layer::classOnEnter();
    sound::stopMusic(true);
    sound::playMusic(kMusic, true);
    if (!G::isDesktopPlayer) native::AdsPopupManager::sharedManager()->showBannerAd();
    // The delayed call captures nothing of the station. It is scheduled for 2 seconds after
    // entering, and only for a visit with fromMap set.
    if (fromMap)
        scheduleOnce([] { native::AdsPopupManager::sharedManager()->showInterstitial(); },
                     kInterstitialDelay);
    sound::playEffect(kEnterEffect);

    // Must come before addScratchLayers, which hands the brush to the paint layers it makes.
    brush = engine::Sprite::create(kBrush);
    if (!brush) cclog("++++++[nails] no brush picture %s ++++++", kBrush);
    addScratchLayers();

    // Paint from an earlier entry stays on its layers, but no nail counts as finished until its
    // finger view is left again.
    for (auto& handNails : nails)
        for (Nail& n : handNails) n.finished = false;
    cheer.restart();
    _whichHand = _tagLeftHand;
    _whichFinger.reset();
    _whichFLayer.reset();
    leftSetNum = rightSetNum = 0;
    configHandTool();
    toggleSidebar(false, true);
    // The two tools that lead onward hop without end: 20 high in one second, with no shift, so
    // they land where they started.
    for (ToolLayer* hop : {handTool(1, 2), fingerTool(2, 3)})
        if (hop)
            hop->runAction(engine::RepeatForever::create(
                engine::JumpBy::create(kHopTime, engine::Vec2(0, 0), kHopHeight, 1)));
    fingerBench->setVisible(false);
    blockTouchesAtEntry();
    winkTouchtip();
}

void NailStation::blockTouchesAtEntry() {
    blockTouchesFor(kTouchBlock);
}

void NailStation::classOnExit() {
    // From here the painting tools get null when they ask for the brush, until entering again
    // makes a new one.
    brush = nullptr;
    Layer::classOnExit();
}

void NailStation::pageTurned() {
    // The items on show belong to a tool of the page just left, so the sidebar closes with the
    // turn.
    toggleSidebar(false);
    freeUnusedTextures();
}

// dynamic_cast gives null for a bench item that is not a ToolLayer and passes a null on, so the
// result has to be tested before use.
ToolLayer* NailStation::fingerTool(int page, int n) const {
    return dynamic_cast<ToolLayer*>(fingerBench->getTool(page, n));
}

ToolLayer* NailStation::handTool(int page, int n) const {
    return dynamic_cast<ToolLayer*>(handBench->getTool(page, n));
}

namespace {

engine::Scene* createStation(const shell::SceneArgs& args) {
    engine::Scene* scene = engine::Scene::create();
    // Without a girl in the arguments the game's current one is used.
    scene->addChild(NailStation::create(args.characterId.value_or(G::characterId), args.fromMap,
                                        args.layerModel));
    return scene;
}

// Runs as the program's statics are initialised, so the scene is known by its module name before a
// scene change asks for it.
const bool registered = [] {
    // A seed that the runner or a test has set stays.
    engine::Random::instance().seedFromClock();
    return shell::registerScene(module_names::kSceneHandmakeup, createStation);
}();

}  // namespace

}  // namespace scene_handmakeup
