#pragma once
// Pictures for pixel tests: a fresh engine whose resource root is a temporary folder
// that the test fills with PNG files, and helpers to draw nodes into pictures.

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "engine/Image.h"
#include "engine/PngCodec.h"
#include "engine/ResourceLog.h"
#include "engine/SoftwareRenderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

class PixelTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("makeover-pixels-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().setResourceRoot(dir.string());
        engine::FileUtils::instance().setWritablePath((dir / "writable").string());
        engine::TextureCache::instance().reset();
        engine::SpriteFrameCache::instance().reset();
        engine::resetResourceLog();
    }
    void TearDown() override {
        engine::TextureCache::instance().reset();
        engine::SpriteFrameCache::instance().reset();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::instance().reset();
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }

    void writeFile(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    void writePng(const std::string& name, const engine::Image& image) {
        writeFile(name, *engine::encodePng(image));
    }
    // A picture of one colour (straight components) with an optional transparent margin.
    static engine::Image solid(int w, int h, engine::Color4 c, int margin = 0) {
        engine::Image image(w, h);
        for (int y = margin; y < h - margin; ++y)
            for (int x = margin; x < w - margin; ++x)
                image.setPixel(x, y, engine::premultipliedPixel(c.r, c.g, c.b, c.a));
        return image;
    }
    // Draws a node (with its own transform, as at the top of a tree) into a picture.
    static void drawInto(engine::Image& target, engine::Node* node) {
        engine::SoftwareRenderer r(target, engine::SoftwareRenderer::flipView(target.height()));
        node->visit(r, engine::Affine::identity(), 1.0);
    }
    int countLog(const std::string& part) const {
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos;
        return n;
    }

    std::filesystem::path dir;
};

// Straight colour of a pixel, for readable failures.
inline ::testing::AssertionResult colourNear(const engine::Image& image, int x, int y,
                                             engine::Color4 want, int tolerance = 2) {
    engine::Color4 got = image.colorAt(x, y);
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << "," << y << ") is (" << got.r << "," << got.g << "," << got.b << ","
           << got.a << "), want (" << want.r << "," << want.g << "," << want.b << "," << want.a
           << ")";
}

// A picture with soft alpha and colour ramps, so every texel differs from its neighbours.
inline engine::Image art(int w, int h) {
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           engine::premultipliedPixel((x * 37) % 256, (y * 53) % 256, (x * y) % 256,
                                                      (x * 11 + y * 7) % 256));
    return image;
}
