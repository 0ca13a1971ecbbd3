#pragma once
// A picture that the player paints in or rubs out by touch: the dirt, masks and creams
// of the spa, the brows, liner, shadow, lips and blusher of the makeup station. It
// shows an off-screen picture (an enhanced render texture) of its image's size. In
// scratch-out mode the texture starts with the whole image and the brush erases it; in
// scratch-in mode it starts empty and the brush paints the image in where it passes.
// The share of transparent pixels is the progress the stations read.
//
// The layer paints one stamp per touch event by itself; the stations mostly paint from
// outside, with the stroke painter, into `renderTexture` with `scratchSprite`.

#include <functional>
#include <memory>
#include <optional>

#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "layers/Layer.h"
#include "native/EnhancedRenderTexture.h"

// Off: the touch handlers paint one stamp per event and nothing runs per frame. On: a
// per-frame callback paints while a touch is down and the handlers only note the point.
extern bool DO_SCRATCH_IN_TICK;

namespace native {
class Scribble;
}

class ScratchLayer : public Layer {
  public:
    static const LayerClass kClass;
    static ScratchLayer* create();
    std::string className() const override { return "ScratchLayer"; }

    // Takes the image's size and makes the render texture at the first call only; with
    // true also prepares brushSprite. Called again whenever scratchOut or the image
    // changes.
    void setupScratch(bool doSetBrushSprite = false);
    // Makes the brush this layer's and prepares it for the current mode. The blend
    // belongs to the brush, so a brush shared by layers draws as the last one set it.
    void resetBrush(engine::Sprite* brush);
    // The render texture's share of pixels with alpha under the threshold.
    double getPercentageTransparent(double transparentAlpha = 0.1);
    // Scratch-out: the whole image; scratch-in: empty.
    void reset();
    // One stamp at scratchPoint.
    void doScratch();
    // The per-frame step while the tick switch is on.
    void tick();

    bool onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;
    void classOnEnter() override;
    void classOnExit() override;

    bool scratchOut = true;
    // Neither is ever added to the scene.
    engine::RefPtr<engine::Sprite> scratchSprite;
    engine::RefPtr<engine::Sprite> brushSprite;
    engine::RefPtr<native::EnhancedRenderTexture> renderTexture;
    std::optional<engine::Size> brushSize;  // set by resetBrush
    // Scratch-in: where one stamp is composed before it goes into renderTexture.
    engine::RefPtr<engine::RenderTexture> brushTexture;
    std::optional<engine::Vec2> scratchPoint;  // the last touch, in the layer's coordinates
    bool scratchBegan = false;

    // Strokes in place of stamps (the BB cream's finger painting): from a touch's began
    // to its end the stroke painter paints scratchSprite in with the brush under the
    // finger, and the follower is given the same touch. At the end, before the
    // handlers, `ended` gets the share of transparent pixels.
    struct Strokes {
        engine::RefPtr<engine::Sprite> brush;
        engine::WeakRef<ScratchLayer> follower;
        std::function<void(double share)> ended;
    };
    void paintStrokes(Strokes strokes);

    ~ScratchLayer() override;

  private:
    ScratchLayer();
    void scratchOutStamp();
    void scratchInStamp();
    void stopTick();

    std::optional<int> tickHandle_;
    std::optional<Strokes> strokes_;
    std::unique_ptr<native::Scribble> strokePainter_;  // during a stroke
};
