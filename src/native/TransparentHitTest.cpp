// The native utility object's transparent-pixel test. A node that shows a picture
// answers from its own texels; anything else (a layer carrying several pictures) is
// read as drawn, its children included. Only a fully clear pixel is transparent, so
// the soft edge of a picture still takes a touch.
#include "engine/PixelProbe.h"
#include "native/Utils.h"

namespace native {

bool Utils::transparentHitTest(engine::Node* node, const engine::Vec2& local) {
    if (!node) return true;
    int alpha = node->alphaAt(local);
    if (alpha < 0) alpha = engine::compositeAlphaAt(*node, local);
    return alpha == 0;
}

}  // namespace native
