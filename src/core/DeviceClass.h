#pragma once
// The device class (iphone4, iphone5 or ipad) and the platform flags, fixed when the
// globals load. Every per-device layout value of the game is chosen by the class.

#include "engine/Platform.h"

namespace G {

enum class DeviceClass { Iphone4, Iphone5, Ipad };
const char* deviceClassName(DeviceClass deviceClass);

// The flags the pickers read. On Android all three are false.
struct DeviceFlags {
    bool isIPAD = false;
    bool isIPHONE = false;
    bool isIPHONE5 = false;
};

// The flags of a profile: the desktop development player takes them from the exact
// frame size, iOS from its target and the frame's long side; Android sets none.
DeviceFlags deviceFlagsFor(const engine::PlatformProfile& profile);
// ipad when isIPAD, else iphone5 when isIPHONE5, else iphone4.
DeviceClass deviceClassOf(const DeviceFlags& flags);

// The portrait design size of a class (640x960, 640x1136, 768x1024), turned for a
// landscape frame.
engine::Size designSizeFor(DeviceClass deviceClass, bool landscape);

extern bool isIPAD;
extern bool isIPHONE;
extern bool isIPHONE5;
extern bool isAndroid;
extern bool isDesktopPlayer;
extern bool isOrientationLandscape;

// The class of the running game, as fixed when the globals loaded.
DeviceClass deviceClass();

// Sets the flags above from the engine's platform profile.
void loadDeviceFlags();
void loadAndroidFlag();

}  // namespace G
