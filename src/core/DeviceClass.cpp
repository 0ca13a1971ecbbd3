/*
 * Sorts the running platform into one of three device classes and gives the design size for each.
 * loadDeviceFlags turns the platform profile into the global flags, and deviceClass() reads those
 * globals on each call, so before the load it answers Iphone4. isAndroid is set by its own loader,
 * and no class decision here reads it.
 */
#include "core/DeviceClass.h"

namespace G {

bool isIPAD = false;
bool isIPHONE = false;
bool isIPHONE5 = false;
bool isAndroid = false;
bool isDesktopPlayer = false;
bool isOrientationLandscape = false;

const char* deviceClassName(DeviceClass deviceClass) {
    switch (deviceClass) {
        case DeviceClass::Iphone4:
            return "iphone4";
        case DeviceClass::Iphone5:
            return "iphone5";
        case DeviceClass::Ipad:
            return "ipad";
    }
    return "iphone4";
}

DeviceFlags deviceFlagsFor(const engine::PlatformProfile& profile) {
    DeviceFlags flags;
    const double w = profile.frameSize.width;
    const double h = profile.frameSize.height;
    // A zero height counts as portrait, as does a square frame, whose ratio is exactly 1.
    const bool landscape = h > 0 && w / h > 1;
    switch (profile.os) {
        case engine::OsKind::Desktop:
            if (landscape) {
                flags.isIPAD = w == 2048;
                flags.isIPHONE = w == 960;
                flags.isIPHONE5 = w == 1136 && h == 640;
            } else {
                flags.isIPAD = w == 1536;
                flags.isIPHONE = w == 640;
                // A 640x1136 window sets both isIPHONE and this flag; the height tells it from
                // 640x960.
                flags.isIPHONE5 = w == 640 && h == 1136;
            }
            break;
        case engine::OsKind::Ios:
            flags.isIPAD = profile.target == engine::IosTarget::Ipad;
            flags.isIPHONE = profile.target == engine::IosTarget::Iphone;
            // The long side decides: 1136 is the width in landscape and the height in portrait.
            flags.isIPHONE5 = flags.isIPHONE && (landscape ? w : h) == 1136;
            break;
        // No flag is set on Android, so deviceClassOf falls through to Iphone4, whose portrait
        // design size is 640x960.
        case engine::OsKind::Android:
            break;
    }
    return flags;
}

DeviceClass deviceClassOf(const DeviceFlags& flags) {
    if (flags.isIPAD) return DeviceClass::Ipad;
    if (flags.isIPHONE5) return DeviceClass::Iphone5;
    return DeviceClass::Iphone4;
}

engine::Size designSizeFor(DeviceClass deviceClass, bool landscape) {
    engine::Size portrait{640, 960};
    if (deviceClass == DeviceClass::Iphone5) portrait = {640, 1136};
    if (deviceClass == DeviceClass::Ipad) portrait = {768, 1024};
    return landscape ? engine::Size(portrait.height, portrait.width) : portrait;
}

DeviceClass deviceClass() {
    return deviceClassOf({isIPAD, isIPHONE, isIPHONE5});
}

void loadDeviceFlags() {
    const engine::PlatformProfile& profile = engine::Platform::instance().profile();
    const engine::Size& frame = profile.frameSize;
    isOrientationLandscape = frame.height > 0 && frame.width / frame.height > 1;
    isDesktopPlayer = profile.os == engine::OsKind::Desktop;
    DeviceFlags flags = deviceFlagsFor(profile);
    isIPAD = flags.isIPAD;
    isIPHONE = flags.isIPHONE;
    isIPHONE5 = flags.isIPHONE5;
}

void loadAndroidFlag() {
    isAndroid = engine::Platform::instance().os() == engine::OsKind::Android;
}

}  // namespace G
