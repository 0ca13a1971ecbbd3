/*
 * Keeps decoded pictures in a list, newest first, with an index from path to list position and a
 * running byte total, all guarded by one mutex. Pixels are moved in by keep and moved out by take,
 * so an entry serves one reader and is then gone. Each change must update list, index and total
 * together.
 */
#include "engine/DecodedPictureCache.h"

#include <functional>

namespace engine {

DecodedPictureCache& DecodedPictureCache::instance() {
    static DecodedPictureCache* cache = new DecodedPictureCache;  // outlives every texture
    return *cache;
}

DecodedPictureCache::Fingerprint DecodedPictureCache::fingerprintOf(std::string_view bytes) {
    // Size and hash are compared together; std::hash values need only agree within one run, so a
    // fingerprint is not for saving.
    return {bytes.size(), std::hash<std::string_view>{}(bytes)};
}

size_t DecodedPictureCache::bytesOf(const Image& image) {
    // Four bytes a pixel: 1920 x 1080 counts as 8294400, so twelve such pictures fit the default
    // budget.
    return static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 4;
}

// Takes no lock: the caller holds the mutex, which cannot be locked twice by one thread.
void DecodedPictureCache::drop(std::list<Entry>::iterator it) {
    bytes_ -= bytesOf(it->pixels);
    index_.erase(it->path);
    entries_.erase(it);
}

void DecodedPictureCache::evictPast(size_t budget) {
    while (bytes_ > budget && !entries_.empty()) drop(std::prev(entries_.end()));
}

void DecodedPictureCache::keep(const std::string& path, const Fingerprint& file, Image pixels) {
    std::lock_guard lock(mutex_);
    // The old entry goes even when the new picture is then turned down as empty or too large.
    if (auto it = index_.find(path); it != index_.end()) drop(it->second);
    if (pixels.empty() || bytesOf(pixels) > budget_) return;
    bytes_ += bytesOf(pixels);
    entries_.push_front(Entry{path, file, std::move(pixels)});
    index_[path] = entries_.begin();
    evictPast(budget_);
}

std::optional<Image> DecodedPictureCache::take(const std::string& path, const Fingerprint& file) {
    std::lock_guard lock(mutex_);
    auto it = index_.find(path);
    if (it == index_.end()) return std::nullopt;
    std::optional<Image> pixels;
    // A file written since gives its own pixels: the kept ones are stale.
    if (it->second->file == file) pixels = std::move(it->second->pixels);
    // After the move the size must be read from the picture that now holds the pixels.
    bytes_ -= bytesOf(pixels ? *pixels : it->second->pixels);
    entries_.erase(it->second);
    index_.erase(it);
    return pixels;
}

void DecodedPictureCache::reset() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
    budget_ = kDefaultByteBudget;
}

void DecodedPictureCache::setByteBudget(size_t bytes) {
    std::lock_guard lock(mutex_);
    budget_ = bytes;
    evictPast(budget_);
}

size_t DecodedPictureCache::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

size_t DecodedPictureCache::pictures() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace engine
