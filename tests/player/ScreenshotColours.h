#pragma once
// Reading the runner's screenshots back: whether a pixel at a world point (y up) has
// about a placeholder colour of the manifest.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/PngCodec.h"

namespace screenshots {

struct Colour {
    int r, g, b;
};

inline std::optional<engine::Image> screenshot(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return engine::decodePng(std::string((std::istreambuf_iterator<char>(in)), {}));
}

// frameHeight: the screenshot's height in pixels, one pixel a point.
inline ::testing::AssertionResult showsAt(const std::optional<engine::Image>& image, int x, int y,
                                          const Colour& want, int frameHeight = 1136) {
    if (!image) return ::testing::AssertionFailure() << "no screenshot";
    const engine::Color4 c = image->colorAt(x, frameHeight - 1 - y);
    const auto near = [](int a, int b) { return a > b - 16 && a < b + 16; };
    if (near(c.r, want.r) && near(c.g, want.g) && near(c.b, want.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << x << ", " << y << ") is " << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

}  // namespace screenshots
