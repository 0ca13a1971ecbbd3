#include "ListChooserFixture.h"

namespace list_test {

Recorders& recorders() {
    static Recorders all;
    return all;
}

namespace {

engine::Scene* recordedScene(const std::string& name) {
    engine::Scene* scene = engine::Scene::create();
    scene->setModuleName(name);
    return scene;
}

const bool loadingRecorder = scene_loading::registerVariant(
    kRecordVariant,
    [](const G::PreloadArg& images, const G::PreloadArg& sounds, const G::PreloadArg& musics,
       NextSceneCreateFunc next, const std::string& adType) {
        recorders().loadings.push_back(
            {images.list(), sounds.list(), musics.list(), std::move(next), adType});
        return recordedScene("recorded loading");
    });

const bool sceneRecorders = [] {
    shell::ModuleOptions options;
    options.variant = kRecordVariant;
    for (const std::string module : {"scene_dress_woman", "scene_map"}) {
        shell::registerScene(
            module,
            [module](const shell::SceneArgs& args) {
                recorders().scenes.push_back({module, args});
                return recordedScene(module);
            },
            options);
    }
    return true;
}();

}  // namespace

}  // namespace list_test
