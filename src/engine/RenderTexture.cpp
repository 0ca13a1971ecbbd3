/*
 * Draws nodes into a picture held in memory and shows that picture through a sprite. drawNode and
 * clear change the image and tell counter_ which pixels changed, and transparentShare later asks
 * counter_ how many are below an alpha limit. In the RGB888 format both leave the pixels they
 * touch opaque. encode and saveToFile read the same image.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <fstream>

#include "engine/FileUtils.h"
#include "engine/JpegCodec.h"
#include "engine/Log.h"
#include "engine/PngCodec.h"
#include "engine/SoftwareRenderer.h"
#include "engine/WholeFile.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    if (!acceptsSize(width, height)) return nullptr;
    return new RenderTexture(width, height, format);
}

bool RenderTexture::acceptsSize(int width, int height) {
    if (width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide) return true;
    logf("RenderTexture: refused %d x %d px (each side 1 to %d)", width, height, kMaxSide);
    return false;
}

RenderTexture::RenderTexture(int width, int height, PixelFormat format) : format_(format) {
    texture_ = Texture2D::create(Image(width, height));
    sprite_ = Sprite::createWithTexture(texture_.get());
    setContentSize(Size(width, height));
    // An RGB888 picture starts as opaque black, in line with the rule that clear and settleOpaque
    // keep.
    if (format_ == PixelFormat::RGB888) clear(0, 0, 0, 1);
}

void RenderTexture::begin() {
    drawing_ = true;
}

void RenderTexture::beginWithClear(double r, double g, double b, double a) {
    clear(r, g, b, a);
    drawing_ = true;
}

void RenderTexture::end() {
    drawing_ = false;
}

void RenderTexture::clear(double r, double g, double b, double a) {
    // Components are clamped and rounded to the nearest byte: 0.5 becomes 127.5 + 0.5, so 128.
    auto byte = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    if (format_ == PixelFormat::RGB888) a = 1;
    mutableImage().fill(premultipliedPixel(byte(r), byte(g), byte(b), byte(a)));
    counter_.markAllDirty();
}

void RenderTexture::drawNode(Node* node) {
    // Drawing the texture into itself would read the pixels it is writing, so that node is
    // refused.
    if (!node || node == this) return;
    SoftwareRenderer renderer(mutableImage(), SoftwareRenderer::flipView(getPixelsHigh()));
    PixelRect changed;
    // The listener joins the rectangles the renderer reports, so the steps after the visit are
    // limited to one box around them.
    renderer.setDamageListener([&](const PixelRect& r) { changed = changed.unite(r); });
    node->visit(renderer, Affine::identity(), 1.0);
    settleOpaque(changed);
    counter_.markDirty(changed);
}

void RenderTexture::markDirty(const PixelRect& r) {
    counter_.markDirty(r);
}

// Without an alpha channel every pixel stays opaque: its colour is what shows over black.
void RenderTexture::settleOpaque(const PixelRect& r) {
    if (format_ != PixelFormat::RGB888 || r.empty()) return;
    Image& image = mutableImage();
    for (int y = r.y0; y < r.y1; ++y) {
        uint32_t* row = image.row(y);
        // Colours are premultiplied, so raising alpha alone gives the colour over black:
        // 0x80800000 becomes 0xff800000.
        for (int x = r.x0; x < r.x1; ++x) row[x] |= 0xff000000u;
    }
}

double RenderTexture::transparentShare(double threshold) {
    const Image& img = image();
    size_t total = static_cast<size_t>(img.width()) * img.height();
    if (total == 0) return 0;
    // The threshold becomes an alpha limit before counting. With 25 of 200 pixels under it, the
    // share is 0.125.
    size_t below = counter_.countBelow(img, TransparencyCounter::alphaLimitFor(threshold));
    return static_cast<double>(below) / static_cast<double>(total);
}

int RenderTexture::alphaAt(const Vec2& local) const {
    return sprite_->alphaAt(local);
}

void RenderTexture::draw(Renderer& renderer, const Affine& transform, double alpha) {
    // The node's and the sprite's opacity both scale the result: alpha 1, node 255 and sprite 51
    // give 0.2.
    double a = alpha * getOpacity() / 255.0 * sprite_->getOpacity() / 255.0;
    renderer.drawQuad(transform, sprite_->quad(), getColor(), a);
}

std::optional<std::string> RenderTexture::encode(ImageFormat format) const {
    return format == ImageFormat::Jpeg ? encodeJpeg(image()) : encodePng(image());
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) const {
    std::string path = !fileName.empty() && fileName[0] == '/'
                           ? fileName
                           : FileUtils::instance().getWritablePath() + fileName;
    // Encoding comes before the file is touched, so a picture that cannot be encoded leaves an
    // earlier file as it was.
    auto bytes = encode(format);
    if (!bytes) {
        logf("RenderTexture: cannot encode %s", fileName.c_str());
        return false;
    }
    // Whole or not at all: a full disk leaves neither a partial file nor a damaged
    // earlier one.
    if (!writeWholeFile(path, std::string_view(bytes->data(), bytes->size()))) {
        logf("RenderTexture: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
