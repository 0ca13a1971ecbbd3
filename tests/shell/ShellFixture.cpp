/*
 * Supplies the hooks that let the shell run in tests without real textures or touch layers, and a
 * home scene built from one touch layer. ShellTest installs both sets of hooks at every reset, and
 * a test that needs the engine's own media replaces them before it starts the game.
 */
#include "ShellFixture.h"

#include "core/SceneModule.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "layers/Layer.h"

shell::MediaHooks ShellTest::defaultMediaForTests() {
    shell::MediaHooks hooks;
    // A plain node stands for a texture: alive as long as the cache entry is.
    hooks.addImage = [](const std::string& path) -> engine::Ref* {
        if (!engine::FileUtils::instance().isFileExist(path)) return nullptr;
        // Static, so the textures outlive the hook that made them. A repeated path gets a new
        // node, since nothing is looked up here.
        static std::vector<engine::RefPtr<engine::Node>> cache;
        engine::Node* texture = engine::Node::create();
        cache.emplace_back(texture);
        return texture;
    };
    hooks.removeUnusedTextures = [] {};
    hooks.spriteWithTexture = [](engine::Ref*) -> engine::Node* { return engine::Node::create(); };
    // Saving a picture reports failure unless a test puts other media hooks in place.
    hooks.saveJpeg = [](engine::Node*, int, int, const std::string&) { return false; };
    return hooks;
}

shell::LayerHooks ShellTest::quietLayerHooks() {
    shell::LayerHooks hooks;
    hooks.setTouchPriority = [](engine::Node*, int64_t) {};
    hooks.addToTouchResponders = [](engine::Node*, engine::Node*) {};
    hooks.removeFromTouchResponders = [](engine::Node*, engine::Node*) {};
    hooks.touchHasBegan = [](engine::Node*) { return false; };
    hooks.sendTouch = [](engine::Node*, engine::TouchPhase, const engine::Vec2&) {};
    hooks.setGlobalTouchIntercepted = [](bool) {};
    return hooks;
}

// The variant must be selected before startAs, because the start-up runs the home scene.
void LayerHomeTest::SetUp() {
    ShellTest::SetUp();
    Layer::setGlobalTouchIntercepted(false);
    shell::registerScene("scene_home",
                         [](const shell::SceneArgs&) {
                             engine::Scene* scene = engine::Scene::create();
                             scene->addChild(Layer::create());
                             return scene;
                         },
                         {.variant = "layer-home-test"});
    shell::ModuleRegistry::instance().select("scene_home", "layer-home-test");
}

void LayerHomeTest::TearDown() {
    // The flag is shared by all layers, so it is cleared for the tests that come after.
    Layer::setGlobalTouchIntercepted(false);
    ShellTest::TearDown();
}
