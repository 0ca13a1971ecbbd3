#pragma once
// A game started as one device class, with the menu's pictures standing in at the sizes
// the data module gives them, native alerts answered through native::Alerts, and the
// menu's outside services replaced by recorders: the loading scene it starts, the
// more-games button, the popups and the photo's render texture.

#include <string>
#include <vector>

#include "../layers/LayerFixture.h"
#include "core/Canvas.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "core/SceneModule.h"
#include "core/SoundSettings.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "kit/ConfigMenu.h"
#include "layers/MenuLayer.h"
#include "layers/MenuServices.h"
#include "native/NativeHost.h"
#include "shell/Common.h"
#include "shell/LayerWiring.h"

struct DeviceCase {
    const char* name;
    engine::PlatformProfile profile;
    engine::Size design;
};

inline const DeviceCase kIphone4{
    "iphone4", {engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 960}}, {640, 960}};
inline const DeviceCase kIphone5{
    "iphone5", {engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 1136}}, {640, 1136}};
inline const DeviceCase kAndroid{
    "android", {engine::OsKind::Android, engine::IosTarget::Iphone, {1080, 1920}}, {640, 1136}};
inline const DeviceCase kIpad{
    "ipad", {engine::OsKind::Ios, engine::IosTarget::Ipad, {1536, 2048}}, {768, 1024}};

// One scene change the menu asked for.
struct LoadingRequest {
    std::vector<std::string> images, sounds, musics;
    bool imagesIsList = false;
    SceneCreateFunc next;
    std::string adType;
    double at = 0;
};

class MenuTest : public LayerTest {
  protected:
    // The size the stand-in more-games button is given ("moregames/more.png").
    static constexpr double kMoreWidth = 120, kMoreHeight = 100;
    // The stand-ins for the map scene and the preload lists, selected in place of
    // whatever the build holds and only while a menu test runs.
    static constexpr const char* kMapVariant = "menu-test map";
    static constexpr const char* kPreloadVariant = "menu-test preload lists";

    void SetUp() override {
        LayerTest::SetUp();
        // The layers wired to the shell and the native side as the start-up wires them:
        // alerts go to native::Alerts, where the test answers them, and popups join
        // their parent's responders. Pictures stay the stand-ins.
        shell::connectLayers();

        registerStandIns();
        startAs(kIphone5);
        installRecorders();
    }

    // Loads the globals and the data module afresh for a device class.
    void startAs(const DeviceCase& device) {
        engine::Platform::instance().setProfile(device.profile);
        engine::Platform::instance().setDesignResolutionSize(device.design.width,
                                                             device.design.height);
        shell::ModuleRegistry::instance().unloadAll();
        shell::ModuleRegistry::instance().select("scene_map", kMapVariant);
        shell::ModuleRegistry::instance().select(shell::kPreloadListsModule, kPreloadVariant);
        MenuLayer::classSettings() = {};
        G::loadCommon();
        G::setDesignResolutionSize(device.design.width, device.design.height);
        for (const auto& [key, record] : G::menu["common"].entries()) {
            const data::ImageRecord r = data::recordOf(record.table());
            pictures[r.image] = {r.width, r.height};
        }
        pictures["moregames/more.png"] = {kMoreWidth, kMoreHeight};
    }

    // A menu of a preset on the root of a running scene, listed as its responder.
    MenuLayer* presetOn(Layer* root, const MenuPreset& preset, const MenuAttributes& extras = {}) {
        MenuLayer* menu = preset(extras);
        root->addChild(menu, 1005);
        menu->setTouchPriority(40);
        root->addToTouchResponders(menu);
        return menu;
    }
    const ConfigMenuTable& presets() { return config_menu::table(); }

    static engine::Vec2 centreOf(MenuLayer* menu, int type) {
        return menu->getButton(type)->getPosition();
    }
    void tapButton(MenuLayer* menu, int type) {
        const engine::Vec2 at = menu->convertToWorldSpace(centreOf(menu, type));
        tap(at.x, at.y);
    }
    // Steps until `seconds` of simulated time have passed since now.
    void wait(double seconds) {
        const double until = now() + seconds - 1e-9;
        while (now() < until) steps(1);
    }
    // Puts the real service back in place of its recorder.
    template <class Service>
    static void useReal(Service MenuServices::*service) {
        MenuServices recorders = menuServices();
        resetMenuServices();
        recorders.*service = menuServices().*service;
        menuServices() = recorders;
    }
    bool answerAlert(native::AlertAnswer answer) {
        return native::Alerts::instance().answer(answer);
    }
    const std::vector<native::Alert>& openAlerts() const {
        return native::Alerts::instance().open();
    }

    std::vector<LoadingRequest> loadings;
    std::vector<std::string> popupsMade;
    std::vector<engine::Size> screenshotSizes;
    engine::RefPtr<engine::RenderTexture> photoTexture;  // what the save-photo popup was given
    int moreGamesClicks = 0;

  private:
    void installRecorders() {
        MenuServices& s = menuServices();
        s.startLoadingScene = [this](const G::PreloadArg& images, const G::PreloadArg& sounds,
                                     const G::PreloadArg& musics, SceneCreateFunc next,
                                     const std::string& adType) {
            loadings.push_back({images.list(), sounds.list(), musics.list(), images.isList(),
                                std::move(next), adType, now()});
        };
        s.createMoreGamesButton = [this] {
            ButtonLayer* more = ButtonLayer::create("moregames/more.png");
            more->minClickInterval = 1;
            more->doClickHandlerOnTouchEnded = true;
            more->clickHandler = [this](ButtonLayer*) { ++moreGamesClicks; };
            return more;
        };
        s.createRateUs = [this](G::PopupDismiss) {
            popupsMade.push_back("rate us");
            return popupLayer();
        };
        s.createSaveImage = [this](engine::RenderTexture* texture, G::PopupDismiss) {
            popupsMade.push_back("save image");
            photoTexture = texture;
            return popupLayer();
        };
        s.renderScreenshot = [this](engine::Node*, const engine::Size& size) {
            screenshotSizes.push_back(size);
            return engine::RenderTexture::create(4, 4, engine::PixelFormat::RGB888);
        };
    }
    static engine::Node* popupLayer() {
        Layer* popup = Layer::create();
        popup->setName("popup");
        return popup;
    }
    static void registerStandIns() {
        static const bool once = [] {
            shell::ModuleOptions lists;
            lists.variant = kPreloadVariant;
            shell::registerModule(
                shell::kPreloadListsModule,
                [] {
                    shell::PreloadTable table;
                    table.lists["map"] = {G::PreloadArg("images/map/bg.png"),
                                          G::PreloadArg("sfx/common/arrow.mp3"),
                                          G::PreloadArg("sfx/bgs/home_map.mp3")};
                    return std::any(table);
                },
                lists);
            shell::ModuleOptions variant;
            variant.variant = kMapVariant;
            shell::registerScene(
                "scene_map", [](const shell::SceneArgs&) { return engine::Scene::create(); },
                variant);
            return true;
        }();
        (void)once;
    }
};
