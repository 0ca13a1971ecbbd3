#include "shell/Startup.h"

#include "core/Canvas.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/LoadResources.h"
#include "core/Log.h"
#include "core/Media.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "core/SceneModule.h"
#include "core/SoundSettings.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Guard.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "native/AdsPopupManager.h"
#include "native/Utils.h"
#include "shell/AdEvents.h"
#include "shell/Common.h"
#include "shell/ConfigCSV.h"
#include "shell/DesktopAdStub.h"
#include "shell/LayerWiring.h"
#include "shell/LifecycleHooks.h"

namespace shell {

namespace {

std::shared_ptr<const ConfigCSV> config;
std::string firstSceneModule;

// The host's part before the game loads: the fixed-width policy for the design width
// of the device class (Android always takes the iphone5 size).
void setHostDesignPolicy() {
    engine::Platform& platform = engine::Platform::instance();
    const engine::PlatformProfile& profile = platform.profile();
    const bool landscape =
        profile.frameSize.height > 0 && profile.frameSize.width / profile.frameSize.height > 1;
    const G::DeviceClass deviceClass = profile.os == engine::OsKind::Android
                                           ? G::DeviceClass::Iphone5
                                           : G::deviceClassOf(G::deviceFlagsFor(profile));
    const engine::Size design = G::designSizeFor(deviceClass, landscape);
    platform.setDesignResolutionSize(design.width, design.height);
}

// Loads a module under the error handler: a missing one is logged and the start-up
// goes on with the next.
void loadModule(const std::string& name) {
    engine::guarded([&] { ModuleRegistry::instance().load(name); });
}

void logGeometry() {
    const std::string dashes(30, '-');
    cclog("%s", "");
    cclog("%s", dashes.c_str());
    cclog("frame size: %.2f, %.2f", G::frameSize.width, G::frameSize.height);
    cclog("visible size: %.2f, %.2f", G::visibleSize.width, G::visibleSize.height);
    cclog("canvas origin: %.2f, %.2f", G::canvasOrigin.x, G::canvasOrigin.y);
    cclog("canvas size: %.2f, %.2f", G::canvasSize.width, G::canvasSize.height);
    cclog("canvas scale factor: %.2f", G::canvasScaleFactor);
    cclog("%s", dashes.c_str());
    const char* deviceClass = G::iOSValue("iphone4", "iphone5", "ipad");
    if (G::isAndroid) {
        cclog("Android device, using %s size graphics", deviceClass);
    } else {
        cclog("iOS device: %s", deviceClass);
    }
    cclog("is orientation landscape: %s", G::isOrientationLandscape ? "true" : "false");
    cclog("%s", "");
}

void addSearchPath() {
    const bool archive = !G::isAndroid && native::Utils::isFileExist(kResourceArchive);
    const char* path =
        archive ? "iPhone" : (G::isAndroid ? "assets/assets/iPhone" : "assets/iPhone");
    engine::FileUtils::instance().addSearchPath(path);
}

void readConfiguration() {
    if (G::isAndroid) return;
    config = ConfigCSV::create(kConfigFile);
    if (std::optional<std::string> id = config->string("appstore id")) G::AppStoreID = *id;
}

void holdLoadingPage() {
    const std::string picture = G::iOSValue<std::string>("loadings/OMU/portrait/640x960.png",
                                                         "loadings/OMU/portrait/640x1136.png",
                                                         "loadings/OMU/portrait/768x1024.png");
    engine::Ref* texture = media().addImage(picture);
    if (texture) texture->retain();  // held for the run: no purge may free it
    G::loadingPage = texture;
}

void preloadFirstResources() {
    // A missing preload module was reported when it failed to load: preload nothing.
    static const PreloadTable none;
    ModuleRegistry& modules = ModuleRegistry::instance();
    const PreloadTable& lists = modules.isLoaded(kPreloadListsModule)
                                    ? modules.table<PreloadTable>(kPreloadListsModule)
                                    : none;
    for (const char* name : {"global", "home"}) {
        const PreloadList& list = lists[name];
        G::loadResources(list.images, list.sounds, list.musics);
    }
}

void configureAds(engine::Scene* home) {
    native::AdsPopupManager* ads = native::AdsPopupManager::sharedManager();
    ads->setBannerAdPosition(G::isTopBanner ? 0 : 1);
    if (!G::isAndroid) {
        auto value = [](const char* key) { return config ? config->string(key) : std::nullopt; };
        const native::AdId banner = value("banner ad");
        const native::AdId interstitial = value("interstitial ad");
        const native::AdId crossPromote = value("interstitial cp");
        const native::AdId chartboostId = value("cb id");
        const native::AdId chartboostSignature = value("cb signature");
        ads->configNormalAds(banner, interstitial);
        ads->configCrossPromote(crossPromote);
        ads->configChartboost(chartboostId, chartboostSignature);
    }
    ads->registerScriptCallback(onAdEvent);
    if (home) {
        home->scheduleOnce([] { native::AdsPopupManager::sharedManager()->preloadAllAds(); },
                           kAdPreloadDelay);
    }
}

void mainFunction() {
    // 1. Objects are freed by their reference counts at the end of every frame, so
    // memory does not grow across scenes without a collector to tune.

    // 2. The canvas from the design size of the orientation and device class.
    const engine::Size design =
        G::isOrientationLandscape
            ? G::iOSValue(engine::Size(960, 640), engine::Size(1136, 640), engine::Size(1024, 768))
            : G::iOSValue(engine::Size(640, 960), engine::Size(640, 1136), engine::Size(768, 1024));
    G::setDesignResolutionSize(design.width, design.height);
    logGeometry();                 // 3.
    addSearchPath();               // 4.
    readConfiguration();           // 5.
    holdLoadingPage();             // 6.
    preloadFirstResources();       // 7.
    G::soundMute(false);           // 8.
    defineLifecycleHooks(config);  // 9.
    connectLifecycle();
    native::Utils::sharedUtils();                                       // 10.
    for (const std::string& name : startupModules()) loadModule(name);  // 11.

    // 12. The home screen (or the scene the runner names), without a transition.
    engine::Scene* home =
        createScene(firstSceneModule.empty() ? std::string(kHomeSceneModule) : firstSceneModule);
    engine::Director::instance().runWithScene(home);

    if (G::isDesktopPlayer) {
        // 14. No ads here: the stub draws the placeholder banner.
        native::AdsPopupManager::replaceShared(std::make_unique<DesktopAdStub>());
        return;
    }
    configureAds(home);  // 13.
}

}  // namespace

const std::vector<std::string>& startupModules() {
    using namespace module_names;
    static const std::vector<std::string> modules = {
        kMoreGamesUI,   kSceneHome, kSceneCharacters,    kSceneCharacters8, kSceneCharacters14,
        kSceneMap,      kSceneSpa,  kSceneMakeup,        kSceneDress,       kSceneDressWoman,
        kSceneDressMan, kSceneShow, kLoadingSceneModule,
    };
    return modules;
}

void startGame() {
    setHostDesignPolicy();
    connectLayers();
    ModuleRegistry::instance().unloadAll();
    native::AdsPopupManager::replaceShared(nullptr);
    adShownNote = false;
    config.reset();

    G::loadCommon();
    // The sound wrapper and the configuration reader are ready to use; the preload
    // lists are built from the data module, which the globals have just loaded.
    loadModule(kPreloadListsModule);
    engine::guarded(mainFunction);

    engine::guarded([] {
        if (G::onApplicationDidFinishLaunching) G::onApplicationDidFinishLaunching();
    });
}

void setFirstScene(const std::string& module) {
    firstSceneModule = module;
}

const std::string& firstScene() {
    return firstSceneModule;
}

std::shared_ptr<const ConfigCSV> startupConfig() {
    return config;
}

}  // namespace shell
