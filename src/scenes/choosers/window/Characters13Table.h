#pragma once
// The window board `scene_characters13`: where its four windows stand, the tags, z
// orders, pictures, sounds and times of its pieces. Window 1 is top left, 2 top
// right, 3 bottom left, 4 bottom right; every piece of window k is laid out at a
// selection record plus the window's offset, 950 above where the entry drop leaves it.

#include <array>
#include <string>

#include "engine/Geometry.h"

namespace characters13 {

inline constexpr int kWindows = 4;
inline constexpr double kDrop = 950;

struct BoardWindow {
    engine::Vec2 offset;  // from the selection records, before the drop
    int platePriority;
    // On the phones girl k stands at (290c + girlDx, 400r + girlDy) before the drop
    // (c the column, r the row factor); on iPad she rests at girlOnIpad.
    double girlDx, girlDy;
    engine::Vec2 girlOnIpad;
};

inline const std::array<BoardWindow, kWindows> kBoard = {{
    {{20, 1080}, 110, -120, 1000, {230, 750}},
    {{320, 1080}, 111, -90, 980, {570, 700}},
    {{50, 600}, 112, -90, 900, {230, 350}},
    {{350, 600}, 112, -90, 900, {570, 300}},
}};

inline const BoardWindow& boardWindow(int k) {
    return kBoard.at(k - 1);
}

// Tags on the root layer; a piece of window k has the tag base + k.
namespace tags {
inline constexpr int kBackground = 3200, kFrame = 3099, kBack = 2999, kSmall = 5000, kPlate = 3300,
                     kGirl = 1000;
inline constexpr int kSpareRightDoor = 6000, kSpareLeftDoor = 6001;
inline constexpr int kTapSparkle = 5000, kFireworks = 778;
// A door's swing or frame sequence, which a reset stops and a tap waits for.
inline constexpr int kDoorWork = 4201;
// Window k's pending close step (girl back to 0.7, portrait shown) has kCloseStep + k.
inline constexpr int kCloseStep = 4210;
inline int rightDoor(int k) {
    return 2000 + 2 * (k - 1);
}
inline int leftDoor(int k) {
    return 2001 + 2 * (k - 1);
}
}  // namespace tags

namespace z {
inline constexpr int kBackground = 0, kFrame = 104, kBack = 1 /* + k */, kDoor = 103, kSmall = 122,
                     kPlate = 113, kTapSparkle = 103, kGirl = 5 /* + k */, kFireworks = 118;
}  // namespace z

namespace pictures {
inline const std::string kBackgroundIphone4 = "images/selection1/background/1_iphone4.png";
inline const std::string kBackgroundIphone5 = "images/selection1/background/1_iphone5.png";
inline const std::string kBackgroundIpad = "images/selection1/background/1_ipad.png";
inline const std::string kFrame = "images/selection/window/1.png";
inline const std::string kBack = "images/selection/window/2.png";
inline const std::string kRightDoor = "images/selection/window/closeR.png";
inline const std::string kLeftDoor = "images/selection/window/closeL.png";
// Frame n (1 shut, 3 open) of window 1's right or left door.
std::string doorFrame(bool right, int n);
inline const std::string kTapSparkle = "particles/tap.plist";
inline const std::string kFireworks = "particles/S3_ZENNIKFW1.plist";
}  // namespace pictures

namespace sounds {
inline const std::string kMusic = "sfx/bgs/girlbedroom.mp3";
inline const std::string kGreeting = "sfx/baby/1.mp3";
inline const std::string kPress = "sfx/common/menu-item-click.mp3";
}  // namespace sounds

namespace times {
inline constexpr double kGreeting = 0.5;
inline constexpr double kTouchOn = 4.0;
inline constexpr double kCloseStep = 0.5;  // after a close: girl back to 0.7, portrait shown
inline constexpr double kFrameStep = 0.05;
inline constexpr double kLastLeftCloseFrame = 0.02;  // the left door's shut frame comes sooner
// Window k's two hops after the drop last kHopBase + kHopStep * k.
inline constexpr double kHopBase = 1.5, kHopStep = 0.5;
inline constexpr double kChoiceLeaves = 1.5;
inline constexpr double kFireworksStop = 2.0;
}  // namespace times

namespace scales {
inline constexpr double kGirlShut = 0.7, kGirlOpen = 1.0;
}  // namespace scales

}  // namespace characters13
