#pragma once
// A picture that nodes draw: decoded pixels plus a filtering choice.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DecodedPictureCache.h"
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/PixelRect.h"
#include "engine/Ref.h"

namespace engine {

class Texture2D : public Ref {
  public:
    static Texture2D* create(Image image, std::string key = {});
    // A texture held by its maker alone, not put in the release pool: one made while a
    // frame is drawn, on whichever thread draws it.
    static RefPtr<Texture2D> createHeld(Image image);

    int getPixelsWide() const { return image_.width(); }
    int getPixelsHigh() const { return image_.height(); }
    // Pictures are one point per pixel.
    Size getContentSize() const { return Size(image_.width(), image_.height()); }

    // Linear (smooth) filtering is the default; aliased picks the nearest texel.
    void setAntiAliasTexParameters() { linear_ = true; }
    void setAliasTexParameters() { linear_ = false; }
    bool isLinear() const { return linear_; }

    const Image& image() const {
        writePending();
        return image_;
    }
    // For render textures, which draw into their own texture. Every call starts a new
    // generation of the pixels, so pictures derived from the older ones are not used
    // again: a writer takes the picture for one piece of work and does not keep it.
    Image& mutableImage() {
        writePending();
        ++generation_;
        return image_;
    }
    // A painter that holds back pixels it has still to write (it writes them once per
    // frame, not once per touch point) leaves how to write them here: any read or
    // write of the pixels runs it first, so nobody ever sees them unwritten. A second
    // painter's pixels are written before it takes the place.
    void setPendingWrite(const void* owner, std::function<void()> write);
    // Forgets the owner's pending write without running it.
    void dropPendingWrite(const void* owner);
    // Whether every pixel is opaque (worked out once for each generation of the pixels).
    bool isOpaque() const;
    // The part of `region` outside which every texel is clear (visibleBounds), worked
    // out once for each region and generation of the pixels.
    PixelRect visibleIn(const PixelRect& region) const;
    // Never the same for two textures of a run, unlike their addresses.
    uint64_t serial() const { return serial_; }
    uint64_t generation() const { return generation_; }

    // The cache key (the path it was loaded from), empty for made pictures.
    const std::string& getKey() const { return key_; }
    // Decoded from the file at `path` (a full path) holding `file`: when the texture is
    // freed with its pixels as decoded, they go to the decoded picture cache.
    void keepPixelsWhenFreed(std::string path, const DecodedPictureCache::Fingerprint& file) {
        sourceFile_ = std::move(path);
        sourceBytes_ = file;
    }

    ~Texture2D() override;

    // Every texture alive now and the bytes of their pixels (four a pixel), from any
    // thread: what `dump counts` shows, so that a long run can show it frees them.
    struct LiveTotals {
        size_t textures = 0;
        size_t bytes = 0;
    };
    static LiveTotals liveTotals();

  private:
    Texture2D(Image image, std::string key);
    explicit Texture2D(Image image);
    // What both makers do: the size checked, a serial given, the texture counted.
    void start();
    void writePending() const {
        if (!pendingWrite_) return;
        std::function<void()> write = std::move(pendingWrite_);
        pendingWrite_ = nullptr;
        pendingOwner_ = nullptr;
        write();
    }
    Image image_;
    std::string key_;
    std::string sourceFile_;
    DecodedPictureCache::Fingerprint sourceBytes_;
    bool linear_ = true;
    uint64_t serial_;
    uint64_t generation_ = 0;
    mutable uint64_t opaqueGeneration_ = UINT64_MAX;  // none worked out yet
    mutable bool opaque_ = false;
    mutable uint64_t visibleGeneration_ = UINT64_MAX;
    mutable std::vector<std::pair<PixelRect, PixelRect>> visible_;  // region, its part
    mutable std::function<void()> pendingWrite_;
    mutable const void* pendingOwner_ = nullptr;
};

}  // namespace engine
