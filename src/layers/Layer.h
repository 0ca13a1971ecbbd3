#pragma once
// The base touch layer of every scene root and every widget.
//
// A layer keeps a list of responders: child layers that may receive touches, ordered by
// priority. The scene root takes touches from the engine and hands each one down the
// tree to the responder it hits, that responder to its own responders, and so on, until
// a layer none of whose responders is hit runs its own step. One touch at a time.
//
// A touch takes one path. Every event reaches a layer through `onTouch`, which answers
// nothing while a `TouchBlock` of the layer lives and otherwise runs the class's
// dispatch (`dispatchTouch`). The dispatch hands the event to a responder or runs the
// layer's own step, `onTouchBegan`, `onTouchMoved` or `onTouchEnded`: the class's
// virtuals, which a subclass overrides (calling its base's explicitly) and whose base
// versions run the object's handlers (`setTouchBeganHandler` and the rest). A scene
// that wants one object to do something of its own gives it handlers; a scene that
// wants no touches for a while holds a block.
//
// The node events are `Replaceable`: `layer->onEnter = [..] { .. };` gives that layer
// its own version, every call (the engine's entry points included) reaches the current
// one, and the class's version stays callable as `classOnEnter()`.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "layers/LayerClass.h"
#include "layers/LayoutEntry.h"
#include "layers/Properties.h"
#include "layers/Replaceable.h"
#include "layers/TouchHandlers.h"

// The priority a responder holds while it owns the running touch of its dispatcher.
inline constexpr int64_t MAX_TOUCH_PRIORITY = 99999999;

class Layer;

// While one lives, its layer answers no touch event (a began is refused, the others
// are dropped) and changes nothing; the touches come back when the last block of the
// layer ends. Ending it after the layer is gone does nothing.
class TouchBlock {
  public:
    TouchBlock() = default;
    TouchBlock(TouchBlock&& other) noexcept;
    TouchBlock& operator=(TouchBlock&& other) noexcept;
    TouchBlock(const TouchBlock&) = delete;
    TouchBlock& operator=(const TouchBlock&) = delete;
    ~TouchBlock() { end(); }
    // Gives the touches back now (once).
    void end();

  private:
    friend class Layer;
    explicit TouchBlock(std::shared_ptr<int> count);
    // The layer's count of blocks, which goes with the layer.
    std::weak_ptr<int> count_;
};

// The handlers one object is given for its touches, run by the base steps.
struct TouchHandlers {
    TouchBeganHandler began;
    LayerTouchHandler moved;
    LayerTouchHandler ended;  // also for a cancelled touch
    LayerTapHandler tap;      // after `ended`
};

class Layer : public engine::LayerNode {
  public:
    static const LayerClass kClass;
    static Layer* create();
    Layer();
    std::string className() const override { return "Layer"; }

    // --- touches ----------------------------------------------------------------------
    // The one way a touch event reaches a layer: from the engine (a scene root), from
    // its dispatcher, or from code that sends a made-up one. For a began the answer says
    // whether the touch is taken. While the layer is blocked it answers false and does
    // nothing; otherwise the class's dispatch runs.
    bool onTouch(engine::TouchPhase phase, double x, double y);
    // The layer's own steps, run when none of its responders takes the touch. The base
    // versions run the handlers: began takes the touch when there is no began handler.
    virtual bool onTouchBegan(double x, double y);
    virtual void onTouchMoved(double x, double y);
    virtual void onTouchEnded(double x, double y);  // also for a cancelled touch

    void setTouchBeganHandler(TouchBeganHandler handler) { handlers_.began = std::move(handler); }
    void setTouchMovedHandler(LayerTouchHandler handler) { handlers_.moved = std::move(handler); }
    void setTouchEndedHandler(LayerTouchHandler handler) { handlers_.ended = std::move(handler); }
    void setTapHandler(LayerTapHandler handler) { handlers_.tap = std::move(handler); }
    const TouchHandlers& touchHandlers() const { return handlers_; }

    // Blocks the layer's touches until the block ends (see TouchBlock).
    [[nodiscard]] TouchBlock blockTouches();
    // Blocks them for `seconds`, ended by a delayed call on this layer.
    void blockTouchesFor(double seconds);
    bool touchesBlocked() const { return touchBlocks_ && *touchBlocks_ > 0; }

    // --- node events --------------------------------------------------------------------
    Replaceable<void()> onEnter;
    Replaceable<void()> onExit;
    Replaceable<void()> onEnterTransitionFinish;
    Replaceable<void()> onExitTransitionStart;
    Replaceable<void()> onCleanup;
    virtual void classOnEnter() {}
    virtual void classOnExit() {}
    virtual void classOnEnterTransitionFinish() {}
    virtual void classOnExitTransitionStart() {}
    virtual void classOnCleanup() {}

    // --- touch input and the responder list ---------------------------------------
    // On: the engine's touches reach this layer's onTouch. Only scene roots.
    void enableTouchDispatching(bool enabled);
    // Whether a touch at a world point hits this layer.
    virtual bool touchHit(double x, double y);

    void addToTouchResponders(Layer* child);
    void removeFromTouchResponders(Layer* child);
    void removeAllTouchResponders();
    void setTouchPriority(int64_t priority);
    int64_t getTouchPriority() const { return touchPriority_; }
    void reorderTouchResponders();
    // The live responders, first to be asked first.
    std::vector<Layer*> getTouchResponders() const;
    // The layer in whose responder list this layer was last added, or null.
    Layer* touchDispatcher() const { return touchDispatcher_.get(); }

    // One flag for all layers, safe to set from any thread: the next event that reaches
    // a layer clears it, and a began on a layer still following an older touch first
    // ends that touch and is not taken.
    static void setGlobalTouchIntercepted(bool state);
    static bool isGlobalTouchIntercepted();

    // --- what a touch can hit -----------------------------------------------------------
    // The layer can be hit by a new touch (a layer that owns the running touch keeps
    // receiving it whatever this says).
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    // Grow or shrink the hit rectangle about the centre of the content box, then shift it.
    void setTouchHitScale(double x, double y) {
        touchHitScaleX_ = x;
        touchHitScaleY_ = y;
    }
    double touchHitScaleX() const { return touchHitScaleX_; }
    double touchHitScaleY() const { return touchHitScaleY_; }
    void setTouchHitOffset(const engine::Vec2& offset) { touchHitOffset_ = offset; }
    const engine::Vec2& touchHitOffset() const { return touchHitOffset_; }
    // A responder that takes a touch ends the search at its dispatcher.
    void setSwallowTouch(bool swallow) { swallowTouch_ = swallow; }
    bool swallowsTouch() const { return swallowTouch_; }
    // Hit only where one of the layer's own responders is hit.
    void setTouchThroughTransparent(bool on) { touchThroughTransparent_ = on; }
    bool touchThroughTransparent() const { return touchThroughTransparent_; }
    // Hit only where the drawn pixel is not transparent; decides when both are set.
    void setTouchThroughTransparentStrict(bool on) { touchThroughTransparentStrict_ = on; }
    bool touchThroughTransparentStrict() const { return touchThroughTransparentStrict_; }

    // --- the running touch ----------------------------------------------------------------
    bool isTouched() const { return isTouched_; }          // a touch is down on this layer
    bool touchHasBegan() const { return touchHasBegan_; }  // this layer follows a touch

    // --- layout lists --------------------------------------------------------------
    void layout(const LayoutList& entries);
    // Assigns a layout entry's attributes; subclasses add their own fields.
    virtual void applyAttributes(const LayoutAttributes& attributes);

    // --- idle timer ----------------------------------------------------------------
    // Runs the callback after countSecondInterval seconds without a touch, and again
    // every countSecondInterval seconds while none comes.
    void touchIntervalCreate(std::function<void()> callback);
    void touchIntervalRemove();
    void countSecondCreate(std::function<void()> callback);
    void countSecondRemove();
    void countSecondListenerCreate();
    void countSecondListenerRemove();
    int countSecondInterval() const { return countSecondInterval_; }
    void setCountSecondInterval(int seconds) { countSecondInterval_ = seconds; }
    int totalSecond() const { return totalSecond_; }
    bool idleCountRuns() const { return static_cast<bool>(countSecondHandle_); }
    bool idleListenerRuns() const { return static_cast<bool>(countSecondListenerHandle_); }

    // --- back key and safe actions ---------------------------------------------------
    // On Android: the back key asks whether to quit. Elsewhere nothing.
    void enableKeypadHandling(bool enabled);
    // Runs the action while the layer cannot be hit by a new touch.
    engine::Action* runActionSafe(engine::Action* action);
    // The last safe action (it stays named after it ends).
    engine::Action* _actionRunningSafe() const { return actionRunningSafe_.get(); }

    // --- the rest --------------------------------------------------------------------------
    // A free text label; no behaviour reads it.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Fields that scenes add to this one object.
    Properties& properties() { return properties_; }

    // Where an earlier copy of the class behaved otherwise, as values this code reads:
    // a variant class (LayerClassModules.h) makes the live object and sets them. The
    // defaults are the live class.
    struct Options {
        bool hitBoxShifts = true;  // touchHitOffset moves the hit rectangle
        // The strict transparent-pixel test is handed the point in the layer's own
        // coordinates; false: the world point, unconverted.
        bool strictTestAtLocalPoint = true;
    };
    const Options& layerOptions() const { return layerOptions_; }
    void setLayerOptions(const Options& options) { layerOptions_ = options; }

  protected:
    // The class's dispatch: hands the event to the responder that takes it, else runs
    // the layer's own step. ScrollLayer decides every gesture here itself.
    virtual bool dispatchTouch(engine::TouchPhase phase, double x, double y);
    // The attributes every layer has.
    void applyLayerAttributes(const LayoutAttributes& attributes);

  private:
    std::vector<engine::RefPtr<Layer>> liveResponders();
    void pruneResponders();
    void askToQuit();

    TouchHandlers handlers_;
    std::shared_ptr<int> touchBlocks_;  // made at the first block
    bool touchEnabled_ = false;
    engine::WeakRef<Layer> touchDispatcher_;
    std::string name_ = "abc";
    double touchHitScaleX_ = 1.0;
    double touchHitScaleY_ = 1.0;
    engine::Vec2 touchHitOffset_;
    bool swallowTouch_ = true;
    bool touchThroughTransparent_ = false;
    bool touchThroughTransparentStrict_ = false;
    bool isTouched_ = false;
    bool touchHasBegan_ = false;
    std::optional<int64_t> oldTouchPriority_;  // priority before the running touch raised it

    int totalSecond_ = 0;
    int countSecondInterval_ = 7;
    engine::RefPtr<engine::Action> countSecondHandle_;
    engine::RefPtr<engine::Action> countSecondListenerHandle_;

    // The last safe action, and the touch flag it saved while it has yet to put it back.
    engine::RefPtr<engine::Action> actionRunningSafe_;
    std::optional<bool> origIsTouchEnabled_;

    Properties properties_;
    Options layerOptions_;

    // Which responder took the running touch, so that its end is not taken for this
    // layer's own when that responder has been destroyed meanwhile.
    engine::WeakRef<Layer> touchTaker_;
    bool takenByResponder_ = false;
    int64_t touchPriority_ = 0;
    std::vector<engine::WeakRef<Layer>> touchResponders_;
    static std::atomic<bool> globalTouchIntercepted_;
};
