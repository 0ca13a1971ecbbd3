#pragma once
// The girl tray: a row of items dragged sideways by a translation t and snapped to
// marks. It holds no nodes: it works out where each item stands, how deep (the nearer
// the middle, the deeper, drawn larger and above), which item is in front, and how a
// touch moves t. A chooser keeps one tray for the whole run, so a later visit finds the
// tray where the last one left it.

#include <optional>
#include <vector>

namespace tray {

// The numbers of one tray version.
struct TrayNumbers {
    int items = 4;
    double charactorInterval = 150;
    // The item (1-based) that stands in the middle at t = 0.
    int middleItem = 3;
    // depth = depthAtMiddle - |x|
    double depthAtMiddle = 500;
    double minScale = 0.6, maxScale = 0.7;
    double translationOffset = 0;
    // Snap positions, ascending.
    std::vector<double> translationMarks{-150, 0, 150, 300};
    // Where t may go at all.
    double lowestTranslation = -180, highestTranslation = 330;
    double dragScale = 0.085;
    double durationForSwitching = 0.05;
    // How far one drag may take t from where it rested, in intervals: towards the
    // drag's direction and back against it.
    double dragReach = 1.2, dragSlack = 0.2;
};

// Where an item stands at the current translation.
struct ItemPlace {
    double x = 0;      // from the middle, before the offset
    double depth = 0;  // also its z order, the fraction dropped
    int z = 0;
    double scale = 0;
};

enum class TrayState { Idle, Switching };

class Tray {
  public:
    explicit Tray(TrayNumbers numbers) : numbers_(std::move(numbers)) {}
    const TrayNumbers& numbers() const { return numbers_; }

    // Item index i from 1.
    ItemPlace place(int item) const;
    // The item with the largest depth; of two at equal depth the earlier one.
    int frontItem() const;

    // A touch of the tray. `android`: the drag's bounds are set at the began, both
    // ways; elsewhere by the first move, in its direction.
    void began(double x, bool android);
    void moved(double x);
    // Release or cancel: a snap starts and the drag's bounds are cleared. Returns the
    // item that stands in the middle at the mark snapped to.
    int finished();
    // Starts a snap to the nearest mark (exactly midway, the lower one); returns the
    // mark's place in the ascending list, from 1.
    int snapTranslation();
    // Advances a running snap by the frame's elapsed time.
    void advance(double seconds);

    double currentTranslation = 0;
    double previousTranslation = 0, targetTranslation = 0;
    double totalElapsedTime = 0;
    TrayState currentState = TrayState::Idle;
    double firstTouchTranslation = 0;
    // Bounds of the running drag; none between drags.
    std::optional<double> minTranslation, maxTranslation;

  private:
    // Clamps t into [low, high]; a clamp that applies restarts the drag at x.
    void clamp(double low, double high, double x);

    TrayNumbers numbers_;
};

}  // namespace tray
