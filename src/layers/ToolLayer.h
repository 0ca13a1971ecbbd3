#pragma once
// A tool of the spa and makeup benches: a button that the finger lifts off the bench.
// While held it is drawn above everything else on the bench, works at its tool point
// (its working tip) rather than at the finger and runs chains of actions on touch
// began, moved and ended; on release it glides home while its shadow reappears. A
// tool that cannot be lifted (a static tool) stays in place and is clicked.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "layers/ButtonLayer.h"

class BenchLayer;
class ToolLayer;

// The z order of a tool while it is held.
inline constexpr int TOOL_MAX_ZORDER = 100860;

// An action of a tool's chain, called with the tool and the touch point (world).
using ToolAction = std::function<void(ToolLayer* tool, double x, double y)>;

// The options that the bench factories copy onto a new tool; unset ones keep the
// tool's defaults. Given by name: {.canPickUp = false, .touchSound = "..."}.
struct ToolAttributes {
    std::optional<bool> canPickUp{};
    std::optional<engine::Vec2> toolPointLocal{};
    std::optional<std::string> touchSound{};
    std::optional<std::string> defaultTouchSound{};
    std::optional<double> scaleOnPickUp{};
    std::optional<double> rotateOnPickUp{};
    std::optional<std::string> spriteStateOnPickUp{};
    std::optional<bool> moveOnTouchAutoCenter{};
    std::optional<engine::Vec2> moveOnTouchCenterOffset{};
    std::optional<engine::Rect> moveBounds{};
    std::optional<double> minClickInterval{};
};

class ToolLayer : public ButtonLayer {
  public:
    static const LayerClass kClass;
    // The picture becomes state "normal" and gives the tool its size; the tool point
    // defaults to its centre. A tool that can be picked up follows the finger and
    // glides back.
    static ToolLayer* create(const PictureSource& sprite = {}, const ToolAttributes& attrs = {});
    std::string className() const override { return "ToolLayer"; }

    // Works out the tool point for a touch at a world point, taking the tool to stand
    // at rotateOnPickUp with the finger on the same point of the tool.
    void updateToolPoint(double x, double y);
    void addTouchBeganAction(ToolAction action);
    void addTouchMovedAction(ToolAction action);
    void addTouchEndedAction(ToolAction action);

    bool onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    bool canPickUp = true;
    double scaleOnPickUp = 1.0;
    double rotateOnPickUp = 0.0;  // degrees, while held
    std::optional<std::string> spriteStateOnPickUp;
    engine::Vec2 toolPointLocal;            // the tip in the tool's own coordinates
    std::optional<engine::Vec2> toolPoint;  // the tip as a world point
    double pickUpAnimationDuraton = 0.2;
    // A station may replace a chain by an empty list to drop its actions.
    std::vector<ToolAction> _touchBeganActions;
    std::vector<ToolAction> _touchMovedActions;
    std::vector<ToolAction> _touchEndedActions;
    std::optional<int> _toolOrigZOrder;
    engine::WeakRef<BenchLayer> benchParent;
    // Set by a station to end the tool's area loop sound for good.
    bool noAction = false;

    // When the shadow comes back after a release: just before the glide home ends.
    static constexpr double kShadowBackDelay = 0.19;

  private:
    ToolLayer();
    void runChain(const std::vector<ToolAction>& chain, double x, double y);
    void showShadow(bool shown);
};
