#pragma once
// A window onto a container node. The game handles every gesture itself, so the view
// only holds the container, shows it through its view size (clipped or not), and moves
// it by content offset: offset (0, 0) puts the container's bottom-left corner at the
// view's bottom-left corner.
//
// - The view size is fixed at the first setup; later sizes are ignored.
// - A glide (setContentOffsetInDuration, or setContentOffset animated) is an action of
//   the scroll view itself; a new offset, set at once or animated, stops a glide that
//   is still running.
// - Offsets are not clamped and the view does not bounce by itself: with the game's
//   own gestures, "bounceable" is only recorded.

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

class ScrollView : public Node {
  public:
    enum class Direction { Horizontal, Vertical, Both };

    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    std::string className() const override { return "ScrollView"; }

    const Size& getViewSize() const { return getContentSize(); }
    void setViewSize(const Size& size);
    Node* getContainer() const { return container_.get(); }
    // Replaces the container (the old one is removed from the view).
    void setContainer(Node* container);

    Vec2 getContentOffset() const;
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, double seconds);
    bool isGliding() const { return glide_ && glide_->getTarget() != nullptr; }

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setClippingToBounds(bool clip) { clipping_ = clip; }
    bool isClippingToBounds() const { return clipping_; }
    void setBounceable(bool b) { bounceable_ = b; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }

    void visit(Renderer& renderer, const Affine& parentTransform, double parentAlpha) override;

    // The animated default of setContentOffset(…, true).
    static constexpr double kGlideSeconds = 0.15;

  private:
    ScrollView() = default;
    void stopGlide();

    WeakRef<Node> container_;  // a child, unless the game took it elsewhere
    RefPtr<Action> glide_;     // running on this view
    bool viewSizeFixed_ = false;
    Direction direction_ = Direction::Both;
    bool clipping_ = true;
    bool bounceable_ = true;
    bool touchEnabled_ = false;
};

}  // namespace engine
