#pragma once
// A layout value written once per device class, as the game's tables write them: a
// triple (iPhone 4, iPhone 5, iPad) picked with iOSValue, or a pair (iPhone, iPad)
// picked with iOSValue2. The pick is made when the value is read, so a look built once
// serves every device a later start runs as.

#include "core/DevicePickers.h"

namespace G {

template <class T>
struct PerDevice {
    T iphone4{}, iphone5{}, ipad{};
    T pick() const { return iOSValue<T>(iphone4, iphone5, ipad); }
};

template <class T>
struct PhoneOrPad {
    T iphone{}, ipad{};
    T pick() const { return iOSValue2<T>(iphone, ipad); }
};

}  // namespace G
