/*
 * Holds the device profile and fits a design size to its frame. The scale follows the width alone,
 * and the visible height is what the frame then leaves.
 */
#include "engine/Platform.h"

namespace engine {

const char* osName(OsKind os) {
    switch (os) {
        case OsKind::Ios:
            return "ios";
        case OsKind::Android:
            return "android";
        case OsKind::Desktop:
            return "desktop";
    }
    return "";
}

Platform& Platform::instance() {
    static Platform platform;
    return platform;
}

void Platform::setProfile(const PlatformProfile& profile) {
    profile_ = profile;
    setDesignResolutionSize(design_.width, design_.height);
}

void Platform::setDesignResolutionSize(double width, double height) {
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
    const Size& frame = profile_.frameSize;
    scale_ = frame.width > 0 ? frame.width / width : 1.0;
    // A 750x1334 frame with a design width of 375 gives scale 2 and a visible height of 667,
    // whatever the design height.
    visible_ = {width, scale_ > 0 ? frame.height / scale_ : height};
}

}  // namespace engine
