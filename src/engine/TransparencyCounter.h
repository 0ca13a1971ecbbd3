#pragma once
// Counts the transparent pixels of a picture that is painted a little at a time.
// The picture is split into tiles; a draw marks the tiles it touched, and a count
// rescans only those, so asking after every stroke costs the stroke's area, not the
// picture's.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Image.h"
#include "engine/PixelRect.h"

namespace engine {

class TransparencyCounter {
  public:
    static constexpr int kTile = 64;

    void markDirty(const PixelRect& r);
    void markAllDirty() { resized_ = true; }
    // Pixels of `image` whose alpha is under `limit` (0..256).
    size_t countBelow(const Image& image, int limit);

    // The alpha limit for a threshold on the 0..1 scale: alpha a counts as transparent
    // when a / 255 < threshold, so a pixel exactly at the threshold is not.
    static int alphaLimitFor(double threshold);
    // The same count by looking at every pixel.
    static size_t scanBelow(const Image& image, int limit);

  private:
    void layout(const Image& image);
    size_t countTile(const Image& image, int tx, int ty, int limit) const;

    int width_ = -1, height_ = -1, tilesX_ = 0, tilesY_ = 0;
    int limit_ = -1;
    bool resized_ = true;
    std::vector<uint32_t> counts_;
    std::vector<uint8_t> dirty_;
};

}  // namespace engine
