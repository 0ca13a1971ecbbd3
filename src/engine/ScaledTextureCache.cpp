/*
 * Keeps derived pictures in a list ordered by last use, a hash index of iterators into that list,
 * and a running byte total; the three must change together. find() serves a hit, or notes the key
 * and makes a picture only on a repeat, then evicts from the list's tail. The methods that read or
 * change this state from outside take the one mutex, while evictPast() and dropPictures() expect
 * it to be held already.
 */
#include "engine/ScaledTextureCache.h"

namespace engine {

ScaledTextureCache& ScaledTextureCache::instance() {
    static ScaledTextureCache* cache = new ScaledTextureCache;  // outlives every texture
    return *cache;
}

size_t ScaledTextureCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(k.texture);
    mix(k.generation);
    // The low half goes through uint32_t first: a negative x0 would otherwise sign-extend over the
    // half that holds y0.
    mix(static_cast<uint32_t>(k.region.x0) | (static_cast<uint64_t>(k.region.y0) << 32));
    mix(static_cast<uint32_t>(k.region.x1) | (static_cast<uint64_t>(k.region.y1) << 32));
    // The tint fills the low 32 bits, so the two flags sit at bits 32 and 33, clear of it.
    mix(k.tint | (static_cast<uint64_t>(k.landed) << 32) | (static_cast<uint64_t>(k.linear) << 33));
    mix(static_cast<uint32_t>(k.xx) | (static_cast<uint64_t>(static_cast<uint32_t>(k.x0)) << 32));
    mix(static_cast<uint32_t>(k.yy) | (static_cast<uint64_t>(static_cast<uint32_t>(k.y0)) << 32));
    mix(static_cast<uint32_t>(k.w) | (static_cast<uint64_t>(static_cast<uint32_t>(k.h)) << 32));
    return static_cast<size_t>(h);
}

size_t ScaledTextureCache::bytesOf(const Image& image) {
    return static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 4;
}

std::shared_ptr<const Image> ScaledTextureCache::find(const Key& key,
                                                      FunctionRef<void(Image&)> make) {
    std::lock_guard lock(mutex_);
    if (auto it = index_.find(key); it != index_.end()) {
        // splice relinks the node without moving it, so the iterator stored in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->picture;
    }
    // A key among the texture's last few asked earns a kept picture: one rectangle may
    // be drawn several ways in a frame (a sheet's frame at two scales, particles).
    std::vector<Key>& asked = lastAsked_[key.texture];
    // Pixels written since: the texture's older pictures will never be asked again.
    if (!asked.empty() && asked.back().generation != key.generation) {
        dropPictures(key.texture);
        // Every key left in the history then shares one generation, which is why looking at the
        // last one is enough.
        asked.clear();
    }
    // Only among the rectangle's last few keys: an animated scale that comes back to a
    // key many frames later would have its picture made for nothing.
    bool repeat = false;
    // With a limit of 4, after keys A, B, C, D, E for one rectangle, a new A meets E, D, C and B,
    // then stops: no repeat.
    size_t sameRectangle = 0;
    for (auto k = asked.rbegin(); k != asked.rend() && sameRectangle < kSameRectangleRemembered;
         ++k) {
        if (k->region != key.region || k->landed != key.landed) continue;
        ++sameRectangle;
        if (*k == key) {
            repeat = true;
            break;
        }
    }
    if (!repeat) {
        if (asked.size() >= kKeysRemembered) asked.erase(asked.begin());
        asked.push_back(key);
    }
    const size_t size = static_cast<size_t>(key.w) * static_cast<size_t>(key.h) * 4;
    // The default budget of 64 MiB allows pictures up to 16 MiB, such as 2048 x 2048 pixels at 4
    // bytes each.
    if (!repeat || size > budget_ / kLargestShare) return nullptr;
    auto picture = std::make_shared<Image>();
    // Runs with the mutex held, so make must not call back into this cache: the mutex is not
    // recursive.
    make(*picture);
    bytes_ += bytesOf(*picture);
    entries_.push_front({key, picture});
    index_[key] = entries_.begin();
    evictPast(budget_);
    return picture;
}

bool ScaledTextureCache::isOpaque(const Key& key) {
    std::lock_guard lock(mutex_);
    auto it = index_.find(key);
    // The renderer takes false as a reason to clear first, so an unknown key costs time but no
    // wrong pixels.
    if (it == index_.end()) return false;
    Entry& entry = *it->second;
    if (entry.opaque < 0) entry.opaque = allOpaque(*entry.picture) ? 1 : 0;
    return entry.opaque == 1;
}

void ScaledTextureCache::evictPast(size_t budget) {
    // The newest picture stays: it is about to be drawn.
    while (bytes_ > budget && entries_.size() > 1) {
        // The total and the index are updated from the entry, so both steps come before pop_back
        // destroys it.
        bytes_ -= bytesOf(*entries_.back().picture);
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

void ScaledTextureCache::forget(uint64_t texture) {
    std::lock_guard lock(mutex_);
    lastAsked_.erase(texture);
    dropPictures(texture);
}

void ScaledTextureCache::dropPictures(uint64_t texture) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->key.texture != texture) {
            ++it;
            continue;
        }
        bytes_ -= bytesOf(*it->picture);
        index_.erase(it->key);
        // erase returns the next entry; the old iterator is dead after it.
        it = entries_.erase(it);
    }
}

void ScaledTextureCache::reset() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    index_.clear();
    lastAsked_.clear();
    bytes_ = 0;
    budget_ = kDefaultByteBudget;
}

void ScaledTextureCache::setByteBudget(size_t bytes) {
    std::lock_guard lock(mutex_);
    budget_ = bytes;
    // A smaller budget takes effect at once, though one picture may stay above it.
    evictPast(budget_);
}

size_t ScaledTextureCache::largestPicture() const {
    std::lock_guard lock(mutex_);
    return budget_ / kLargestShare;
}

size_t ScaledTextureCache::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

size_t ScaledTextureCache::pictures() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace engine
