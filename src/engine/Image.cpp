/*
 * Allocates picture memory, converts between straight and premultiplied colour, and sizes and
 * scans pictures. Both constructing paths and reshape go through setSize, which checks the limits
 * before any pixels are allocated; a refused size leaves an empty picture.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/Log.h"

namespace engine {

namespace {
int clampByte(int v) {
    return std::clamp(v, 0, 255);
}
uint32_t mulDiv255(int c, int a) {
    // Adding 127 rounds to the nearest value: c = 101 with a = 128 gives 13055 / 255 = 51, where
    // plain division would give 50.
    return static_cast<uint32_t>((c * a + 127) / 255);
}
}  // namespace

namespace {
// Pictures from this size up take large pages (2 MB on x86-64 Linux), in whole ones.
constexpr size_t kLargePage = size_t{2} << 20;
constexpr size_t kLargePicture = 2 * kLargePage;
}  // namespace

void* allocatePictureMemory(size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kLargePicture) {
        // Rounded up to whole large pages, since aligned_alloc wants a size that is a multiple of
        // the alignment: 5 MB becomes 6 MB.
        const size_t whole = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        if (void* p = std::aligned_alloc(kLargePage, whole)) {
            madvise(p, whole, MADV_HUGEPAGE);  // a hint: without large pages, small ones
            return p;
        }
        throw std::bad_alloc();
    }
#endif
    // malloc(0) may return null, which would look like a failure, so at least one byte is asked
    // for.
    if (void* p = std::malloc(std::max<size_t>(bytes, 1))) return p;
    throw std::bad_alloc();
}

void releasePictureMemory(void* p) noexcept {
    std::free(p);
}

uint32_t premultipliedPixel(int r, int g, int b, int a) {
    a = clampByte(a);
    return (static_cast<uint32_t>(a) << 24) | (mulDiv255(clampByte(r), a) << 16) |
           (mulDiv255(clampByte(g), a) << 8) | mulDiv255(clampByte(b), a);
}

Color4 straightColor(uint32_t pixel) {
    int a = pixelAlpha(pixel);
    if (a == 0) return {0, 0, 0, 0};
    // Adding a / 2 rounds to nearest: 51 at alpha 128 gives 13069 / 128 = 102. The cap holds
    // channels that exceed their alpha to 255.
    auto unmul = [a](uint32_t c) { return std::min(255, static_cast<int>((c * 255 + a / 2) / a)); };
    return {unmul((pixel >> 16) & 0xff), unmul((pixel >> 8) & 0xff), unmul(pixel & 0xff), a};
}

bool Image::setSize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // The product is taken in long long, because two sides within kMaxSide can multiply to 2^34,
    // past the range of int.
    if (width > kMaxSide || height > kMaxSide ||
        static_cast<long long>(width) * height > kMaxPixels) {
        logf("picture of %d x %d px refused (each side at most %d px, %lld px in all)", width,
             height, kMaxSide, kMaxPixels);
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

Image::Image(int width, int height) {
    if (setSize(width, height))
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u);
}

Image Image::uninitialized(int width, int height) {
    Image image;
    if (image.setSize(width, height))
        image.pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    return image;
}

bool allOpaque(const Image& image) {
    if (image.empty()) return false;
    const uint32_t* p = image.data();
    const size_t n = static_cast<size_t>(image.width()) * static_cast<size_t>(image.height());
    uint32_t all = 0xff000000u;
    // Only alpha bits are set at the start, so colour never counts; one pixel with alpha 0x80
    // leaves 0x80000000 and the test below fails.
    for (size_t i = 0; i < n; ++i) all &= p[i];
    return all == 0xff000000u;
}

PixelRect visibleBounds(const Image& image, const PixelRect& region) {
    const PixelRect r = region.intersect({0, 0, image.width(), image.height()});
    // Starts inside out, so the first min and max take the found pixel's own position.
    PixelRect bounds{r.x1, r.y1, r.x0, r.y0};  // empty until a pixel is found
    for (int y = r.y0; y < r.y1; ++y) {
        const uint32_t* row = image.row(y);
        int first = r.x0;
        while (first < r.x1 && row[first] == 0) ++first;
        if (first == r.x1) continue;
        // Needs no lower bound: the pixel at first is not 0 and stops the loop.
        int last = r.x1 - 1;
        while (row[last] == 0) --last;
        // x1 and y1 are exclusive. Rows come in rising order, so y + 1 is already the largest
        // bottom edge.
        bounds = {std::min(bounds.x0, first), std::min(bounds.y0, y), std::max(bounds.x1, last + 1),
                  y + 1};
    }
    return bounds.empty() ? PixelRect{} : bounds;
}

void Image::reshape(int width, int height) {
    if (width == width_ && height == height_) return;
    if (!setSize(width, height)) {
        width_ = height_ = 0;
        pixels_.clear();
        return;
    }
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

void Image::fill(uint32_t pixel) {
    std::fill(pixels_.begin(), pixels_.end(), pixel);
}

}  // namespace engine
