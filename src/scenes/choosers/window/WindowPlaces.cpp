/*
 * Resolves an (iphone, ipad) pair through G::iOSValue2 at each call.
 */
#include "scenes/choosers/window/WindowPlaces.h"

#include "core/DevicePickers.h"

namespace characters {

double PhonePad::pick() const {
    return G::iOSValue2(iphone, ipad);
}

}  // namespace characters
