/*
 * Builds the station's look by starting from the struct's defaults and overwriting the values that
 * differ by screen with the figure for the device class in force. A look is a plain copy, so a
 * later change of class does not reach it.
 */
#include "scenes/wardrobe/DressLook.h"

#include "core/DevicePickers.h"

namespace scene_dress {

namespace {

engine::Vec2 pick(engine::Vec2 iphone4, engine::Vec2 iphone5, engine::Vec2 ipad) {
    return G::iOSValue(iphone4, iphone5, ipad);
}

}  // namespace

DressLook dressLook() {
    DressLook look;
    look.benchBarAt = pick({-64, 0}, {-64, 0}, {0, 0});
    look.sidebarBarAt = pick({533, 90}, {533, 230}, {597, 180});
    look.showBenchButtonAt = pick({7, 197}, {-3, 157}, {-4, 197});
    look.showBenchButtonScale = G::iOSValue(0.7, 1.0, 1.0);
    look.modelOffset = pick({0, 0}, {-30, 25}, {-30, -30});
    look.modelScale = G::iOSValue(0.8, 1.08, 0.97);
    // With a strip 236 high and a canvas origin of 0, the iPhone 4 figure puts the strip's centre
    // at 118 - 35 = 83.
    look.stripYOffset = G::iOSValue(-35.0, -80.0, -70.0);
    look.horseAt = pick({-50, 480}, {-50, 145}, {-50, 145});
    look.sidebarView =
        G::iOSValue(engine::Size(180, 470), engine::Size(180, 460), engine::Size(180, 460));
    look.sidebarAt = pick({569.5, 406.5}, {571.5, 491.5}, {566.5, 445});
    look.benchBarDrop = G::iOSValue(-66.5, -49.0, -48.5);
    look.stripDrop = G::iOSValue(-92.0, -90.0, -80.0);
    look.starsOffset = pick({200, 700}, {270, 980}, {240, 850});
    return look;
}

}  // namespace scene_dress
