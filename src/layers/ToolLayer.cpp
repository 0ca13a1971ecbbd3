#include "layers/ToolLayer.h"

#include <cmath>

#include "layers/BenchLayer.h"

namespace {
Layer* makeToolLayer() {
    return ToolLayer::create();
}
}  // namespace

const LayerClass ToolLayer::kClass{"ToolLayer", &makeToolLayer};

ToolLayer::ToolLayer() {
    // The scroll layer dims a touched tool itself; a tool with a click handler calls
    // it at once on touch began.
    enableOnTouchAnimation = false;
    enableAutoState = false;
    dimOnPress = false;
}

ToolLayer* ToolLayer::create(const PictureSource& sprite, const ToolAttributes& attrs) {
    auto* tool = new ToolLayer();
    if (!sprite.empty()) tool->setStateSprite(sprite, "normal");
    tool->setState("normal");
    // Without its picture a tool would keep a new layer's window size and swallow
    // every touch on its bench; it gets no size instead, so it is never hit.
    if (!tool->hasState("normal")) tool->setContentSize({0, 0});
    const engine::Size& size = tool->getContentSize();
    tool->toolPointLocal = engine::Vec2(size.width / 2, size.height / 2);

    if (attrs.canPickUp) tool->canPickUp = *attrs.canPickUp;
    if (attrs.toolPointLocal) tool->toolPointLocal = *attrs.toolPointLocal;
    if (attrs.touchSound) tool->touchSound = attrs.touchSound;
    if (attrs.defaultTouchSound) tool->defaultTouchSound = attrs.defaultTouchSound;
    if (attrs.scaleOnPickUp) tool->scaleOnPickUp = *attrs.scaleOnPickUp;
    if (attrs.rotateOnPickUp) tool->rotateOnPickUp = *attrs.rotateOnPickUp;
    if (attrs.spriteStateOnPickUp) tool->spriteStateOnPickUp = attrs.spriteStateOnPickUp;
    if (attrs.moveOnTouchAutoCenter) tool->moveOnTouchAutoCenter = *attrs.moveOnTouchAutoCenter;
    if (attrs.moveOnTouchCenterOffset)
        tool->moveOnTouchCenterOffset = *attrs.moveOnTouchCenterOffset;
    if (attrs.moveBounds) tool->moveBounds = attrs.moveBounds;
    if (attrs.minClickInterval) tool->minClickInterval = *attrs.minClickInterval;

    if (tool->canPickUp) tool->moveOnTouch = tool->restoreOnTouchEnded = true;
    return tool;
}

void ToolLayer::updateToolPoint(double x, double y) {
    const engine::Vec2 p = convertToNodeSpace({x, y});
    const double a = -rotateOnPickUp * M_PI / 180.0;
    const double cs = std::cos(a), sn = std::sin(a);
    auto turned = [cs, sn](const engine::Vec2& v) {
        return engine::Vec2(v.x * cs - v.y * sn, v.x * sn + v.y * cs);
    };
    const engine::Vec2 d = turned(p) - turned(toolPointLocal);
    toolPoint = engine::Vec2(x - d.x * getScaleX(), y - d.y * getScaleY());
}

void ToolLayer::addTouchBeganAction(ToolAction action) {
    _touchBeganActions.push_back(std::move(action));
}

void ToolLayer::addTouchMovedAction(ToolAction action) {
    _touchMovedActions.push_back(std::move(action));
}

void ToolLayer::addTouchEndedAction(ToolAction action) {
    _touchEndedActions.push_back(std::move(action));
}

void ToolLayer::runChain(const std::vector<ToolAction>& chain, double x, double y) {
    // A copy: an action may add actions or replace the chain while it runs.
    const std::vector<ToolAction> actions = chain;
    for (const ToolAction& action : actions)
        if (action) action(this, x, y);
}

void ToolLayer::showShadow(bool shown) {
    if (BenchLayer* bench = benchParent.get()) bench->toggleToolShadow(getTag(), shown);
}

bool ToolLayer::onTouchBegan(double x, double y) {
    engine::RefPtr<ToolLayer> keepAlive(this);
    showShadow(false);
    if (spriteStateOnPickUp) setState(*spriteStateOnPickUp);
    // At once: the drag start below centres the tool with the scale it has then.
    if (scaleOnPickUp != 1.0) setScale(scaleOnPickUp);
    _toolOrigZOrder = getLocalZOrder();
    setLocalZOrder(TOOL_MAX_ZORDER);
    const bool taken = ButtonLayer::onTouchBegan(x, y);
    updateToolPoint(x, y);
    runChain(_touchBeganActions, x, y);
    runAction(engine::RotateTo::create(pickUpAnimationDuraton, rotateOnPickUp));
    return taken;
}

void ToolLayer::onTouchMoved(double x, double y) {
    engine::RefPtr<ToolLayer> keepAlive(this);
    // Before the tool follows this move: the tip where it stood after the last event.
    updateToolPoint(x, y);
    runChain(_touchMovedActions, x, y);
    ButtonLayer::onTouchMoved(x, y);
}

void ToolLayer::onTouchEnded(double x, double y) {
    engine::RefPtr<ToolLayer> keepAlive(this);
    if (spriteStateOnPickUp) setState("normal");
    if (scaleOnPickUp != 1.0 || rotateOnPickUp != 0.0) {
        runAction(engine::Spawn::createWith(engine::ScaleTo::create(pickUpAnimationDuraton, 1.0),
                                            engine::RotateTo::create(pickUpAnimationDuraton, 0)));
    }
    if (benchParent) scheduleOnce([this] { showShadow(true); }, kShadowBackDelay);
    if (_toolOrigZOrder) setLocalZOrder(*_toolOrigZOrder);
    updateToolPoint(x, y);
    runChain(_touchEndedActions, x, y);
    ButtonLayer::onTouchEnded(x, y);
}
