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
    if (brush) brushImage_ = engine::pictureOf(*brush);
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
    int bw = brushImage_.width(), bh = brushImage_.height();
    int w = canvas.before.width(), h = canvas.before.height();
    double left = at.x - bw / 2.0, top = at.y - bh / 2.0;
    PixelRect box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                  static_cast<int>(std::ceil(left + bw)), static_cast<int>(std::ceil(top + bh))};
    box = box.intersect({0, 0, w, h});
    if (box.empty()) return;
    for (int y = box.y0; y < box.y1; ++y) {
        int by = static_cast<int>(std::floor(y + 0.5 - top));
        if (by < 0 || by >= bh) continue;
        const uint32_t* brushRow = brushImage_.row(by);
        uint8_t* cov = coverage.data() + static_cast<size_t>(y) * w;
        for (int x = box.x0; x < box.x1; ++x) {
            int bx = static_cast<int>(std::floor(x + 0.5 - left));
            if (bx < 0 || bx >= bw) continue;
            int c = (static_cast<int>(brushRow[bx] >> 24) * strength + 127) / 255;
            if (c > cov[x]) cov[x] = static_cast<uint8_t>(c);
        }
    }
    changed = changed.unite(box);
}

void Scribble::settle(Canvas& canvas, const PixelRect& r) {
    Image& out = canvas.target->mutableImage();
    int w = canvas.before.width();
    bool havePicture = !canvas.picture.empty();
    for (int y = r.y0; y < r.y1; ++y) {
        const uint32_t* before = canvas.before.row(y);
        const uint32_t* pic = havePicture ? canvas.picture.row(y) : nullptr;
        uint32_t* dst = out.row(y);
        for (int x = r.x0; x < r.x1; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            int ce = canvas.erased[i], cp = canvas.painted[i];
            if (ce == 0 && cp == 0) continue;
            uint32_t v = before[x];
            uint32_t result = 0;
            for (int shift = 0; shift <= 24; shift += 8) {
                int value = static_cast<int>((v >> shift) & 0xff);
                value = (value * (255 - ce) + 127) / 255;
                if (cp > 0 && pic) {
                    int p = static_cast<int>((pic[x] >> shift) & 0xff);
                    if (blending_) {
                        int pa = static_cast<int>(pic[x] >> 24);
                        // The picture, at this coverage, over what is there.
                        value = (p * cp + value * (255 * 255 - pa * cp) / 255 + 127) / 255;
                    } else {
                        value = (value * (255 - cp) + p * cp + 127) / 255;
                    }
                }
                result |= static_cast<uint32_t>(std::clamp(value, 0, 255)) << shift;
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
        if (canvas.pictureOf != picture) {
            // The picture, whole and centred on the target.
            canvas.pictureOf = picture;
            canvas.picture = Image(canvas.before.width(), canvas.before.height());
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
