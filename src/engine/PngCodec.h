#pragma once
// PNG reading and writing. Decoded pictures come out premultiplied.

#include <optional>
#include <string>

#include "engine/Image.h"

namespace engine {

// Decodes a whole PNG file held in memory; on failure returns nothing and, when
// `error` is given, says why.
std::optional<Image> decodePng(const std::string& bytes, std::string* error = nullptr);
// Encodes a picture as an RGBA PNG (straight alpha, as the format wants).
std::optional<std::string> encodePng(const Image& image);

}  // namespace engine
