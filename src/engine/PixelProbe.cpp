/*
 * Finds out what nodes look like, either by rendering into a small image in memory or by asking
 * nodes for their alpha. pictureOf() and compositeAlphaAt() render, the latter a whole subtree
 * into a single pixel, while sampledAlphaAt() walks the tree. The walk returns the first picture
 * with any alpha from the top down and blends nothing, so its answer can differ from the composite
 * one.
 */
#include "engine/PixelProbe.h"

#include <cmath>

#include "engine/SoftwareRenderer.h"

namespace engine {

Image pictureOf(const Sprite& sprite) {
    const Size& s = sprite.getContentSize();
    // Rounded up so that a fractional size keeps its last partial pixel: 10.2 gives 11.
    int w = static_cast<int>(std::ceil(s.width)), h = static_cast<int>(std::ceil(s.height));
    Image image(w, h);
    if (image.empty() || !sprite.getTexture()) return image;
    SoftwareRenderer renderer(image, SoftwareRenderer::flipView(h));
    TexturedQuad q = sprite.quad();
    q.blend = BlendFunc::alphaPremultiplied();
    renderer.drawQuad(Affine::identity(), q, Color3{}, 1.0);
    return image;
}

int compositeAlphaAt(Node& node, const Vec2& local) {
    Image probe(1, 1);
    // The point lands on the centre of the one pixel.
    Affine view{1, 0, 0, -1, 0.5 - local.x, 0.5 + local.y};
    SoftwareRenderer renderer(probe, view);
    std::vector<Node*> ordered = node.getChildrenInDrawOrder();
    size_t i = 0;
    // Children with a negative z-order go beneath the node's own picture. The index carries on
    // into the loop after draw(), so each child is visited once.
    for (; i < ordered.size() && ordered[i]->getLocalZOrder() < 0; ++i)
        ordered[i]->visit(renderer, Affine::identity(), 1.0);
    node.draw(renderer, Affine::identity(), 1.0);
    for (; i < ordered.size(); ++i) ordered[i]->visit(renderer, Affine::identity(), 1.0);
    return probe.alphaAt(0, 0);
}

namespace {
int sampledAlphaAt(const Node& node, const Vec2& local, int level) {
    if (Node::pastDepthLimit(level, "sampled")) return 0;
    const std::vector<Node*> ordered = node.getChildrenInDrawOrder();
    auto sampleChild = [&local, level](const Node* child) {
        if (!child->isVisible()) return 0;
        return sampledAlphaAt(*child, child->nodeToParentTransform().inverse().apply(local),
                              level + 1);
    };
    // Drawn last is on top: the children above the node first, then its own picture,
    // then the children below it.
    size_t below = 0;
    while (below < ordered.size() && ordered[below]->getLocalZOrder() < 0) ++below;
    for (size_t i = ordered.size(); i > below; --i)
        if (int a = sampleChild(ordered[i - 1]); a > 0) return a;
    if (int own = node.alphaAt(local); own > 0) {
        // Integer arithmetic can bring a faint picture down to 0: alpha 1 at opacity 128 gives 128
        // / 255 = 0, and the search goes on to the children below.
        const int a = own * node.getOpacity() / 255;
        if (a > 0) return a;
    }
    for (size_t i = below; i > 0; --i)
        if (int a = sampleChild(ordered[i - 1]); a > 0) return a;
    return 0;
}
}  // namespace

int sampledAlphaAt(const Node& node, const Vec2& local) {
    return sampledAlphaAt(node, local, 1);
}

}  // namespace engine
