#pragma once
// A decoded picture in memory: 32-bit pixels, premultiplied alpha, rows from the top.
// A pixel is 0xAARRGGBB in a native-endian word, the layout the compositor works on.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/PixelRect.h"

namespace engine {

// The widest and highest picture that every draw path takes: pixman takes pictures
// under 32767 pixels a side and walks their texels in 16.16 fixed point, so half of
// that leaves room for the samples a picture drawn small reads past its edge. A
// texture made from a larger picture is left empty, with a log line.
constexpr int kMaxDrawnSide = 16384;

// The most pixels a picture file may decode to (16 M, 64 MB in memory): four times the
// game's largest art on either side, and no side past kMaxDrawnSide. A file that
// declares more is refused before any memory is taken for it.
constexpr uint64_t kMaxDecodedPixels = 4096ull * 4096ull;
inline bool decodableSize(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxDrawnSide && height <= kMaxDrawnSide &&
           width * height <= kMaxDecodedPixels;
}

// Premultiplies a straight colour into a pixel.
uint32_t premultipliedPixel(int r, int g, int b, int a);
// The straight colour of a pixel (the inverse of premultipliedPixel, up to rounding).
Color4 straightColor(uint32_t pixel);
inline int pixelAlpha(uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

// Memory for pictures. A large picture (an iPad frame is 12 MB) asks the system for
// large pages: its first touch would otherwise stop for each of thousands of small
// pages, which costs several times what drawing it does.
void* allocatePictureMemory(size_t bytes);
void releasePictureMemory(void* p) noexcept;

// Leaves new pixels as they are until written, so that a picture about to be drawn
// all over is not cleared first.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    T* allocate(size_t n) { return static_cast<T*>(allocatePictureMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t) noexcept { releasePictureMemory(p); }
};

class Image;
// Whether every pixel of the picture has full alpha (false for an empty one).
bool allOpaque(const Image& image);
// The smallest part of `region` (within the picture) outside which every pixel is 0,
// colour as well as alpha; empty when all are.
PixelRect visibleBounds(const Image& image, const PixelRect& region);

class Image {
  public:
    // Limits of any picture: a side of at most kMaxSide pixels and at most kMaxPixels
    // pixels in all, so that a row's bytes and the whole picture's fit their types.
    static constexpr int kMaxSide = 1 << 17;
    static constexpr long long kMaxPixels = 1LL << 28;

    Image() = default;
    // A transparent picture of the given size; empty when a side is 0 or less, and empty
    // with a log line when the size is past the limits.
    Image(int width, int height);
    // A picture of the size whose pixels are not set: the caller writes every one.
    static Image uninitialized(int width, int height);
    // Gives the picture a new size whose pixels are not set, keeping its memory when
    // it has room (a scratch picture the caller writes all over).
    void reshape(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    int strideBytes() const { return width_ * 4; }

    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    uint32_t pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, uint32_t p) { row(y)[x] = p; }
    int alphaAt(int x, int y) const { return pixelAlpha(pixel(x, y)); }
    Color4 colorAt(int x, int y) const { return straightColor(pixel(x, y)); }

    void fill(uint32_t pixel);

  private:
    int width_ = 0, height_ = 0;
    bool setSize(int width, int height);
    std::vector<uint32_t, UninitializedAllocator<uint32_t>> pixels_;
};

}  // namespace engine
