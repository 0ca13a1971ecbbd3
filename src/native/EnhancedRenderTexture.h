#pragma once
// The render texture behind every scratch layer: an engine render texture that also
// reports the share of its transparent pixels, cheaply enough to ask after every stroke.

#include "engine/RenderTexture.h"

namespace native {

class EnhancedRenderTexture : public engine::RenderTexture {
  public:
    static EnhancedRenderTexture* create(int width, int height);
    std::string className() const override { return "EnhancedRenderTexture"; }

    // The share (0.0 to 1.0) of pixels whose alpha is under the threshold (0.0 to
    // below 1.0); a pixel exactly at the threshold is not transparent.
    double getPercentageTransparent(double threshold = 0.1) { return transparentShare(threshold); }

  private:
    EnhancedRenderTexture(int width, int height)
        : engine::RenderTexture(width, height, engine::PixelFormat::RGBA8888) {}
};

}  // namespace native
