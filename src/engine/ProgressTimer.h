#pragma once
// A progress display made from a sprite: a bar that shows part of the picture, or a
// radial sweep. The progress actions drive it through its percentage (0..100).
//
// Bar: the shown part grows from the midpoint (0..1 in the picture) along the axes
// whose change rate is 1: midpoint (0, y) with rate (1, 0) fills from the left edge.
// Radial: a clockwise sweep from twelve o'clock around the midpoint.

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node, public PercentageTarget {
  public:
    enum class Type { Bar, Radial };

    static ProgressTimer* create(Sprite* sprite);
    std::string className() const override { return "ProgressTimer"; }
    std::string picturePath() const override { return sprite_ ? sprite_->picturePath() : ""; }

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    void setMidpoint(const Vec2& m) { midpoint_ = m; }
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& r) { rate_ = r; }
    void setReverseDirection(bool r) { reverse_ = r; }
    Sprite* getSprite() const { return sprite_.get(); }

    void setPercentage(double percent) override;
    double getPercentage() const override { return percent_; }

    void draw(Renderer& renderer, const Affine& transform, double alpha) override;
    int alphaAt(const Vec2& local) const override;

  private:
    ProgressTimer() = default;
    // The part of the content box that shows, for a bar.
    Rect barRect() const;
    bool radialShows(const Vec2& local) const;
    void rebuildRadial();

    RefPtr<Sprite> sprite_;
    RefPtr<Texture2D> radial_;  // the swept part of the picture
    double radialFor_ = -1;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5, 0.5};
    Vec2 rate_{1, 1};
    bool reverse_ = false;
    double percent_ = 0;
};

}  // namespace engine
