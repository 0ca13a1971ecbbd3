#pragma once
// What the window choosers read of the data module and the resource files: the
// corners of the selection records, the numbered selection pictures and the girls
// standing behind the doors.

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Armature;
}

namespace characters {

// The bottom-left corner of record `index` of the selection group `group`.
engine::Vec2 selectionPoint(const char* group, int index);

// The corners of the records a window is laid out from: frame (window 1), doors
// (window 6 and 7), back (window 8), small portrait, big portrait and name plate (each
// record 1 of its group).
struct WindowRecords {
    engine::Vec2 frame, rightDoor, leftDoor, back, small, big, brand;
    static WindowRecords read();
};

// File k.png of a folder of selection pictures ("images/selection/FOLDER/k.png").
std::string numberedPicture(const char* folder, int k);

// Girl k's animation "mainchoose<k>", its three files registered first and its first
// movement playing; nullptr (the engine logs why) when the files define no such girl.
engine::Armature* windowGirl(int k);

}  // namespace characters
