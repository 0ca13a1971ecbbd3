#pragma once
// Pictures derived from textures that the renderer would otherwise work out again on
// every frame: a tinted copy of a texture rectangle, and a rectangle as it lands on
// the target at a fixed scale without a turn (an iPad frame draws every picture at
// twice its size). A derived picture is made only when a texture rectangle is drawn
// the same way again within its last few draws, so an animated scale or tint, even one
// that comes back to its values, does not fill the cache; drawing from it gives the
// very pixels the direct draw gives.
//
// The cache keeps at most its byte budget, dropping the least recently used picture
// first; a texture's pictures go with it, and a texture whose pixels are written
// (render textures) gets new ones. A picture handed out stays whole for its holder
// after the cache let it go: the window's frames are drawn on a worker thread while
// screenshots and photos are drawn on the main one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/FunctionRef.h"
#include "engine/Image.h"
#include "engine/PixelRect.h"

namespace engine {

class Texture2D;

class ScaledTextureCache {
  public:
    static constexpr size_t kDefaultByteBudget = 64u << 20;
    // How many of a texture's last keys are remembered for the repeat that keeps one,
    // and how many of them for one rectangle of it.
    static constexpr size_t kKeysRemembered = 64;
    static constexpr size_t kSameRectangleRemembered = 4;
    // No picture takes more than this share of the budget.
    static constexpr size_t kLargestShare = 4;

    // How a picture is derived. A tint-only picture has no scale (landed false).
    struct Key {
        uint64_t texture = 0, generation = 0;
        PixelRect region;
        uint32_t tint = 0xffffff;
        bool landed = false;
        // pixman's 16.16 destination-to-texel transform, rebased to the box's corner,
        // and the box's size.
        int32_t xx = 0, x0 = 0, yy = 0, y0 = 0;
        int w = 0, h = 0;
        bool linear = false;
        bool operator==(const Key&) const = default;
    };

    static ScaledTextureCache& instance();

    // The derived picture for the key: the cached one, or one made now by `make` when
    // the texture's rectangle was last asked for the same key; else nullptr (`make` is
    // not called) and the caller works the pixels out itself this time.
    std::shared_ptr<const Image> find(const Key& key, FunctionRef<void(Image&)> make);
    // Whether the kept picture of the key is opaque all over (worked out once); false
    // when none is kept.
    bool isOpaque(const Key& key);
    // Drops the texture's pictures (its destructor calls this).
    void forget(uint64_t texture);
    // Empty, with the default budget: what a fresh process holds.
    void reset();
    void setByteBudget(size_t bytes);
    // The bytes of the largest picture the cache makes.
    size_t largestPicture() const;
    size_t bytes() const;
    size_t pictures() const;

  private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        std::shared_ptr<const Image> picture;
        int8_t opaque = -1;  // not worked out yet
    };

    void evictPast(size_t budget);
    void dropPictures(uint64_t texture);
    static size_t bytesOf(const Image& image);

    mutable std::mutex mutex_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    // Per texture, the last keys asked, oldest first.
    std::unordered_map<uint64_t, std::vector<Key>> lastAsked_;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultByteBudget;
};

}  // namespace engine
