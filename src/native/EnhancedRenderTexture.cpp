#include "native/EnhancedRenderTexture.h"

#include <algorithm>

namespace native {

EnhancedRenderTexture* EnhancedRenderTexture::create(int width, int height) {
    return new EnhancedRenderTexture(std::max(1, width), std::max(1, height));
}

}  // namespace native
