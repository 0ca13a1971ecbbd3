/*
 * Shows one picture as a tagged child and can move the whole layer with the finger, gliding it
 * home on release. The first picture may set the layer's size; later ones take over the old one's
 * position. A touch's began notes where the layer and the finger were, and the moves and the end
 * work from those notes. The handlers move the layer first and then call Layer's, except in a band
 * drag, which ends the move here.
 */
#include "layers/SpriteLayer.h"

#include <algorithm>

#include "engine/Log.h"
#include "layers/LayerServices.h"

namespace {
Layer* makeSpriteLayer() {
    return SpriteLayer::create();
}

// How long a dragged layer takes to glide back to where the touch found it.
constexpr double kGlideHome = 0.2;
}  // namespace

const LayerClass SpriteLayer::kClass{"SpriteLayer", &makeSpriteLayer};

SpriteLayer::SpriteLayer() {
    // Placed by its anchor, the centre of its box.
    setIgnoreAnchorPointForPosition(false);
}

SpriteLayer* SpriteLayer::create() {
    return new SpriteLayer();
}

SpriteLayer* SpriteLayer::create(const PictureSource& picture) {
    // The picture is placed before the caller can change any field, so autosize acts here with its
    // default. If the picture cannot be made, the layer is still returned, without one.
    SpriteLayer* layer = create();
    layer->setSprite(picture);
    return layer;
}

SpriteLayer* SpriteLayer::create(double width, double height) {
    SpriteLayer* layer = create();
    layer->setContentSize({width, height});
    return layer;
}

// --- the picture -----------------------------------------------------------------------

void SpriteLayer::setSprite(const PictureSource& picture) {
    // Holds the new node until addChild takes it. A failure leaves the old picture in place.
    engine::RefPtr<engine::Node> made(picture.make());
    if (!made) {
        engine::logf("++++++[SpriteLayer] no picture for \"%s\" ++++++", picture.path().c_str());
        return;
    }
    placePicture(made.get());
}

void SpriteLayer::placePicture(engine::Node* picture) {
    engine::Node* old = getSprite();
    // Without this check the picture would be removed and then added again.
    if (old == picture) return;
    if (old) {
        // Only the position carries over, and the layer's box stays as it was: a 200 by 200
        // picture replacing a 100 by 100 one keeps the 100 by 100 box and the place (50, 50).
        picture->setPosition(old->getPosition());
        removeChild(old);
    } else {
        if (autosize) setContentSize(picture->getContentSize());
        const engine::Size& box = getContentSize();
        picture->setPosition(box.width / 2, box.height / 2);
    }
    addChild(picture, 0, kPictureTag);
}

void SpriteLayer::setPictureWithAnchor(const PictureSource& picture, const engine::Vec2& anchor) {
    engine::RefPtr<engine::Node> made(picture.make());
    if (!made) {
        engine::logf("++++++[SpriteLayer] no picture for \"%s\" ++++++", picture.path().c_str());
        return;
    }
    // A picture that does not come from a path keeps the anchor it already has.
    if (picture.isPath()) made->setAnchorPoint(anchor);
    placePicture(made.get());
}

void SpriteLayer::setCapSptire(const PictureSource& picture) {
    // The anchor lies on the top edge at 80% of the width: for a 100 by 50 picture, its point (80,
    // 50) lands on the picture's position. setCapSptire1 uses the mirrored 20%.
    setCapPicture(picture, {0.8, 1});
}

void SpriteLayer::setCapSptire1(const PictureSource& picture) {
    setCapPicture(picture, {0.2, 1});
}

void SpriteLayer::setCapPicture(const PictureSource& picture, const engine::Vec2& anchor) {
    if (!spriteOptions.capPictures) {
        engine::logf("++++++[SpriteLayer] this layer takes no cap picture (\"%s\") ++++++",
                     picture.path().c_str());
        return;
    }
    setPictureWithAnchor(picture, anchor);
}

// --- following the touch ------------------------------------------------------------------

engine::Vec2 SpriteLayer::toParentSpace(double x, double y) const {
    engine::Node* parent = getParent();
    // Without a parent the touch's own coordinates are used unchanged.
    return parent ? parent->convertToNodeSpace({x, y}) : engine::Vec2(x, y);
}

bool SpriteLayer::onTouchBegan(double x, double y) {
    lastTouchPoint = engine::Vec2(x, y);
    if (moveOnTouch) {
        // Has to be noted before auto-centring moves the layer, or the glide home would end under
        // the finger.
        if (restoreOnTouchEnded) originalPosition = getPosition();
        const engine::Vec2 p = toParentSpace(x, y);
        if (moveOnTouchAutoCenter) {
            setPosition(p.x - moveOnTouchCenterOffset.x * getScaleX(),
                        p.y - moveOnTouchCenterOffset.y * getScaleY());
        } else {
            // Keeps the grip: a touch at (120, 80) on a layer at (100, 100) stores (20, -20), and
            // a move to (150, 90) then puts the layer at (130, 110).
            touchOffset = p - getPosition();
        }
    }
    const bool taken = Layer::onTouchBegan(x, y);
    // The point is there while Layer's began runs and is dropped afterwards, unless the options
    // keep it.
    if (!spriteOptions.keepsLastTouch) lastTouchPoint.reset();
    return taken;
}

void SpriteLayer::onTouchMoved(double x, double y) {
    if (inside && spriteOptions.bandDrag) {
        dragInsideBand(x, y);
        return;
    }
    if (moveOnTouch) {
        const engine::Vec2 p = toParentSpace(x, y);
        engine::Vec2 centre = moveOnTouchAutoCenter
                                  ? engine::Vec2(p.x - moveOnTouchCenterOffset.x * getScaleX(),
                                                 p.y - moveOnTouchCenterOffset.y * getScaleY())
                                  : p - touchOffset.value_or(engine::Vec2());
        if (moveBounds) {
            // The unscaled box stays inside, even when the layer is scaled.
            // Under a mirrored parent the corners change sides: the bounds are their
            // smaller and larger coordinates, whichever corner gave them.
            const engine::Vec2 a = toParentSpace(moveBounds->minX(), moveBounds->minY());
            const engine::Vec2 b = toParentSpace(moveBounds->maxX(), moveBounds->maxY());
            const engine::Vec2 low(std::min(a.x, b.x), std::min(a.y, b.y));
            const engine::Vec2 high(std::max(a.x, b.x), std::max(a.y, b.y));
            // Half the box on either side of the position, which suits the centre anchor: a box
            // 100 wide against a low edge of 0 is held at x = 50 or more.
            const double halfW = getContentSize().width / 2;
            const double halfH = getContentSize().height / 2;
            if (centre.x - halfW < low.x)
                centre.x = low.x + halfW;
            else if (centre.x + halfW > high.x)
                centre.x = high.x - halfW;
            if (centre.y - halfH < low.y)
                centre.y = low.y + halfH;
            else if (centre.y + halfH > high.y)
                centre.y = high.y - halfH;
        }
        setPosition(centre);
    }
    Layer::onTouchMoved(x, y);
}

void SpriteLayer::dragInsideBand(double x, double y) {
    // With no earlier point the first step is zero, so the layer does not jump to the finger.
    const engine::Vec2 last = lastTouchPoint.value_or(engine::Vec2(x, y));
    const engine::Vec2 step(x - last.x, y - last.y);
    // Stored even when the step is refused, so that travel is lost and the layer moves again as
    // soon as the finger turns back.
    lastTouchPoint = engine::Vec2(x, y);

    const LayerServices& services = layerServices();
    const double k = services.deviceValue(640.0 / 768.0, 1.0, 0.9);
    const double width = 100 * k;
    const double height = 950 * k;
    const double right = services.deviceValue(640, 640, 768);
    // Taller than the screens on purpose: the models may be dragged far upwards.
    const double top = services.deviceValue(960, 2100, 2000);

    // The position is the bottom centre of the tested box. With the middle device values, x may
    // run from 50 to 590 and y from -100 to 1150. A step that breaks one limit is refused whole,
    // along both axes.
    const engine::Vec2 to = getPosition() + step;
    const bool refused =
        to.x - width / 2 < 0 || to.x + width / 2 > right || to.y < -100 || to.y + height > top;
    if (!refused) setPosition(to);
}

void SpriteLayer::onTouchEnded(double x, double y) {
    if (moveOnTouch && restoreOnTouchEnded && originalPosition) {
        engine::Action* home = engine::MoveTo::create(kGlideHome, *originalPosition);
        if (rotation) {
            engine::logf("rotation : %d", static_cast<int>(*rotation));
            // Spawn runs the turn and the glide together over the same time, so both finish at
            // once.
            home = engine::Spawn::createWith(home, engine::RotateTo::create(kGlideHome, *rotation));
        }
        runActionSafe(home);
    }
    Layer::onTouchEnded(x, y);
}
