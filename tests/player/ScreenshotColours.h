#pragma once
// Reading the runner's screenshots back: whether a pixel at a world point (y up) has
// about a colour: a placeholder colour of the manifest, or one a drawn picture of the
// built bundle shows (its main colour, the colour at one of its points).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>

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

// Whether some pixel within `reach` points of the world point has about the colour (a
// figure that sways or a picture whose parts are not where a box's middle was).
inline ::testing::AssertionResult showsNear(const std::optional<engine::Image>& image, int x, int y,
                                            const Colour& want, int reach, int frameHeight = 1136) {
    if (!image) return ::testing::AssertionFailure() << "no screenshot";
    for (int dy = -reach; dy <= reach; dy += 4)
        for (int dx = -reach; dx <= reach; dx += 4)
            if (showsAt(image, x + dx, y + dy, want, frameHeight))
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "nothing within " << reach << " of (" << x << ", " << y
                                         << ") is " << want.r << "," << want.g << "," << want.b;
}

// A picture of the built bundle.
inline std::optional<engine::Image> bundlePicture(const std::string& path) {
    return screenshot(std::filesystem::path(MAKEOVER_BUNDLE_DIR) / path);
}

// The colour a drawn picture shows most: the commonest colour of its opaque pixels, to
// an eighth of each channel (what a partner wears, a body's skin).
inline Colour mainColourOf(const std::string& path) {
    const std::optional<engine::Image> image = bundlePicture(path);
    std::map<std::tuple<int, int, int>, std::pair<int, Colour>> bins;
    std::pair<int, Colour> best{0, {0, 0, 0}};
    for (int y = 0; image && y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const engine::Color4 c = image->colorAt(x, y);
            if (c.a < 250) continue;
            auto& bin = bins[{c.r / 32, c.g / 32, c.b / 32}];
            bin.first += 1;
            bin.second = {c.r, c.g, c.b};
            if (bin.first > best.first) best = bin;
        }
    }
    return best.second;
}

// The colour of a drawn picture at one of its pixels (from its top-left corner).
inline Colour colourOf(const std::string& path, int x, int y) {
    const std::optional<engine::Image> image = bundlePicture(path);
    if (!image || !image->contains(x, y)) return {0, 0, 0};
    const engine::Color4 c = image->colorAt(x, y);
    return {c.r, c.g, c.b};
}

}  // namespace screenshots
