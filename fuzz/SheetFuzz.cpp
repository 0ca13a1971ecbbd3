// Sprite-sheet frames drawn by the renderer: any sheet is read into frames (or refused),
// and every frame it gives is drawn, as a sprite, unscaled, at twice its size as on an
// iPad, shrunk, turned, flipped and tinted, into a small frame and from kept pictures.

#include "FuzzSupport.h"
#include "engine/Image.h"
#include "engine/Plist.h"
#include "engine/PngCodec.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

// The sheet's picture: 64 x 48 texels of varied colour and alpha.
void writeSheetPicture() {
    static const bool written = [] {
        engine::Image image(64, 48);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(
                    x, y,
                    engine::premultipliedPixel(x * 4, y * 5, (x ^ y) * 8, (x * 7 + y * 3) % 256));
        fuzz::resource("fuzz-sheet.png", *engine::encodePng(image));
        return true;
    }();
    (void)written;
}

struct Pose {
    double scaleX, scaleY, turn;
    bool flip;
    engine::Color3 tint;
};

constexpr Pose kPoses[] = {
    {1, 1, 0, false, {255, 255, 255}},      {2, 2, 0, false, {255, 255, 255}},
    {0.3, 0.5, 0, true, {200, 90, 250}},    {1.5, 1.5, 33, false, {255, 255, 255}},
    {-0.8, 1.2, 90, true, {255, 255, 255}}, {2, 2, 0, false, {255, 255, 255}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::folder();
    writeSheetPicture();
    const std::string text = fuzz::text(data, size);
    const std::string sheet = fuzz::resource("fuzz-sheet.plist", text);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    if (frames.addSpriteFramesWithFile(sheet, "fuzz-sheet.png")) {
        // The frames it read, by the names the sheet gives.
        std::string reason;
        const auto root = engine::parsePlist(text, &reason);
        const engine::PlistValue* listed = root ? root->find("frames") : nullptr;
        engine::Image target(96, 72);
        int drawn = 0;
        for (const auto& [name, entry] : listed->dict) {
            if (++drawn > 32) break;
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
            if (!sprite) continue;
            for (const Pose& pose : kPoses) {
                sprite->setPosition(48, 36);
                sprite->setScale(pose.scaleX, pose.scaleY);
                sprite->setRotation(pose.turn);
                sprite->setFlippedX(pose.flip);
                sprite->setColor(pose.tint);
                engine::SoftwareRenderer renderer(target, engine::SoftwareRenderer::flipView(72));
                renderer.clearUnlessCovered(0xff000000u);
                sprite->visit(renderer, engine::Affine::identity(), 1.0);
            }
        }
    }
    frames.removeSpriteFramesFromFile(sheet);
    engine::TextureCache::instance().removeUnusedTextures();
    fuzz::endStep();
    return 0;
}
