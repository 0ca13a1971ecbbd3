/*
 * Keeps the switch that iOSValue and iOSValue2 test before the device class.
 */
#include "core/DevicePickers.h"

namespace G {

namespace detail {
bool androidPickers = false;
}

void useAndroidPickers(bool android) {
    detail::androidPickers = android;
}

}  // namespace G
