#pragma once
// The bytes of a PNG picture of one opaque colour, as the feed's tests serve icons.

#include <string>

#include "engine/Image.h"
#include "engine/PngCodec.h"

inline std::string solidPng(int width, int height, int r, int g, int b) {
    engine::Image image(width, height);
    image.fill(engine::premultipliedPixel(r, g, b, 255));
    return *engine::encodePng(image);
}
