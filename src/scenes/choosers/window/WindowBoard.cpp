/*
 * Keeps three flags for each window and derives from them which branch a tap takes. A caller asks
 * branchFor first, then reports the result through opened or shut, passing the same branch back. A
 * window number outside 1 to 4 makes the array's at throw.
 */
#include "scenes/choosers/window/WindowBoard.h"

namespace characters {

bool opens(TapBranch branch) {
    return branch == TapBranch::OpenFromSnapped || branch == TapBranch::OpenFromInitial;
}

// The order matters: a snap sets closed as well as snapped, so testing closed first would open a
// corner-pivot door about its centre. firstOpen counts only for an open window, and opened
// rewrites it each time.
TapBranch WindowBoard::branchFor(int k) const {
    const WindowFlags& f = flags(k);
    if (f.snapped) return TapBranch::OpenFromSnapped;
    if (f.closed) return TapBranch::OpenFromInitial;
    if (f.firstOpen) return TapBranch::ChooseAfterInitial;
    return TapBranch::ChooseAfterSnapped;
}

void WindowBoard::opened(int k, TapBranch branch) {
    WindowFlags& f = flags_.at(k - 1);
    f.closed = false;
    f.snapped = false;
    f.firstOpen = branch == TapBranch::OpenFromInitial;
}

void WindowBoard::snapped(int k) {
    WindowFlags& f = flags_.at(k - 1);
    f.closed = true;
    f.snapped = true;
}

void WindowBoard::shut(int k, TapBranch branch) {
    WindowFlags& f = flags_.at(k - 1);
    const bool aboutCentre = branch == TapBranch::ChooseAfterInitial;
    f.closed = aboutCentre;
    f.snapped = !aboutCentre;
    f.firstOpen = false;
}

}  // namespace characters
