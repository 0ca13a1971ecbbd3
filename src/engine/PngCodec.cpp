#include "engine/PngCodec.h"

#include <png.h>

#include <cstring>

namespace engine {

std::optional<Image> decodePng(const std::string& bytes, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    auto fail = [&](const char* fallback) -> std::optional<Image> {
        if (error) *error = png.message[0] ? png.message : fallback;
        png_image_free(&png);
        return std::nullopt;
    };
    if (bytes.empty()) return fail("empty file");
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return fail("not a PNG file");
    // BGRA bytes are the 0xAARRGGBB word on a little-endian machine.
    png.format = PNG_FORMAT_BGRA;
    if (!decodableSize(png.width, png.height)) {
        const std::string size = std::to_string(png.width) + "x" + std::to_string(png.height);
        png_image_free(&png);
        if (error) *error = "a picture of " + size + " pixels is past the limit";
        return std::nullopt;
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.data(), image.strideBytes(), nullptr))
        return fail("corrupt PNG data");
    uint32_t* p = image.data();
    size_t n = static_cast<size_t>(image.width()) * image.height();
    for (size_t i = 0; i < n; ++i) {
        uint32_t px = p[i];
        int a = pixelAlpha(px);
        if (a == 255) continue;
        p[i] = premultipliedPixel((px >> 16) & 0xff, (px >> 8) & 0xff, px & 0xff, a);
    }
    return image;
}

std::optional<std::string> encodePng(const Image& image) {
    if (image.empty()) return std::nullopt;
    std::vector<uint32_t> straight(static_cast<size_t>(image.width()) * image.height());
    const uint32_t* src = image.data();
    for (size_t i = 0; i < straight.size(); ++i) {
        // An opaque pixel is its own straight colour (a frame is opaque all over).
        if (pixelAlpha(src[i]) == 255) {
            straight[i] = src[i];
            continue;
        }
        Color4 c = straightColor(src[i]);
        straight[i] = (static_cast<uint32_t>(c.a) << 24) | (c.r << 16) | (c.g << 8) | c.b;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_BGRA;
    // Screenshots and photos are written while the game runs: speed over file size.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Written once into room for the largest file the picture can make, rather than
    // compressed a first time only to learn the size.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, straight.data(), image.strideBytes(),
                                   nullptr))
        return std::nullopt;
    out.resize(size);
    return out;
}

}  // namespace engine
