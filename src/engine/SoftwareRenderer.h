#pragma once
// The renderer that draws node trees into a picture in memory, on pixman. One
// renderer serves the window, screenshots and render textures, so that what a test
// reads is what a player sees.
//
// Each picture is drawn on the cheapest path that gives the same pixels: a plain copy
// with a whole-pixel offset when it is neither scaled nor turned, a transform with
// the texture's filter otherwise, and nothing when it falls outside the target or the
// clip. Pixels are covered when their centre lies inside the drawn box.
//
// Blend pairs map onto pixman's operators on premultiplied pixels (see BlendFunc.h for
// how SRC_ALPHA is read); a pair with no operator, or an operator that would reach
// outside a turned box, is done by a per-pixel fallback with the same formula.

#include <functional>
#include <vector>

#include "engine/Image.h"
#include "engine/PixelRect.h"
#include "engine/Renderer.h"

typedef union pixman_image pixman_image_t;

namespace engine {

class SoftwareRenderer : public Renderer {
  public:
    // `view` maps the coordinates the visit hands down (y up) to target pixels (y down).
    SoftwareRenderer(Image& target, const Affine& view);
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    // The view for a target `pixelsHigh` rows high that shows `scale` pixels per unit.
    static Affine flipView(int pixelsHigh, double scale = 1.0);

    void fillRect(const Affine& transform, const Size& size, const Color3& color,
                  double alpha) override;
    void drawQuad(const Affine& transform, const TexturedQuad& quad, const Color3& color,
                  double alpha) override;
    void pushClipRect(const Affine& transform, const Size& size) override;
    void popClipRect() override;
    // Narrows the clip to a rectangle of target pixels (offscreen work of clipping nodes).
    void pushPixelClip(const PixelRect& r) { clips_.push(r.intersect(clip())); }

    // Composites a premultiplied picture of the target's size over the target, inside
    // `area` and the current clip.
    void compositeOver(const Image& layer, const PixelRect& area);
    // Fills the whole target (no clip, no blending).
    void clear(uint32_t pixel);
    // The same clear, left out when the first draw covers the whole target with opaque
    // pixels (a scene's background): the pixels are the same, one pass fewer. Until
    // then the target's pixels are not to be read.
    void clearUnlessCovered(uint32_t pixel);
    // Whether the first draw covered the target, so that the clear was left out.
    bool clearSkipped() const { return clearSkipped_; }

    Image& target() {
        settleClear();
        return target_;
    }
    int targetWidth() const { return target_.width(); }
    int targetHeight() const { return target_.height(); }
    const Affine& view() const { return view_; }
    const PixelRect& clip() const { return clips_.top(); }
    // The pixels a box from (0,0) to size covers under a transform, within the clip.
    PixelRect coveredPixels(const Affine& transform, const Size& size) const;
    // Told about every rectangle of pixels a draw may have changed.
    void setDamageListener(std::function<void(const PixelRect&)> listener) {
        damage_ = std::move(listener);
    }

  private:
    // The clips in force, innermost last; the first is the whole target and stays. Held
    // in place up to a depth no scene reaches, so that a renderer allocates nothing.
    class ClipStack {
      public:
        void push(const PixelRect& r) {
            if (size_ < kInline)
                inline_[size_] = r;
            else
                deeper_.push_back(r);
            ++size_;
        }
        void pop() {
            if (size_ <= 1) return;
            --size_;
            if (size_ >= kInline) deeper_.pop_back();
        }
        const PixelRect& top() const {
            return size_ > kInline ? deeper_.back() : inline_[size_ - 1];
        }

      private:
        static constexpr size_t kInline = 16;
        PixelRect inline_[kInline];
        std::vector<PixelRect> deeper_;
        size_t size_ = 0;
    };

    // Before a draw that does not cover the target opaquely: the clear, if still owed.
    void settleClear() {
        if (!pendingClear_) return;
        pendingClear_ = false;
        fillAll(clearPixel_);  // its damage was told when it was asked for
    }
    void fillAll(uint32_t pixel);
    // Before a draw: whether it covers the whole target with opaque pixels, given that
    // it writes `box` with a source that is opaque or not.
    void beforeDraw(const PixelRect& box, bool opaqueSource);

    void damaged(const PixelRect& r) {
        if (damage_ && !r.empty()) damage_(r);
    }

    Image& target_;
    Affine view_;
    pixman_image_t* dst_ = nullptr;
    ClipStack clips_;
    bool pendingClear_ = false, clearSkipped_ = false;
    uint32_t clearPixel_ = 0;
    std::function<void(const PixelRect&)> damage_;
};

}  // namespace engine
