// The property list reader and the brace notation of sprite sheets.

#include "FuzzSupport.h"
#include "engine/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    std::string reason;
    if (std::optional<engine::PlistValue> root = engine::parsePlist(text, &reason)) {
        root->numberOr("maxParticles", 0);
        root->stringOr("textureFileName", "");
        root->boolOr("rotated", false);
    }
    engine::parsePlistPoint(text);
    engine::parsePlistRect(text);
    return 0;
}
