// The scratch behaviour and the general area test; the sounds, particles and the jump
// are in ToolEffects.cpp.

#include "kit/ConfigTools.h"

#include "engine/Log.h"

namespace config_tools {

namespace {

// The property name under which a tool carries its shared behaviour state.
constexpr const char* kStateKey = "config_tools";

// Painting in blends below full opacity; erasing never does.
struct StrokeLook {
    native::ScribbleBrushType type;
    double opacity;
    bool blending;
};

StrokeLook lookOf(bool scratchOut, std::optional<double> opacity) {
    // Erasing defaults to 0.9 and does not blend at any opacity. Painting defaults to 1.0 without
    // blending; an opacity of 0.5 turns blending on.
    if (scratchOut) return {native::eScribbleBrushTypeEaser, opacity.value_or(0.9), false};
    const double strength = opacity.value_or(1.0);
    return {native::eScribbleBrushTypeBrush, strength, strength < 1.0};
}

// The layer may exist before its texture and sprite do, so all three are tested.
bool paintable(const ScratchLayer* scratch) {
    return scratch && scratch->renderTexture && scratch->scratchSprite;
}

}  // namespace

// Creates the state on first request and stores it on the tool, so that separately added actions
// of one tool meet in the same object. The tool must not be null.
ToolBehaviourState& behaviourStateOf(ToolLayer* tool) {
    using Held = std::shared_ptr<ToolBehaviourState>;
    if (Held* held = tool->properties().get<Held>(kStateKey)) return **held;
    tool->properties().set<Held>(kStateKey, std::make_shared<ToolBehaviourState>());
    return **tool->properties().get<Held>(kStateKey);
}

// Attaches three actions that make up one stroke: touch began creates the painter, touch moved
// paints with it, and touch ended destroys it and reports the percentage. Calling it again for the
// same tool adds another behaviour that shares the painter.
void performScratch(ToolLayer* tool, ScratchLayer* scratch, bool scratchOutOrNot,
                    BrushSource brushSprite, PercentageCallback percentageCallback,
                    std::optional<double> scratchOpacity, bool eraseOnScratch) {
    if (!tool || !scratch) {
        engine::logf("++++++[config_tools] performScratch without %s ++++++",
                     tool ? "a scratch layer" : "a tool");
        return;
    }
    const StrokeLook look = lookOf(scratchOutOrNot, scratchOpacity);
    // The actions stay with the tool and may outlive the layer; a weak reference lets each one
    // look the layer up again and do nothing to it once it is gone.
    const engine::WeakRef<ScratchLayer> layer(scratch);

    tool->addTouchBeganAction([brushSprite, look, layer](ToolLayer* t, double, double) {
        ToolBehaviourState& state = behaviourStateOf(t);
        // The first behaviour of the tool makes the painter; the others share it.
        engine::Sprite* brush = brushSprite.take();
        if (!state.scribblePainter) {
            if (!brush) {
                engine::logf("++++++[config_tools] tool %d has no brush ++++++", t->getTag());
                return;
            }
            state.scribblePainter = std::make_unique<native::Scribble>(brush);
        }
        ScratchLayer* s = layer.get();
        if (!paintable(s)) {
            engine::logf("++++++[config_tools] tool %d paints on a scratch layer not set up ++++++",
                         t->getTag());
            return;
        }
        // Blending needs the canvas as it was before the stroke, so it is saved before the first
        // move paints.
        if (look.blending) state.scribblePainter->saveCanvasTexture(s->renderTexture.get());
    });

    tool->addTouchMovedAction([look, layer, eraseOnScratch](ToolLayer* t, double, double) {
        native::Scribble* painter = behaviourStateOf(t).scribblePainter.get();
        ScratchLayer* s = layer.get();
        // Also covers a touch whose began action returned early, leaving no painter or an
        // unprepared layer.
        if (!painter || !painter->getBrush() || !paintable(s) || !t->toolPoint) return;
        engine::Sprite* brush = painter->getBrush();
        // The erasing pass comes first at the same point, so that the new paint replaces what was
        // there. It leaves the brush at opacity 0, which is why the opacity is set again below.
        if (eraseOnScratch) {
            brush->setOpacity(0);
            painter->setBrushType(native::eScribbleBrushTypeEaser, look.blending);
            painter->paint(s->scratchSprite.get(), s->renderTexture.get(), *t->toolPoint);
        }
        // The cast truncates: 0.9 gives 229.5 and so 229.
        brush->setOpacity(static_cast<int>(255 * look.opacity));
        painter->setBrushType(look.type, look.blending);
        painter->paint(s->scratchSprite.get(), s->renderTexture.get(), *t->toolPoint);
    });

    tool->addTouchEndedAction([layer, percentageCallback](ToolLayer* t, double, double) {
        // Resetting an empty pointer does nothing, so further ended actions pass through here
        // unharmed and still report to their own callbacks.
        ToolBehaviourState& state = behaviourStateOf(t);
        // The first ended action ends the stroke for every behaviour of the tool.
        state.scribblePainter.reset();
        ScratchLayer* s = layer.get();
        if (percentageCallback && s) {
            PercentageCallback report = percentageCallback;
            report(s->getPercentageTransparent());
        }
    });
}

// Tests a point against the area on each move and runs one of two actions. The rectangle and the
// optional point are copied now, so later changes to the caller's values are not followed.
void actionInsideArea(ToolLayer* tool, const engine::Rect& areaRect,
                      std::optional<engine::Vec2> detectPoint, ToolAction insideAction,
                      ToolAction outsideAction, ToolAction touchBeganAction,
                      ToolAction touchEndedAction) {
    if (!tool) {
        engine::logf("++++++[config_tools] actionInsideArea without a tool ++++++");
        return;
    }
    // Only moves test: a tip that never moves is neither inside nor outside.
    tool->addTouchMovedAction([areaRect, detectPoint, insideAction, outsideAction](
                                  ToolLayer* t, double x, double y) {
        // A given detectPoint takes precedence and stays fixed; otherwise the tool's current point
        // is used, and without either the move is ignored.
        const std::optional<engine::Vec2> point = detectPoint ? detectPoint : t->toolPoint;
        if (!point) return;
        const ToolAction& action = areaRect.containsPoint(*point) ? insideAction : outsideAction;
        // The action receives the coordinates of the touch, not the point that was tested. Either
        // action may be empty.
        if (action) action(t, x, y);
    });
    // These run on every touch, wherever the point lies.
    if (touchBeganAction) tool->addTouchBeganAction(std::move(touchBeganAction));
    if (touchEndedAction) tool->addTouchEndedAction(std::move(touchEndedAction));
}

}  // namespace config_tools
