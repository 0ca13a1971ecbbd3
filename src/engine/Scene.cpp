/*
 * A new scene takes the platform's visible size and ignores its anchor point for position.
 */
#include "engine/Scene.h"

#include "engine/Platform.h"

namespace engine {

Scene* Scene::create() {
    return new Scene();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Platform::instance().getVisibleSize());
}

}  // namespace engine
