// The native utility object's transparent-pixel test. A node that shows a picture
// answers from its own texels; anything else (a layer carrying several pictures, a
// mirrored figure) is sampled through its visible descendants, without drawing it. Only a fully
// clear pixel is transparent, so the soft edge of a picture still takes a touch.
#include "engine/PixelProbe.h"
#include "native/Utils.h"

namespace native {

bool Utils::transparentHitTest(engine::Node* node, const engine::Vec2& local) {
    if (!node) return true;
    int alpha = node->alphaAt(local);
    if (alpha < 0) alpha = engine::sampledAlphaAt(*node, local);
    return alpha == 0;
}

}  // namespace native
