#pragma once
// The two small helpers every partner wardrobe's look is written with: a place per
// device class and whether an item is in one of the look's lists.

#include <algorithm>
#include <vector>

#include "core/DevicePickers.h"
#include "engine/Geometry.h"

namespace partner_wardrobe {

inline engine::Vec2 pick(engine::Vec2 iphone4, engine::Vec2 iphone5, engine::Vec2 ipad) {
    return G::iOSValue(iphone4, iphone5, ipad);
}

inline bool listed(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace partner_wardrobe
