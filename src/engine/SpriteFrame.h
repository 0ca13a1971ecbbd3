#pragma once
// A rectangle of a texture that a sprite shows.
//
// The rectangle is in texture pixels with rows counted from the top, and its size is
// the sprite's own (unturned) size. A rotated frame is stored in the sheet turned 90°
// clockwise, so it covers rect.height x rect.width texels there. Trimmed frames carry
// the untrimmed size and the offset of the trimmed picture's centre from the
// untrimmed centre (y up).

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
  public:
    // The whole rectangle, untrimmed and unturned.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    // The name it was registered under in the frame cache, for inspection.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

  private:
    SpriteFrame() = default;
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
