#include "native/Scribble.h"

#include <algorithm>
#include <cmath>

#include "engine/PixelProbe.h"
#include "engine/SoftwareRenderer.h"
#include "native/SettledRow.h"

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

namespace {

// Canvas memory of ended strokes, lent to the next ones (the main thread paints).
constexpr size_t kPooledCanvases = 2;
std::vector<Scribble::CanvasMemory>& canvasPool() {
    static auto* pool = new std::vector<Scribble::CanvasMemory>;
    return *pool;
}

Scribble::CanvasMemory lendMemory(int w, int h) {
    std::vector<Scribble::CanvasMemory>& pool = canvasPool();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if (it->before.width() == w && it->before.height() == h) {
            Scribble::CanvasMemory memory = std::move(*it);
            pool.erase(it);
            return memory;
        }
    }
    Scribble::CanvasMemory memory;
    memory.before = Image(w, h);
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    memory.erased.assign(n, 0);
    memory.painted.assign(n, 0);
    return memory;
}

}  // namespace

Scribble::~Scribble() {
    while (!canvases_.empty()) endCanvas(canvases_.begin()->first);
}

Scribble::Canvas& Scribble::canvasFor(engine::RenderTexture* target) {
    auto it = canvases_.find(target);
    if (it != canvases_.end()) return it->second;
    Canvas& c = canvases_[target];
    c.target = target;
    const int w = target->getPixelsWide(), h = target->getPixelsHigh();
    c.memory = lendMemory(w, h);
    c.tilesX = (w + kTile - 1) / kTile;
    c.tilesY = (h + kTile - 1) / kTile;
    c.taken.assign(static_cast<size_t>(c.tilesX) * c.tilesY, 0);
    c.pending.assign(c.taken.size(), 0);
    return c;
}

void Scribble::endCanvas(engine::RenderTexture* target) {
    auto it = canvases_.find(target);
    if (it == canvases_.end()) return;
    Canvas& c = it->second;
    target->getTexture()->dropPendingWrite(this);
    settlePending(c);
    // Coverage back to zero where it was used, so the memory can be lent again as it is.
    const int w = c.memory.before.width(), h = c.memory.before.height();
    for (int tile : c.takenTiles) {
        const int x0 = tile % c.tilesX * kTile, y0 = tile / c.tilesX * kTile;
        const int x1 = std::min(w, x0 + kTile), y1 = std::min(h, y0 + kTile);
        for (int y = y0; y < y1; ++y) {
            const size_t at = static_cast<size_t>(y) * w + x0;
            std::fill_n(c.memory.erased.begin() + static_cast<std::ptrdiff_t>(at), x1 - x0, 0);
            std::fill_n(c.memory.painted.begin() + static_cast<std::ptrdiff_t>(at), x1 - x0, 0);
        }
    }
    std::vector<CanvasMemory>& pool = canvasPool();
    if (pool.size() >= kPooledCanvases) pool.erase(pool.begin());
    pool.push_back(std::move(c.memory));
    canvases_.erase(it);
}

void Scribble::saveCanvasTexture(engine::RenderTexture* target) {
    if (!target) return;
    endCanvas(target);
    canvasFor(target);
}

// Saves a tile of the target as it stands before the brush first reaches it.
void Scribble::take(Canvas& canvas, int tile) {
    canvas.taken[static_cast<size_t>(tile)] = 1;
    canvas.takenTiles.push_back(tile);
    Image& before = canvas.memory.before;
    const Image& now = canvas.target->image();
    const int x0 = tile % canvas.tilesX * kTile, y0 = tile / canvas.tilesX * kTile;
    const int x1 = std::min(before.width(), x0 + kTile);
    const int y1 = std::min(before.height(), y0 + kTile);
    for (int y = y0; y < y1; ++y) std::copy(now.row(y) + x0, now.row(y) + x1, before.row(y) + x0);
}

void Scribble::stamp(Canvas& canvas, std::vector<uint8_t>& coverage, const Vec2& at, int strength) {
    const int bw = brushImage_.width(), bh = brushImage_.height();
    const int w = canvas.memory.before.width(), h = canvas.memory.before.height();
    // A stamp that cannot reach the target (a touch far off it, or not a number) is
    // left out before its corner becomes an int.
    if (!reaches(at, w, h)) return;
    ++stampsLaid_;
    const double left = at.x - bw / 2.0, top = at.y - bh / 2.0;
    // A target pixel takes the brush pixel under its centre: brush column
    // floor(x + 0.5 - left), which for a whole x is x + kx (and the same for rows).
    const int kx = static_cast<int>(std::floor(0.5 - left));
    const int ky = static_cast<int>(std::floor(0.5 - top));
    const PixelRect box = PixelRect{-kx, -ky, bw - kx, bh - ky}.intersect({0, 0, w, h});
    if (box.empty()) return;
    for (int ty = box.y0 / kTile; ty <= (box.y1 - 1) / kTile; ++ty) {
        for (int tx = box.x0 / kTile; tx <= (box.x1 - 1) / kTile; ++tx) {
            const int tile = ty * canvas.tilesX + tx;
            if (!canvas.taken[static_cast<size_t>(tile)]) take(canvas, tile);
            if (!canvas.pending[static_cast<size_t>(tile)]) {
                canvas.pending[static_cast<size_t>(tile)] = 1;
                canvas.pendingTiles.push_back(tile);
            }
        }
    }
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
}

bool Scribble::reaches(const Vec2& at, int w, int h) const {
    const double mx = brushImage_.width() + 1.0, my = brushImage_.height() + 1.0;
    return at.x > -mx && at.x < w + mx && at.y > -my && at.y < h + my;
}

void Scribble::join(Canvas& canvas, std::vector<uint8_t>& coverage, const Vec2& from,
                    const Vec2& to, int strength) {
    const double spacing =
        std::max(1.0, kStampSpacing * std::min(brushImage_.width(), brushImage_.height()));
    const Vec2 move = to - from;
    double length = move.length();
    if (std::isinf(length)) length = std::hypot(move.x, move.y);  // squares past double
    const double steps = std::ceil(length / spacing);
    if (!(steps > 1) || !std::isfinite(steps)) return;
    // The stamps between the points, i / steps of the way along, that can reach the
    // target: those on the part of the line within the target grown by the brush. A
    // move however long costs at most what a move across the target costs.
    const double mx = brushImage_.width() + 1.0, my = brushImage_.height() + 1.0;
    const double w = canvas.memory.before.width(), h = canvas.memory.before.height();
    double enter = 0, leave = 1;
    auto within = [&enter, &leave](double start, double change, double low, double high) {
        if (change == 0) {
            if (!(start > low && start < high)) leave = -1;
            return;
        }
        double a = (low - start) / change, b = (high - start) / change;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a), leave = std::min(leave, b);
    };
    within(from.x, to.x - from.x, -mx, w + mx);
    within(from.y, to.y - from.y, -my, h + my);
    if (!(enter <= leave)) return;
    // Past 2^52 steps the places i / steps are no longer whole numbers apart; so long a
    // line has its part within the target stamped evenly on its own.
    constexpr double kExactSteps = 4503599627370496.0;
    if (steps <= kExactSteps) {
        const auto first = static_cast<int64_t>(std::max(1.0, std::ceil(enter * steps)));
        const auto last = static_cast<int64_t>(std::min(steps - 1, std::floor(leave * steps)));
        for (int64_t i = first; i <= last; ++i)
            stamp(canvas, coverage, from + move * (static_cast<double>(i) / steps), strength);
        return;
    }
    const double inside = std::ceil((leave - enter) * length / spacing);
    if (!std::isfinite(inside)) return;
    const auto n = static_cast<int64_t>(std::max(1.0, inside));
    for (int64_t k = 0; k <= n; ++k)
        stamp(canvas, coverage,
              from + move * (enter + (leave - enter) * (static_cast<double>(k) / n)), strength);
}

void Scribble::settlePending(Canvas& canvas) {
    const int w = canvas.memory.before.width(), h = canvas.memory.before.height();
    for (int tile : canvas.pendingTiles) {
        canvas.pending[static_cast<size_t>(tile)] = 0;
        const int x0 = tile % canvas.tilesX * kTile, y0 = tile / canvas.tilesX * kTile;
        settle(canvas, {x0, y0, std::min(w, x0 + kTile), std::min(h, y0 + kTile)});
    }
    canvas.pendingTiles.clear();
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
    const Image& start = canvas.memory.before;
    const int w = start.width();
    engine::RenderTexture& target = *canvas.target;
    for (int y = r.y0; y < r.y1; ++y) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w);
        settleRow(out.row(y), start.row(y), canvas.placed ? canvas.placed->row(y) : nullptr,
                  canvas.memory.erased.data() + at, canvas.memory.painted.data() + at, r.x0, r.x1,
                  blending_, [&target, y](int x, int before, int after) {
                      target.alphaChanged(x, y, before, after);
                  });
    }
}

void Scribble::paint(engine::Sprite* picture, engine::RenderTexture* target,
                     const Vec2& worldPoint) {
    if (!target || !brush_ || brushImage_.empty()) return;
    const bool erasing = type_ == eScribbleBrushTypeEaser;
    // A paint that cannot paint leaves the stroke so far as it is, still to be written.
    if (!erasing && (!picture || !picture->getTexture())) return;
    // Pending tiles are written as a whole after this paint; none is read meanwhile.
    target->getTexture()->dropPendingWrite(this);
    Canvas& canvas = canvasFor(target);
    if (!erasing) {
        if (canvas.pictureOf != picture && standsInPlace(*picture, canvas.memory.before)) {
            canvas.pictureOf = picture;
            canvas.placedTexture = picture->getTexture();
            canvas.placed = &canvas.placedTexture->image();
        } else if (canvas.pictureOf != picture) {
            // The picture, whole and centred on the target.
            canvas.pictureOf = picture;
            canvas.placedTexture = nullptr;
            canvas.picture = Image(canvas.memory.before.width(), canvas.memory.before.height());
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
    std::vector<uint8_t>& coverage = erasing ? canvas.memory.erased : canvas.memory.painted;
    if (canvas.hasLast[kind]) join(canvas, coverage, canvas.last[kind], at, strength255);
    stamp(canvas, coverage, at, strength255);
    canvas.hasLast[kind] = true;
    canvas.last[kind] = at;
    if (!canvas.pendingTiles.empty())
        target->getTexture()->setPendingWrite(this, [this, target] {
            auto it = canvases_.find(target);
            if (it != canvases_.end()) settlePending(it->second);
        });
}

}  // namespace native
