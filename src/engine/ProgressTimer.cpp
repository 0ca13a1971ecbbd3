/*
 * Shows part of a sprite according to a percentage that setPercentage keeps within 0 to 100.
 * Drawing and the alpha test share their geometry: barRect for a bar, radialShows for a sweep. A
 * bar clips the sprite's own quad, while a sweep draws a masked copy of the picture that
 * rebuildRadial caches.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/PixelProbe.h"
#include "engine/Renderer.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    timer->sprite_ = sprite;
    if (sprite) timer->setContentSize(sprite->getContentSize());
    return timer;
}

void ProgressTimer::setPercentage(double percent) {
    percent_ = std::clamp(percent, 0.0, 100.0);
}

Rect ProgressTimer::barRect() const {
    const Size& s = getContentSize();
    double p = percent_ / 100.0;
    // An axis with rate 0 stays at full size. At 25 percent, width 200, rate (1, 0) and midpoint x
    // 0.5, w is 50 and the left edge is 0.5 * 150 = 75.
    double fx = rate_.x > 0 ? p : 1.0, fy = rate_.y > 0 ? p : 1.0;
    double w = s.width * fx, h = s.height * fy;
    // The shown part keeps the midpoint where it is in the picture.
    return Rect(midpoint_.x * (s.width - w), midpoint_.y * (s.height - h), w, h);
}

bool ProgressTimer::radialShows(const Vec2& local) const {
    const Size& s = getContentSize();
    Vec2 c(midpoint_.x * s.width, midpoint_.y * s.height);
    Vec2 d = local - c;
    // Clockwise from twelve o'clock, 0..1.
    double turn = std::atan2(d.x, d.y) / (2 * M_PI);
    // atan2 takes x first here, so up is 0 and right is 0.25; left comes out as -0.25 and wraps to
    // 0.75.
    if (turn < 0) turn += 1;
    if (reverse_) turn = 1 - turn;
    return turn < percent_ / 100.0;
}

void ProgressTimer::rebuildRadial() {
    if (radialFor_ == percent_ && radial_) return;
    Image picture = pictureOf(*sprite_);
    // Pixel centres are tested, with rows turned over because the picture counts them from the
    // top: in a height of 10, row 0 is tested at y 9.5.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!radialShows({x + 0.5, picture.height() - y - 0.5})) picture.setPixel(x, y, 0);
    // Made while a frame is drawn, maybe on the window's worker: held, not pooled.
    radial_ = Texture2D::createHeld(std::move(picture));
    radialFor_ = percent_;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& transform, double alpha) {
    if (!sprite_ || !sprite_->getTexture() || percent_ <= 0) return;
    double a = alpha * getOpacity() / 255.0 * sprite_->getOpacity() / 255.0;
    if (type_ == Type::Bar) {
        Rect r = barRect();
        renderer.pushClipRect(transform * Affine::translate(r.origin.x, r.origin.y), r.size);
        renderer.drawQuad(transform, sprite_->quad(), sprite_->getColor(), a);
        renderer.popClipRect();
        return;
    }
    rebuildRadial();
    TexturedQuad q;
    q.texture = radial_.get();
    Size s = radial_->getContentSize();
    q.sourceRect = Rect(0, 0, s.width, s.height);
    q.size = s;
    q.blend = sprite_->getBlendFunc();
    renderer.drawQuad(transform, q, sprite_->getColor(), a);
}

int ProgressTimer::alphaAt(const Vec2& local) const {
    if (!sprite_) return -1;
    int a = sprite_->alphaAt(local);
    if (a <= 0) return a;
    bool shows = type_ == Type::Bar ? barRect().containsPoint(local) : radialShows(local);
    return shows && percent_ > 0 ? a : 0;
}

}  // namespace engine
