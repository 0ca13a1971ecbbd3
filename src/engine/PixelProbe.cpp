#include "engine/PixelProbe.h"

#include <cmath>

#include "engine/SoftwareRenderer.h"

namespace engine {

Image pictureOf(const Sprite& sprite) {
    const Size& s = sprite.getContentSize();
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
    for (; i < ordered.size() && ordered[i]->getLocalZOrder() < 0; ++i)
        ordered[i]->visit(renderer, Affine::identity(), 1.0);
    node.draw(renderer, Affine::identity(), 1.0);
    for (; i < ordered.size(); ++i) ordered[i]->visit(renderer, Affine::identity(), 1.0);
    return probe.alphaAt(0, 0);
}

}  // namespace engine
