#pragma once
// pixman images over pictures in memory, kept between draws so that a steady frame
// makes none: an image is a view of a rectangle of a picture's pixels, found again by
// the pixels' address, size and row length. A view names memory only; one whose
// picture was freed is never handed out unless a live picture lies at that very
// address with that very shape, and then it shows that picture correctly.
//
// Each rectangle has two views, because pixman allocates for a transform on an image
// that has none and frees it when set back to identity: a plain view is never given
// a transform, a transformed view always gets one before it is used.

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/Image.h"
#include "engine/PixelRect.h"

typedef union pixman_image pixman_image_t;

namespace engine {

class PixmanViews {
  public:
    enum class Use : uint8_t { Plain, Transformed, Target };
    static constexpr size_t kMaxViews = 1024;

    // The views of the drawing thread (drawing is done on the main thread).
    static PixmanViews& forThisThread();
    ~PixmanViews();

    // A view of the rectangle of the picture; the caller sets repeat, filter and (for
    // a transformed view) the transform before each use, and does not unref it. A
    // target view is only drawn into, and a clip set on it is taken off after the draw.
    pixman_image_t* view(const Image& image, const PixelRect& r, Use use);
    pixman_image_t* whole(const Image& image, Use use) {
        return view(image, {0, 0, image.width(), image.height()}, use);
    }
    // A 1x1 alpha image repeated: a mask of one alpha everywhere (pixman takes it for
    // a solid colour), set to `alpha` for the next draw.
    pixman_image_t* solidMask(uint8_t alpha);

  private:
    struct Key {
        const void* bits;
        int w, h, stride;
        Use use;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        pixman_image_t* image;
    };
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    uint8_t maskBits_[4] = {};
    pixman_image_t* mask_ = nullptr;
};

}  // namespace engine
