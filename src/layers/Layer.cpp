/*
 * Routes one touch at a time down a tree of layers. On a began, dispatchTouch asks the responders
 * in priority order, raises the one that is hit to MAX_TOUCH_PRIORITY and passes the event on.
 * Later events go to whoever holds that priority, with no new hit test, and the end of the touch
 * puts the old priority back. Each level repeats this until a layer has nobody to pass to and runs
 * its own step. Layers know their responders and dispatcher only weakly, so dead entries are
 * pruned before a list is walked or sorted.
 */
#include "layers/Layer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "layers/LayerServices.h"

using engine::TouchPhase;

std::atomic<bool> Layer::globalTouchIntercepted_{false};

namespace {
Layer* makeLayer() {
    return Layer::create();
}

bool touchesDropped() {
    // The background state is asked for on Android only; elsewhere touches are not dropped here.
    return engine::Platform::instance().os() == engine::OsKind::Android &&
           layerServices().isAppInBackground();
}
}  // namespace

const LayerClass Layer::kClass{"Layer", &makeLayer};

Layer* Layer::create() {
    return new Layer();
}

// Each default calls the class's virtual method when the event comes, so a subclass's override
// runs although the defaults are set in this base constructor.
Layer::Layer()
    : onEnter([this] { classOnEnter(); }),
      onExit([this] { classOnExit(); }),
      onEnterTransitionFinish([this] { classOnEnterTransitionFinish(); }),
      onExitTransitionStart([this] { classOnExitTransitionStart(); }),
      onCleanup([this] { classOnCleanup(); }) {
    // Looked up at each event, so a version given to this object later is the one run.
    setNodeEventHandler([this](engine::NodeEvent event) {
        switch (event) {
            case engine::NodeEvent::Enter:
                onEnter();
                break;
            case engine::NodeEvent::Exit:
                onExit();
                break;
            case engine::NodeEvent::EnterTransitionFinish:
                onEnterTransitionFinish();
                break;
            case engine::NodeEvent::ExitTransitionStart:
                onExitTransitionStart();
                break;
            case engine::NodeEvent::Cleanup:
                onCleanup();
                break;
        }
    });
}

// --- blocks ----------------------------------------------------------------------------

TouchBlock::TouchBlock(std::shared_ptr<int> count) : count_(count) {
    ++*count;
}

// The count stays as it is: the block changes hands, and the emptied source has nothing to count
// down when it is destroyed.
TouchBlock::TouchBlock(TouchBlock&& other) noexcept : count_(std::move(other.count_)) {
    other.count_.reset();
}

TouchBlock& TouchBlock::operator=(TouchBlock&& other) noexcept {
    if (this != &other) {
        // The block held so far must end first, or its count would not come down and its layer
        // would stay blocked.
        end();
        count_ = std::move(other.count_);
        other.count_.reset();
    }
    return *this;
}

// With two blocks on a layer the count is 2, and ending one leaves 1, so the layer stays blocked.
// A second end on the same block finds no count and does nothing.
void TouchBlock::end() {
    if (std::shared_ptr<int> count = count_.lock()) --*count;
    count_.reset();
}

TouchBlock Layer::blockTouches() {
    if (!touchBlocks_) touchBlocks_ = std::make_shared<int>(0);
    return TouchBlock(touchBlocks_);
}

void Layer::blockTouchesFor(double seconds) {
    // A TouchBlock cannot be copied, but a shared pointer to one can, and so can the callback that
    // holds it. If the callback is dropped without running, the block's destructor still ends the
    // block.
    auto block = std::make_shared<TouchBlock>(blockTouches());
    scheduleOnce([block] { block->end(); }, seconds);
}

// --- dispatch ------------------------------------------------------------------------

bool Layer::onTouch(TouchPhase phase, double x, double y) {
    if (touchesBlocked()) return false;
    return dispatchTouch(phase, x, y);
}

bool Layer::dispatchTouch(TouchPhase phase, double x, double y) {
    if (touchesDropped()) {
        engine::logLine("++++++ discard touch events when application is in background ++++++");
        return false;
    }
    // A handler down the chain may remove this layer from the tree.
    engine::RefPtr<Layer> keepAlive(this);
    const bool began = phase == TouchPhase::Began;
    const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;

    if (began) {
        if (touchHasBegan_) {
            // A second finger is refused; after an intercepted end, the running touch
            // is ended here first.
            if (isGlobalTouchIntercepted()) onTouch(TouchPhase::Ended, x, y);
            return false;
        }
        isTouched_ = touchHasBegan_ = true;
    } else if (ending) {
        // The end of a touch this layer does not follow, for example one that an intercepted began
        // has already ended, is answered without running any step.
        if (!touchHasBegan_) return true;
        isTouched_ = touchHasBegan_ = false;
    }
    // Cleared only after the began check above has read it.
    setGlobalTouchIntercepted(false);

    // A refused began leaves this layer idle, since the engine sends nothing more.
    auto answerBegan = [this](bool taken) {
        if (!taken) isTouched_ = touchHasBegan_ = false;
        return taken;
    };

    // The responder that took this touch is gone: the rest of the touch was its, so
    // this layer runs none of its own steps for it.
    if (!began && takenByResponder_ && touchTaker_.expired()) {
        if (ending) takenByResponder_ = false;
        return true;
    }

    // The loop walks a copy that holds the responders alive. Raising a priority re-sorts the real
    // list in the middle of the loop, and a handler may add, remove or destroy layers.
    for (const engine::RefPtr<Layer>& responder : liveResponders()) {
        const bool owner = responder->touchPriority_ == MAX_TOUCH_PRIORITY;
        // Moves and ends go only to a responder at the maximum priority, even when the finger has
        // left it. Such a responder also gets a began without a hit test.
        if (!owner && !(began && responder->touchHit(x, y))) continue;
        const bool raised = began && !owner;
        if (raised) {
            responder->oldTouchPriority_ = responder->touchPriority_;
            responder->setTouchPriority(MAX_TOUCH_PRIORITY);
        }
        const bool result = responder->onTouch(phase, x, y);
        // A responder of priority 1 holds 99999999 during the touch and returns to 1 at its end,
        // or at once when it refuses the began. One that was never raised has nothing saved and
        // keeps its priority.
        if ((ending || (raised && !result)) && responder->oldTouchPriority_)
            responder->setTouchPriority(*responder->oldTouchPriority_);
        // When a responder does not swallow, its answer is ignored and the event goes on to the
        // next responders and this layer's own step.
        if (!responder->swallowTouch_) continue;
        // A swallowing responder settles the began even by refusing it: those behind it and this
        // layer's own step are not tried, and the refusal goes up to the caller.
        if (began) {
            takenByResponder_ = result;
            touchTaker_ = result ? responder.get() : nullptr;
            return answerBegan(result);
        }
        if (ending) takenByResponder_ = false;
        return result;
    }
    // No responder swallowed the event, so the touch counts as this layer's own and the check for
    // a vanished responder stays off.
    if (began || ending) takenByResponder_ = false;

    switch (phase) {
        case TouchPhase::Began:
            return answerBegan(onTouchBegan(x, y));
        case TouchPhase::Moved:
            onTouchMoved(x, y);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            onTouchEnded(x, y);
            break;
    }
    return true;
}

bool Layer::onTouchBegan(double x, double y) {
    if (!handlers_.began) return true;
    // A copy, so that a handler that replaces itself finishes safely.
    TouchBeganHandler handler = handlers_.began;
    return handler(this, x, y);
}

void Layer::onTouchMoved(double x, double y) {
    if (LayerTouchHandler handler = handlers_.moved) handler(this, x, y);
}

void Layer::onTouchEnded(double x, double y) {
    if (LayerTouchHandler handler = handlers_.ended) handler(this, x, y);
    // Read after the ended handler has run, so that handler can still set or clear the tap handler
    // for this same touch.
    if (LayerTapHandler handler = handlers_.tap) handler(this);
}

void Layer::enableTouchDispatching(bool enabled) {
    engine::Director& director = engine::Director::instance();
    if (!enabled) {
        director.removeTouchListener(this);
        return;
    }
    // A second listener would deliver each touch twice.
    if (director.hasTouchListener(this)) return;
    // Goes through onTouch, not dispatchTouch, so that a TouchBlock also stops the engine's
    // touches.
    director.addTouchListener(this, [this](TouchPhase phase, const engine::Vec2& world) {
        return onTouch(phase, world.x, world.y);
    });
}

// --- hit test --------------------------------------------------------------------------

bool Layer::touchHit(double x, double y) {
    if (!touchEnabled_ || !isVisible()) return false;
    const engine::Size& size = getContentSize();
    const double hitWidth = size.width * touchHitScaleX_;
    const double hitHeight = size.height * touchHitScaleY_;
    const engine::Vec2 shift = layerOptions_.hitBoxShifts ? touchHitOffset_ : engine::Vec2();
    // A box 100 wide with a hit scale of 1.5 is hit from -25 to 125; an offset of 10 moves that to
    // -15 to 135.
    const engine::Rect hitRect(-(hitWidth - size.width) / 2 + shift.x,
                               -(hitHeight - size.height) / 2 + shift.y, hitWidth, hitHeight);
    const engine::Vec2 local = convertToNodeSpace({x, y});
    if (!hitRect.containsPoint(local)) return false;
    if (touchThroughTransparentStrict_) {
        const engine::Vec2 probe =
            layerOptions_.strictTestAtLocalPoint ? local : engine::Vec2(x, y);
        return !layerServices().transparentHitTest(this, probe);
    }
    if (touchThroughTransparent_) {
        // Only a test, no event is sent. The gaps between the responders let the touch through to
        // layers behind, and a responder that sticks out of this layer's hit rectangle cannot be
        // hit there.
        for (const engine::RefPtr<Layer>& responder : liveResponders())
            if (responder->touchHit(x, y)) return true;
        return false;
    }
    return true;
}

// --- responder list ----------------------------------------------------------------------

void Layer::pruneResponders() {
    // Has to run before code that sorts or searches by priority, because those comparisons use the
    // entries without testing for null.
    std::erase_if(touchResponders_, [](const engine::WeakRef<Layer>& r) { return r.expired(); });
}

std::vector<engine::RefPtr<Layer>> Layer::liveResponders() {
    pruneResponders();
    std::vector<engine::RefPtr<Layer>> live;
    live.reserve(touchResponders_.size());
    for (const engine::WeakRef<Layer>& r : touchResponders_) live.emplace_back(r.get());
    return live;
}

// Skips dead entries instead of pruning them, since it is const. The pointers do not keep the
// layers alive.
std::vector<Layer*> Layer::getTouchResponders() const {
    std::vector<Layer*> live;
    for (const engine::WeakRef<Layer>& r : touchResponders_)
        if (Layer* layer = r.get()) live.push_back(layer);
    return live;
}

void Layer::addToTouchResponders(Layer* child) {
    // A layer listed in its own list would hand every touch to itself without end.
    if (!child || child == this) return;
    // Adding turns touch on, so a child that should start disabled must be disabled after this
    // call.
    child->touchEnabled_ = true;
    child->touchDispatcher_ = this;
    pruneResponders();
    // Before the first of lower or equal priority: among equals, the last added is first.
    auto at = std::find_if(touchResponders_.begin(), touchResponders_.end(),
                           [child](const engine::WeakRef<Layer>& r) {
                               // With priorities 5, 3 and 1 in the list, a new 3 goes between the
                               // 5 and the old 3. This relies on the list being in descending
                               // order.
                               return r->touchPriority_ <= child->touchPriority_;
                           });
    touchResponders_.insert(at, engine::WeakRef<Layer>(child));
}

void Layer::removeFromTouchResponders(Layer* child) {
    if (!child) return;
    child->touchEnabled_ = false;
    child->touchDispatcher_ = nullptr;
    auto it = std::find_if(touchResponders_.begin(), touchResponders_.end(),
                           [child](const engine::WeakRef<Layer>& r) { return r.get() == child; });
    if (it != touchResponders_.end()) touchResponders_.erase(it);
}

void Layer::removeAllTouchResponders() {
    // Empties the list only: the children keep their touch flag and their dispatcher, unlike in
    // removeFromTouchResponders.
    touchResponders_.clear();
}

void Layer::setTouchPriority(int64_t priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    // The dispatcher's list must follow at once, since both the order of asking and the insertion
    // of new responders depend on it.
    if (Layer* dispatcher = touchDispatcher_.get()) dispatcher->reorderTouchResponders();
}

// With A, B and C at equal priority, raising B gives B, A, C, and that order stays when B returns
// to its old priority.
void Layer::reorderTouchResponders() {
    pruneResponders();
    // Stable, so that equal priorities keep their order through a touch's two sorts.
    std::stable_sort(touchResponders_.begin(), touchResponders_.end(),
                     [](const engine::WeakRef<Layer>& a, const engine::WeakRef<Layer>& b) {
                         return a->touchPriority_ > b->touchPriority_;
                     });
}

void Layer::setGlobalTouchIntercepted(bool state) {
    globalTouchIntercepted_.store(state);
}

bool Layer::isGlobalTouchIntercepted() {
    return globalTouchIntercepted_.load();
}
