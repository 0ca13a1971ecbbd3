// A small built-in scene that stands in for the home screen until the game's own
// exists: a coloured layer with a box (tag 7) that moves and toggles a marker (tag 8)
// when tapped. It registers as `scene_home` below the rank of the real module, so the
// real home screen replaces it as soon as it is built.
#include <string>

#include "engine/Director.h"
#include "engine/Inspect.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "shell/SceneModule.h"

namespace {

constexpr int kBoxTag = 7;
constexpr int kMarkerTag = 8;

struct DemoState {
    int taps = 0;
    bool markerVisible = true;
};

DemoState& demo() {
    static DemoState state;
    return state;
}

bool hits(const engine::WeakRef<engine::Node>& node, const engine::Vec2& world) {
    return node && node->isVisible() && node->boundingBoxInWorld().containsPoint(world);
}

engine::Scene* createDemo() {
    using namespace engine;
    demo() = {};
    const Size& visible = Platform::instance().getVisibleSize();

    Scene* scene = Scene::create();
    scene->setModuleName("scene_demo");
    ColorLayer* root = ColorLayer::create({40, 60, 120, 255}, visible.width, visible.height);
    scene->addChild(root);
    ColorLayer* box = ColorLayer::create({220, 60, 60, 255}, 120, 120);
    box->setPosition(260, 500);
    root->addChild(box, 1, kBoxTag);
    ColorLayer* marker = ColorLayer::create({60, 200, 90, 255}, 60, 60);
    marker->setPosition(290, 800);
    root->addChild(marker, 2, kMarkerTag);

    WeakRef<Node> boxRef(box), markerRef(marker);
    Director& director = Director::instance();
    director.addTouchListener(root, [boxRef, markerRef](TouchPhase phase, const Vec2& world) {
        if (phase == TouchPhase::Began) return hits(boxRef, world);
        if (phase != TouchPhase::Ended || !hits(boxRef, world)) return true;
        DemoState& state = demo();
        ++state.taps;
        boxRef->setPositionX(boxRef->getPositionX() + 40);
        state.markerVisible = !state.markerVisible;
        if (markerRef) markerRef->setVisible(state.markerVisible);
        logf("demo: box tapped %d time(s)", state.taps);
        return true;
    });
    director.addKeyListener(root,
                            [](const std::string& key) { logf("demo: key %s", key.c_str()); });
    setStateDumper([] {
        return StateLines{{"demoTaps", std::to_string(demo().taps)},
                          {"demoMarkerVisible", demo().markerVisible ? "true" : "false"}};
    });
    logLine("demo: started");
    return scene;
}

const bool registered =
    shell::registerScene("scene_home", [](const shell::SceneArgs&) { return createDemo(); },
                         {.variant = "", .rank = -1});

}  // namespace
