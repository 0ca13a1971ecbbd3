#pragma once
// The device value pickers. Every per-device value of the game is a triple
// (iphone4, iphone5, ipad) picked by iOSValue or a pair (iphone, ipad) picked by
// iOSValue2. A value is absent when it is an empty optional, a null pointer or false;
// an absent pick falls back to the iphone4 (or iphone) value. On Android the pickers
// are replaced while the globals load: they always take the iphone5 member of a
// triple (even when absent) and the iphone member of a pair.

#include <optional>
#include <type_traits>

#include "core/DeviceClass.h"
#include "engine/Geometry.h"

namespace G {

namespace detail {

// Set while the globals load, on Android only.
extern bool androidPickers;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool isAbsent(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (std::is_same_v<T, bool>) {
        return !value;
    } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value == nullptr;
    } else {
        return false;
    }
}

// The result type: the one named by the caller, else the common type of the values.
template <class T, class... A>
struct PickResult {
    using type = T;
};
template <class... A>
struct PickResult<void, A...> : std::common_type<std::decay_t<const A>...> {};

}  // namespace detail

// Installs the Android pickers (or the iOS ones again for a fresh start).
void useAndroidPickers(bool android);

template <class T = void, class A, class B, class C>
typename detail::PickResult<T, A, B, C>::type iOSValue(const A& iphone4, const B& iphone5,
                                                       const C& ipad) {
    using R = typename detail::PickResult<T, A, B, C>::type;
    R small(iphone4), tall(iphone5), large(ipad);
    if (detail::androidPickers) return tall;
    switch (deviceClass()) {
        case DeviceClass::Ipad:
            return detail::isAbsent(large) ? small : large;
        case DeviceClass::Iphone5:
            return detail::isAbsent(tall) ? small : tall;
        case DeviceClass::Iphone4:
            break;
    }
    return small;
}

template <class T = void, class A, class B>
typename detail::PickResult<T, A, B>::type iOSValue2(const A& iphone, const B& ipad) {
    using R = typename detail::PickResult<T, A, B>::type;
    R phone(iphone), tablet(ipad);
    if (detail::androidPickers) return phone;
    if (deviceClass() == DeviceClass::Ipad && !detail::isAbsent(tablet)) return tablet;
    return phone;
}

// A number per device class (iphone4, iphone5, ipad), as the layout tables write
// them, picked for the running class.
struct ByDevice {
    double iphone4 = 0, iphone5 = 0, ipad = 0;
    double pick() const { return iOSValue(iphone4, iphone5, ipad); }
};

// A point per device class, picked for the running class.
struct PlaceByDevice {
    ByDevice x, y;
    engine::Vec2 pick() const { return {x.pick(), y.pick()}; }
};

}  // namespace G
