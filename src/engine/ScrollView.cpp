/*
 * Moves a container child by setting its position, at once or through an action that runs on the
 * view and writes the position at each update. Setting an offset or swapping the container stops
 * the running glide first, so two writers do not compete.
 */
#include "engine/ScrollView.h"

#include "engine/Renderer.h"

namespace engine {

namespace {

// Glides the container of the scroll view it runs on to an offset.
class OffsetGlide : public IntervalAction {
  public:
    OffsetGlide(double d, const Vec2& to) : IntervalAction(d), to_(to) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        auto* view = static_cast<ScrollView*>(target);
        // Read when the glide starts, not when it is built, so it leaves from where the container
        // then stands.
        from_ = view->getContentOffset();
    }
    void update(double t) override {
        auto* view = static_cast<ScrollView*>(getTarget());
        // The container is held weakly and may be gone in mid-glide.
        if (!view || !view->getContainer()) return;
        // From (0, 0) to (0, -100), t = 0.5 gives (0, -50).
        view->getContainer()->setPosition(from_ + (to_ - from_) * t);
    }

  private:
    Vec2 from_, to_;
};

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    view->setViewSize(viewSize);
    view->setContainer(container ? container : Node::create());
    return view;
}

void ScrollView::setViewSize(const Size& size) {
    // create() already sets a size, so views made there keep that one.
    if (viewSizeFixed_) return;
    setContentSize(size);
    viewSizeFixed_ = true;
}

void ScrollView::setContainer(Node* container) {
    // Setting the same container again keeps its offset and its glide.
    if (!container || container == container_.get()) return;
    stopGlide();
    // The game may have moved the old container to another parent, which must keep it.
    if (container_ && container_->getParent() == this) removeChild(container_.get(), true);
    container->setIgnoreAnchorPointForPosition(false);
    // With the anchor in the bottom-left corner, the container's position is the content offset
    // itself.
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    container_ = container;
    addChild(container);
}

Vec2 ScrollView::getContentOffset() const {
    if (!container_ || container_->getParent() != this) return {};
    return container_->getPosition();
}

void ScrollView::stopGlide() {
    if (glide_) stopAction(glide_.get());
    glide_.reset();
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kGlideSeconds);
        return;
    }
    stopGlide();
    if (container_ && container_->getParent() == this) container_->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, double seconds) {
    stopGlide();
    if (!container_ || container_->getParent() != this) return;
    glide_ = runAction(new OffsetGlide(seconds, offset));
}

void ScrollView::visit(Renderer& renderer, const Affine& parentTransform, double parentAlpha) {
    if (!isVisible()) return;
    if (!clipping_) {
        Node::visit(renderer, parentTransform, parentAlpha);
        return;
    }
    // The clip needs the view's own transform multiplied in, while Node::visit is given the
    // parent's. Each push must meet its pop.
    renderer.pushClipRect(parentTransform * nodeToParentTransform(), getViewSize());
    Node::visit(renderer, parentTransform, parentAlpha);
    renderer.popClipRect();
}

}  // namespace engine
