#pragma once
// A scene module: the table a scene file registers, whose `create` returns a ready
// scene. Scenes find each other only through the registry, so that a variant
// selected in place of a live scene is the one that is made.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ModuleRegistry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace shell {

struct NailHandOver;  // core/NailHandOver.h

// The arguments the game's scene `create` functions take; each scene reads its own.
struct SceneArgs {
    std::optional<int> characterId;
    std::optional<int> partnerId;         // the partner wardrobes' one argument
    engine::Node* layerMakeup = nullptr;  // a carried makeup layer
    engine::Node* layerModel = nullptr;   // a carried model layer
    bool fromMakeup = false;
    bool fromMap = false;
    bool fromHome = false;
    // The nail station's finished nails, held as long as someone keeps them.
    std::shared_ptr<NailHandOver> nailHandOver;
};

struct SceneModule {
    std::function<engine::Scene*(const SceneArgs& args)> create;
};

// Registers a scene module under its name (a static initializer's value).
bool registerScene(const std::string& name, std::function<engine::Scene*(const SceneArgs&)> create,
                   const ModuleOptions& options = {});

// Creates a scene of the named module (loading the module first when needed) and
// marks the scene with the module's name; throws when the module is missing.
engine::Scene* createScene(const std::string& name, const SceneArgs& args = {});

}  // namespace shell
