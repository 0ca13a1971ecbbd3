// The map layer's build, its enter and exit, and the module `scene_map`.

#include "scenes/map/MapLayer.h"

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "kit/ConfigMenu.h"
#include "layers/ButtonLayer.h"
#include "layers/MenuLayer.h"
#include "native/AdsPopupManager.h"
#include "scenes/map/MapArt.h"
#include "scenes/map/MapStations.h"
#include "shell/MoreGamesData.h"
#include "shell/MoreGamesUI.h"

namespace scene_map {

namespace {

constexpr double kHomeClickInterval = 1.0;

const char* const kButterfly1Picture = "images/map/others/btf1/1.png";
const char* const kButterfly2Picture = "images/map/others/btf2/1.png";
constexpr double kButterflyScale = 0.3;

LayoutEntry butterfly(int tag, const char* picture, engine::Vec2 iphone4, engine::Vec2 iphone5,
                      engine::Vec2 ipad) {
    const engine::Vec2 place = G::iOSValue(iphone4, iphone5, ipad);
    LayoutEntry e = layoutEntry(SpriteLayer::kClass, place.x, place.y, 0, tag, -1);
    e.image = picture;
    e.scale = kButterflyScale;
    return e;
}

}  // namespace

MapLayer* MapLayer::create(std::optional<int> characterId) {
    auto* layer = new MapLayer(characterId);
    layer->build();
    return layer;
}

MenuLayer* MapLayer::menu() const {
    return menu_.get();
}

void MapLayer::build() {
    setSprite(G::nilPic);
    // Only the map's own buttons take the press sound.
    ButtonLayer::classSettings().defaultTouchSound = kPressSound;
    addHiddenMenu();
    addAnimations();
    layoutButtonsAndStations();

    // The map shows its middle magnified until the entry zoom opens it out.
    setAnchorPoint({0, 0});
    setScale(kMapScale);
    setPosition(-(kMapScale - 1) / 2 * G::canvasSize.width,
                -(kMapScale - 1) / 2 * G::canvasSize.height);

    addMoreGames();
    ButtonLayer::classSettings().defaultTouchSound.reset();
    addTapParticle();
    enableKeypadHandling(true);
    setTipLeader();
    enableTouchDispatching(true);
}

void MapLayer::addHiddenMenu() {
    // Out of sight and out of the dispatch: it is there for the home question only.
    MenuLayer* menu = config_menu::table().createCharactersMenu(MenuAttributes{});
    if (!menu) return;
    menu->homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    addChild(menu, kMenuZ);
    menu_ = menu;
}

void MapLayer::layoutButtonsAndStations() {
    const engine::WeakRef<MapLayer> self(this);
    const data::ImageRecord home = data::recordOf(G::map["home"]);
    LayoutList list;
    LayoutEntry homeButton =
        layoutEntry(ButtonLayer::kClass, home.x, home.y, kButtonZ, kTagHomeButton, kButtonPriority);
    homeButton.image = home.image;
    homeButton.attributes.enableOnTouchAnimation = true;
    homeButton.attributes.minClickInterval = kHomeClickInterval;
    homeButton.attributes.tapHandler = [self](Layer*) {
        MenuLayer* menu = self ? self->menu() : nullptr;
        if (menu) menu->onHome(menu);
    };
    list.push_back(homeButton);
    list.push_back(butterfly(kTagButterfly1, kButterfly1Picture, {100, 350}, {200, 20}, {200, 3}));
    list.push_back(butterfly(kTagButterfly2, kButterfly2Picture, {65, 330}, {225, 10}, {225, 2}));

    for (const Station& station : stations()) {
        LayoutEntry brand =
            layoutEntry(SpriteLayer::kClass, station.place.x, station.place.y - station.brandDrop,
                        station.brandZ, station.brandTag, -1);
        brand.image = station.brandImage;
        brand.scale = station.brandScale;
        list.push_back(brand);

        LayoutEntry area = layoutEntry(SpriteLayer::kClass, station.place.x, station.place.y,
                                       kTouchAreaZ, station.touchAreaTag, kButtonPriority);
        area.width = station.areaSize.width;
        area.height = station.areaSize.height;
        area.scale = 1;
        area.attributes.touchBeganHandler = [self, station](Layer*, double x, double y) {
            if (self) self->onStationTouched(station, x, y);
        };
        list.push_back(area);
    }
    layout(list);
}

void MapLayer::addMoreGames() {
    // Given false: the popup it opens leaves the banner as it was.
    ButtonLayer* more = MoreGamesUI::createButton(G::moreGamesData, false);
    if (!more) return;
    const data::ImageRecord record = data::recordOf(G::map["more"]);
    more->setAnchorPoint({0, 0});
    more->setPosition(record.x, record.y);
    addChild(more, kButtonZ, kTagMoreGames);
    addToTouchResponders(more);
    // Served before the home button and the touch areas.
    more->setTouchPriority(kMoreGamesPriority);
}

void MapLayer::classOnEnter() {
    SpriteLayer::classOnEnter();
    flyButterflies();
    schedule([this](double) { flyButterflies(); }, kButterflyPeriod);

    if (G::firstToMap) {
        G::firstToMap = false;
    } else {
        stopTipLeader();
    }
    sound::stopMusic(true);
    if (G::isAndroid)
        if (engine::Node* more = getChildByTag(kTagMoreGames))
            more->setPositionX(kAndroidMoreGamesX);
    native::AdsPopupManager::sharedManager()->hideBannerAd();

    sound::stopAllEffects();
    sound::playEffect(kEntrySound);
    sound::stopMusic(true);
    sound::playMusic(kMusic, true);

    // Scale and position change linearly over the same second, so the map point in the
    // middle of the canvas stays where it is: the map opens out from its middle.
    runAction(engine::ScaleTo::create(kEntryZoomSeconds, 1.0));
    runAction(engine::MoveTo::create(kEntryZoomSeconds, {0, 0}));

    addFountain();
    scheduleOnce([this] { setBrandBounce(); }, kBrandBounceDelay);
    scheduleOnce([this] { touchIntervalCreate([this] { setBrandBounce(); }); }, kIdleTimerDelay);

    driveCarriage();
    schedule([this](double) { driveCarriage(); }, kCarriagePeriod);
}

void MapLayer::classOnExit() {
    SpriteLayer::classOnExit();
    sound::stopAllEffects();
    sound::stopMusic(true);
    unloadArmatureFile(kMapAnimationFile);
    unloadArmatureFile(kCarriageFile);
}

engine::Scene* create(std::optional<int> characterId, bool fromHome) {
    G::version = 2;
    // Without a girl given, the chosen one, when there is one.
    if (!characterId && G::characterId >= 1 && G::characterId <= 4) characterId = G::characterId;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(MapLayer::create(characterId));
    return scene;
}

namespace {

const bool registered = shell::registerModule(kModule, [] {
    engine::Random::instance().seedFromClock();
    loadStations();
    return std::any(shell::SceneModule{
        [](const shell::SceneArgs& args) { return create(args.characterId, args.fromHome); }});
});

}  // namespace

}  // namespace scene_map
