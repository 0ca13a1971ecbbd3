// The scroll layer's set-up, pages and geometry; its gestures are in ScrollGestures.cpp.

#include "layers/ScrollLayer.h"

#include "layers/LayerServices.h"

namespace {
Layer* makeScrollLayer() {
    return ScrollLayer::create();
}
}  // namespace

double SCROLL_STATIC_TOOL_CLICK_MOVE_THRESHOLD() {
    return layerServices().deviceValue(20, 20, 30);
}

const LayerClass ScrollLayer::kClass{"ScrollLayer", &makeScrollLayer};

ScrollLayer* ScrollLayer::create() {
    return new ScrollLayer();
}

ScrollLayer::ScrollLayer() {
    // Placed by its anchor, the centre of its box.
    setIgnoreAnchorPointForPosition(false);
}

void ScrollLayer::setupScroll() {
    if (!scrollView) {
        const engine::Size& size = getContentSize();
        scrollView = engine::ScrollView::create(size);
        scrollView->setTouchEnabled(false);
        scrollView->setBounceable(true);
        scrollView->setClippingToBounds(true);
        // Centred in the scroll layer, so that the view covers the layer's box.
        scrollView->setIgnoreAnchorPointForPosition(false);
        scrollView->setAnchorPoint({0.5, 0.5});
        scrollView->setPosition(size.width / 2, size.height / 2);
        addChild(scrollView.get());
    }
    // Applied at each call, so a changed direction takes effect at the next setupScroll.
    scrollView->setDirection(direction);
    if (!container) {
        container = Layer::create();
        scrollView->setContainer(container.get());
    }
    const engine::Size view = viewSize();
    engine::Size size = getContentSize();
    // Three horizontal pages in a 640 by 200 view make a container of 1920 by 200. Without pages
    // the container takes the layer's present size, while the view keeps the size of the first
    // call.
    if (paginated) {
        size = isHorizontal() ? engine::Size(pages * view.width, view.height)
                              : engine::Size(view.width, pages * view.height);
    }
    // Overwrites any earlier value, so a caller with a size of its own has to set it after this
    // call.
    containerSize = size;
    container->setContentSize(size);
}

engine::Size ScrollLayer::viewSize() const {
    return scrollView ? scrollView->getViewSize() : getContentSize();
}

double ScrollLayer::pageSize() const {
    const engine::Size view = viewSize();
    return isHorizontal() ? view.width : view.height;
}

engine::Vec2 ScrollLayer::contentOffset() const {
    return scrollView ? scrollView->getContentOffset() : engine::Vec2();
}

engine::Vec2 ScrollLayer::withAlong(const engine::Vec2& v, double along) const {
    return isHorizontal() ? engine::Vec2(along, v.y) : engine::Vec2(v.x, along);
}

engine::Vec2 ScrollLayer::pageOffset(int page, const engine::Vec2& keep) const {
    // Later pages lie at negative offsets: with pages of 640, page 3 shows at -1280. The other
    // component comes from `keep`.
    return withAlong(keep, -(page - 1) * pageSize());
}

void ScrollLayer::glideTo(const engine::Vec2& offset) {
    if (scrollView) scrollView->setContentOffsetInDuration(offset, SCROLL_MOVE_DURATION);
}

void ScrollLayer::setPage(int page) {
    currentPage = page;
    // The empty vector sends the offset across the direction to 0, whereas a release keeps the one
    // from the touch's start.
    glideTo(pageOffset(page, engine::Vec2()));
}

bool ScrollLayer::hasContainerItemTouched() const {
    if (!container) return false;
    const std::vector<Layer*> responders = container->getTouchResponders();
    // Looking at the first responder is enough because the list is kept with the highest priority
    // first; an item at the maximum is taken as the touch's owner.
    return !responders.empty() && responders.front()->getTouchPriority() == MAX_TOUCH_PRIORITY;
}

void ScrollLayer::touchContainer(double x, double y) {
    if (!container) return;
    // Set before the dispatch, so handlers run by it already see the flag. touchEnded clears it
    // and passes the end on to the container.
    containerTouched = true;
    container->onTouch(engine::TouchPhase::Began, x, y);
}
