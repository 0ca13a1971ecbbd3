#include "layers/LayerServices.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"
#include "native/NativeHost.h"
#include "native/Utils.h"

namespace {

double pickForDevice(double iphone4, double iphone5, double ipad) {
    const engine::Platform& platform = engine::Platform::instance();
    if (platform.os() == engine::OsKind::Android) return iphone5;
    if (platform.isIpad()) return ipad;
    const engine::Size& frame = platform.getFrameSize();
    return std::max(frame.width, frame.height) == 1136 ? iphone5 : iphone4;
}

// A missing picture is logged by the texture cache; the layer then shows nothing.
engine::Node* pictureFromFile(const std::string& path) {
    return engine::Sprite::create(path);
}
engine::Node* pictureFromFrame(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(name);
}

// The native utility object is not linked into the game yet: until it is, a press
// dims nothing and the quit alert is only logged.
void noDim(engine::Node*, bool) {}
void alertNotShown(const std::string&, const std::string& message, const std::string&,
                   const std::string&, std::function<void(const std::string&)>) {
    engine::logf("++++++ no native alert for \"%s\" ++++++", message.c_str());
}

LayerServices defaults() {
    LayerServices s;
    s.isAppInBackground = [] { return native::Lifecycle::instance().inBackground(); };
    s.setColorDim = noDim;
    s.transparentHitTest = native::Utils::transparentHitTest;
    s.startAlertView = alertNotShown;
    s.makeSprite = pictureFromFile;
    s.makeSpriteFromFrame = pictureFromFrame;
    s.deviceValue = pickForDevice;
    return s;
}

}  // namespace

LayerServices& layerServices() {
    static LayerServices services = defaults();
    return services;
}

void resetLayerServices() {
    layerServices() = defaults();
}
