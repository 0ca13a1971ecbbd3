/*
 * Builds the actions that open and shut the board's doors; nothing here runs them, so each caller
 * gets a new action to start on a door. Swings change a door's width and may slide it, while frame
 * sequences alternate delays with picture changes. The frame sequences hold a pointer to their
 * door, so they must run on that same door.
 */
#include "scenes/choosers/window/Characters13Doors.h"

#include "engine/Action.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/window/Characters13Table.h"
#include "scenes/choosers/window/WindowAnimations.h"

namespace characters13 {

namespace {

constexpr double kKeptWidth = 0.3;
constexpr double kRightSlide = 80;

// Shows the picture on the door. The step runs on the door itself, so it never
// outlives it.
engine::Action* show(SpriteLayer* door, std::string picture) {
    // The step owns its picture path, which must last until the delay before it has passed.
    return engine::CallFunc::create(
        [door, picture = std::move(picture)] { door->setSprite(picture); });
}

}  // namespace

engine::Action* Opendoor2R() {
    return characters::doorSwing(kKeptWidth, kRightSlide);
}
engine::Action* Opendoor2L() {
    return characters::doorSwing(kKeptWidth, 0);
}
engine::Action* Closedoor2R() {
    // The inverse factor restores the width: 0.3 times 1/0.3 is 1. It is relative, so it fits only
    // a door that Opendoor2R has already narrowed.
    return characters::doorSwing(1 / kKeptWidth, -kRightSlide);
}
engine::Action* Closedoor2L() {
    return characters::doorSwingHome(0);
}

engine::Action* doorFrames(SpriteLayer* door, double firstDelay, std::string first,
                           double secondDelay, std::string second) {
    // The second delay counts from the first picture, so 0.05 and 0.02 put the second one at 0.07
    // s.
    return engine::Sequence::createWith(
        engine::DelayTime::create(firstDelay), show(door, std::move(first)),
        engine::DelayTime::create(secondDelay), show(door, std::move(second)));
}

engine::Action* actAnimframeR1(SpriteLayer* door) {
    return doorFrames(door, times::kFrameStep, pictures::doorFrame(true, 2), times::kFrameStep,
                      pictures::doorFrame(true, 3));
}
engine::Action* actAnimframeL1(SpriteLayer* door) {
    return doorFrames(door, times::kFrameStep, pictures::doorFrame(false, 2), times::kFrameStep,
                      pictures::doorFrame(false, 3));
}
engine::Action* ActcloseR1(SpriteLayer* door) {
    return doorFrames(door, times::kFrameStep, pictures::doorFrame(true, 2), times::kFrameStep,
                      pictures::doorFrame(true, 1));
}
engine::Action* ActcloseL1(SpriteLayer* door) {
    return doorFrames(door, times::kFrameStep, pictures::doorFrame(false, 2),
                      times::kLastLeftCloseFrame, pictures::doorFrame(false, 1));
}

}  // namespace characters13
