// The JPEG decoder: any bytes decode within the pixel limit or are refused.

#include "FuzzSupport.h"
#include "engine/JpegCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (std::optional<engine::Image> image = engine::decodeJpeg(fuzz::text(data, size))) {
        if (!engine::decodableSize(image->width(), image->height())) __builtin_trap();
    }
    return 0;
}
