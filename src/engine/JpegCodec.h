#pragma once
// JPEG writing (photos) and reading. JPEG has no alpha: a picture is written as it
// looks over black, which for premultiplied pixels is their colour channels as they are.

#include <optional>
#include <string>

#include "engine/Image.h"

namespace engine {

std::optional<std::string> encodeJpeg(const Image& image, int quality = 90);
// Decodes to an opaque picture.
std::optional<Image> decodeJpeg(const std::string& bytes);

}  // namespace engine
