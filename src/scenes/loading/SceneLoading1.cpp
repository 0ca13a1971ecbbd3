// The first alternative loading scene: the live one with the portrait art on every
// orientation and the blank progress slot at (0, 0) on every device class.

#include "scenes/loading/LiveLoadingScene.h"
#include "scenes/loading/LoadingArt.h"

namespace {
const bool registered = scene_loading::registerVariant(
    scene_loading::kVariant1,
    [](const G::PreloadArg& images, const G::PreloadArg& sounds, const G::PreloadArg& musics,
       NextSceneCreateFunc next, const std::string& adType) {
        const LoadingLook look{loading_art::art("OMU", false), {0, 0}};
        return createLoadingScene(look, images, sounds, musics, std::move(next), adType);
    });
}  // namespace
