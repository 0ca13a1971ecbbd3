// The scroll layer's gestures: scroll, pick-up of an item, click on an item.

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "layers/LayerServices.h"
#include "layers/ScrollLayer.h"
#include "layers/SpriteLayer.h"
#include "layers/WheelTurn.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

const char* const kSwipeLeftSound = "sfx/common/swipe left.mp3";
const char* const kSwipeRightSound = "sfx/common/swipe right.mp3";
// A wheel of the dressing benches turns a quarter at every move.
constexpr double kWheelTurn = 90;

bool isDraggable(Layer* item) {
    auto* sprite = dynamic_cast<SpriteLayer*>(item);
    return sprite && sprite->moveOnTouch;
}

// The container's responder under a point that a touch would reach first: the highest
// priority, and among equals the first listed (the list is kept in that order).
Layer* firstHit(Layer* container, const Vec2& p) {
    for (Layer* item : container->getTouchResponders())
        if (item->touchHit(p.x, p.y)) return item;
    return nullptr;
}

}  // namespace

bool ScrollLayer::dispatchTouch(TouchPhase phase, double x, double y) {
    // A handler down the chain may remove this layer from the tree.
    engine::RefPtr<ScrollLayer> keepAlive(this);
    switch (phase) {
        case TouchPhase::Began:
            isScrollTouched = true;
            isScrollEnded = false;
            touchBegan(x, y);
            break;
        case TouchPhase::Moved:
            touchMoved(x, y);
            break;
        case TouchPhase::Ended:
            isScrollTouched = false;
            isScrollMoving = false;
            isScrollEnded = true;
            touchEnded(x, y);
            break;
        case TouchPhase::Cancelled:
            // Nothing else changes: an item that owns the container's touch keeps it
            // until the next end that this layer passes on. The pressed item is given
            // its colour back, or it would stay dimmed once the next touch forgets it.
            if (Layer* item = toolTouched.get()) layerServices().setColorDim(item, false);
            break;
    }
    return true;
}

void ScrollLayer::touchBegan(double x, double y) {
    touchPoint = lastPoint = Vec2(x, y);
    touchOffset = contentOffset();
    totalMoveDistance = 0;
    toolTouched = nullptr;
    if (!container) return;
    // Dimmed whether it can be dragged or not; the began is not passed on.
    if (Layer* item = firstHit(container.get(), touchPoint)) {
        toolTouched = item;
        layerServices().setColorDim(item, true);
    }
}

void ScrollLayer::touchMoved(double x, double y) {
    const Vec2 point(x, y);
    if (containerTouched && hasContainerItemTouched()) {
        // A held item follows the finger; nothing scrolls.
        container->onTouch(TouchPhase::Moved, x, y);
        lastPoint = point;
        return;
    }
    const Vec2 travel = point - touchPoint;
    const double along = alongOf(travel);
    const double across = acrossOf(travel);
    const Vec2 wanted = withAlong(touchOffset, alongOf(touchOffset) + along);
    totalMoveDistance += std::fabs(alongOf(point - lastPoint));

    bool allowed = false;
    if (isScrollEnable) {
        const double view = pageSize();
        const double content =
            containerSize ? alongOf(Vec2(containerSize->width, containerSize->height)) : view;
        const double limit = SCROLL_BORDER_RESTRICTION_FACTOR * view;
        // Outside these limits the offset stays where the last allowed move put it.
        allowed =
            along >= 0 ? alongOf(wanted) <= limit : alongOf(wanted) >= (view - content) - limit;
        if (isHorizontal()) turnWheels(along);
    }

    if (!pickUp(x, y, along, across)) {
        // Once started, a scroll follows the finger also back near the start.
        if (isScrollMoving || std::fabs(along) > SCROLL_MOVE_THRESHOLD) {
            isScrollMoving = true;
            if (allowed && scrollView) scrollView->setContentOffset(wanted);
        }
    }
    lastPoint = point;
}

bool ScrollLayer::pickUp(double x, double y, double along, double across) {
    Layer* touched = toolTouched.get();
    if (!container || (touched && !isDraggable(touched))) return false;
    if (std::fabs(across) < SCROLL_TOOL_PICKUP_THRESHOLD || std::fabs(across) <= std::fabs(along) ||
        std::fabs(along) > pageSize() * paginateFactor)
        return false;

    // The first of four points on the line from the start to the finger that hits an item.
    const Vec2 point(x, y);
    std::optional<Vec2> hit;
    for (double share : {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}) {
        const Vec2 sample = touchPoint + (point - touchPoint) * share;
        if (firstHit(container.get(), sample)) {
            hit = sample;
            break;
        }
    }
    if (!hit) return false;

    touchContainer(hit->x, hit->y);
    if (!hasContainerItemTouched()) {
        // Nothing took it: free the container's dispatch for the next began.
        container->onTouch(TouchPhase::Ended, hit->x, hit->y);
        return false;
    }
    container->onTouch(TouchPhase::Moved, x, y);
    untouchScrollOnToolPickup = true;
    onTouch(TouchPhase::Ended, x, y);
    if (Layer* item = toolTouched.get()) layerServices().setColorDim(item, false);
    return true;
}

void ScrollLayer::turnWheels(double along) {
    engine::Node* strip = container ? container->getChildByTag(SCROLL_WHEEL_STRIP_TAG) : nullptr;
    if (!strip) return;
    const double degrees = along >= 0 ? kWheelTurn : -kWheelTurn;
    for (int tag = SCROLL_FIRST_WHEEL_TAG; tag <= SCROLL_LAST_WHEEL_TAG; ++tag)
        if (engine::Node* wheel = strip->getChildByTag(tag))
            wheel->runAction(WheelTurn::create(SCROLL_MOVE_DURATION, degrees));
}

void ScrollLayer::touchEnded(double x, double y) {
    if ((untouchScrollOnToolPickup || !hasContainerItemTouched()) && isScrollEnable) snap(x, y);
    if (untouchScrollOnToolPickup) {
        // This was this layer's own end at a pick-up; the item goes on with the touch.
        untouchScrollOnToolPickup = false;
        return;
    }
    Layer* touched = toolTouched.get();
    if (touched && !hasContainerItemTouched()) {
        engine::RefPtr<Layer> keep(touched);
        layerServices().setColorDim(touched, false);
        if (totalMoveDistance <= SCROLL_STATIC_TOOL_CLICK_MOVE_THRESHOLD()) {
            // A click, straight to the item: a draggable one runs its pick-up and its
            // release in place.
            touched->onTouch(TouchPhase::Began, x, y);
            touched->onTouch(TouchPhase::Ended, x, y);
        }
    }
    if (containerTouched) {
        containerTouched = false;
        if (container) container->onTouch(TouchPhase::Ended, x, y);
    }
}

void ScrollLayer::snap(double x, double y) {
    const double along = alongOf(Vec2(x, y) - touchPoint);
    if (paginated)
        snapToPage(along);
    else
        snapInsideEnds(along);
}

void ScrollLayer::snapToPage(double along) {
    const int previous = currentPage;
    if (!untouchScrollOnToolPickup && std::fabs(along) >= pageSize() * paginateFactor) {
        // The sound plays also when the first or last page cannot turn further.
        if (along < 0) {
            currentPage = std::min(pages, currentPage + 1);
            engine::AudioEngine::instance().playEffect(kSwipeLeftSound);
        } else if (along > 0) {
            currentPage = std::max(1, currentPage - 1);
            engine::AudioEngine::instance().playEffect(kSwipeRightSound);
        }
    }
    glideTo(pageOffset(currentPage, touchOffset));
    if (currentPage != previous && onPagingDone) {
        PagingDone done = onPagingDone;
        done(this, currentPage, previous);
    }
}

void ScrollLayer::snapInsideEnds(double along) {
    const engine::Size view = viewSize();
    const engine::Size content = containerSize.value_or(view);
    const double wanted = alongOf(touchOffset) + along;
    if (isHorizontal()) {
        const double end = view.width - content.width;
        if (along > 0 && wanted > 0)
            glideTo(Vec2(0, touchOffset.y));
        else if (along < 0 && wanted < end)
            glideTo(Vec2(end, touchOffset.y));
        return;
    }
    // A column shorter than the view rests with its top at the view's top.
    const double end = view.height - content.height;
    if (along > 0 && wanted > 0)
        glideTo(Vec2(touchOffset.x, std::max(0.0, end)));
    else if (along < 0 && wanted < end)
        glideTo(Vec2(touchOffset.x, end));
}
