#include "layers/LayerServices.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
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

engine::Node* noPicture(const std::string& name) {
    engine::logf("++++++ no picture can be made for \"%s\" ++++++", name.c_str());
    return nullptr;
}

LayerServices defaults() {
    LayerServices s;
    s.isAppInBackground = [] { return native::Lifecycle::instance().inBackground(); };
    s.setColorDim = [](engine::Node* node, bool on) {
        native::Utils::sharedUtils()->setColorDim(node, on);
    };
    s.transparentHitTest = [](engine::Node* node, const engine::Vec2& local) {
        return native::Utils::transparentHitTest(node, local);
    };
    s.startAlertView = [](const std::string& title, const std::string& message,
                          const std::string& yes, const std::string& cancel,
                          std::function<void(const std::string&)> onAnswer) {
        native::Utils::sharedUtils()->startAlertView(
            title, message, yes, cancel,
            [onAnswer](const std::string& answer, engine::Ref*) { onAnswer(answer); });
    };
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
