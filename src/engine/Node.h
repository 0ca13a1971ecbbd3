#pragma once
// The node tree: children with tags and z order, geometry, world transforms, node
// events and the actions and schedules bound to a node.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class Renderer;

enum class NodeEvent { Enter, Exit, EnterTransitionFinish, ExitTransitionStart, Cleanup };
const char* nodeEventName(NodeEvent event);

// What a running action slot of a node records.
struct ActionSlot {
    RefPtr<Action> action;
    uint64_t stepAdded = 0;  // the director step during which it was started
    bool done = false;
    bool schedule = false;  // started by schedule, scheduleOnce or scheduleUpdate
};

class Node : public Ref {
  public:
    static Node* create();
    Node();
    ~Node() override;

    virtual std::string className() const { return "Node"; }
    // The picture this node shows, for inspection; empty when it shows none.
    virtual std::string picturePath() const { return {}; }
    // The alpha (0..255) of the picture this node shows at a point in its own
    // coordinates; -1 when it shows no picture or the point lies outside it.
    virtual int alphaAt(const Vec2& local) const { return -1; }

    // --- tree --------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    // The first child with the tag, in the order the children were added.
    Node* getChildByTag(int tag) const;
    // A snapshot in the order the children were added: safe to keep while removing.
    std::vector<Node*> getChildren() const { return children_; }
    // A snapshot in draw order (ascending z, equal z by arrival, latest on top).
    std::vector<Node*> getChildrenInDrawOrder() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return z_; }
    // Setting a z, even the same one, puts the node above its equal-z siblings.
    void setLocalZOrder(int z);
    uint64_t getOrderOfArrival() const { return arrival_; }

    // --- geometry ----------------------------------------------------------
    const Vec2& getPosition() const { return position_; }
    virtual void setPosition(const Vec2& p) { position_ = p; }
    void setPosition(double x, double y) { setPosition(Vec2(x, y)); }
    double getPositionX() const { return position_.x; }
    double getPositionY() const { return position_.y; }
    void setPositionX(double x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(double y) { setPosition(Vec2(position_.x, y)); }

    const Vec2& getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(const Vec2& a) { anchor_ = a; }
    // When set, the position is that of the bottom-left corner whatever the anchor;
    // scale and rotation still pivot on the anchor.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }

    double getScale() const { return scaleX_; }
    double getScaleX() const { return scaleX_; }
    double getScaleY() const { return scaleY_; }
    void setScale(double s) { scaleX_ = scaleY_ = s; }
    void setScale(double sx, double sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(double s) { scaleX_ = s; }
    void setScaleY(double s) { scaleY_ = s; }

    double getRotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Opacity and colour belong to this node alone: they do not cascade to children
    // (an animation passes its own on to its parts).
    int getOpacity() const { return opacity_; }
    virtual void setOpacity(int o) { opacity_ = o < 0 ? 0 : (o > 255 ? 255 : o); }
    const Color3& getColor() const { return color_; }
    virtual void setColor(const Color3& c) { color_ = c; }

    // --- transforms --------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The node's content box in world coordinates (its bounding box when turned).
    Rect boundingBoxInWorld() const;
    Rect getBoundingBox() const;  // in the parent's coordinates

    // --- node events -------------------------------------------------------
    // Called with the node itself first, then its subtree, whenever the node joins
    // or leaves the running scene.
    //
    // What a handler of these events (or an override) may do: remove or re-parent its
    // own node, a sibling, a child or its parent; add nodes; start or stop actions. The
    // walk holds every node it is about to visit, skips a child that left its parent
    // meanwhile, and goes no further into a node that its handler took out of (enter)
    // or put back into (exit) the running scene. A removal whose own exit or cleanup
    // handler removes or re-parents the node again stops where the node stopped being
    // the remover's child: the node ends where the handler put it, counted once.
    //
    // Trees deeper than kMaxTreeDepth are not walked or drawn past that depth: one log
    // line a step, rather than a stack overflow. Freeing a tree has no depth limit.
    static constexpr int kMaxTreeDepth = 1000;
    // For a walk of the tree that goes down by recursion: whether a node at `level` (the
    // walk's first node is at 1) lies past the limit, and then one log line a step,
    // "... the nodes below are not `what`".
    static bool pastDepthLimit(int level, const char* what);
    virtual void onEnter();
    virtual void onExit();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    // Stops every action and schedule of the subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // One handler that sees all five events of this node (the touch layers use it).
    void setNodeEventHandler(std::function<void(NodeEvent)> handler) {
        eventHandler_ = std::move(handler);
    }

    // --- actions and schedules ---------------------------------------------
    // Work bound to a node waits while the node is not in the running scene and ends
    // at its clean-up, or when the node is freed: a kept handle of it then reads done,
    // with no target. Work started during a step first runs in the next step, once
    // however many times it is started (an action ended and another started in the same
    // step does not make the node run twice a step).
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Runs fn once, delay seconds from now (0: at the next step).
    Action* scheduleOnce(std::function<void()> fn, double delay);
    // Runs fn every interval seconds, the first time one interval from now. Intervals
    // shorter than a frame catch up: they run as often as the elapsed time allows.
    Action* schedule(std::function<void(double)> fn, double interval);
    // Runs fn with the frame's elapsed time at every step.
    Action* scheduleUpdate(std::function<void(double)> fn);
    void unschedule(Action* handle) { stopAction(handle); }

    // Advances this node's actions; called by the director.
    void updateActions(double dt, uint64_t step);
    bool hasActions() const { return !actions_.empty(); }
    // Actions not yet done, without the schedules; and the schedules not yet done.
    size_t countLiveActions() const { return countSlots(false); }
    size_t countLiveSchedules() const { return countSlots(true); }

    // Nodes alive now, on the main thread.
    static size_t liveCount();

    // --- drawing -----------------------------------------------------------
    // Visits the subtree: children with negative z, this node's own picture, the rest.
    virtual void visit(Renderer& renderer, const Affine& parentTransform, double parentAlpha);
    virtual void draw(Renderer& renderer, const Affine& transform, double alpha) {}

  protected:
    void dispatchEvent(NodeEvent event);

  private:
    friend class Director;  // clears registeredForActions_ when it lets the node go
    // A reset director counts steps from 0 again: the depth line of its step 0 is new.
    static void forgetDepthReport();
    template <class Visit>
    void walkChildren(const char* what, Visit visit);
    void insertChild(Node* child, int z, int tag);
    Action* startSchedule(Action* action);
    size_t countSlots(bool schedules) const;
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    // The children by z and then arrival, worked out again only after a change.
    const std::vector<Node*>& drawOrder() const;
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderStale_ = true;
    int tag_ = 0;
    int z_ = 0;
    uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_{0.5, 0.5};
    bool ignoreAnchor_ = false;
    Size contentSize_;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0;
    bool visible_ = true;
    int opacity_ = 255;
    Color3 color_;

    bool running_ = false;
    std::function<void(NodeEvent)> eventHandler_;
    std::vector<ActionSlot> actions_;
    bool registeredForActions_ = false;
};

// The engine's plain layer: as large as the visible area, placed by its corner.
class LayerNode : public Node {
  public:
    static LayerNode* create();
    LayerNode();
    std::string className() const override { return "Layer"; }
};

// A solid colour rectangle.
class ColorLayer : public LayerNode {
  public:
    static ColorLayer* create(const Color4& color, double width, double height);
    static ColorLayer* create(const Color4& color);
    std::string className() const override { return "LayerColor"; }
    void draw(Renderer& renderer, const Affine& transform, double alpha) override;
};

}  // namespace engine
