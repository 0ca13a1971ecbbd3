/*
 * Builds the actions that swing doors, wobble and pulse plates, and drop pieces in. The eight door
 * functions only pick a factor and a slide for doorSwing or doorSwingHome. Slides are relative, so
 * a closing undoes its opening only if that opening ran to its end.
 */
#include "scenes/choosers/window/WindowAnimations.h"

#include "engine/Action.h"
#include "engine/Node.h"

namespace characters {

namespace {

// A negative factor passes through zero width and mirrors the picture; -0.5 times -2.0 is 1, so an
// open and a close restore the width.
constexpr double kOpenFactor = -0.5;
constexpr double kCloseFactor = -2.0;  // undoes kOpenFactor

constexpr double kDropDistance = 950;
constexpr double kDropSeconds = 2.0;
constexpr double kHopHeight = 30;
constexpr int kHops = 2;

}  // namespace

engine::Action* doorSwing(double factor, double dx) {
    return engine::Spawn::createWith(engine::ScaleBy::create(kDoorSeconds, factor, 1.0),
                                     engine::MoveBy::create(kDoorSeconds, {dx, 0}));
}

// Scales to an absolute 1.0, so the width ends right whatever it was; the slide is still relative.
engine::Action* doorSwingHome(double dx) {
    return engine::Spawn::createWith(engine::ScaleTo::create(kDoorSeconds, 1.0, 1.0),
                                     engine::MoveBy::create(kDoorSeconds, {dx, 0}));
}

engine::Action* OpendoorR() {
    return doorSwing(kOpenFactor, 80);
}
engine::Action* OpendoorL() {
    return doorSwing(kOpenFactor, -80);
}
engine::Action* ClosedoorR() {
    return doorSwing(kCloseFactor, -80);
}
engine::Action* ClosedoorL() {
    return doorSwingHome(80);
}
// With the pivot on the left corner, a mirrored door extends to the left of it, so the slides
// differ from the centre ones: 165 and 10 in place of 80 and -80. Closedoor2R and Closedoor2L must
// take back the same distances.
engine::Action* Opendoor2R() {
    return doorSwing(kOpenFactor, 165);
}
engine::Action* Opendoor2L() {
    return doorSwing(kOpenFactor, 10);
}
engine::Action* Closedoor2R() {
    return doorSwing(kCloseFactor, -165);
}
engine::Action* Closedoor2L() {
    return doorSwingHome(-10);
}

// Ends each round at 0 degrees, since the last RotateBy adds 10 to the absolute -10 before it; the
// rounds therefore don't add up to a drift.
engine::Action* RotateBrand() {
    return engine::RepeatForever::create(engine::Sequence::createWith(
        engine::DelayTime::create(0.5), engine::RotateBy::create(0.1, -10),
        engine::RotateTo::create(0.1, 10), engine::RotateTo::create(0.1, -10),
        engine::RotateBy::create(0.1, 10)));
}

void JumpBrand(engine::Node* plate) {
    plate->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
        engine::ScaleTo::create(0.5, 1.2), engine::ScaleTo::create(0.5, 1.3),
        engine::ScaleTo::create(0.5, 1.2))));
}

engine::Action* entryDrop(double hopSeconds) {
    return engine::Sequence::createWith(
        engine::MoveBy::create(kDropSeconds, {0, -kDropDistance}),
        engine::JumpBy::create(hopSeconds, {0, 0}, kHopHeight, kHops));
}

}  // namespace characters
