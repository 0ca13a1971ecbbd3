#include "engine/Node.h"

#include <algorithm>
#include <atomic>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

const char* nodeEventName(NodeEvent event) {
    switch (event) {
        case NodeEvent::Enter:
            return "enter";
        case NodeEvent::Exit:
            return "exit";
        case NodeEvent::EnterTransitionFinish:
            return "enterTransitionFinish";
        case NodeEvent::ExitTransitionStart:
            return "exitTransitionStart";
        case NodeEvent::Cleanup:
            return "cleanup";
    }
    return "";
}

Node* Node::create() {
    return new Node();
}

namespace {

std::atomic<size_t> liveNodes{0};

}  // namespace

Node::Node() {
    ++liveNodes;
}

size_t Node::liveCount() {
    return liveNodes.load();
}

Node::~Node() {
    --liveNodes;
    // A kept handle of an action of this node must not name it any more.
    stopAllActions();
    actions_.clear();
    // Without recursion, however deep the tree: a child that goes with this node hands
    // its own children over to the list before it is freed.
    std::vector<Node*> pending = std::move(children_);
    children_.clear();
    drawOrder_.clear();
    while (!pending.empty()) {
        Node* child = pending.back();
        pending.pop_back();
        child->parent_ = nullptr;
        if (child->getReferenceCount() == 1) {
            pending.insert(pending.end(), child->children_.begin(), child->children_.end());
            child->children_.clear();
            child->drawOrder_.clear();
        }
        child->release();
    }
}

// --- tree ---------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->z_ : 0, child ? child->tag_ : 0);
}
void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : 0);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) return;
    if (child->parent_) {
        reportError("addChild: the child already has a parent");
        return;
    }
    insertChild(child, z, tag);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z, int tag) {
    child->retain();
    child->parent_ = this;
    child->tag_ = tag;
    child->z_ = z;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    drawOrderStale_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child's handlers may remove it, re-parent it or free this node: both are held
    // for the whole removal, and each step goes on only while the child is still ours.
    RefPtr<Node> keepSelf(this);
    RefPtr<Node> keepChild(child);
    if (child->running_) {
        child->onExitTransitionDidStart();
        if (child->parent_ != this) return;
        child->onExit();
        if (child->parent_ != this) return;
    }
    if (cleanup) {
        child->cleanup();
        if (child->parent_ != this) return;
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    drawOrderStale_ = true;
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) {
        if (child->parent_ == this) detachChild(child, cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

std::vector<Node*> Node::getChildrenInDrawOrder() const {
    return drawOrder();
}

const std::vector<Node*>& Node::drawOrder() const {
    if (drawOrderStale_) {
        drawOrder_ = children_;
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
            if (a->z_ != b->z_) return a->z_ < b->z_;
            return a->arrival_ < b->arrival_;
        });
        drawOrderStale_ = false;
    }
    return drawOrder_;
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    arrival_ = nextArrival();
    if (parent_) parent_->drawOrderStale_ = true;
}

// --- transforms -----------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    Vec2 anchorPx(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    Vec2 pivotAt = ignoreAnchor_ ? position_ + anchorPx : position_;
    return Affine::translate(pivotAt.x, pivotAt.y) * Affine::rotate(rotation_) *
           Affine::scale(scaleX_, scaleY_) * Affine::translate(-anchorPx.x, -anchorPx.y);
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}

static Rect boundsOf(const Affine& t, const Size& s) {
    Vec2 pts[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                   t.apply({s.width, s.height})};
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect Node::boundingBoxInWorld() const {
    return boundsOf(nodeToWorldTransform(), contentSize_);
}
Rect Node::getBoundingBox() const {
    return boundsOf(nodeToParentTransform(), contentSize_);
}

// --- node events ----------------------------------------------------------------

void Node::dispatchEvent(NodeEvent event) {
    if (eventHandler_) {
        auto handler = eventHandler_;
        guarded([&] { handler(event); });
    }
}

namespace {

// How deep the current event walk or drawing has gone. Events run on the main thread;
// frames are drawn there and on the window's worker, each with its own count.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    bool tooDeep() const { return depth_ > Node::kMaxTreeDepth; }
    int& depth_;
};

int eventDepth = 0;
thread_local int drawDepth = 0;

// The step whose line was logged (by either drawing thread); a director reset starts
// the count again.
std::atomic<uint64_t> reportedAtStep{~uint64_t{0}};

void reportTooDeep(const char* what) {
    const uint64_t step = Director::instance().getStepIndex();
    if (reportedAtStep.exchange(step) == step) return;  // one line a step, not one per node
    logf("node tree deeper than %d levels: the nodes below are not %s", Node::kMaxTreeDepth, what);
}

}  // namespace

void Node::forgetDepthReport() {
    reportedAtStep = ~uint64_t{0};
}

namespace {

// The children a draw walks, for every level of the walk at once, each held while the
// walk is on them: one list for each thread that draws, whose memory stays.
class DrawWalk {
  public:
    explicit DrawWalk(const std::vector<Node*>& children)
        : list_(walkList()), first_(list_.size()) {
        list_.insert(list_.end(), children.begin(), children.end());
        end_ = list_.size();
        for (size_t i = first_; i < end_; ++i) list_[i]->retain();
    }
    ~DrawWalk() {
        for (size_t i = first_; i < end_; ++i) list_[i]->release();
        list_.resize(first_);
    }
    DrawWalk(const DrawWalk&) = delete;
    DrawWalk& operator=(const DrawWalk&) = delete;
    size_t size() const { return end_ - first_; }
    // By index: deeper walks add to the list meanwhile.
    Node* operator[](size_t i) const { return list_[first_ + i]; }

  private:
    static std::vector<Node*>& walkList() {
        static thread_local std::vector<Node*> list;
        return list;
    }
    std::vector<Node*>& list_;
    size_t first_, end_ = 0;
};

}  // namespace

bool Node::pastDepthLimit(int level, const char* what) {
    if (level <= kMaxTreeDepth) return false;
    reportTooDeep(what);
    return true;
}

template <class Visit>
void Node::walkChildren(const char* what, Visit visit) {
    DepthGuard depth(eventDepth);
    if (depth.tooDeep()) {
        reportTooDeep(what);
        return;
    }
    // Strong references: a handler may remove, re-parent or free any of them (or this
    // node); a child that left meanwhile is skipped.
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot)
        if (child->parent_ == this) visit(child.get());
}

void Node::onEnter() {
    RefPtr<Node> keep(this);
    running_ = true;
    dispatchEvent(NodeEvent::Enter);
    if (!running_) return;  // the handler took it out of the scene again
    // A child's handler may take this node out of the scene again: the rest stay out.
    walkChildren("entered", [this](Node* child) {
        if (running_ && !child->running_) child->onEnter();
    });
}

void Node::onExit() {
    RefPtr<Node> keep(this);
    running_ = false;
    dispatchEvent(NodeEvent::Exit);
    if (running_) return;  // the handler put it into the scene again
    walkChildren("exited", [this](Node* child) {
        if (!running_ && child->running_) child->onExit();
    });
}

void Node::onEnterTransitionDidFinish() {
    RefPtr<Node> keep(this);
    dispatchEvent(NodeEvent::EnterTransitionFinish);
    walkChildren("told the transition finished",
                 [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    RefPtr<Node> keep(this);
    dispatchEvent(NodeEvent::ExitTransitionStart);
    walkChildren("told the transition started",
                 [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::cleanup() {
    RefPtr<Node> keep(this);
    stopAllActions();
    dispatchEvent(NodeEvent::Cleanup);
    walkChildren("cleaned up", [](Node* child) { child->cleanup(); });
}

// --- actions ----------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    ActionSlot slot;
    slot.action = action;
    slot.stepAdded = Director::instance().getStepIndex();
    actions_.push_back(std::move(slot));
    action->startWithTarget(this);
    Director::instance().registerActionNode(this);  // once, however often it is called
    return action;
}

void Node::stopAction(Action* action) {
    if (!action) return;
    for (ActionSlot& slot : actions_) {
        if (slot.action.get() == action && !slot.done) {
            slot.done = true;
            action->stop();
            return;
        }
    }
}

void Node::stopActionByTag(int tag) {
    for (ActionSlot& slot : actions_) {
        if (!slot.done && slot.action->getTag() == tag) {
            slot.done = true;
            slot.action->stop();
            return;
        }
    }
}

void Node::stopAllActions() {
    for (ActionSlot& slot : actions_) {
        if (!slot.done) {
            slot.done = true;
            slot.action->stop();
        }
    }
}

Action* Node::getActionByTag(int tag) const {
    for (const ActionSlot& slot : actions_)
        if (!slot.done && slot.action->getTag() == tag) return slot.action.get();
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const ActionSlot& slot : actions_)
        if (!slot.done) ++n;
    return n;
}

Action* Node::scheduleOnce(std::function<void()> fn, double delay) {
    return startSchedule(
        Sequence::createWith(DelayTime::create(delay), CallFunc::create(std::move(fn))));
}

Action* Node::schedule(std::function<void(double)> fn, double interval) {
    return startSchedule(Timer::create(std::move(fn), interval));
}

Action* Node::scheduleUpdate(std::function<void(double)> fn) {
    return startSchedule(PerFrame::create(std::move(fn)));
}

Action* Node::startSchedule(Action* action) {
    if (!runAction(action)) return nullptr;
    for (auto slot = actions_.rbegin(); slot != actions_.rend(); ++slot) {
        if (slot->action.get() == action) {
            slot->schedule = true;
            break;
        }
    }
    return action;
}

size_t Node::countSlots(bool schedules) const {
    size_t count = 0;
    for (const ActionSlot& slot : actions_)
        if (!slot.done && slot.schedule == schedules) ++count;
    return count;
}

void Node::updateActions(double dt, uint64_t step) {
    // Slots added during this pass stand past `count` and wait for the next step.
    size_t count = actions_.size();
    for (size_t i = 0; i < count && i < actions_.size(); ++i) {
        if (actions_[i].done || actions_[i].stepAdded >= step) continue;
        if (!running_) break;
        RefPtr<Action> action = actions_[i].action;
        double left = Action::kNotDone;
        guarded([&] { left = action->advance(dt); });
        if (i < actions_.size() && actions_[i].action.get() == action.get() &&
            (left >= 0 || action->isDone())) {
            if (!actions_[i].done) {
                actions_[i].done = true;
                action->stop();
            }
        }
    }
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                  [](const ActionSlot& s) { return s.done; }),
                   actions_.end());
}

// --- drawing ----------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentTransform, double parentAlpha) {
    if (!visible_) return;
    DepthGuard depth(drawDepth);
    if (depth.tooDeep()) {
        reportTooDeep("drawn");
        return;
    }
    Affine t = parentTransform * nodeToParentTransform();
    // The children as they stand, each held: a draw that removes, frees or adds
    // children (it should not) leaves the walk whole, and a child that left is not drawn.
    const DrawWalk children(drawOrder());
    size_t i = 0;
    for (; i < children.size() && children[i]->z_ < 0; ++i)
        if (children[i]->parent_ == this) children[i]->visit(renderer, t, parentAlpha);
    draw(renderer, t, parentAlpha);
    for (; i < children.size(); ++i)
        if (children[i]->parent_ == this) children[i]->visit(renderer, t, parentAlpha);
}

// --- plain and colour layers -------------------------------------------------------

LayerNode* LayerNode::create() {
    return new LayerNode();
}

LayerNode::LayerNode() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Platform::instance().getVisibleSize());
}

ColorLayer* ColorLayer::create(const Color4& color, double width, double height) {
    auto* layer = new ColorLayer();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    layer->setContentSize({width, height});
    return layer;
}

ColorLayer* ColorLayer::create(const Color4& color) {
    const Size& s = Platform::instance().getVisibleSize();
    return create(color, s.width, s.height);
}

void ColorLayer::draw(Renderer& renderer, const Affine& transform, double alpha) {
    renderer.fillRect(transform, getContentSize(), getColor(), alpha * getOpacity() / 255.0);
}

}  // namespace engine
