/*
 * Gives null instead of a texture when acceptsSize() refuses the width and height.
 */
#include "native/EnhancedRenderTexture.h"

#include <algorithm>

namespace native {

EnhancedRenderTexture* EnhancedRenderTexture::create(int width, int height) {
    if (!acceptsSize(width, height)) return nullptr;
    return new EnhancedRenderTexture(width, height);
}

}  // namespace native
