/*
 * Puts together picture paths from studio, orientation and device class, and picks the progress
 * slot's place in the same way. Nothing is cached: orientation and device class are read on each
 * call.
 */
#include "scenes/loading/LoadingArt.h"

#include "core/DeviceClass.h"
#include "core/DevicePickers.h"

namespace loading_art {

namespace {
std::string folder(const std::string& studio, bool landscape) {
    return "loadings/" + studio + (landscape ? "/landscape/" : "/portrait/");
}
}  // namespace

// For "OMU" in portrait on the third device class this gives "loadings/OMU/portrait/768x1024.png".
std::string art(const std::string& studio, bool landscape) {
    return folder(studio, landscape) +
           G::iOSValue<std::string>("640x960.png", "640x1136.png", "768x1024.png");
}

std::string art(const std::string& studio) {
    return art(studio, G::isOrientationLandscape);
}

engine::Vec2 slotPosition() {
    if (G::isOrientationLandscape)
        return G::iOSValue(engine::Vec2(353, 58), engine::Vec2(443, 52), engine::Vec2(410, 76));
    return G::iOSValue(engine::Vec2(192, 124), engine::Vec2(194, 179), engine::Vec2(255, 107));
}

std::string progressFrame() {
    return folder("TAV", G::isOrientationLandscape) + "2.png";
}

std::string progressBar() {
    return folder("TAV", G::isOrientationLandscape) + "1.png";
}

}  // namespace loading_art
