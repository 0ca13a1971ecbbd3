#pragma once
// Where the pieces of each character window go: the offsets of window k from the
// data module's selection records, the tags of its doors, where its big portrait
// shows over the closed window, and how far the chosen window travels.
//
// Pairs are (iphone, ipad) values. The pieces that drop in are laid out 950 above
// their resting place: a piece's resting y is its layout y - 950.

#include "engine/Geometry.h"

namespace characters {

struct PhonePad {
    double iphone = 0, ipad = 0;
    // The value for the running device class.
    double pick() const;
};

struct WindowOffsets {
    double X;    // frames, backs, doors and small portraits
    PhonePad Y;  // their layout y offset (950 above the resting one)
    double TX;   // tap area
    PhonePad TY;
    double PX;  // name plate
    PhonePad PY;
    PhonePad GX, GY;  // the girl's origin, in the root layer
    int rightDoorTag, leftDoorTag;
    double BX;  // big portrait's centre over the closed window, from small[1]
    PhonePad BY;
    engine::Vec2 groupMove;  // the chosen window's way toward the middle
    engine::Vec2 finalMove;  // the big portrait's last move while it grows
};

inline constexpr double kDropHeight = 950;

// Window k, 1..4: 1 and 2 in the upper row, 1 and 3 on the left.
const WindowOffsets& windowOffsets(int k);

// The offset of a door's resting bottom-left corner from its record: Y - 950.
double restingDoorY(int k);

// Hop time of window k's entry drop: 2.0, 2.5, 3.0, 3.5 s.
double hopSeconds(int k);

}  // namespace characters
