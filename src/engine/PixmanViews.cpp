/*
 * Keeps a least-recently-used cache of pixman images that wrap existing pixel memory, one cache
 * per thread. A hit moves to the front of entries_, a miss creates an image there, and the back is
 * dropped once the limit is passed. The index stores iterators into the list, so both have to
 * change together.
 */
#include "engine/PixmanViews.h"

#include <pixman.h>

#include <functional>

namespace engine {

PixmanViews& PixmanViews::forThisThread() {
    static thread_local PixmanViews views;
    return views;
}

PixmanViews::~PixmanViews() {
    for (Entry& e : entries_) pixman_image_unref(e.image);
    if (mask_) pixman_image_unref(mask_);
}

size_t PixmanViews::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.bits);
    for (int v : {k.w, k.h, k.stride, static_cast<int>(k.use)})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

pixman_image_t* PixmanViews::view(const Image& image, const PixelRect& r, Use use) {
    auto* bits = const_cast<uint32_t*>(image.row(r.y0) + r.x0);
    const Key key{bits, r.width(), r.height(), image.strideBytes(), use};
    if (auto it = index_.find(key); it != index_.end()) {
        // splice relinks the node without moving it, so the iterator held in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->image;
    }
    pixman_image_t* made =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, r.width(), r.height(), bits, image.strideBytes());
    entries_.push_front({key, made});
    index_[key] = entries_.begin();
    if (entries_.size() > kMaxViews) {
        pixman_image_unref(entries_.back().image);
        // The key is read from the last entry, so this has to come before pop_back().
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    return made;
}

pixman_image_t* PixmanViews::solidMask(uint8_t alpha) {
    if (!mask_) {
        mask_ =
            pixman_image_create_bits(PIXMAN_a8, 1, 1, reinterpret_cast<uint32_t*>(maskBits_), 4);
        pixman_image_set_repeat(mask_, PIXMAN_REPEAT_NORMAL);
    }
    // The same image is handed out each time, so a new call also changes the mask returned
    // earlier.
    maskBits_[0] = alpha;
    return mask_;
}

}  // namespace engine
