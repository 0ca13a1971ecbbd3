#include "native/Scribble.h"

#include <algorithm>
#include <cmath>

#include "engine/PixelProbe.h"
#include "engine/SoftwareRenderer.h"

namespace native {

using engine::Image;
using engine::PixelRect;
using engine::Vec2;

Scribble::Scribble(engine::Sprite* brush) : brush_(brush) {
    if (!brush) return;
    brushImage_ = engine::pictureOf(*brush);
    brushAlpha_.reserve(static_cast<size_t>(brushImage_.width()) * brushImage_.height());
    for (int y = 0; y < brushImage_.height(); ++y)
        for (int x = 0; x < brushImage_.width(); ++x)
            brushAlpha_.push_back(static_cast<uint8_t>(brushImage_.row(y)[x] >> 24));
}

void Scribble::setBrushType(ScribbleBrushType type, bool blending) {
    type_ = type;
    blending_ = blending;
}

Scribble::Canvas& Scribble::canvasFor(engine::RenderTexture* target) {
    auto it = canvases_.find(target);
    if (it != canvases_.end()) return it->second;
    Canvas& c = canvases_[target];
    c.target = target;
    c.before = target->image();
    size_t n = static_cast<size_t>(c.before.width()) * c.before.height();
    c.erased.assign(n, 0);
    c.painted.assign(n, 0);
    return c;
}

void Scribble::saveCanvasTexture(engine::RenderTexture* target) {
    if (!target) return;
    canvases_.erase(target);
    canvasFor(target);
}

void Scribble::stamp(Canvas& canvas, std::vector<uint8_t>& coverage, const Vec2& at, int strength,
                     PixelRect& changed) {
    const int bw = brushImage_.width(), bh = brushImage_.height();
    const int w = canvas.before.width(), h = canvas.before.height();
    const double left = at.x - bw / 2.0, top = at.y - bh / 2.0;
    // A target pixel takes the brush pixel under its centre: brush column
    // floor(x + 0.5 - left), which for a whole x is x + kx (and the same for rows).
    const int kx = static_cast<int>(std::floor(0.5 - left));
    const int ky = static_cast<int>(std::floor(0.5 - top));
    const PixelRect box = PixelRect{-kx, -ky, bw - kx, bh - ky}.intersect({0, 0, w, h});
    if (box.empty()) return;
    if (strength != scaledStrength_) {
        // The brush's alpha at this strength, for every alpha.
        for (int a = 0; a < 256; ++a)
            scaledAlpha_[a] = static_cast<uint8_t>((a * strength + 127) / 255);
        scaledStrength_ = strength;
    }
    for (int y = box.y0; y < box.y1; ++y) {
        const uint8_t* brushRow = brushAlpha_.data() + static_cast<size_t>(y + ky) * bw + kx;
        uint8_t* cov = coverage.data() + static_cast<size_t>(y) * w;
        for (int x = box.x0; x < box.x1; ++x) cov[x] = std::max(cov[x], scaledAlpha_[brushRow[x]]);
    }
    changed = changed.unite(box);
}

namespace {

// A picture as large as the target that shows its whole texture as it stands is
// already placed: its texture's image is the placed picture.
bool standsInPlace(const engine::Sprite& picture, const Image& target) {
    const Image& image = picture.getTexture()->image();
    const engine::Rect& rect = picture.getTextureRect();
    const engine::Size& size = picture.getContentSize();
    return !picture.isTextureRectRotated() && !picture.isFlippedX() && !picture.isFlippedY() &&
           rect.origin.x == 0 && rect.origin.y == 0 && rect.size.width == image.width() &&
           rect.size.height == image.height() && size.width == image.width() &&
           size.height == image.height() && image.width() == target.width() &&
           image.height() == target.height();
}

}  // namespace

void Scribble::settle(Canvas& canvas, const PixelRect& r) {
    Image& out = canvas.target->mutableImage();
    int w = canvas.before.width();
    bool havePicture = canvas.placed != nullptr;
    for (int y = r.y0; y < r.y1; ++y) {
        const uint32_t* before = canvas.before.row(y);
        const uint32_t* pic = havePicture ? canvas.placed->row(y) : nullptr;
        uint32_t* dst = out.row(y);
        const uint8_t* erased = canvas.erased.data() + static_cast<size_t>(y) * w;
        const uint8_t* painted = canvas.painted.data() + static_cast<size_t>(y) * w;
        for (int x = r.x0; x < r.x1; ++x) {
            const int ce = erased[x], cp = painted[x];
            if (ce == 0 && cp == 0) continue;
            const uint32_t v = before[x];
            const int keep = 255 - ce;
            // Each premultiplied channel alike: what the erasing leaves, then the
            // picture in proportion to the paint's coverage.
            auto left = [v, keep](int shift) {
                return (static_cast<int>((v >> shift) & 0xff) * keep + 127) / 255;
            };
            uint32_t result = 0;
            if (cp == 0 || !pic) {
                for (int shift = 0; shift <= 24; shift += 8)
                    result |= static_cast<uint32_t>(left(shift)) << shift;
            } else if (!blending_) {
                const uint32_t p = pic[x];
                const int stays = 255 - cp;
                for (int shift = 0; shift <= 24; shift += 8) {
                    const int pc = static_cast<int>((p >> shift) & 0xff);
                    result |= static_cast<uint32_t>((left(shift) * stays + pc * cp + 127) / 255)
                              << shift;
                }
            } else {
                const uint32_t p = pic[x];
                // The picture, at this coverage, over what is there.
                const int under = 255 * 255 - static_cast<int>(p >> 24) * cp;
                for (int shift = 0; shift <= 24; shift += 8) {
                    const int pc = static_cast<int>((p >> shift) & 0xff);
                    const int value = (pc * cp + left(shift) * under / 255 + 127) / 255;
                    result |= static_cast<uint32_t>(std::clamp(value, 0, 255)) << shift;
                }
            }
            dst[x] = result;
        }
    }
    canvas.target->markDirty(r);
}

void Scribble::paint(engine::Sprite* picture, engine::RenderTexture* target,
                     const Vec2& worldPoint) {
    if (!target || !brush_ || brushImage_.empty()) return;
    Canvas& canvas = canvasFor(target);
    bool erasing = type_ == eScribbleBrushTypeEaser;
    if (!erasing) {
        if (!picture || !picture->getTexture()) return;
        if (canvas.pictureOf != picture && standsInPlace(*picture, canvas.before)) {
            canvas.pictureOf = picture;
            canvas.placedTexture = picture->getTexture();
            canvas.placed = &canvas.placedTexture->image();
        } else if (canvas.pictureOf != picture) {
            // The picture, whole and centred on the target.
            canvas.pictureOf = picture;
            canvas.placedTexture = nullptr;
            canvas.picture = Image(canvas.before.width(), canvas.before.height());
            canvas.placed = &canvas.picture;
            engine::SoftwareRenderer r(canvas.picture,
                                       engine::SoftwareRenderer::flipView(canvas.picture.height()));
            const engine::Size& s = picture->getContentSize();
            engine::TexturedQuad q = picture->quad();
            q.blend = engine::BlendFunc::alphaPremultiplied();
            r.drawQuad(engine::Affine::translate((canvas.picture.width() - s.width) / 2,
                                                 (canvas.picture.height() - s.height) / 2),
                       q, engine::Color3{}, 1.0);
        }
    }
    double opacity = brush_->getOpacity() / 255.0;
    double strength = erasing ? 1.0 - kEraseKeepAtFull * opacity : opacity;
    int strength255 = static_cast<int>(std::lround(std::clamp(strength, 0.0, 1.0) * 255));

    Vec2 local = target->convertToNodeSpace(worldPoint);
    Vec2 at(local.x, target->getPixelsHigh() - local.y);  // rows from the top
    int kind = erasing ? 0 : 1;
    std::vector<uint8_t>& coverage = erasing ? canvas.erased : canvas.painted;
    PixelRect changed;
    if (canvas.hasLast[kind]) {
        Vec2 from = canvas.last[kind];
        double spacing =
            std::max(1.0, kStampSpacing * std::min(brushImage_.width(), brushImage_.height()));
        double dist = (at - from).length();
        int steps = static_cast<int>(std::ceil(dist / spacing));
        for (int i = 1; i < steps; ++i)
            stamp(canvas, coverage, from + (at - from) * (static_cast<double>(i) / steps),
                  strength255, changed);
    }
    stamp(canvas, coverage, at, strength255, changed);
    canvas.hasLast[kind] = true;
    canvas.last[kind] = at;
    if (!changed.empty()) settle(canvas, changed);
}

}  // namespace native
