#pragma once
// The fields a menu can be given from outside: as attributes when it is created, as
// the extras of a preset, or on the MenuLayer class itself (then every menu created
// afterwards carries them). Only the fields that are set are copied.

#include <functional>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class MenuLayer;

// Makes the scene that a menu button leads to.
using SceneCreateFunc = std::function<engine::Scene*()>;
// A menu button's handler, given the menu.
using MenuHandler = std::function<void(MenuLayer* menu)>;

struct MenuAttributes {
    std::optional<engine::Vec2> topLeftOffset;
    std::optional<engine::Vec2> topRightOffset;
    std::optional<double> vButtonPadding;
    std::optional<double> hButtonPadding;
    std::optional<std::string> defaultClickSound;
    SceneCreateFunc nextSceneCreateFunc;
    SceneCreateFunc previousSceneCreateFunc;
    SceneCreateFunc homeSceneCreateFunc;
    engine::Node* screenshotLayer = nullptr;
    std::optional<double> menuExpandSpeed;
    std::optional<int> sceneStackDepth;
    std::optional<bool> needHideBannerAdOnPopup;
    std::optional<double> defaultClickInterval;

    // The object's own handlers, in place of the class's.
    MenuHandler onForward, onBackward, onMap, onMenu, onSound, onScreenshot, onRateUs, onHome,
        onReset;
};
