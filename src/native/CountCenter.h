#pragma once
// Finds the centre of the visible (non-transparent) pixels of a sprite's picture, so
// that sparkles aim at what is drawn rather than at the middle of the box.

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace native {

class CountCenter : public engine::Ref {
  public:
    static CountCenter* create() { return new CountCenter(); }
    // The sprite need not be in a scene. False when it shows no picture.
    bool initWithSprite(engine::Sprite* sprite);
    // In the sprite's own coordinates, origin at its bottom-left corner: the mean
    // position of the pixels whose alpha is above zero. Without visible pixels, the
    // centre of the content box.
    engine::Vec2 getCenter() const { return center_; }

  private:
    CountCenter() = default;
    engine::Vec2 center_;
};

}  // namespace native
