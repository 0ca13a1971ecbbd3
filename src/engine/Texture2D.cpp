/*
 * Keeps the bookkeeping around a texture's pixels from creation to release. Both constructors end
 * in start(), which checks the size, gives out a serial and enters the texture in a locked set of
 * live ones; the destructor undoes this and may hand the pixels on for reuse. In between, opacity
 * and visible bounds are remembered per pixel generation, and deferred writes run before the
 * pixels are read.
 */
#include "engine/Texture2D.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/ScaledTextureCache.h"

namespace engine {

namespace {

// Textures are made on worker threads too (downloaded icons), hence the lock.
struct LiveTextures {
    std::mutex mutex;
    std::unordered_set<const Texture2D*> textures;
};

LiveTextures& live() {
    static LiveTextures* textures = new LiveTextures;  // outlives every static texture
    return *textures;
}

}  // namespace

Texture2D::Texture2D(Image image, std::string key)
    : image_(std::move(image)), key_(std::move(key)) {
    start();
}

Texture2D::Texture2D(Image image) : Ref(HeldByMaker{}), image_(std::move(image)) {
    start();
}

void Texture2D::start() {
    if (image_.width() > kMaxDrawnSide || image_.height() > kMaxDrawnSide) {
        logf("picture of %d x %d px cannot be drawn (each side at most %d px): left empty",
             image_.width(), image_.height(), kMaxDrawnSide);
        // An oversized picture still becomes a live texture with a serial, only with no pixels, so
        // callers get an object and not a failure.
        image_ = Image();
    }
    static std::atomic<uint64_t> next{1};
    serial_ = next++;
    std::lock_guard lock(live().mutex);
    live().textures.insert(this);
}

Texture2D::~Texture2D() {
    ScaledTextureCache::instance().forget(serial_);
    {
        // The inner scope releases the lock before the pixels are handed over.
        std::lock_guard lock(live().mutex);
        live().textures.erase(this);
    }
    // Pixels that were written (or are about to be) are no longer the file's.
    if (!sourceFile_.empty() && generation_ == 0 && !pendingWrite_)
        DecodedPictureCache::instance().keep(sourceFile_, sourceBytes_, std::move(image_));
}

Texture2D* Texture2D::create(Image image, std::string key) {
    return new Texture2D(std::move(image), std::move(key));
}

RefPtr<Texture2D> Texture2D::createHeld(Image image) {
    return RefPtr<Texture2D>::adopt(new Texture2D(std::move(image)));
}

void Texture2D::setPendingWrite(const void* owner, std::function<void()> write) {
    // Another owner's write runs first so that its pixels are not lost. The same owner's earlier
    // write is replaced without being run.
    if (pendingOwner_ != owner) writePending();
    pendingWrite_ = std::move(write);
    pendingOwner_ = owner;
}

void Texture2D::dropPendingWrite(const void* owner) {
    if (pendingOwner_ != owner) return;
    pendingWrite_ = nullptr;
    pendingOwner_ = nullptr;
}

bool Texture2D::isOpaque() const {
    const Image& pixels = image();  // a pending write first
    // Compared only after image() has run, since a pending write that takes mutableImage() raises
    // the generation.
    if (opaqueGeneration_ != generation_) {
        opaqueGeneration_ = generation_;
        opaque_ = allOpaque(pixels);
    }
    return opaque_;
}

PixelRect Texture2D::visibleIn(const PixelRect& region) const {
    const Image& pixels = image();  // a pending write first
    // Bounds from older pixels are all dropped together, whichever region is asked for.
    if (visibleGeneration_ != generation_) {
        visibleGeneration_ = generation_;
        visible_.clear();
    }
    for (const auto& [known, part] : visible_)
        if (known == region) return part;
    // A sheet's frames are few; a texture read at ever new regions starts over.
    constexpr size_t kMostRegions = 64;
    if (visible_.size() == kMostRegions) visible_.clear();
    visible_.emplace_back(region, visibleBounds(pixels, region));
    return visible_.back().second;
}

Texture2D::LiveTotals Texture2D::liveTotals() {
    // The destructor needs this lock to leave the set, so the entries stay valid during the walk.
    // Sizes come from image_ directly, which runs no pending write; 100 x 50 pixels count as 20000
    // bytes.
    std::lock_guard lock(live().mutex);
    LiveTotals totals;
    for (const Texture2D* texture : live().textures) {
        ++totals.textures;
        totals.bytes += static_cast<size_t>(texture->image_.width()) *
                        static_cast<size_t>(texture->image_.height()) * 4;
    }
    return totals;
}

}  // namespace engine
