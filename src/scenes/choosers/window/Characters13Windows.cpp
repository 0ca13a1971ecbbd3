// The window board's taps and window operations. A tap on a plate runs the first row
// of the tap table whose condition holds (the board's branches): open about the
// corner after a reset, open about the centre, close about the centre, close about
// the corner. Opening a window resets the three others, which snaps their doors shut
// on the corner pivot, so they open with the second set from then on.

#include "core/GameState.h"
#include "core/Log.h"
#include "engine/Action.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/window/Characters13.h"
#include "scenes/choosers/window/Characters13Doors.h"
#include "scenes/choosers/window/Characters13Table.h"
#include "scenes/choosers/window/WindowAnimations.h"
#include "scenes/choosers/window/WindowPictures.h"
#include "scenes/common/TaggedActions.h"

namespace characters13 {

using characters::TapBranch;
using navigation::stopTagged;

SpriteLayer* WindowBoardLayer::piece(int tag) const {
    return dynamic_cast<SpriteLayer*>(getChildByTag(tag));
}
SpriteLayer* WindowBoardLayer::rightDoor(int k) const {
    return piece(tags::rightDoor(k));
}
SpriteLayer* WindowBoardLayer::leftDoor(int k) const {
    return piece(tags::leftDoor(k));
}

engine::Vec2 WindowBoardLayer::liftOf(int k) const {
    engine::Node* frame = getChildByTag(tags::kFrame + k);
    return frame ? frame->getPosition() - frameRest_.at(k - 1) : engine::Vec2();
}

bool WindowBoardLayer::windowBusy(int k) const {
    for (SpriteLayer* door : {rightDoor(k), leftDoor(k)})
        if (door && door->getActionByTag(tags::kDoorWork)) return true;
    return getActionByTag(tags::kCloseStep + k) != nullptr;
}

void WindowBoardLayer::plateTapped(int k) {
    // Left to run, the moves under way would end the new ones at the wrong width.
    if (windowBusy(k)) {
        cclog("window %d is still moving: tap ignored", k);
        return;
    }
    if (k == 4) cclog("*****************__G__characterId=%d*******", G::characterId);
    const TapBranch branch = board_.branchFor(k);
    switch (branch) {
        case TapBranch::OpenFromSnapped:
            cclog("window %d opens, doors on their corners", k);
            modelOpen1(k);
            break;
        case TapBranch::OpenFromInitial:
            cclog("window %d opens", k);
            modelOpen(k);
            break;
        case TapBranch::ChooseAfterInitial:
            cclog("window %d closes", k);
            modelClose(k);
            board_.shut(k, branch);
            return;
        case TapBranch::ChooseAfterSnapped:
            cclog("window %d closes, doors on their corners", k);
            modelClose1(k);
            board_.shut(k, branch);
            return;
    }
    snapOthers(k);
    board_.opened(k, branch);
}

void WindowBoardLayer::snapOthers(int k) {
    for (int j = 1; j <= kWindows; ++j)
        if (j != k) resetModelDoor(j);
}

// --- the window operations ------------------------------------------------------------------

namespace {

// A swing or frame sequence, tagged so that a reset can stop it and a tap wait for it.
void runDoorWork(SpriteLayer* door, engine::Action* work) {
    work->setTag(tags::kDoorWork);
    door->runAction(work);
}

}  // namespace

void WindowBoardLayer::swingDoors(int k, engine::Action* right, engine::Action* left) {
    if (SpriteLayer* door = rightDoor(k)) runDoorWork(door, right);
    if (SpriteLayer* door = leftDoor(k)) runDoorWork(door, left);
}

void WindowBoardLayer::modelOpen(int k) {
    if (engine::Node* small = getChildByTag(tags::kSmall + k)) small->setVisible(false);
    if (engine::Node* girl = getChildByTag(tags::kGirl + k)) girl->setScale(scales::kGirlOpen);
    if (k == 1)
        myAction1();
    else
        swingDoors(k, characters::OpendoorR(), characters::OpendoorL());
}

void WindowBoardLayer::modelOpen1(int k) {
    if (engine::Node* small = getChildByTag(tags::kSmall + k)) small->setVisible(false);
    if (engine::Node* girl = getChildByTag(tags::kGirl + k)) girl->setScale(scales::kGirlOpen);
    swingDoors(k, Opendoor2R(), Opendoor2L());
}

void WindowBoardLayer::modelClose(int k) {
    if (k == 1)
        myActionClose1();
    else
        swingDoors(k, characters::ClosedoorR(), characters::ClosedoorL());
    closeStepLater(k);
}

void WindowBoardLayer::modelClose1(int k) {
    swingDoors(k, Closedoor2R(), Closedoor2L());
    closeStepLater(k);
}

void WindowBoardLayer::closeStepLater(int k) {
    runAction(navigation::after(
        times::kCloseStep,
        [this, k] {
            if (engine::Node* girl = getChildByTag(tags::kGirl + k))
                girl->setScale(scales::kGirlShut);
            if (engine::Node* small = getChildByTag(tags::kSmall + k)) small->setVisible(true);
        },
        tags::kCloseStep + k));
}

void WindowBoardLayer::myAction1() {
    if (SpriteLayer* door = rightDoor(1)) runDoorWork(door, actAnimframeR1(door));
    if (SpriteLayer* door = leftDoor(1)) runDoorWork(door, actAnimframeL1(door));
}

void WindowBoardLayer::myActionClose1() {
    for (int tag : {tags::kSpareRightDoor, tags::kSpareLeftDoor})
        if (engine::Node* spare = getChildByTag(tag)) spare->setVisible(false);
    // The closing frames run on window 1's own doors, so the window looks shut again.
    if (SpriteLayer* door = rightDoor(1)) runDoorWork(door, ActcloseR1(door));
    if (SpriteLayer* door = leftDoor(1)) runDoorWork(door, ActcloseL1(door));
}

void WindowBoardLayer::resetModelDoor(int k) {
    // The doors rest where the window stands now: a hop still under way carries them
    // back to their resting place with the rest of the window.
    const engine::Vec2 at = boardWindow(k).offset - engine::Vec2(0, kDrop) + liftOf(k);
    stopTagged(this, tags::kCloseStep + k);
    struct Door {
        SpriteLayer* node;
        int record;
        const std::string& picture;
    };
    for (const Door& door :
         {Door{rightDoor(k), 6, pictures::kRightDoor}, Door{leftDoor(k), 7, pictures::kLeftDoor}}) {
        if (!door.node) continue;
        // Swings left running would leave a shut window open, or a door at a wrong width.
        stopTagged(door.node, tags::kDoorWork);
        door.node->setAnchorPoint({0, 0});
        door.node->setScale(1.0, 1.0);
        door.node->setPosition(characters::selectionPoint("window", door.record) + at);
        engine::Node* shown = door.node->getSprite();
        if (!shown || shown->picturePath() != door.picture) door.node->setSprite(door.picture);
    }
    if (engine::Node* girl = getChildByTag(tags::kGirl + k)) girl->setScale(scales::kGirlShut);
    if (engine::Node* small = getChildByTag(tags::kSmall + k)) small->setVisible(true);
    board_.snapped(k);
}

}  // namespace characters13
