#pragma once
// What the touch layers ask of the app around them: the native utility object (press
// dimming, the transparent-pixel test, the quit alert), the shell's background flag,
// the device class and the pictures. Each service is one replaceable function with a
// default that calls the real thing, so tests can watch what the layers ask for.

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

struct LayerServices {
    // True while the app is in the background.
    std::function<bool()> isAppInBackground;
    std::function<void(engine::Node* node, bool on)> setColorDim;
    // True where the node's picture is transparent at a point in its own coordinates.
    std::function<bool(engine::Node* node, const engine::Vec2& local)> transparentHitTest;
    // Two-button alert; the answer is "alertViewYes" for the confirm button.
    std::function<void(const std::string& title, const std::string& message, const std::string& yes,
                       const std::string& cancel,
                       std::function<void(const std::string& answer)> onAnswer)>
        startAlertView;
    // A new picture node of an image file or of a sprite frame; null when it cannot
    // be made.
    std::function<engine::Node*(const std::string& path)> makeSprite;
    std::function<engine::Node*(const std::string& frameName)> makeSpriteFromFrame;
    // The value for the running device class: iPhone 4, iPhone 5 (and Android), iPad.
    std::function<double(double iphone4, double iphone5, double ipad)> deviceValue;
};

LayerServices& layerServices();
// Puts every service back to its default.
void resetLayerServices();
