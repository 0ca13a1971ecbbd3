/*
 * Shows one picture from a texture: a source rectangle, a rotated flag and a trim offset, which
 * together become the quad handed to the renderer. The factories and setters end up in setTexture,
 * setTextureRect or setSpriteFrame, which keep that placement state and the content size in step.
 * Drawing and alpha lookup both build on quad(), so a hit test follows the same trimming and
 * flipping as the draw.
 */
#include "engine/Sprite.h"

#include <cmath>

#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::Sprite() = default;

Sprite* Sprite::create() {
    return new Sprite();
}

Sprite* Sprite::create(const std::string& path) {
    Texture2D* texture = TextureCache::instance().addImage(path);
    if (!texture) return nullptr;
    Sprite* sprite = createWithTexture(texture);
    // Replaces the texture's key, which setTexture stored, with the path that was asked for.
    sprite->picture_ = path;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) return nullptr;
    Sprite* sprite = createWithSpriteFrame(frame);
    sprite->picture_ = name;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new Sprite();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    // Has to follow setTexture, which resets the rectangle to the whole texture.
    sprite->setTextureRect(rect);
    return sprite;
}

// The content size is the untrimmed one, so layout ignores trimming. Any tint set earlier is
// replaced by a default Color3.
void Sprite::showPicture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& original) {
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    trimOffset_ = offset;
    setContentSize(original);
    setColor(Color3{});
}

void Sprite::setTexture(Texture2D* texture) {
    frame_.reset();
    if (!texture) {
        texture_.reset();
        picture_.clear();
        setContentSize(Size());
        return;
    }
    Size s = texture->getContentSize();
    showPicture(texture, Rect(0, 0, s.width, s.height), false, Vec2(), s);
    picture_ = texture->getKey();
}

void Sprite::setTexture(const std::string& path) {
    // A null from addImage empties the sprite: texture, picture name and size are all cleared.
    setTexture(TextureCache::instance().addImage(path));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    rotated_ = false;
    trimOffset_ = Vec2();
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Keeps the frame alive while frame_ is reassigned, as its name is still read afterwards.
    RefPtr<SpriteFrame> keep(frame);
    showPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                frame->getOriginalSize());
    frame_ = frame;
    // A nameless frame is recorded under its texture's key.
    picture_ = frame->getName().empty() ? frame->getTexture()->getKey() : frame->getName();
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

TexturedQuad Sprite::quad() const {
    TexturedQuad q;
    q.texture = texture_.get();
    q.sourceRect = rect_;
    q.rotated = rotated_;
    q.size = rect_.size;
    const Size& full = getContentSize();
    // The trimmed picture sits at the untrimmed centre plus its offset; a flip mirrors
    // the placement as well as the texels.
    double ox = (full.width - rect_.size.width) / 2 + trimOffset_.x;
    // With a full width of 100, a trimmed width of 60 and an offset of 5, ox is 20 + 5 = 25;
    // flipped, it becomes 100 - 25 - 60 = 15.
    double oy = (full.height - rect_.size.height) / 2 + trimOffset_.y;
    if (flipX_) ox = full.width - ox - rect_.size.width;
    if (flipY_) oy = full.height - oy - rect_.size.height;
    q.offset = Vec2(ox, oy);
    q.flipX = flipX_;
    q.flipY = flipY_;
    q.blend = blend_;
    return q;
}

void Sprite::draw(Renderer& renderer, const Affine& transform, double alpha) {
    if (!texture_) return;
    renderer.drawQuad(transform, quad(), getColor(), alpha * getOpacity() / 255.0);
}

// Returns -1 without a texture or outside the content box, and 0 where the box holds no texel.
int Sprite::alphaAt(const Vec2& local) const {
    if (!texture_) return -1;
    const Size& full = getContentSize();
    if (local.x < 0 || local.y < 0 || local.x >= full.width || local.y >= full.height) return -1;
    TexturedQuad q = quad();
    double sx = local.x - q.offset.x, sy = local.y - q.offset.y;
    double w = rect_.size.width, h = rect_.size.height;
    if (sx < 0 || sy < 0 || sx >= w || sy >= h) return 0;  // trimmed away
    if (flipX_) sx = w - sx;
    if (flipY_) sy = h - sy;
    // Local y runs up and image rows run down, hence h - sy: at height 40, sy 10.5 gives row
    // offset 29. A rotated picture swaps the axes, so sy picks the column and sx the row.
    double u = rotated_ ? sy : sx;
    double v = rotated_ ? sx : h - sy;
    int x = static_cast<int>(std::floor(rect_.origin.x + u));
    int y = static_cast<int>(std::floor(rect_.origin.y + v));
    const Image& image = texture_->image();
    if (!image.contains(x, y)) return 0;
    return image.alphaAt(x, y);
}

}  // namespace engine
