#pragma once
// Where the pieces of a character window go: its offsets from the data module's
// selection records, the tags of its doors, where its big portrait shows over the
// closed window, and how far the chosen window travels. A chooser's look holds one
// for each window (ChooserLook.h).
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

}  // namespace characters
