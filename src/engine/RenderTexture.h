#pragma once
// A picture that node trees are drawn into, shown like a sprite.
//
// Its pixel space is its node space: one pixel per point, origin at the bottom-left.
// A node drawn into it is drawn with its children in its current state and with its
// own transform only (position, anchor, scale, rotation within its parent), not its
// ancestors': the photo writer and the scratch layers place what they draw that way.
// Drawing happens at once, so a read right after it sees the result.

#include <optional>
#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PixelRect.h"
#include "engine/Sprite.h"
#include "engine/TransparencyCounter.h"

namespace engine {

enum class PixelFormat { RGBA8888, RGB888 };
enum class ImageFormat { Jpeg, Png };

class RenderTexture : public Node {
  public:
    // Each side is 1 to kMaxSide pixels; any other size is refused with a log line and
    // create gives nullptr.
    static constexpr int kMaxSide = 8192;
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    // True when the size is within the limits; logs the refusal otherwise.
    static bool acceptsSize(int width, int height);
    std::string className() const override { return "RenderTexture"; }
    std::string picturePath() const override { return "(render texture)"; }
    int alphaAt(const Vec2& local) const override;

    // Opens drawing, plainly or after clearing to a colour (components 0..1).
    void begin();
    void beginWithClear(double r, double g, double b, double a);
    void end();
    bool isDrawing() const { return drawing_; }
    void clear(double r, double g, double b, double a);
    // Draws a node and its subtree; works inside or outside begin/end.
    void drawNode(Node* node);

    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }
    const Image& image() const { return texture_->image(); }
    // For painters that write pixels themselves: they report what they changed.
    Image& mutableImage() { return texture_->mutableImage(); }
    void markDirty(const PixelRect& r);
    // A painter that wrote a pixel itself reports its alpha change instead of marking
    // it dirty (see TransparencyCounter).
    void alphaChanged(int x, int y, int before, int after) {
        counter_.alphaChanged(x, y, before, after);
    }
    int getPixelsWide() const { return image().width(); }
    int getPixelsHigh() const { return image().height(); }
    PixelFormat getPixelFormat() const { return format_; }

    // The share (0..1) of pixels whose alpha is under the threshold (0..1).
    double transparentShare(double threshold);

    std::optional<std::string> encode(ImageFormat format) const;
    // Writes into the writable folder (or to the path itself when it is absolute).
    bool saveToFile(const std::string& fileName, ImageFormat format = ImageFormat::Jpeg) const;

    void setBlendFunc(const BlendFunc& blend) { sprite_->setBlendFunc(blend); }
    void draw(Renderer& renderer, const Affine& transform, double alpha) override;

  protected:
    RenderTexture(int width, int height, PixelFormat format);

  private:
    void settleOpaque(const PixelRect& r);

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    PixelFormat format_;
    bool drawing_ = false;
    TransparencyCounter counter_;
};

}  // namespace engine
