/*
 * Turns touches into stamps or strokes on an off-screen texture and measures how much of it is
 * transparent. setupScratch has to run with a scratch image before anything can be painted, since
 * it creates that texture; resetBrush then gives the brush the blend of the current mode. Without
 * strokes, a touch sets scratchPoint and doScratch either erases there with the brush or lays down
 * a brush-shaped piece of the image. With strokes, the same handlers drive a stroke painter and a
 * follower instead.
 */
#include "layers/ScratchLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "native/Scribble.h"

// Has to be chosen before a layer enters: classOnEnter registers the callback only if this is on
// then, while the touch handlers read it at every event.
bool DO_SCRATCH_IN_TICK = false;

namespace {
using engine::BlendFactor;

// Wherever the brush is opaque it removes colour and alpha, in proportion to its alpha.
constexpr engine::BlendFunc kErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
// Plain alpha blending: a brush pixel of alpha 0.25 gives a quarter of its colour over three
// quarters of what lay there.
constexpr engine::BlendFunc kPaint{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
// The image piece keeps only what the brush covers.
constexpr engine::BlendFunc kMaskByBrush{BlendFactor::DstAlpha, BlendFactor::Zero};

Layer* makeScratchLayer() {
    return ScratchLayer::create();
}

// Rounds to whole pixels but never below 1, so a brush scaled down to 0.3 points still gets a
// texture one pixel wide.
int pixels(double points) {
    return std::max(1, static_cast<int>(std::lround(points)));
}
}  // namespace

const LayerClass ScratchLayer::kClass{"ScratchLayer", &makeScratchLayer};

ScratchLayer::ScratchLayer() {
    // Placed by its anchor, the centre of its box.
    setIgnoreAnchorPointForPosition(false);
}

ScratchLayer::~ScratchLayer() {
    // The callback is held by the director, so a layer destroyed without an exit still has to take
    // it back.
    stopTick();
}

ScratchLayer* ScratchLayer::create() {
    return new ScratchLayer();
}

void ScratchLayer::setupScratch(bool doSetBrushSprite) {
    if (!scratchSprite) {
        engine::logf("++++++[ScratchLayer] tag %d: setupScratch without a scratch image ++++++",
                     getTag());
        return;
    }
    const engine::Size size = scratchSprite->getContentSize();
    setContentSize(size);
    // The render texture keeps the size and place of the first set-up.
    if (!renderTexture) {
        renderTexture =
            native::EnhancedRenderTexture::create(pixels(size.width), pixels(size.height));
        if (!renderTexture) return;  // a size the engine refuses, logged there
        renderTexture->setPosition(size.width / 2, size.height / 2);
        addChild(renderTexture.get());
    }
    if (doSetBrushSprite) resetBrush(brushSprite.get());
}

void ScratchLayer::resetBrush(engine::Sprite* brush) {
    if (!brush) {
        engine::logf("++++++[ScratchLayer] tag %d: no brush to prepare ++++++", getTag());
        return;
    }
    // setupScratch passes the pointer that brushSprite itself holds; the extra reference keeps the
    // brush alive through the assignment below.
    engine::RefPtr<engine::Sprite> keep(brush);
    brushSprite = brush;
    const engine::Size& size = brush->getContentSize();
    // The scale is read only here: a 40 by 40 brush at scale 0.5 gives a 20 by 20 stamp, and a
    // later change of scale needs another resetBrush to resize it.
    brushSize = engine::Size(size.width * brush->getScaleX(), size.height * brush->getScaleY());
    if (scratchOut) {
        brush->setBlendFunc(kErase);
        return;
    }
    brush->setBlendFunc(kPaint);
    brushTexture =
        engine::RenderTexture::create(pixels(brushSize->width), pixels(brushSize->height));
    if (brushTexture) brushTexture->setBlendFunc(kPaint);
}

double ScratchLayer::getPercentageTransparent(double transparentAlpha) {
    // The 0.0 returned without a texture reads the same as a picture with no transparent pixel.
    if (!renderTexture) {
        engine::logf("++++++[ScratchLayer] tag %d: no render texture to measure ++++++", getTag());
        return 0.0;
    }
    return renderTexture->getPercentageTransparent(transparentAlpha);
}

void ScratchLayer::reset() {
    if (!renderTexture) return;
    if (!scratchOut) {
        renderTexture->clear(0, 0, 0, 0);
        return;
    }
    if (!scratchSprite) return;
    const engine::Size& size = getContentSize();
    scratchSprite->setPosition(size.width / 2, size.height / 2);
    renderTexture->beginWithClear(0, 0, 0, 0);
    renderTexture->drawNode(scratchSprite.get());
    renderTexture->end();
}

void ScratchLayer::doScratch() {
    // Without a prepared brush (and, painting in, its stamp texture) nothing is painted.
    if (!renderTexture || !brushSprite || !brushSize || !scratchPoint) return;
    if (scratchOut)
        scratchOutStamp();
    else if (brushTexture && scratchSprite)
        scratchInStamp();
}

void ScratchLayer::scratchOutStamp() {
    brushSprite->setPosition(*scratchPoint);
    // A plain begin keeps what the texture already holds, so the erased spots add up;
    // beginWithClear would wipe the picture at every stamp.
    renderTexture->begin();
    renderTexture->drawNode(brushSprite.get());
    renderTexture->end();
}

void ScratchLayer::scratchInStamp() {
    engine::Texture2D* texture = scratchSprite->getTexture();
    if (!texture) return;
    const engine::Rect& frame = scratchSprite->getTextureRect();
    const double bw = brushTexture->getPixelsWide(), bh = brushTexture->getPixelsHigh();
    // The texture's rows run from the top.
    const double cx = frame.minX() + scratchPoint->x;
    // With a frame that starts at row 10 and is 100 high, a touch 30 above the bottom falls on row
    // 10 + 100 - 30 = 80.
    const double cy = frame.minY() + frame.size.height - scratchPoint->y;
    const engine::Rect wanted(cx - bw / 2, cy - bh / 2, bw, bh);
    // Near the image's edge only the part inside the texture is cut, placed where it
    // belongs in the stamp.
    const double left = std::max(wanted.minX(), 0.0);
    const double top = std::max(wanted.minY(), 0.0);
    const double right = std::min(wanted.maxX(), static_cast<double>(texture->getPixelsWide()));
    const double bottom = std::min(wanted.maxY(), static_cast<double>(texture->getPixelsHigh()));
    // The stamp lies wholly outside the texture, and there is nothing to cut.
    if (right <= left || bottom <= top) return;
    engine::RefPtr<engine::Sprite> piece(engine::Sprite::createWithTexture(
        texture, engine::Rect(left, top, right - left, bottom - top)));
    if (!piece) return;
    piece->setBlendFunc(kMaskByBrush);
    piece->setAnchorPoint({0, 0});
    // Flips back to a y that runs upwards. For a 40-pixel stamp centred on row 10, rows -10 to 30
    // are wanted and 0 to 30 are cut; the piece sits at 40 - (30 + 10) = 0 and leaves the upper 10
    // rows of the stamp without image.
    piece->setPosition(left - wanted.minX(), bh - (bottom - wanted.minY()));

    // The piece of the image shaped by the brush's alpha.
    brushSprite->setPosition(bw / 2, bh / 2);
    brushTexture->beginWithClear(0, 0, 0, 0);
    // The brush has to come first: kMaskByBrush multiplies the image by the alpha already in the
    // stamp and drops the brush's colour. Drawn first, the image would meet the cleared alpha of 0
    // and vanish.
    brushTexture->drawNode(brushSprite.get());
    brushTexture->drawNode(piece.get());
    brushTexture->end();

    brushTexture->setPosition(*scratchPoint);
    renderTexture->begin();
    renderTexture->drawNode(brushTexture.get());
    renderTexture->end();
}

void ScratchLayer::tick() {
    // A finger at rest is stamped again at each tick, on the same scratchPoint.
    if (DO_SCRATCH_IN_TICK && scratchBegan) doScratch();
}

void ScratchLayer::paintStrokes(Strokes strokes) {
    strokes_ = std::move(strokes);
}

bool ScratchLayer::onTouchBegan(double x, double y) {
    if (strokes_) {
        // A second began without an end between them goes on with the same painter.
        if (!strokePainter_)
            strokePainter_ = std::make_unique<native::Scribble>(strokes_->brush.get());
        if (ScratchLayer* follower = strokes_->follower.get()) follower->onTouchBegan(x, y);
        return Layer::onTouchBegan(x, y);
    }
    scratchBegan = true;
    // The point has to be set before doScratch, which takes its place from this field alone.
    scratchPoint = convertToNodeSpace({x, y});
    if (!DO_SCRATCH_IN_TICK) doScratch();
    return Layer::onTouchBegan(x, y);
}

void ScratchLayer::onTouchMoved(double x, double y) {
    if (strokes_) {
        if (strokePainter_ && scratchSprite && renderTexture) {
            // Fetched before painting so that its opacity can be put back to 255 afterwards.
            engine::Sprite* brush = strokePainter_->getBrush();
            strokePainter_->setBrushType(native::eScribbleBrushTypeBrush, false);
            strokePainter_->paint(scratchSprite.get(), renderTexture.get(), {x, y});
            if (brush) brush->setOpacity(255);
        }
        if (ScratchLayer* follower = strokes_->follower.get()) follower->onTouchMoved(x, y);
        Layer::onTouchMoved(x, y);
        return;
    }
    // One stamp per event: fast moves leave gaps between them.
    scratchPoint = convertToNodeSpace({x, y});
    if (!DO_SCRATCH_IN_TICK) doScratch();
    Layer::onTouchMoved(x, y);
}

void ScratchLayer::onTouchEnded(double x, double y) {
    if (strokes_) {
        // The painter is gone before `ended` runs, and the follower gets its own end only after
        // that, so `ended` must not count on the follower having finished.
        strokePainter_.reset();
        if (strokes_->ended) strokes_->ended(getPercentageTransparent());
        if (ScratchLayer* follower = strokes_->follower.get()) follower->onTouchEnded(x, y);
        Layer::onTouchEnded(x, y);
        return;
    }
    scratchBegan = false;
    Layer::onTouchEnded(x, y);
}

void ScratchLayer::classOnEnter() {
    engine::logf("register scratch tick callback for layer tag %d", getTag());
    // The handle check prevents a second registration, which would lose the first handle. The weak
    // reference keeps the callback from holding the layer alive.
    if (DO_SCRATCH_IN_TICK && !tickHandle_) {
        engine::WeakRef<ScratchLayer> self(this);
        tickHandle_ = engine::Director::instance().scheduleGlobal([self](double) {
            if (ScratchLayer* layer = self.get()) layer->tick();
        });
    }
    Layer::classOnEnter();
}

void ScratchLayer::classOnExit() {
    engine::logf("unregister scratch tick callback for layer tag %d", getTag());
    // Also when the switch went off since the callback was registered.
    stopTick();
    // Scratch-in stamps are skipped after an exit until resetBrush makes this texture again;
    // renderTexture stays, with what was painted.
    brushTexture.reset();
    Layer::classOnExit();
}

void ScratchLayer::stopTick() {
    if (!tickHandle_) return;
    engine::Director::instance().unscheduleGlobal(*tickHandle_);
    // Clearing the handle lets the exit and the destructor both call this without unscheduling
    // twice.
    tickHandle_.reset();
}
