/*
 * Converts between Image and JPEG bytes with libjpeg, by way of a packed buffer of three bytes per
 * pixel. encodeJpeg and decodeJpeg own the C++ objects and the pixel conversion, while compress
 * and decompress hold the libjpeg calls and turn a fatal error into a false result. This split
 * keeps objects with destructors out of the frames that longjmp leaves.
 */
#include "engine/JpegCodec.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// libjpeg reports fatal errors through error_exit; we jump back out of the codec.
// Only plain data lives in the frames between setjmp and longjmp.
struct ErrorManager {
    // Must stay the first member: onError gets a pointer to base and casts it back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    // libjpeg expects error_exit not to return, so control goes back to the setjmp in compress or
    // decompress.
    std::longjmp(err->jump, 1);
}

void silence(j_common_ptr, int) {}

bool compress(const uint8_t* rgb, int width, int height, int quality, unsigned char** out,
              unsigned long* outSize) {
    jpeg_compress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    // Set before the codec object is created, so that an error in any later libjpeg call lands
    // here.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop and also picks the source
    // row.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<uint8_t*>(rgb + static_cast<size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Fills `rgb` (allocated with malloc) with the decoded rows. A picture past the pixel
// limit is refused from its header, before its rows are allocated.
bool decompress(const uint8_t* data, size_t size, uint8_t** rgb, int* width, int* height) {
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.emit_message = silence;
    *rgb = nullptr;
    // The buffer pointer is kept in the caller's variable, because a local changed after setjmp
    // has no reliable value once longjmp returns here.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        std::free(*rgb);
        *rgb = nullptr;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, which fills in default output settings, and before
    // decompression starts, which uses them.
    info.out_color_space = JCS_RGB;
    if (!decodableSize(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    *rgb = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(*width) * *height * 3));
    if (!*rgb) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = *rgb + static_cast<size_t>(info.output_scanline) * *width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<std::string> encodeJpeg(const Image& image, int quality) {
    if (image.empty()) return std::nullopt;
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width()) * image.height() * 3);
    const uint32_t* p = image.data();
    for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        rgb[i * 3] = (p[i] >> 16) & 0xff;
        rgb[i * 3 + 1] = (p[i] >> 8) & 0xff;
        rgb[i * 3 + 2] = p[i] & 0xff;
    }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    bool ok = compress(rgb.data(), image.width(), image.height(), quality, &out, &outSize);
    std::optional<std::string> result;
    if (ok) result = std::string(reinterpret_cast<char*>(out), outSize);
    // jpeg_mem_dest allocates the output with malloc, so it is released with free once the string
    // has its copy.
    std::free(out);
    return result;
}

std::optional<Image> decodeJpeg(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    uint8_t* rgb = nullptr;
    int width = 0, height = 0;
    if (!decompress(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &rgb, &width,
                    &height))
        return std::nullopt;
    // The limits in decodableSize lie within those of Image, so a decoded size is not refused here
    // and the loop has its pixels.
    Image image(width, height);
    uint32_t* p = image.data();
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        p[i] = 0xff000000u | (rgb[i * 3] << 16) | (rgb[i * 3 + 1] << 8) | rgb[i * 3 + 2];
    std::free(rgb);
    return image;
}

}  // namespace engine
