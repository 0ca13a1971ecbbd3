#pragma once
// The scrolling container of the game: the paged tool benches, the item sidebars and
// the dress benches. It wraps the engine's scroll view with the view's own touch
// handling off and decides every gesture itself. One touch becomes exactly one of:
// - a scroll along the scroll direction, snapped on release to a page (paginated) or
//   back inside the ends;
// - a pick-up: a move across the direction that starts on a draggable item, or beside
//   the items and crosses one, hands the rest of the touch to that item;
// - a click on the item under the finger, when the finger travelled little along the
//   direction.
// The items live in `container`, a Layer with its own responder list that the scroll
// layer drives itself. The scroll layer replaces the Layer dispatch, so its own touch
// handlers (touchBeganHandler and the rest) are never called.

#include <functional>
#include <optional>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/ScrollView.h"
#include "layers/Layer.h"

// The engine scroll view's direction values; the scroll layer only ever asks whether
// its direction is the horizontal one.
using ScrollDirection = engine::ScrollView::Direction;
inline constexpr ScrollDirection SCROLL_DIRECTION_HORIZONTAL = ScrollDirection::Horizontal;
inline constexpr ScrollDirection SCROLL_DIRECTION_VERTICAL = ScrollDirection::Vertical;
// Travel along the direction, from the touch start, that starts a scroll.
inline constexpr double SCROLL_MOVE_THRESHOLD = 5;
// Least travel across the direction for a pick-up (the same on every device class).
inline constexpr double SCROLL_TOOL_PICKUP_THRESHOLD = 30;
// How far past either end the container may be dragged, as a share of the view size.
inline constexpr double SCROLL_BORDER_RESTRICTION_FACTOR = 3.0 / 4.0;
// Duration of every animated snap.
inline constexpr double SCROLL_MOVE_DURATION = 0.2;
// Most summed travel along the direction that still clicks the touched item: 20 on
// iPhones (and Android), 30 on iPads. Read at each use, since the device class is
// chosen at start-up.
double SCROLL_STATIC_TOOL_CLICK_MOVE_THRESHOLD();

// The tag of the dressing benches' wheel strip inside a container, and the tags of
// the wheels in it that every move turns.
inline constexpr int SCROLL_WHEEL_STRIP_TAG = 121314;
inline constexpr int SCROLL_FIRST_WHEEL_TAG = 1;
inline constexpr int SCROLL_LAST_WHEEL_TAG = 9;

class ScrollLayer : public Layer {
  public:
    using PagingDone = std::function<void(ScrollLayer* scroll, int currentPage, int previousPage)>;

    static const LayerClass kClass;
    // Fields at their defaults; the caller sets the content size and the fields, then
    // calls setupScroll before adding items.
    static ScrollLayer* create();
    ScrollLayer();
    std::string className() const override { return "ScrollLayer"; }

    // Makes the scroll view and the container once (the view as large as the layer is
    // now) and sizes the container; a second call only sizes the container again.
    void setupScroll();
    // True when an item owns the container's running touch.
    bool hasContainerItemTouched() const;
    // Sends a began to the container's dispatch.
    void touchContainer(double x, double y);
    // Glides to a page (any number, unbounded); no sound, no onPagingDone.
    void setPage(int page);

    // The gesture handling, in place of the Layer dispatch; always takes the touch.
    bool dispatchTouch(engine::TouchPhase phase, double x, double y) override;

    // The view size, the one page size and the offset that shows a page.
    engine::Size viewSize() const;
    double pageSize() const;
    engine::Vec2 pageOffset(int page, const engine::Vec2& keep) const;
    engine::Vec2 contentOffset() const;

    bool paginated = true;
    int pages = 1;
    // Share of the page that a release must travel to turn a page; also the most travel
    // along the direction that still allows a pick-up.
    double paginateFactor = 1.0 / 8.0;
    int currentPage = 1;
    PagingDone onPagingDone;
    ScrollDirection direction = SCROLL_DIRECTION_HORIZONTAL;
    std::optional<engine::Size> containerSize;
    engine::RefPtr<Layer> container;
    engine::RefPtr<engine::ScrollView> scrollView;
    bool isScrollTouched = false;
    bool isScrollMoving = false;
    bool isScrollEnded = true;
    // False: the container never moves, yet items are still clicked and picked up.
    bool isScrollEnable = true;

    // The running touch, in world points.
    engine::Vec2 touchPoint;
    engine::Vec2 lastPoint;
    engine::Vec2 touchOffset;  // the content offset when the touch began
    double totalMoveDistance = 0;
    engine::WeakRef<Layer> toolTouched;
    bool containerTouched = false;
    bool untouchScrollOnToolPickup = false;

  private:
    void touchBegan(double x, double y);
    void touchMoved(double x, double y);
    void touchEnded(double x, double y);
    bool pickUp(double x, double y, double along, double across);
    void snap(double x, double y);
    void snapToPage(double along);
    void snapInsideEnds(double along);
    void turnWheels(double along);
    bool isHorizontal() const { return direction == SCROLL_DIRECTION_HORIZONTAL; }
    // The component along the direction, and across it.
    double alongOf(const engine::Vec2& v) const { return isHorizontal() ? v.x : v.y; }
    double acrossOf(const engine::Vec2& v) const { return isHorizontal() ? v.y : v.x; }
    engine::Vec2 withAlong(const engine::Vec2& v, double along) const;
    void glideTo(const engine::Vec2& offset);
};
