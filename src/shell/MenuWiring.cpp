#include "shell/MenuWiring.h"

#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/SceneModule.h"
#include "engine/Director.h"
#include "layers/MenuServices.h"
#include "shell/ConfigPopup.h"
#include "shell/MoreGamesData.h"
#include "shell/MoreGamesUI.h"
#include "shell/Popup.h"
#include "shell/SceneLoading.h"

namespace shell {

void connectMenu() {
    MenuServices s;
    s.startLoadingScene = [](const G::PreloadArg& images, const G::PreloadArg& sounds,
                             const G::PreloadArg& musics, SceneCreateFunc next,
                             const std::string& adType) {
        engine::Scene* loading =
            scene_loading::create(images, sounds, musics, std::move(next), adType);
        if (loading) engine::Director::instance().replaceScene(loading);
    };
    s.mapPreloadList = [] {
        return ModuleRegistry::instance().table<PreloadTable>(kPreloadListsModule)["map"];
    };
    // The map takes the girl from the game state, so it is made without arguments.
    s.createMapScene = [] { return createScene(module_names::kSceneMap); };
    // No banner rule of its own: its popup hides the banner only when it is showing.
    s.createMoreGamesButton = []() -> ButtonLayer* {
        return MoreGamesUI::createButton(G::moreGamesData);
    };
    s.createRateUs = [](G::PopupDismiss dismiss) -> engine::Node* {
        return config_popup::createRateUs(std::move(dismiss));
    };
    s.createSaveImage = [](engine::RenderTexture* texture,
                           G::PopupDismiss dismiss) -> engine::Node* {
        return config_popup::createSaveImage(texture, std::move(dismiss));
    };
    s.showPopup = [](const G::PopupCreate& create, engine::Node* parent, bool needHideBannerAd) {
        G::showPopup(create, parent, needHideBannerAd);
    };
    installMenuServices(s);
}

}  // namespace shell
