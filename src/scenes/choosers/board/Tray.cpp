/*
 * Derives a tray's places and drag motion from one translation t, held in currentTranslation. A
 * touch runs through began, moved and finished; finished only starts a snap, and advance must then
 * be called frame by frame to carry it out. place and frontItem read nothing but t and the
 * numbers, so they can be asked at any moment, also in mid-drag or mid-snap.
 */
#include "scenes/choosers/board/Tray.h"

#include <cmath>

namespace tray {

ItemPlace Tray::place(int item) const {
    ItemPlace p;
    p.x = currentTranslation + numbers_.charactorInterval * (item - numbers_.middleItem);
    p.depth = numbers_.depthAtMiddle - std::abs(p.x);
    p.z = static_cast<int>(p.depth);
    // With the default numbers at t = 0, item 3 has depth 500 and scale 0.6 + 0.1 * 500 / 150 =
    // 0.93, so maxScale is not the largest scale reached.
    p.scale = numbers_.minScale +
              (numbers_.maxScale - numbers_.minScale) * p.depth / numbers_.charactorInterval;
    return p;
}

int Tray::frontItem() const {
    int front = 1;
    double deepest = place(1).depth;
    for (int i = 2; i <= numbers_.items; ++i) {
        const double depth = place(i).depth;
        if (depth > deepest) {
            deepest = depth;
            front = i;
        }
    }
    return front;
}

void Tray::began(double x, bool android) {
    firstTouchTranslation = x;
    if (android) {
        const double reach = numbers_.dragReach * numbers_.charactorInterval;
        minTranslation = currentTranslation - reach;
        maxTranslation = currentTranslation + reach;
    } else {
        minTranslation.reset();
        maxTranslation.reset();
    }
}

void Tray::moved(double x) {
    // Measured from where the touch went down (or was last clamped), not from the last
    // move: a finger held away from that point keeps the tray going.
    const double delta = (x - firstTouchTranslation) * numbers_.dragScale;
    // Fixed once and kept until release. By the default numbers, a first move to the right from t
    // = 0 allows -30 to 180.
    if (!minTranslation || !maxTranslation) {
        const double reach = numbers_.dragReach * numbers_.charactorInterval;
        const double slack = numbers_.dragSlack * numbers_.charactorInterval;
        minTranslation = currentTranslation - (delta > 0 ? slack : reach);
        maxTranslation = currentTranslation + (delta > 0 ? reach : slack);
    }
    currentTranslation += delta;
    // The drag's own bounds come first, then the tray's overall limits, which therefore win.
    clamp(*minTranslation, *maxTranslation, x);
    clamp(numbers_.lowestTranslation, numbers_.highestTranslation, x);
}

void Tray::clamp(double low, double high, double x) {
    if (currentTranslation < low) {
        currentTranslation = low;
        firstTouchTranslation = x;
    } else if (currentTranslation > high) {
        currentTranslation = high;
        firstTouchTranslation = x;
    }
}

int Tray::finished() {
    snapTranslation();
    minTranslation.reset();
    maxTranslation.reset();
    // By the default numbers a snap to 150 gives 3 - 1 = item 2.
    return numbers_.middleItem -
           static_cast<int>(std::lround(targetTranslation / numbers_.charactorInterval));
}

int Tray::snapTranslation() {
    const std::vector<double>& marks = numbers_.translationMarks;
    int best = 0;
    for (int m = 1; m < static_cast<int>(marks.size()); ++m)
        if (std::abs(marks[m] - currentTranslation) < std::abs(marks[best] - currentTranslation))
            best = m;
    previousTranslation = currentTranslation;
    // Needs at least one mark.
    targetTranslation = marks[best];
    currentState = TrayState::Switching;
    totalElapsedTime = 0;
    return best + 1;
}

void Tray::advance(double seconds) {
    if (currentState != TrayState::Switching) return;
    totalElapsedTime += seconds;
    if (totalElapsedTime >= numbers_.durationForSwitching) {
        // Lands on the mark itself, with no overshoot; a zero duration also ends here, before the
        // division.
        currentTranslation = targetTranslation;
        currentState = TrayState::Idle;
        return;
    }
    currentTranslation = previousTranslation + (targetTranslation - previousTranslation) *
                                                   totalElapsedTime / numbers_.durationForSwitching;
}

}  // namespace tray
