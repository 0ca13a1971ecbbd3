#pragma once
// Counts the transparent pixels of a picture that is painted a little at a time.
// The picture is split into tiles; a draw marks the tiles it touched, and a count
// rescans only those. A painter that writes pixels itself sees each one's old and
// new alpha and reports them, so its tiles keep their counts without a rescan and a
// count after a stroke costs a sum over the tiles.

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
    // One pixel's alpha went from `before` to `after` (0..255).
    void alphaChanged(int x, int y, int before, int after) {
        if (limit_ < 0 || resized_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
        const int change = (after < limit_) - (before < limit_);
        if (change == 0) return;
        const size_t i = static_cast<size_t>(y / kTile) * tilesX_ + x / kTile;
        if (!dirty_[i]) counts_[i] = static_cast<uint32_t>(static_cast<int>(counts_[i]) + change);
    }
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
