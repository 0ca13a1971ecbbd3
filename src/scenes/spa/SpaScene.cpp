/*
 * Builds the spa scene's tree of layers, runs it from entering to leaving and registers it as a
 * module. create() makes the station and fills in its weak links to the layers; the root's enter
 * and exit hooks own the station, while the other handlers reach it weakly. On entering, the
 * brushes come first, then the face layers, then the tools wired to them, then the blinking. After
 * that, page turns swap the mask picture and put away what the page before left out, and the
 * menu's onForward, which the last page's next tool also calls, leads to the makeup scene.
 */
#include "scenes/spa/SpaScene.h"

#include <string>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Media.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "kit/ConfigBench.h"
#include "kit/ConfigMenu.h"
#include "native/AdsPopupManager.h"
#include "scenes/common/SceneChange.h"
#include "scenes/spa/SpaStation.h"

namespace scene_spa {

namespace {

constexpr const char* kMusic = "sfx/bgs/spa.mp3";
constexpr double kBannerDelay = 2.0;
// Longer than the bench's opening glide, which ends at 0.5 + 1.0 = 1.5 s, so the pages are at rest
// when touches count again.
constexpr double kTouchBlock = 1.7;
constexpr double kBenchGlideDelay = 0.5;
constexpr double kBenchGlideSeconds = 1.0;
constexpr double kBlinkShut = 0.5;
constexpr double kBlinkOpen = 4.0;
constexpr double kWiggleSeconds = 1.0;
// The key tool of each page, the one the idle hint wiggles.
constexpr int kKeyTool[] = {0, 2, 2, 1, 2, 1, 2};

// Weak, so that remembering the station doesn't keep it alive after its scene; a newer scene
// replaces the link.
std::weak_ptr<SpaStation>& lastStation() {
    static std::weak_ptr<SpaStation> station;
    return station;
}

data::ImageRecord spaRecord(const data::Key& name) {
    return data::recordOf(database::images["spa"][name]);
}
data::ImageRecord spaRecord(const data::Key& list, int entry) {
    return data::recordOf(database::images["spa"][list][entry]);
}
data::ImageRecord creamRecord(const char* name) {
    return data::recordOf(database::images["spa"]["bench"]["picked_bb_cream"][name]);
}

// Centres a node on the box whose bottom-left corner is (x, y).
void placeByCorner(engine::Node* node, double x, double y) {
    // The position is the node's centre: corner (100, 50) and size 40 by 20 give (120, 60).
    const engine::Size size = node->getContentSize();
    node->setPosition(x + size.width / 2, y + size.height / 2);
}

engine::Sprite* picture(engine::Node* parent, const data::ImageRecord& record, int z, int tag,
                        double dx = 0, double dy = 0) {
    engine::Sprite* sprite = engine::Sprite::create(record.image);
    placeByCorner(sprite, record.x + dx, record.y + dy);
    parent->addChild(sprite, z, tag);
    return sprite;
}

// The z values leave gaps that addScratchLayers fills on entering: skin cream at 2, stains at 10,
// spots and messy brows at 11, the mask at 13, all under the hair at 15.
SpriteLayer* buildModel(int characterId) {
    SpriteLayer* model = SpriteLayer::create();
    picture(model, spaRecord("model", characterId), 1, 0);
    picture(model, spaRecord("close_eyes", characterId), 5, ClosedEye)->setVisible(false);
    picture(model, spaRecord("eyebrow", characterId), 10, eyebrow);
    picture(model, spaRecord("hair"), 15, 0);
    picture(model, spaRecord("bath_cap"), 16, 0);
    for (const auto& [name, tag] :
         {std::pair{"left_eye_mask", EyeMaskLeft}, std::pair{"right_eye_mask", EyeMaskRight}}) {
        const data::ImageRecord record = spaRecord(name);
        SpriteLayer* mask = SpriteLayer::create(record.image);
        placeByCorner(mask, record.x, record.y);
        mask->setVisible(false);
        model->addChild(mask, 30, tag);
        model->addToTouchResponders(mask);
        mask->setTouchPriority(1);
    }
    const data::ImageRecord towel = spaRecord("bath_towel");
    picture(model, towel, 100, 0);

    // configTweezers repeats these offsets to find the brows on the screen and reads the scale set
    // below, so a change of the offsets must be made there too.
    const double dx = G::iOSValue(0, 10, -20), dy = G::iOSValue(0, 0, -10);
    model->setPosition(G::canvasOrigin.x + G::canvasSize.width / 2 + dx,
                       G::canvasOrigin.y + G::canvasSize.height / 2 + dy);
    model->setTouchThroughTransparent(true);
    model->setScale(G::iOSValue(1.0, 1.2, 1.0));
    return model;
}

void layoutRootPictures(Layer* root) {
    const data::ImageRecord bar = spaRecord("bar");
    engine::Sprite* barPicture = engine::Sprite::create(bar.image);
    barPicture->setAnchorPoint({0, 0});
    barPicture->setPosition(bar.x, bar.y);
    root->addChild(barPicture, 1, 0);

    const data::ImageRecord bottle = creamRecord("Tanning_Cream1");
    SpriteLayer* bottleLayer = SpriteLayer::create(bottle.image);
    placeByCorner(bottleLayer, bottle.x, bottle.y);
    bottleLayer->setVisible(false);
    // Off until a tap on the tube shows the bottle and lets it take touches.
    bottleLayer->setTouchEnabled(false);
    root->addChild(bottleLayer, 31, BBCreamBottle);
    root->addToTouchResponders(bottleLayer);
    bottleLayer->setTouchPriority(1);

    const data::ImageRecord spot = creamRecord("bb_cream");
    picture(root, spot, 31, BBCreamSpot, G::iOSValue2(25, 0), G::iOSValue2(-25, -60))
        ->setVisible(false);
    const data::ImageRecord finger = creamRecord("finger");
    picture(root, finger, 31, BBCreamFinger, 100, 100)->setVisible(false);
}

void startIdleHint(const std::shared_ptr<SpaStation>& station) {
    BenchLayer* bench = station->bench.get();
    Layer* root = station->root.get();
    if (!bench || !root) return;
    const int page = bench->currentPage;
    // This test also guards the index into kKeyTool, which ends at page 6.
    if (page < 1 || page > 6) return;
    ToolLayer* tool = station->tool(page, kKeyTool[page]);
    if (!tool) return;
    const double rotation = tool->getRotation();
    // The turns sum to -6 + 12 - 6 = 0 in 0.16 s, but one second holds 6.25 rounds, so the stop
    // falls in mid-swing; hence the starting angle is kept and put back.
    engine::Action* wiggle =
        tool->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
            engine::RotateBy::create(0.04, -6), engine::RotateBy::create(0.08, 12),
            engine::RotateBy::create(0.04, -6))));
    // The action is held by reference so that stopAction still has it a second later; the tool is
    // held weakly, as it may be gone by then.
    engine::RefPtr<engine::Action> held(wiggle);
    engine::WeakRef<ToolLayer> weakTool(tool);
    root->scheduleOnce(
        [weakTool, held, rotation] {
            ToolLayer* wiggled = weakTool.get();
            if (!wiggled) return;
            wiggled->stopAction(held.get());
            // A tool picked up meanwhile turns with the finger; leave its angle alone.
            if (!wiggled->touchHasBegan()) wiggled->setRotation(rotation);
        },
        kWiggleSeconds);
}

// The cucumbers belong to page 4 and the cream to page 5, so turning away puts them back. Textures
// are freed last, after the mask layer has taken its new picture.
void onPageTurned(SpaStation& station, int currPage, int prevPage) {
    station.setMaskPicture(currPage);
    if (prevPage == 4) station.takeEyeMasksOff();
    if (currPage != 5) station.disarmCream();
    station.freeUnusedTextures();
}

void goForward(int characterId) {
    engine::Node* model = G::Model.get();
    if (engine::Node* makeup = model ? model->getChildByTag(G::tagLayerMakeup) : nullptr) {
        // Handed over before the removal, since the parent gives up its hold on the layer there.
        G::MakeupLayer.carry(makeup);
        makeup->removeFromParentAndCleanup(true);
    }
    engine::Scene* loading = navigation::loadingSceneFor(
        "makeup",
        [characterId] {
            // Runs when the makeup scene is built, so it works from a copied id and the carried
            // layer and doesn't need the station.
            shell::SceneArgs args;
            args.characterId = characterId;
            args.layerMakeup = G::MakeupLayer.get();
            return shell::createScene(module_names::kSceneMakeup, args);
        },
        "TP");
    engine::Director::instance().replaceScene(loading);
}

// root and background must already be set in the station. If no menu is made, station->menu stays
// empty and a tap on the next tool does nothing.
void loadlayerMenu(const std::shared_ptr<SpaStation>& station) {
    MenuAttributes extras;
    extras.screenshotLayer = station->background.get();
    extras.homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    MenuLayer* menu = config_menu::table().createSpaMenu(extras);
    if (!menu) return;
    station->root->addChild(menu, 1000);
    station->root->addToTouchResponders(menu);
    menu->setTouchPriority(20);
    const int characterId = station->characterId;
    menu->onForward = [characterId](MenuLayer*) { goForward(characterId); };
    station->menu = menu;
}

void onEntered(const std::shared_ptr<SpaStation>& station) {
    Layer* root = station->root.get();
    BenchLayer* bench = station->bench.get();
    sound::stopAllEffects();
    sound::stopMusic(true);
    sound::playMusic(kMusic, true);
    sound::playEffect(spaSound[1]);
    if (!G::isDesktopPlayer)
        root->scheduleOnce([] { native::AdsPopupManager::sharedManager()->showBannerAd(); },
                           kBannerDelay);
    std::weak_ptr<SpaStation> weak = station;
    root->touchIntervalCreate([weak] {
        if (auto s = weak.lock()) startIdleHint(s);
    });

    // Made before the face layers and the tools, which are handed these sprites as they are set
    // up.
    station->brushLarge = engine::Sprite::create("menu/other/dot-large.png");
    station->brushMedium = engine::Sprite::create("menu/other/dot-medium.png");
    station->brushSmall = engine::Sprite::create("menu/other/dot-small.png");

    // configTools finds the face layers by tag and gives up without the mask layer, so they are
    // added first. winkEyes comes after them because it switches the lids' layer too.
    station->addScratchLayers();
    station->configTools();
    station->winkEyes(true);

    if (ToolLayer* next = station->tool(6, 3)) {
        next->runAction(engine::RepeatForever::create(engine::JumpBy::create(1.0, {0, 0}, 20, 1)));
        next->enableOnTouchAnimation = true;
        next->setTapHandler([weak](Layer*) {
            auto s = weak.lock();
            MenuLayer* menu = s ? s->menu.get() : nullptr;
            if (menu) menu->onForward(menu);
        });
    }

    if (bench && bench->scrollView) {
        const double width = bench->getContentSize().width;
        // Starts on the last page and glides to the first: with 6 pages 1000 wide, the offset goes
        // from -5000 to 0.
        bench->scrollView->setContentOffset({-(bench->pages - 1) * width, 0});
        engine::WeakRef<BenchLayer> weakBench(bench);
        bench->scheduleOnce(
            [weakBench] {
                if (BenchLayer* b = weakBench.get())
                    b->scrollView->setContentOffsetInDuration({0, 0}, kBenchGlideSeconds);
            },
            kBenchGlideDelay);
    }

    // Touches are dropped for the opening, even one whose finger is still down later.
    root->blockTouchesFor(kTouchBlock);
}

void onLeft(SpaStation& station) {
    // The brushes are let go before the texture clean-up, so the station's own hold doesn't keep
    // their textures in use.
    station.brushLarge = nullptr;
    station.brushMedium = nullptr;
    station.brushSmall = nullptr;
    sound::stopMusic(true);
    station.freeUnusedTextures();
    if (Layer* root = station.root.get()) root->touchIntervalRemove();
}

}  // namespace

ToolLayer* SpaStation::tool(int page, int n) const {
    BenchLayer* b = bench.get();
    return b ? dynamic_cast<ToolLayer*>(b->getTool(page, n)) : nullptr;
}

// Null before addScratchLayers has run, as well as when the model is gone.
ScratchLayer* SpaStation::face(int tag) const {
    SpriteLayer* m = model.get();
    return m ? dynamic_cast<ScratchLayer*>(m->getChildByTag(tag)) : nullptr;
}

engine::Node* SpaStation::rootChild(int tag) const {
    Layer* r = root.get();
    return r ? r->getChildByTag(tag) : nullptr;
}

void SpaStation::freeUnusedTextures() const {
    shell::media().removeUnusedTextures();
}

// While canWinkEye is false a request to blink just keeps the eyes shut, so tools can ask for it
// at release without knowing about the eye masks. The cream on the lids is shown and hidden along
// with the closed eyes.
void SpaStation::winkEyes(bool enabled) {
    if (!canWinkEye) enabled = false;
    SpriteLayer* m = model.get();
    engine::Node* closed = m ? m->getChildByTag(ClosedEye) : nullptr;
    if (!closed) return;
    ScratchLayer* lids = face(ScratchBBCreamedEyes);
    closed->setVisible(!enabled);
    if (lids) lids->setVisible(!enabled);
    // The old loop is stopped first, or a second call would leave two loops switching the same
    // picture.
    if (winkingAction) closed->stopAction(winkingAction.get());
    winkingAction = nullptr;
    if (!enabled) return;
    // The first blink begins now, not at the next frame.
    closed->setVisible(true);
    if (lids) lids->setVisible(true);
    engine::WeakRef<engine::Node> weakLids(lids);
    // Show and Hide act on the closed eyes, the node that runs the action; the lids are a separate
    // node and need these calls. One round is 0.5 s shut and 4 s open.
    auto show = [weakLids](bool shown) {
        return engine::CallFunc::create([weakLids, shown] {
            if (engine::Node* l = weakLids.get()) l->setVisible(shown);
        });
    };
    winkingAction = closed->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
        engine::Show::create(), show(true), engine::DelayTime::create(kBlinkShut),
        engine::Hide::create(), show(false), engine::DelayTime::create(kBlinkOpen))));
}

engine::Scene* create(int characterId) {
    // Must be owned by a shared pointer, since the treatments call weak_from_this.
    auto station = std::make_shared<SpaStation>();
    station->characterId = characterId;
    lastStation() = station;

    Layer* background = Layer::create();
    const std::string backgroundPicture = G::background.text("spa");
    SpriteLayer* backdrop = SpriteLayer::create(backgroundPicture);
    backdrop->setAnchorPoint({0, 0});
    backdrop->setPosition(0, 0);
    background->addChild(backdrop, 0, 0);
    station->background = background;

    Layer* root = Layer::create();
    station->root = root;

    SpriteLayer* model = buildModel(characterId);
    background->addChild(model, 10);
    background->addToTouchResponders(model);
    model->setTouchPriority(0);
    station->model = model;

    loadlayerMenu(station);

    BenchLayer* bench = config_bench::table().createSpaBench();
    const engine::Size benchSize = bench->getContentSize();
    bench->setPosition(G::canvasOrigin.x + benchSize.width / 2,
                       G::canvasOrigin.y + benchSize.height / 2);
    std::weak_ptr<SpaStation> weak = station;
    bench->onPagingDone = [weak](ScrollLayer*, int currPage, int prevPage) {
        if (auto s = weak.lock()) onPageTurned(*s, currPage, prevPage);
    };
    station->bench = bench;

    layoutRootPictures(root);

    background->setTouchThroughTransparent(true);
    // Draw order in the root is the background at -1000, the pictures at 1 and 31, the menu at
    // 1000 and the bench at 1001. The touch priorities of the three layers rise the same way: 10,
    // 20, 30.
    root->addChild(background, -1000);
    root->addToTouchResponders(background);
    root->enableTouchDispatching(true);
    root->addChild(bench, 1001);
    root->addToTouchResponders(bench);
    background->setTouchPriority(10);
    bench->setTouchPriority(30);
    root->enableKeypadHandling(true);

    // The root's hooks hold the station for as long as the scene lives.
    root->onEnter = [station] {
        if (Layer* r = station->root.get()) r->onEnter.classVersion();
        onEntered(station);
    };
    root->onExit = [station] {
        if (Layer* r = station->root.get()) r->onExit.classVersion();
        onLeft(*station);
    };

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    return scene;
}

std::shared_ptr<SpaStation> current() {
    return lastStation().lock();
}

namespace {

// The value itself isn't read; initialising it at program start is what registers the module.
// Arguments without a character id fall back on G::characterId.
const bool registered = shell::registerModule(module_names::kSceneSpa, [] {
    return std::any(shell::SceneModule{[](const shell::SceneArgs& args) {
        return create(args.characterId.value_or(G::characterId));
    }});
});

}  // namespace

}  // namespace scene_spa
