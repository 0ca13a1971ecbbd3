#pragma once
// Random pictures for comparing our blends with pixman's: premultiplied pixels with
// clear, opaque and in-between ones, or, when `raw`, any 32 bits (so that sums
// overflow a channel).

#include <cstdint>
#include <random>

#include "engine/Image.h"

inline engine::Image noisyPicture(int w, int h, uint32_t seed, bool raw = false) {
    std::mt19937 rng(seed);
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (raw) {
                image.setPixel(x, y, static_cast<uint32_t>(rng()));
                continue;
            }
            int kind = static_cast<int>(rng() % 4);
            int a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<int>(rng() % 256);
            image.setPixel(x, y,
                           engine::premultipliedPixel(static_cast<int>(rng() % 256),
                                                      static_cast<int>(rng() % 256),
                                                      static_cast<int>(rng() % 256), a));
        }
    return image;
}
