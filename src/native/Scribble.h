#pragma once
// The stroke painter: applies a brush sprite to a render texture at world points,
// painting a picture in or erasing. One painter serves one stroke (touch began to
// touch ended).
//
// How a stroke works:
// - The brush is used unscaled, centred on the point, in the render texture's pixels;
//   its alpha is its shape. Its opacity at each paint is the strength.
// - Successive points of the same kind are joined: stamps every quarter of the
//   brush's smaller side (at least one pixel), so fast moves leave no gaps.
// - Within a stroke the brush never compounds with itself: each pixel remembers the
//   strongest coverage it got from the stroke and is worked out from its value at the
//   start of the stroke. One stroke over a spot is one pass.
// - Erasing removes, at full brush alpha, 1 - opacity / 4 of what was there (opacity
//   on 0..1): opacity 0 clears in one pass, 0.9 keeps about 22 %, so a second pass is
//   needed to go under 10 %.
// - Painting in draws the picture (aligned with the render texture, whole and
//   centred) under the brush. Without blending it replaces what is there in
//   proportion to coverage × opacity; with blending it is laid over what is there
//   (the canvas saved at the start of the stroke) and mixes with it.
//
// The painter works in tiles of 64 pixels: a tile's pixels at the start of the stroke
// are saved when the brush first reaches it, and the tiles a stamp touched are
// written once, when the picture is next read or drawn (see
// Texture2D::setPendingWrite), so a frame's many touch points cost one pass. The
// canvas memory goes back to a small pool when the painter ends.

#include <map>
#include <vector>

#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

namespace native {

enum ScribbleBrushType { eScribbleBrushTypeEaser, eScribbleBrushTypeBrush };

class Scribble {
  public:
    explicit Scribble(engine::Sprite* brush);
    ~Scribble();
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;

    engine::Sprite* getBrush() const { return brush_.get(); }
    void setBrushType(ScribbleBrushType type, bool blending);
    ScribbleBrushType getBrushType() const { return type_; }

    void paint(engine::Sprite* picture, engine::RenderTexture* target,
               const engine::Vec2& worldPoint);
    // Takes the canvas that a blended stroke mixes with: the target as it is now.
    void saveCanvasTexture(engine::RenderTexture* target);

    // The stamps this painter has laid on its targets: what its strokes cost.
    size_t stampsLaid() const { return stampsLaid_; }

    static constexpr double kStampSpacing = 0.25;     // of the brush's smaller side
    static constexpr double kEraseKeepAtFull = 0.25;  // what full opacity keeps per pass

    // The memory of a canvas, lent by a pool: coverage is all zero when it is lent.
    struct CanvasMemory {
        engine::Image before;          // the target at the start of the stroke (taken tiles)
        std::vector<uint8_t> erased;   // strongest erase coverage per pixel
        std::vector<uint8_t> painted;  // strongest paint coverage per pixel
    };

  private:
    static constexpr int kTile = 64;
    struct Canvas {
        engine::RefPtr<engine::RenderTexture> target;
        CanvasMemory memory;
        int tilesX = 0, tilesY = 0;
        std::vector<uint8_t> taken;  // per tile: its start saved, its coverage in use
        std::vector<int> takenTiles;
        std::vector<uint8_t> pending;  // per tile: coverage not written to the target yet
        std::vector<int> pendingTiles;
        const engine::Sprite* pictureOf = nullptr;
        engine::Image picture;  // the picture placed on the target, when it had to be drawn
        // The placed picture: `picture`, or the texture's own image when it already
        // stands where it belongs (as large as the target, whole, not turned).
        const engine::Image* placed = nullptr;
        engine::RefPtr<engine::Texture2D> placedTexture;
        bool hasLast[2] = {false, false};
        engine::Vec2 last[2];  // last point per brush type, in target pixels
    };

    Canvas& canvasFor(engine::RenderTexture* target);
    // Writes the canvas's pending tiles, gives its memory back and forgets it.
    void endCanvas(engine::RenderTexture* target);
    void stamp(Canvas& canvas, std::vector<uint8_t>& coverage, const engine::Vec2& at,
               int strength);
    // Whether a stamp centred at `at` can touch a target of w x h pixels.
    bool reaches(const engine::Vec2& at, int w, int h) const;
    // The stamps between two points of a stroke (neither end), where they can touch.
    void join(Canvas& canvas, std::vector<uint8_t>& coverage, const engine::Vec2& from,
              const engine::Vec2& to, int strength);
    void take(Canvas& canvas, int tile);
    void settlePending(Canvas& canvas);
    void settle(Canvas& canvas, const engine::PixelRect& r);

    engine::RefPtr<engine::Sprite> brush_;
    engine::Image brushImage_;
    std::vector<uint8_t> brushAlpha_;  // the brush's alpha, row by row
    // The brush alphas scaled by the strength of the last stamp.
    int scaledStrength_ = -1;
    uint8_t scaledAlpha_[256] = {};
    ScribbleBrushType type_ = eScribbleBrushTypeBrush;
    bool blending_ = false;
    size_t stampsLaid_ = 0;
    std::map<engine::RenderTexture*, Canvas> canvases_;
};

}  // namespace native
