#include "layers/LayerServices.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "native/NativeHost.h"

namespace {

double pickForDevice(double iphone4, double iphone5, double ipad) {
    const engine::Platform& platform = engine::Platform::instance();
    if (platform.os() == engine::OsKind::Android) return iphone5;
    if (platform.isIpad()) return ipad;
    const engine::Size& frame = platform.getFrameSize();
    return std::max(frame.width, frame.height) == 1136 ? iphone5 : iphone4;
}

engine::Node* noPicture(const std::string& name) {
    engine::logf("++++++ no picture can be made for \"%s\" ++++++", name.c_str());
    return nullptr;
}

// The native utility object is not linked into the game yet: until it is, a press
// dims nothing, no pixel counts as transparent and the quit alert is only logged.
void noDim(engine::Node*, bool) {}
bool nothingTransparent(engine::Node*, const engine::Vec2&) {
    return false;
}
void alertNotShown(const std::string&, const std::string& message, const std::string&,
                   const std::string&, std::function<void(const std::string&)>) {
    engine::logf("++++++ no native alert for \"%s\" ++++++", message.c_str());
}

LayerServices defaults() {
    LayerServices s;
    s.isAppInBackground = [] { return native::Lifecycle::instance().inBackground(); };
    s.setColorDim = noDim;
    s.transparentHitTest = nothingTransparent;
    s.startAlertView = alertNotShown;
    s.makeSprite = noPicture;
    s.makeSpriteFromFrame = noPicture;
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
