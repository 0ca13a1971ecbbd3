#pragma once
// The state of the character choice's four windows and what a tap on a window does
// in each state. A window is closed at first; a tap opens it and snaps every other
// window shut; a tap on the open window chooses its girl. Only the first window
// opened in a visit swings about its doors' centres; a snap shut moves the doors'
// pivot to their corner, so every later opening swings about the corner. A board
// whose second tap closes the window instead of choosing (`shut`) reads the same
// branches: the two "Choose" branches are then its closes, about either pivot.

#include <array>

namespace characters {

inline constexpr int kWindows = 4;

enum class TapBranch {
    OpenFromSnapped,     // corner-pivot opening
    OpenFromInitial,     // centre-pivot opening
    ChooseAfterInitial,  // centre-pivot close, then the choice
    ChooseAfterSnapped,  // corner-pivot close, then the choice
};

bool opens(TapBranch branch);

struct WindowFlags {
    bool closed = true;     // _Nextclick1 .. _Nextclick4
    bool snapped = false;   // _Nextclick11 .. _Nextclick44
    bool firstOpen = true;  // firstclose1 .. firstclose4
};

class WindowBoard {
  public:
    // Every window closed in its initial state.
    void reset() { flags_ = {}; }

    // What a tap on window k (1..4) does now.
    TapBranch branchFor(int k) const;

    // Window k opened by `branch`; the flags change at the tap itself.
    void opened(int k, TapBranch branch);
    // Window k snapped shut by the opening of another.
    void snapped(int k);
    // Window k closed by its own tap (`branch` one of the two "Choose" branches): shut
    // about the centre, it opens about the centre again; about the corner, it stays
    // on the corner pivot.
    void shut(int k, TapBranch branch);

    const WindowFlags& flags(int k) const { return flags_.at(k - 1); }

  private:
    std::array<WindowFlags, kWindows> flags_{};
};

}  // namespace characters
