#pragma once
// The look of a window chooser: every value its one live implementation reads (the
// windows' places, the pictures, the tags, z orders and priorities of the pieces, the
// sounds, the times and the scales). `scene_characters14` is the first entry. A
// chooser variant is another entry, built as a copy of the first with its differences
// set, and registered under the chooser's module name with a variant name; never a
// copied scene.

#include <array>
#include <string>

#include "scenes/choosers/window/WindowPlaces.h"

namespace characters {

struct ChooserPictures {
    // The background by device class.
    std::string backgroundIphone4 = "images/selection/background/2_iphone4.png";
    std::string backgroundIphone5 = "images/selection/background/2_iphone5.png";
    std::string backgroundIpad = "images/selection/background/2_ipad.png";
    std::string frame = "images/selection/window/1.png";
    std::string back = "images/selection/window/2.png";
    std::string rightDoor = "images/selection/window/closeR.png";
    std::string leftDoor = "images/selection/window/closeL.png";
    std::string tapArea = "images/selection/window/c1.png";
};

// A piece of window k has the tag base + k.
struct ChooserTags {
    int background = 3200;
    int tapEmitter = 5000;
    int frame = 3099, back = 2999, tapArea = 7999, small = 5000, big = 7000, plate = 3300,
        girl = 1000;
    // The actions that a snap shut or a choice cancels.
    int doorWork = 4101;     // a door's swing and its z change
    int wobbleStart = 4102;  // a plate's pending wobble start
    int touchSwitch = 4103;  // the root's pending touch on and off
};

// The back and the girl of window k stand at base + k.
struct ChooserZ {
    int frame = 104, door = 103, openDoor = 70 /* behind the girl */, tapArea = 300, small = 122,
        big = 222, plate = 113, tapEmitter = 103, back = 1, girl = 80;
};

struct ChooserPriorities {
    int tapArea = 120;
    std::array<int, 4> plates = {110, 111, 112, 112};
};

struct ChooserSounds {
    std::string press = "sfx/common/menu-item-click.mp3";
    std::string music = "sfx/bgs/dressup.mp3";
    std::string greeting = "sfx/charactor/1.mp3";
    std::string voicePrefix = "sfx/charactor/c";  // + k + ".mp3"
    std::string voice(int k) const { return voicePrefix + std::to_string(k) + ".mp3"; }
};

// Seconds: delays from the entry, from an opening and from the choice.
struct ChooserTimes {
    double greetingDelay = 0.5;
    double touchOffOnEnter = 6.0;
    double wobbleDelay = 0.2;
    double touchOffAfterOpening = 0.2;
    double touchOnAfterOpening = 1.0;
    double touchOnAfterFirstWindowOpening = 2.0;
    double openDoorZDelay = 0.1;
    double fadeOthersAt = 1.0;
    double fadeSeconds = 0.5;
    double groupMoveAt = 1.5;
    double groupMoveSeconds = 1.0;
    double bigGrowAt = 3.0;
    double bigGrowSeconds = 1.0;
    double sceneChangeAt = 5.0;
    // Window k's entry hops last hopBase + hopStep * k.
    double hopBase = 1.5, hopStep = 0.5;
};

struct ChooserScales {
    double girlClosed = 0.7;
    double bigOverWindow = 0.22;
    double bigFinal = 0.7;
};

struct ChooserLook {
    std::array<WindowOffsets, 4> windows;
    ChooserPictures pictures;
    ChooserTags tags;
    ChooserZ z;
    ChooserPriorities priorities;
    ChooserSounds sounds;
    ChooserTimes times;
    ChooserScales scales;

    // Window k, 1..4: 1 and 2 in the upper row, 1 and 3 on the left.
    const WindowOffsets& window(int k) const { return windows.at(k - 1); }
    int frameTag(int k) const { return tags.frame + k; }
    int backTag(int k) const { return tags.back + k; }
    int tapAreaTag(int k) const { return tags.tapArea + k; }
    int smallTag(int k) const { return tags.small + k; }
    int bigTag(int k) const { return tags.big + k; }
    int plateTag(int k) const { return tags.plate + k; }
    int girlTag(int k) const { return tags.girl + k; }
    int backZ(int k) const { return z.back + k; }
    int girlZ(int k) const { return z.girl + k; }
    int platePriority(int k) const { return priorities.plates.at(k - 1); }
    // The offset of a door's resting bottom-left corner from its record: Y - 950.
    double restingDoorY(int k) const { return window(k).Y.pick() - kDropHeight; }
    double hopSeconds(int k) const { return times.hopBase + times.hopStep * k; }
};

// The look of `scene_characters14`.
const ChooserLook& characters14Look();

}  // namespace characters
