#pragma once
// The wardrobes' strip: a horizontal, freely scrolling row of category pictures with a
// next button after the last one. A tap on a child calls the click given for it; a
// sideways drag scrolls the strip. The two builders differ only in a small table
// (DressBenchLook): the turning one also turns every item by another half turn at each
// move of a touch handed over by a vertical drag, places its next button 30 points
// further left and drives in from the right.

#include <functional>
#include <map>
#include <string>

#include "layers/ScrollLayer.h"

// Called with the tapped child (an item or the next button).
using DressItemClick = std::function<void(Layer* child)>;

// What the turning and the plain builder do differently.
struct DressBenchLook {
    bool turnItemsOnMove;    // a handed-over touch turns the items at each move
    double nextButtonXTerm;  // added to the next button's x
    double scanStartExtra;   // scanThroughAnimate starts this far right of the far end
};

inline constexpr DressBenchLook kTurningDressBench{true, -210, 1300};
inline constexpr DressBenchLook kPlainDressBench{false, -180, 0};

class DressBench : public ScrollLayer {
  public:
    // How long the half turn of every item at a move takes, and its angle.
    static constexpr double kItemTurnDuration = 1.5;
    static constexpr double kItemTurn = -180;
    static constexpr double kNextClickInterval = 2;

    // A view of w x h placed by its centre, holding items 1 .. num (tags 1 .. num) of
    // the picture pattern and the next button (tag num + 1) in `container`.
    static DressBench* create(double w, double h, int num, const std::string& format,
                              const DressBenchLook& look);
    std::string className() const override { return "DressBench"; }

    // Sets the offset at once to where the builder starts, then after delay glides
    // to the first item in duration.
    void scanThroughAnimate(double delay, double duration);
    // The click of a child by tag; a child without one does nothing when tapped.
    void setOnClick(int tag, DressItemClick onClick);

    // The offset at which scanThroughAnimate starts.
    double scanStartOffsetX() const;
    int itemCount() const { return num_; }

  private:
    DressBench(int num, const DressBenchLook& look) : num_(num), look_(look) {}
    void addChildOfStrip(Layer* child, int tag, const engine::Vec2& centre);
    void installTouchHandlers(Layer* child);
    void turnItems();

    int num_;
    DressBenchLook look_;
    std::map<int, DressItemClick> clicks_;
};
