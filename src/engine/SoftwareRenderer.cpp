#include "engine/SoftwareRenderer.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/BilinearAffine.h"
#include "engine/FadedCopy.h"
#include "engine/PixmanBlend.h"
#include "engine/PixmanViews.h"
#include "engine/ScaledTextureCache.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

pixman_image_t* wrap(Image& image) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width(), image.height(), image.data(),
                                    image.strideBytes());
}

// A kept picture read as a source (pixman does not write its sources).
pixman_image_t* wrapWhole(const Image& image) {
    return wrap(const_cast<Image&>(image));
}

pixman_color_t colorOf(double r, double g, double b, double a) {
    auto c = [](double v) {
        return static_cast<uint16_t>(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5);
    };
    return {c(r), c(g), c(b), c(a)};
}

bool nearlyInteger(double v) {
    return std::fabs(v - std::round(v)) < 1e-6;
}

// The pixels whose centres lie inside a box's bounding rectangle.
PixelRect centreCovered(const Affine& t, double x0, double y0, double x1, double y1) {
    Vec2 p[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x0, y1}), t.apply({x1, y1})};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    // Far-off corners are pulled in on both sides, so the cast to int is always defined.
    auto pixel = [](double v) {
        return static_cast<int>(std::clamp(std::ceil(v - 0.5 - 1e-9), -1e9, 1e9));
    };
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) ||
        !std::isfinite(maxY))
        return {};
    return {pixel(minX), pixel(minY), pixel(maxX), pixel(maxY)};
}

// pixman's 16.16 fixed point holds ±32768; a value past it is pulled in, so the
// conversion is always defined. A draw's transform is built where its values fit (see
// DrawOrigin), so only a picture shrunk past recognition meets the limit.
constexpr double kFixedLimit = 32767.0;
pixman_fixed_t toFixed(double v) {
    return pixman_double_to_fixed(std::isfinite(v) ? std::clamp(v, -kFixedLimit, kFixedLimit)
                                                   : 0.0);
}

pixman_transform_t toPixman(const Affine& m) {
    pixman_transform_t t;
    t.matrix[0][0] = toFixed(m.a);
    t.matrix[0][1] = toFixed(m.c);
    t.matrix[0][2] = toFixed(m.tx);
    t.matrix[1][0] = toFixed(m.b);
    t.matrix[1][1] = toFixed(m.d);
    t.matrix[1][2] = toFixed(m.ty);
    t.matrix[2][0] = 0;
    t.matrix[2][1] = 0;
    t.matrix[2][2] = pixman_fixed_1;
    return t;
}

// Node space of a quad to texel space of its texture rectangle (origin at the
// rectangle's top-left corner, as stored in the sheet).
Affine quadToRegion(const TexturedQuad& q) {
    double w = q.sourceRect.size.width, h = q.sourceRect.size.height;
    double kx = q.size.width != 0 ? w / q.size.width : 0;
    double ky = q.size.height != 0 ? h / q.size.height : 0;
    // Picture space: (0,0) bottom-left to (w,h), y up, flips applied.
    Affine toPicture = Affine::scale(q.flipX ? -kx : kx, q.flipY ? -ky : ky);
    toPicture = Affine::translate(q.flipX ? w : 0, q.flipY ? h : 0) * toPicture *
                Affine::translate(-q.offset.x, -q.offset.y);
    // Unturned: u = sx, v = h - sy. Turned clockwise in the sheet: u = sy, v = sx.
    Affine toRegion = q.rotated ? Affine{0, 1, 1, 0, 0, 0} : Affine{1, 0, 0, -1, 0, h};
    return toRegion * toPicture;
}

// A copy of a picture rectangle with its colour channels multiplied by a tint, into
// `out` (whose pixels are reused when it has the size already).
void tintInto(Image& out, const Image& image, const PixelRect& r, const Color3& c) {
    out.reshape(r.width(), r.height());
    uint32_t mr = static_cast<uint32_t>(std::clamp(c.r, 0, 255));
    uint32_t mg = static_cast<uint32_t>(std::clamp(c.g, 0, 255));
    uint32_t mb = static_cast<uint32_t>(std::clamp(c.b, 0, 255));
    for (int y = 0; y < r.height(); ++y) {
        const uint32_t* s = image.row(r.y0 + y) + r.x0;
        uint32_t* d = out.row(y);
        for (int x = 0; x < r.width(); ++x) d[x] = tintedPixel(s[x], mr, mg, mb);
    }
}

constexpr uint32_t kNoTint = 0xffffff;

// A tinted copy that is not kept, for the draw at hand; its memory serves every draw.
Image& tintScratch() {
    static thread_local Image scratch;
    return scratch;
}

// The tint as 0xRRGGBB of its clamped channels; white is no tint.
uint32_t tintOf(const Color3& c) {
    auto channel = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// The texels of `region` that a draw of `box` may read through `toTexel` (texel
// space of the region): the box's corners mapped, with two texels more on each side
// than bilinear filtering reaches. The whole region when they cannot be bounded.
PixelRect texelsRead(const Affine& toTexel, const PixelRect& box, const PixelRect& region) {
    const double w = region.width(), h = region.height();
    Vec2 c[4] = {toTexel.apply({static_cast<double>(box.x0), static_cast<double>(box.y0)}),
                 toTexel.apply({static_cast<double>(box.x1), static_cast<double>(box.y0)}),
                 toTexel.apply({static_cast<double>(box.x0), static_cast<double>(box.y1)}),
                 toTexel.apply({static_cast<double>(box.x1), static_cast<double>(box.y1)})};
    double minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) ||
        !std::isfinite(maxY))
        return region;
    auto low = [](double v, double limit) {
        return static_cast<int>(std::clamp(std::floor(v) - 2, 0.0, limit));
    };
    auto high = [](double v, double limit) {
        return static_cast<int>(std::clamp(std::ceil(v) + 2, 0.0, limit));
    };
    const PixelRect read{region.x0 + low(minX, w), region.y0 + low(minY, h),
                         region.x0 + high(maxX, w), region.y0 + high(maxY, h)};
    return read.empty() ? region : read;
}

// Where a draw's destination-to-texel transform is built: the corner of the picture's
// whole box (pixel (srcX, srcY) of the draw lies that far from it). The texels there
// are the picture's own corner's, however far from the frame's origin it stands, so
// the translation fits pixman's fixed point. A picture whose box reaches far past the
// drawn part (a picture grown huge, or turned far larger than its frame) is built from
// the drawn box's corner instead: pixman takes the offset from the origin in 16 bits.
struct DrawOrigin {
    int x = 0, y = 0;
    Affine toTexel;  // from the origin's pixel grid
};

DrawOrigin drawOrigin(const Affine& toTexel, const PixelRect& whole, const PixelRect& box) {
    constexpr double kRoom = kFixedLimit / 2;
    constexpr int64_t kOffsetRoom = 16384;
    DrawOrigin origin;
    for (const PixelRect* corner : {&whole, &box}) {
        origin = {corner->x0, corner->y0, toTexel * Affine::translate(corner->x0, corner->y0)};
        if (int64_t{box.x0} - corner->x0 < kOffsetRoom &&
            int64_t{box.y0} - corner->y0 < kOffsetRoom && std::fabs(origin.toTexel.tx) < kRoom &&
            std::fabs(origin.toTexel.ty) < kRoom)
            break;
    }
    return origin;
}

// Completes a key for the rectangle as it lands on `area` under `t` (built at
// `origin`): the transform rebased to the area's corner, exactly in pixman's fixed point,
// so that the kept picture holds the texels the direct draw would sample at every pixel.
// False when the area is too large or lies too far off for that.
bool landedKey(ScaledTextureCache::Key& key, const pixman_transform_t& t, const DrawOrigin& origin,
               const PixelRect& area, bool linear) {
    constexpr int kMaxSide = 8192;
    if (area.empty() || area.width() > kMaxSide || area.height() > kMaxSide) return false;
    const int64_t x0 =
        int64_t{t.matrix[0][2]} + int64_t{t.matrix[0][0]} * (int64_t{area.x0} - origin.x);
    const int64_t y0 =
        int64_t{t.matrix[1][2]} + int64_t{t.matrix[1][1]} * (int64_t{area.y0} - origin.y);
    constexpr int64_t kFixedMax = std::numeric_limits<int32_t>::max() / 2;
    if (std::llabs(x0) > kFixedMax || std::llabs(y0) > kFixedMax) return false;
    key.landed = true;
    key.xx = t.matrix[0][0], key.yy = t.matrix[1][1];
    key.x0 = static_cast<int32_t>(x0), key.y0 = static_cast<int32_t>(y0);
    key.w = area.width(), key.h = area.height();
    key.linear = linear;
    return true;
}

// A tinted copy of the texels a draw reads (kept, and held while it is drawn, or the
// thread's scratch), and how many texels it cuts off the rectangle's left and top.
struct TintedCopy {
    std::shared_ptr<const Image> kept;
    const Image* image;
    int shiftX, shiftY;
};

// The texels of `region` that `box` may read through `toTexel` (all of them when the
// fixed-point transform, built at `origin`, leaves no room for the whole-texel move),
// tinted; kept when drawn the same way again. Completes the key's rectangle and size.
TintedCopy tintedCopy(ScaledTextureCache::Key& key, const Image& image, const PixelRect& region,
                      const Affine& toTexel, const DrawOrigin& origin, const PixelRect& box,
                      bool direct, const Color3& color) {
    constexpr double kRoom = 15000;
    const bool cut = direct && std::fabs(origin.toTexel.tx) < kRoom &&
                     std::fabs(origin.toTexel.ty) < kRoom && region.width() < kRoom &&
                     region.height() < kRoom;
    const PixelRect read = cut ? texelsRead(toTexel, box, region) : region;
    key.region = read;
    key.w = read.width(), key.h = read.height();
    std::shared_ptr<const Image> kept = ScaledTextureCache::instance().find(
        key, [&](Image& out) { tintInto(out, image, read, color); });
    if (!kept) tintInto(tintScratch(), image, read, color);
    const Image* drawn = kept ? kept.get() : &tintScratch();
    return {std::move(kept), drawn, read.x0 - region.x0, read.y0 - region.y0};
}

// Clear texels add nothing to over or add, so a turned picture reads only the part of
// its rectangle with colour (a limb fills a fraction of its frame): `pixels` is cut to
// that part and `t` moved onto it by whole texels, so the samples fall where they did;
// the texels outside read as clear either way. False when no texel has colour, and the
// draw leaves the target as it is. (Scaled pictures gain nothing from it: their clear
// texels cost little, and the cut rows read less well.)
bool cutToVisible(const Texture2D& texture, const PixelRect& region, SourcePixels& pixels,
                  pixman_transform_t& t) {
    const PixelRect visible = texture.visibleIn(region);
    if (visible.empty()) return false;
    const Image& image = texture.image();
    pixels = {image.row(visible.y0) + visible.x0, visible.width(), visible.height(), image.width()};
    t.matrix[0][2] -= (visible.x0 - region.x0) * pixman_fixed_1;
    t.matrix[1][2] -= (visible.y0 - region.y0) * pixman_fixed_1;
    return true;
}

// Tinted pictures of at most this many pixels on the target are tinted texel by texel
// as they are read; larger ones are drawn from a tinted copy.
constexpr int64_t kTintAsReadPixels = 64 * 64;

}  // namespace

SoftwareRenderer::SoftwareRenderer(Image& target, const Affine& view)
    : target_(target), view_(view) {
    if (!target_.empty())
        dst_ = PixmanViews::forThisThread().whole(target_, PixmanViews::Use::Target);
    clips_.push({0, 0, target_.width(), target_.height()});
}

SoftwareRenderer::~SoftwareRenderer() {
    settleClear();  // nothing drawn: the frame is the clear colour
}

Affine SoftwareRenderer::flipView(int pixelsHigh, double scale) {
    return Affine{scale, 0, 0, -scale, 0, static_cast<double>(pixelsHigh)};
}

PixelRect SoftwareRenderer::coveredPixels(const Affine& transform, const Size& size) const {
    return centreCovered(view_ * transform, 0, 0, size.width, size.height).intersect(clip());
}

void SoftwareRenderer::pushClipRect(const Affine& transform, const Size& size) {
    clips_.push(coveredPixels(transform, size));
}

void SoftwareRenderer::popClipRect() {
    clips_.pop();
}

void SoftwareRenderer::fillAll(uint32_t pixel) {
    if (!dst_) return;
    pixman_color_t c{static_cast<uint16_t>(((pixel >> 16) & 0xff) * 257),
                     static_cast<uint16_t>(((pixel >> 8) & 0xff) * 257),
                     static_cast<uint16_t>((pixel & 0xff) * 257),
                     static_cast<uint16_t>((pixel >> 24) * 257)};
    // 32-bit boxes: 16-bit rectangles wrap past 32767 px.
    pixman_box32_t all{0, 0, target_.width(), target_.height()};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, dst_, &c, 1, &all);
}

void SoftwareRenderer::clear(uint32_t pixel) {
    fillAll(pixel);
    damaged({0, 0, target_.width(), target_.height()});
}

void SoftwareRenderer::clearUnlessCovered(uint32_t pixel) {
    if (!dst_) return;
    pendingClear_ = true;
    clearSkipped_ = false;
    clearPixel_ = pixel;
    damaged({0, 0, target_.width(), target_.height()});
}

void SoftwareRenderer::beforeDraw(const PixelRect& box, bool opaqueSource) {
    if (!pendingClear_) return;
    if (opaqueSource && box == PixelRect{0, 0, target_.width(), target_.height()}) {
        pendingClear_ = false;
        clearSkipped_ = true;
        return;
    }
    settleClear();
}

void SoftwareRenderer::fillRect(const Affine& transform, const Size& size, const Color3& color,
                                double alpha) {
    if (!dst_ || alpha <= 0 || size.width <= 0 || size.height <= 0) return;
    Affine dev = view_ * transform;
    PixelRect r = centreCovered(dev, 0, 0, size.width, size.height).intersect(clip());
    if (r.empty()) return;
    alpha = std::min(alpha, 1.0);
    pixman_color_t c =
        colorOf(color.r / 255.0 * alpha, color.g / 255.0 * alpha, color.b / 255.0 * alpha, alpha);
    const bool axisAligned = std::fabs(dev.b) < 1e-12 && std::fabs(dev.c) < 1e-12;
    beforeDraw(r, axisAligned && alpha >= 1.0);
    if (axisAligned) {
        pixman_box32_t box{r.x0, r.y0, r.x1, r.y1};
        pixman_image_fill_boxes(PIXMAN_OP_OVER, dst_, &c, 1, &box);
        damaged(r);
        return;
    }
    // A turned rectangle: two triangles, clipped through a region on the target.
    pixman_image_t* solid = pixman_image_create_solid_fill(&c);
    Vec2 p0 = dev.apply({0, 0}), p1 = dev.apply({size.width, 0});
    Vec2 p2 = dev.apply({size.width, size.height}), p3 = dev.apply({0, size.height});
    auto fx = [](const Vec2& p) { return pixman_point_fixed_t{toFixed(p.x), toFixed(p.y)}; };
    pixman_triangle_t tris[2] = {{fx(p0), fx(p1), fx(p2)}, {fx(p0), fx(p2), fx(p3)}};
    pixman_region32_t region;
    pixman_region32_init_rect(&region, r.x0, r.y0, static_cast<unsigned>(r.width()),
                              static_cast<unsigned>(r.height()));
    pixman_image_set_clip_region32(dst_, &region);
    pixman_composite_triangles(PIXMAN_OP_OVER, solid, dst_, PIXMAN_a8, 0, 0, 0, 0, 2, tris);
    pixman_image_set_clip_region32(dst_, nullptr);
    pixman_region32_fini(&region);
    pixman_image_unref(solid);
    damaged(r);
}

void SoftwareRenderer::drawQuad(const Affine& transform, const TexturedQuad& quad,
                                const Color3& color, double alpha) {
    if (!dst_ || !quad.texture) return;
    const Image& image = quad.texture->image();
    if (image.empty() || quad.size.width <= 0 || quad.size.height <= 0) return;
    alpha = std::clamp(alpha, 0.0, 1.0);
    bool bounded = leavesDestinationUnderClearSource(quad.blend);
    if (alpha <= 0 && bounded) return;

    // The texture rectangle as stored (a turned frame lies on its side).
    const Rect& sr = quad.sourceRect;
    double storedW = quad.rotated ? sr.size.height : sr.size.width;
    double storedH = quad.rotated ? sr.size.width : sr.size.height;
    PixelRect region{static_cast<int>(std::lround(sr.origin.x)),
                     static_cast<int>(std::lround(sr.origin.y)),
                     static_cast<int>(std::lround(sr.origin.x + storedW)),
                     static_cast<int>(std::lround(sr.origin.y + storedH))};
    region = region.intersect({0, 0, image.width(), image.height()});
    if (region.empty()) return;

    Affine dev = view_ * transform;
    // The pixels the whole picture covers, and those of them inside the clip.
    const PixelRect whole =
        centreCovered(dev, quad.offset.x, quad.offset.y, quad.offset.x + quad.size.width,
                      quad.offset.y + quad.size.height);
    const PixelRect box = whole.intersect(clip());
    if (box.empty()) return;

    // Destination pixel -> texel of the stored rectangle.
    Affine toTexel = quadToRegion(quad) * dev.inverse();
    if (!std::isfinite(toTexel.tx) || !std::isfinite(toTexel.ty)) return;
    // The rectangle's origin moved by rounding to whole texels.
    toTexel = Affine::translate(sr.origin.x - region.x0, sr.origin.y - region.y0) * toTexel;
    const DrawOrigin origin = drawOrigin(toTexel, whole, box);
    // The box's corner in the grid the transform is built on.
    const int fromX = box.x0 - origin.x, fromY = box.y0 - origin.y;

    bool axisAligned = std::fabs(toTexel.b) < 1e-9 && std::fabs(toTexel.c) < 1e-9;
    bool plainCopy = axisAligned && std::fabs(toTexel.a - 1) < 1e-9 &&
                     std::fabs(toTexel.d - 1) < 1e-9 && nearlyInteger(toTexel.tx) &&
                     nearlyInteger(toTexel.ty);
    std::optional<pixman_op_t> op = pixmanOperatorFor(quad.blend);
    const bool direct = op && (bounded || axisAligned);
    // The opacity as pixman reads a solid colour's alpha: the top byte of 16 bits.
    const uint8_t opacity =
        alpha < 1.0 ? static_cast<uint8_t>(colorOf(0, 0, 0, alpha).alpha >> 8) : uint8_t{255};
    // Over and add are drawn by the renderer's own paths where it has them; pixman draws
    // the other blends.
    const bool own = direct && (*op == PIXMAN_OP_OVER || *op == PIXMAN_OP_ADD);
    const CombineOp combine = own && *op == PIXMAN_OP_ADD ? CombineOp::Add : CombineOp::Over;
    const SourcePixels rectangle{image.row(region.y0) + region.x0, region.width(), region.height(),
                                 image.width()};
    ScaledTextureCache& cache = ScaledTextureCache::instance();
    ScaledTextureCache::Key key;
    key.texture = quad.texture->serial();
    key.generation = quad.texture->generation();
    key.region = region;
    key.tint = tintOf(color);

    // A turned picture: only the pixels it reaches, by pixman's arithmetic, each texel
    // tinted as it is read (a particle reads a few texels of its picture).
    if (own && !axisAligned && quad.texture->isLinear()) {
        const bool fromTintedCopy =
            key.tint != kNoTint && int64_t{box.width()} * box.height() > kTintAsReadPixels;
        pixman_transform_t t = toPixman(origin.toTexel);
        SourcePixels pixels = rectangle;
        if (!fromTintedCopy && !cutToVisible(*quad.texture, region, pixels, t)) return;
        if (bilinearAffineFits(t, box, fromX, fromY)) {
            uint32_t tint = key.tint;
            TintedCopy copy{};  // held till the draw ends
            if (fromTintedCopy) {
                copy = tintedCopy(key, image, region, toTexel, origin, box, direct, color);
                pixels = pixelsOf(*copy.image);
                // Whole texels, in fixed point, so the samples fall where they did.
                t.matrix[0][2] -= copy.shiftX * pixman_fixed_1;
                t.matrix[1][2] -= copy.shiftY * pixman_fixed_1;
                tint = kNoTint;
            }
            if (pendingClear_) beforeDraw(box, false);
            compositeBilinearAffine(target_, box, pixels, t, fromX, fromY, opacity, combine, tint);
            damaged(box);
            return;
        }
    }

    // The source: the texture rectangle, or a tinted copy of the texels the draw reads
    // (a particle covers a pixel or two of its picture).
    PixmanViews& views = PixmanViews::forThisThread();
    const PixmanViews::Use use =
        plainCopy ? PixmanViews::Use::Plain : PixmanViews::Use::Transformed;
    pixman_image_t* src = nullptr;
    SourcePixels pixels;                // what `src` shows
    int shiftX = 0, shiftY = 0;         // texels cut off the rectangle's left and top
    std::shared_ptr<const Image> held;  // a kept picture drawn from, whole till the draw ends
    if (key.tint == kNoTint) {
        src = views.view(image, region, use);
        pixels = rectangle;
    } else {
        TintedCopy copy = tintedCopy(key, image, region, toTexel, origin, box, direct, color);
        held = std::move(copy.kept);
        shiftX = copy.shiftX, shiftY = copy.shiftY;
        src = views.whole(*copy.image, use);
        pixels = pixelsOf(*copy.image);
    }
    // A picture without a turn covers the pixels whose centres lie on it, and samples at
    // its own edge read the edge: a full-frame picture covers the frame to its last row
    // and column. A turned one is read as clear past its edge, which softens it.
    const Edge edge = axisAligned && !plainCopy ? Edge::Clamp : Edge::Clear;
    pixman_image_set_repeat(src, edge == Edge::Clamp ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);

    int srcX = box.x0, srcY = box.y0;
    const Image* landedFrom = nullptr;  // the kept picture drawn from, if any
    pixman_transform_t t{};             // destination to texel, when transformed
    if (plainCopy) {
        srcX += static_cast<int>(std::lround(toTexel.tx)) - shiftX;
        srcY += static_cast<int>(std::lround(toTexel.ty)) - shiftY;
    } else {
        srcX = fromX, srcY = fromY;
        t = toPixman(origin.toTexel);
        // Whole texels, in fixed point, so the samples fall where they did.
        t.matrix[0][2] -= shiftX * pixman_fixed_1;
        t.matrix[1][2] -= shiftY * pixman_fixed_1;
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(
            src, quad.texture->isLinear() ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr,
            0);
        // Scaled without a turn: the rectangle as it lands on the whole box, kept, and
        // copied from there untransformed. A picture larger than the cache keeps (a
        // background drawn past the frame's edges) is kept only where it lands inside
        // the clip.
        const PixelRect kept =
            static_cast<size_t>(whole.width()) * static_cast<size_t>(whole.height()) * 4 >
                    cache.largestPicture()
                ? box
                : whole;
        if (op && axisAligned && landedKey(key, t, origin, kept, quad.texture->isLinear())) {
            std::shared_ptr<const Image> landed = cache.find(key, [&](Image& out) {
                pixman_transform_t rebased = t;
                rebased.matrix[0][2] = key.x0;
                rebased.matrix[1][2] = key.y0;
                const PixelRect all{0, 0, kept.width(), kept.height()};
                if (quad.texture->isLinear() && wideBilinearDrawing() &&
                    bilinearAffineFits(rebased, all, 0, 0)) {
                    // Over a clear picture the sample lands as it is: what SRC writes.
                    out = Image(kept.width(), kept.height());
                    compositeBilinearAffine(out, all, pixels, rebased, 0, 0, 255, CombineOp::Over,
                                            kNoTint, edge);
                    return;
                }
                out = Image::uninitialized(kept.width(), kept.height());
                pixman_image_set_transform(src, &rebased);
                // SRC writes every pixel of the box: what OVER onto a cleared picture
                // gives, without clearing it first.
                pixman_image_t* to = wrapWhole(out);
                pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, to, 0, 0, 0, 0, 0, 0,
                                         kept.width(), kept.height());
                pixman_image_unref(to);
            });
            if (landed) {
                landedFrom = landed.get();
                held = std::move(landed);
                src = views.whole(*landedFrom, PixmanViews::Use::Plain);
                srcX = box.x0 - kept.x0, srcY = box.y0 - kept.y0;
                plainCopy = true;
            }
        }
    }

    // Scaled without a turn and not kept: row by row with pixman's arithmetic, where
    // that is faster than pixman.
    if (own && !plainCopy && quad.texture->isLinear() && wideBilinearDrawing() &&
        bilinearAffineFits(t, box, srcX, srcY)) {
        if (pendingClear_) beforeDraw(box, false);
        compositeBilinearAffine(target_, box, pixels, t, srcX, srcY, opacity, combine, kNoTint,
                                edge);
        damaged(box);
        return;
    }

    pixman_image_t* mask = alpha < 1.0 ? views.solidMask(opacity) : nullptr;

    if (pendingClear_) {
        // Opaque all over the box: an untransformed copy or fill of opaque texels, each
        // pixel of the box reading one inside the source.
        const bool overOrSource = *op == PIXMAN_OP_OVER || *op == PIXMAN_OP_SRC;
        const bool inside = srcX >= 0 && srcY >= 0 &&
                            srcX + box.width() <= pixman_image_get_width(src) &&
                            srcY + box.height() <= pixman_image_get_height(src);
        const bool covers = direct && overOrSource && !mask && plainCopy && inside &&
                            box == PixelRect{0, 0, target_.width(), target_.height()};
        beforeDraw(box, covers && (landedFrom ? cache.isOpaque(key) : quad.texture->isOpaque()));
    }
    if (own && plainCopy && mask) {
        // An untransformed copy with an opacity (a cross-fade, a fading picture):
        // pixman's pixels, blended row by row in place.
        compositeFadedCopy(target_, box, landedFrom ? pixelsOf(*landedFrom) : pixels, srcX, srcY,
                           opacity, combine);
    } else if (direct) {
        pixman_image_composite32(*op, src, mask, dst_, srcX, srcY, 0, 0, box.x0, box.y0,
                                 box.width(), box.height());
    } else {
        // Fallback: the source as it lands on the box, then the pair's formula on every
        // pixel whose centre falls inside the quad.
        Image landed(box.width(), box.height());
        pixman_image_t* tmp = wrap(landed);
        pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tmp, srcX, srcY, 0, 0, 0, 0, box.width(),
                                 box.height());
        pixman_image_unref(tmp);
        double regionW = region.width(), regionH = region.height();
        for (int y = 0; y < box.height(); ++y) {
            uint32_t* d = target_.row(box.y0 + y) + box.x0;
            const uint32_t* s = landed.row(y);
            for (int x = 0; x < box.width(); ++x) {
                Vec2 px(box.x0 + x + 0.5, box.y0 + y + 0.5);
                Vec2 tx =
                    plainCopy ? Vec2(px.x + toTexel.tx, px.y + toTexel.ty) : toTexel.apply(px);
                if (tx.x < 0 || tx.y < 0 || tx.x >= regionW || tx.y >= regionH) continue;
                d[x] = blendPixel(quad.blend, s[x], d[x]);
            }
        }
    }
    damaged(box);
}

void SoftwareRenderer::compositeOver(const Image& layer, const PixelRect& area) {
    if (!dst_ || layer.width() != target_.width() || layer.height() != target_.height()) return;
    PixelRect r = area.intersect(clip());
    if (r.empty()) return;
    settleClear();
    pixman_image_t* src = PixmanViews::forThisThread().whole(layer, PixmanViews::Use::Plain);
    pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst_, r.x0, r.y0, 0, 0, r.x0, r.y0,
                             r.width(), r.height());
    damaged(r);
}

}  // namespace engine
