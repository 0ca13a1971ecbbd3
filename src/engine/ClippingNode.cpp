#include "engine/ClippingNode.h"

#include <cmath>

#include "engine/SoftwareRenderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform, double parentAlpha) {
    if (!isVisible()) return;
    auto* soft = dynamic_cast<SoftwareRenderer*>(&renderer);
    if (!soft) {
        Node::visit(renderer, parentTransform, parentAlpha);
        return;
    }
    Image& target = soft->target();
    // The content, drawn apart over a clear picture of the target's size.
    Image content(target.width(), target.height());
    PixelRect drawn;
    {
        SoftwareRenderer r(content, soft->view());
        r.pushPixelClip(soft->clip());
        r.setDamageListener([&](const PixelRect& d) { drawn = drawn.unite(d); });
        Node::visit(r, parentTransform, parentAlpha);
    }
    if (drawn.empty()) return;
    Image mask(target.width(), target.height());
    if (stencil_) {
        SoftwareRenderer r(mask, soft->view());
        r.pushPixelClip(drawn);
        stencil_->visit(r, parentTransform * nodeToParentTransform(), 1.0);
    }
    // Alpha above the threshold passes; at 1, anything drawn passes.
    int limit = threshold_ >= 1 ? 0 : static_cast<int>(std::floor(threshold_ * 255.0));
    for (int y = drawn.y0; y < drawn.y1; ++y) {
        uint32_t* c = content.row(y);
        const uint32_t* m = mask.row(y);
        for (int x = drawn.x0; x < drawn.x1; ++x) {
            bool inside = static_cast<int>(m[x] >> 24) > limit;
            if (inside == inverted_) c[x] = 0;
        }
    }
    soft->compositeOver(content, drawn);
}

}  // namespace engine
