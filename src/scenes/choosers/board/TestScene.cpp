// The test scene `scene_test`: a still scene of the home background, three garments
// and a hand, with a more-games button, under the station overlay, which comes up as
// soon as the scene enters and leads straight into the three stations for the current
// girl. On entering it plays the home music and greeting and asks for its own ad: the
// news blast on the run's first entry, else a cross-promotion interstitial. Play never
// reaches it.

#include <array>
#include <memory>
#include <string>

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"
#include "native/AdsPopupManager.h"
#include "scenes/choosers/board/StationOverlay.h"
#include "shell/MoreGamesData.h"
#include "shell/MoreGamesUI.h"

namespace {

constexpr int kGarmentLayerTag = 3, kGarmentLayerZ = 10;
constexpr int kMoreTag = 3, kMoreZ = 11, kMorePriority = 10;
constexpr int kGarmentZ = 10;
const engine::Vec2 kGarmentLayerCentre{200, 500};
constexpr double kGarmentShift = 250;
constexpr const char* kHand = "images/dress/1.png";
constexpr const char* kMusic = "sfx/bgs/1.mp3";
constexpr const char* kGreeting = "sfx/home/1.mp3";
constexpr double kGreetingDelay = 0.5;
constexpr double kNewsBlastDelay = 0.8;
constexpr double kCrossPromoteDelay = 1.0;
constexpr double kOverlayGrowSeconds = 1.0;

// What the module reads when it loads: the background of each device class.
struct TestSceneTable {
    std::array<std::string, 3> backgrounds;
};

const data::Table& dressRecord(int k) {
    return database::images["dress"]["clothes_layer"]["dress"][k];
}

// The overlay's buttons stand around the middle garment, the same on every device.
cards::StationPlaces placesByMiddleGarment() {
    const data::ImageRecord middle = data::recordOf(dressRecord(2));
    return {engine::Vec2(middle.x + 130, middle.y + 450),
            engine::Vec2(middle.x + 20, middle.y + 250),
            engine::Vec2(middle.x + 230, middle.y + 250)};
}

LayoutList garments() {
    struct Garment {
        int tag, record;
        double dy;
        bool hand;
    };
    const Garment pictures[] = {{200, 1, kGarmentShift, false},
                                {201, 2, 0, false},
                                {202, 3, -kGarmentShift, false},
                                {203, 3, 0, true}};
    const double scale = G::iOSValue2(0.85, 0.95);
    LayoutList list;
    for (const Garment& g : pictures) {
        const data::ImageRecord record = data::recordOf(dressRecord(g.record));
        LayoutEntry entry =
            layoutEntry(SpriteLayer::kClass, record.x, record.y + g.dy, kGarmentZ, g.tag, -1);
        entry.image = g.hand ? std::string(kHand) : record.image;
        entry.scale = scale;
        list.push_back(std::move(entry));
    }
    return list;
}

void onEnter(SpriteLayer* root) {
    sound::stopMusic(true);
    sound::playMusic(kMusic, true);
    sound::stopAllEffects();
    root->scheduleOnce([] { sound::playEffect(kGreeting); }, kGreetingDelay);
    native::AdsPopupManager* ads = native::AdsPopupManager::sharedManager();
    ads->hideBannerAd();
    // Asked whatever the platform: this scene tries its ads out.
    if (G::isHomeInit) {
        G::isHomeInit = false;
        root->scheduleOnce(
            [] {
                cclog("scene_test: asking for the news blast");
                native::AdsPopupManager::sharedManager()->showNewsBlast();
            },
            kNewsBlastDelay);
    } else {
        root->scheduleOnce(
            [] {
                cclog("scene_test: asking for a cross-promotion interstitial");
                native::AdsPopupManager::sharedManager()->showInterstitialCrossPromote();
            },
            kCrossPromoteDelay);
    }
    cards::StationOverlay(root, G::characterId, placesByMiddleGarment(), kOverlayGrowSeconds);
}

engine::Scene* create(const TestSceneTable& table) {
    SpriteLayer* root = SpriteLayer::create(
        G::iOSValue<std::string>(table.backgrounds[0], table.backgrounds[1], table.backgrounds[2]));

    SpriteLayer* garmentLayer = SpriteLayer::create();
    garmentLayer->layout(garments());

    if (ButtonLayer* more = MoreGamesUI::createButton(G::moreGamesData, false)) {
        const data::ImageRecord record = data::recordOf(G::home["more"]);
        more->setSprite(record.image);  // until the feed's app icons take its place
        more->setAnchorPoint({0, 0});
        more->setPosition(record.x, record.y);
        more->setScale(1.0);
        root->addChild(more, kMoreZ, kMoreTag);
        root->addToTouchResponders(more);
        more->setTouchPriority(kMorePriority);
    }
    root->addChild(garmentLayer, kGarmentLayerZ, kGarmentLayerTag);
    garmentLayer->setPosition(kGarmentLayerCentre);

    root->enableKeypadHandling(true);
    root->enableTouchDispatching(true);
    root->setAnchorPoint({0, 0});
    root->setPosition(0, 0);

    const engine::WeakRef<SpriteLayer> self(root);
    root->onEnter = [self] {
        if (!self) return;
        self->classOnEnter();
        onEnter(self.get());
    };
    root->onExit = [self] {
        // Every texture, not only the unused ones: the stations load their own.
        engine::TextureCache::instance().removeAllTextures();
        if (self) self->classOnExit();
    };

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    return scene;
}

const bool registered = shell::registerModule(module_names::kSceneTest, [] {
    auto table = std::make_shared<TestSceneTable>();
    for (int k = 0; k < 3; ++k) {
        static const char* const kClasses[] = {"iphone4", "iphone5", "ipad"};
        table->backgrounds[k] = G::home[kClasses[k]].text("image");
    }
    // The garments must be there for the scene to build.
    for (int k = 1; k <= 3; ++k) data::recordOf(dressRecord(k));
    return std::any(
        shell::SceneModule{[table](const shell::SceneArgs&) { return create(*table); }});
});

}  // namespace
