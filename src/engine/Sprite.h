#pragma once
// A node that shows a picture: a whole texture, a rectangle of one, or a sprite frame.
// Its content size is the picture's size in points; its colour multiplies the texels
// and its opacity fades it; its blend function belongs to the sprite.

#include <string>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {

class Sprite : public Node {
  public:
    static Sprite* create();
    // Through the texture cache and the search paths (a full path works too). A
    // missing or broken picture gives nullptr.
    static Sprite* create(const std::string& path);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    // rect in texture pixels, rows counted from the top.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    std::string className() const override { return "Sprite"; }
    std::string picturePath() const override { return picture_; }
    int alphaAt(const Vec2& local) const override;

    // A new picture; its size becomes the content size and any tint is cleared.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& path);
    void setTextureRect(const Rect& rect);
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // The frame currently shown, if the picture came from one.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const Affine& transform, double alpha) override;
    // The quad this sprite draws, in its own coordinates.
    TexturedQuad quad() const;

  protected:
    Sprite();

  private:
    void showPicture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                     const Size& original);

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 trimOffset_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
    std::string picture_;
};

}  // namespace engine
