/*
 * Turns a centre and a size into a corner-based rectangle: position (100, 50) and size 40 x 20
 * give (80, 40, 40, 20).
 */
#include "shell/NodeRect.h"

#include "engine/Node.h"

namespace G {

engine::Rect nodeRect(const engine::Node* node) {
    if (!node) return {};
    const engine::Vec2& p = node->getPosition();
    const engine::Size& s = node->getContentSize();
    return {p.x - s.width / 2, p.y - s.height / 2, s.width, s.height};
}

}  // namespace G
