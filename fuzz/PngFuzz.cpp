// The PNG decoder: any bytes decode within the pixel limit or are refused.

#include "FuzzSupport.h"
#include "engine/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string reason;
    if (std::optional<engine::Image> image = engine::decodePng(fuzz::text(data, size), &reason)) {
        if (!engine::decodableSize(image->width(), image->height())) __builtin_trap();
    }
    return 0;
}
