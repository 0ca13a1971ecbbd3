#pragma once
// The base touch layer of every scene root and every widget.
//
// A layer keeps a list of responders: child layers that may receive touches, ordered by
// priority. The scene root takes touches from the engine and hands each one down the
// tree to the responder it hits, that responder to its own responders, and so on, until
// a layer none of whose responders is hit runs its own handlers. One touch at a time.
//
// Every method a scene may want to change on one object (the touch steps, the node
// events) is a Replaceable: `layer->onEnter = [..] { .. };` gives that layer its own
// version, every call (the engine's entry points included) reaches the current one, and
// the class's version stays callable as `classOnEnter()` and comes back with
// `onEnter.restore()`. Subclasses override the class versions and call their base's
// explicitly (`SpriteLayer::classOnTouchBegan` runs `Layer::classOnTouchBegan`).

#include <atomic>
#include <cstdint>
#include <functional>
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

class Layer : public engine::LayerNode {
  public:
    static const LayerClass kClass;
    static Layer* create();
    Layer();
    std::string className() const override { return "Layer"; }

    // --- the object's current methods -------------------------------------------
    // The dispatch; for a began the answer says whether the touch is taken.
    Replaceable<bool(engine::TouchPhase phase, double x, double y)> onTouch;
    // The layer's own touch steps, run when none of its responders takes the touch.
    Replaceable<bool(double x, double y)> onTouchBegan;
    Replaceable<void(double x, double y)> onTouchMoved;
    Replaceable<void(double x, double y)> onTouchEnded;  // also for a cancelled touch
    // Node events.
    Replaceable<void()> onEnter;
    Replaceable<void()> onExit;
    Replaceable<void()> onEnterTransitionFinish;
    Replaceable<void()> onExitTransitionStart;
    Replaceable<void()> onCleanup;

    // --- the class's own versions ------------------------------------------------
    virtual bool classOnTouch(engine::TouchPhase phase, double x, double y);
    // Runs touchBeganHandler; takes the touch when there is none.
    virtual bool classOnTouchBegan(double x, double y);
    virtual void classOnTouchMoved(double x, double y);
    // Runs touchEndedHandler, then tapHandler.
    virtual void classOnTouchEnded(double x, double y);
    virtual void classOnEnter() {}
    virtual void classOnExit() {}
    virtual void classOnEnterTransitionFinish() {}
    virtual void classOnExitTransitionStart() {}
    virtual void classOnCleanup() {}

    // --- touch input and the responder list ---------------------------------------
    // On: the engine's touches reach this layer's current onTouch. Only scene roots.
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

    // One flag for all layers, safe to set from any thread: the next event that reaches
    // a layer clears it, and a began on a layer still following an older touch first
    // ends that touch and is not taken.
    static void setGlobalTouchIntercepted(bool state);
    static bool isGlobalTouchIntercepted();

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

    // --- back key and safe actions ---------------------------------------------------
    // On Android: the back key asks whether to quit. Elsewhere nothing.
    void enableKeypadHandling(bool enabled);
    // Runs the action while the layer cannot be hit by a new touch.
    engine::Action* runActionSafe(engine::Action* action);

    // --- fields ------------------------------------------------------------------------
    bool isTouchEnabled = false;  // the layer can be hit by a new touch
    TouchBeganHandler touchBeganHandler;
    LayerTouchHandler touchMovedHandler;
    LayerTouchHandler touchEndedHandler;
    LayerTapHandler tapHandler;
    // The layer in whose responder list this layer was last added.
    engine::WeakRef<Layer> touchDispatcher;
    std::string name = "abc";
    // Grow or shrink the hit rectangle about the centre of the content box, then shift it.
    double touchHitScaleX = 1.0;
    double touchHitScaleY = 1.0;
    engine::Vec2 touchHitOffset;
    bool swallowTouch = true;
    // Hit only where one of the layer's own responders is hit.
    bool touchThroughTransparent = false;
    // Hit only where the drawn pixel is not transparent; decides when both are set.
    bool touchThroughTransparentStrict = false;
    bool isTouched = false;                   // a touch is down on this layer
    bool touchHasBegan = false;               // this layer follows a touch
    std::optional<int64_t> oldTouchPriority;  // priority before the running touch raised it

    int totalSecond = 0;
    int countSecondInterval = 7;
    engine::RefPtr<engine::Action> countSecondHandle;
    engine::RefPtr<engine::Action> countSecondListenerHandle;

    // The last safe action, and the touch flag it saved while it has yet to put it back.
    engine::RefPtr<engine::Action> _actionRunningSafe;
    std::optional<bool> _origIsTouchEnabled;

    // Fields that scenes add to this one object.
    Properties properties;

    // Where an earlier copy of the class behaved otherwise, as values this code reads:
    // a variant class (LayerClassModules.h) makes the live object and sets them. The
    // defaults are the live class.
    struct Options {
        bool hitBoxShifts = true;  // touchHitOffset moves the hit rectangle
        // The strict transparent-pixel test is handed the point in the layer's own
        // coordinates; false: the world point, unconverted.
        bool strictTestAtLocalPoint = true;
    };
    Options layerOptions;

  protected:
    // The attributes every layer has.
    void applyLayerAttributes(const LayoutAttributes& attributes);

  private:
    std::vector<engine::RefPtr<Layer>> liveResponders();
    void pruneResponders();
    void askToQuit();

    // Which responder took the running touch, so that its end is not taken for this
    // layer's own when that responder has been destroyed meanwhile.
    engine::WeakRef<Layer> touchTaker_;
    bool takenByResponder_ = false;
    int64_t touchPriority_ = 0;
    std::vector<engine::WeakRef<Layer>> touchResponders_;
    static std::atomic<bool> globalTouchIntercepted_;
};
