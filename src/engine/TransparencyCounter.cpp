/*
 * Counts pixels below an alpha limit, keeping one cached count per tile. markDirty() flags tiles,
 * and countBelow() rescans the flagged ones and sums all. Cached counts hold for one image size
 * and one limit, so a change of either makes every tile dirty.
 */
#include "engine/TransparencyCounter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
size_t countRow(const uint32_t* p, int n, uint32_t limit) {
    size_t count = 0;
    // Alpha is the top byte of the pixel; the comparison adds 0 or 1 without a branch.
    for (int i = 0; i < n; ++i) count += (p[i] >> 24) < limit;
    return count;
}
}  // namespace

int TransparencyCounter::alphaLimitFor(double threshold) {
    // The negated test also sends NaN to 0, a limit no alpha is under. For 0.5 the product is
    // 127.5, so the limit is 128: 127 / 255 is below 0.5, 128 / 255 is not.
    if (!(threshold > 0)) return 0;
    if (threshold > 1) return 256;
    // The smallest alpha with a / 255 >= threshold.
    int limit = static_cast<int>(std::ceil(threshold * 255.0 - 1e-9));
    while (limit > 0 && (limit - 1) / 255.0 >= threshold) --limit;
    while (limit <= 255 && limit / 255.0 < threshold) ++limit;
    return limit;
}

size_t TransparencyCounter::scanBelow(const Image& image, int limit) {
    return countRow(image.data(), image.width() * image.height(), static_cast<uint32_t>(limit));
}

void TransparencyCounter::layout(const Image& image) {
    width_ = image.width();
    height_ = image.height();
    // Rounds up, so a width of 65 gives two tiles, the second one pixel wide.
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    counts_.assign(static_cast<size_t>(tilesX_) * tilesY_, 0);
    dirty_.assign(counts_.size(), 1);
    resized_ = false;
}

void TransparencyCounter::markDirty(const PixelRect& r) {
    // A pending layout will mark every tile anyway.
    if (resized_ || dirty_.empty()) return;
    PixelRect c = r.intersect({0, 0, width_, height_});
    if (c.empty()) return;
    // The far edges are exclusive: a rectangle ending at x1 = 64 stays in tile 0.
    for (int ty = c.y0 / kTile; ty <= (c.y1 - 1) / kTile; ++ty)
        for (int tx = c.x0 / kTile; tx <= (c.x1 - 1) / kTile; ++tx)
            dirty_[static_cast<size_t>(ty) * tilesX_ + tx] = 1;
}

size_t TransparencyCounter::countTile(const Image& image, int tx, int ty, int limit) const {
    int x0 = tx * kTile, y0 = ty * kTile;
    int w = std::min(kTile, width_ - x0), h = std::min(kTile, height_ - y0);
    size_t n = 0;
    for (int y = y0; y < y0 + h; ++y)
        n += countRow(image.row(y) + x0, w, static_cast<uint32_t>(limit));
    return n;
}

size_t TransparencyCounter::countBelow(const Image& image, int limit) {
    if (resized_ || image.width() != width_ || image.height() != height_) layout(image);
    if (limit != limit_) {
        std::fill(dirty_.begin(), dirty_.end(), 1);
        limit_ = limit;
    }
    size_t total = 0;
    for (int ty = 0; ty < tilesY_; ++ty) {
        for (int tx = 0; tx < tilesX_; ++tx) {
            size_t i = static_cast<size_t>(ty) * tilesX_ + tx;
            if (dirty_[i]) {
                counts_[i] = static_cast<uint32_t>(countTile(image, tx, ty, limit));
                dirty_[i] = 0;
            }
            total += counts_[i];
        }
    }
    return total;
}

}  // namespace engine
