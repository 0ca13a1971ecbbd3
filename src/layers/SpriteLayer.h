#pragma once
// A layer that holds one picture and is placed by its centre. It can follow the touch:
// dragged with the finger, kept inside a rectangle, sent back to its place on release,
// or dragged freely inside a band of the screen (the show's models).

#include <optional>

#include "layers/Layer.h"
#include "layers/PictureSource.h"

class SpriteLayer : public Layer {
  public:
    // The tag of the picture child.
    static constexpr int kPictureTag = 10086;

    static const LayerClass kClass;
    static SpriteLayer* create();
    // A layer of the picture's size showing it.
    static SpriteLayer* create(const PictureSource& picture);
    // A layer of that size without a picture.
    static SpriteLayer* create(double width, double height);
    SpriteLayer();
    std::string className() const override { return "SpriteLayer"; }

    // Sets or replaces the picture. A replacement takes the old one's place and leaves
    // the layer's size alone; a first picture sizes the layer (with autosize) and sits
    // at the centre of its box.
    void setSprite(const PictureSource& picture);
    // As setSprite, with the anchor (0.8, 1) or (0.2, 1) given to a sprite made from a path.
    void setCapSptire(const PictureSource& picture);
    void setCapSptire1(const PictureSource& picture);
    engine::Node* getSprite() const { return getChildByTag(kPictureTag); }

    bool onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    bool autosize = true;
    bool moveOnTouch = false;
    // While following, the centre sits at the touch point minus this offset times the scale.
    bool moveOnTouchAutoCenter = false;
    engine::Vec2 moveOnTouchCenterOffset;
    // World rectangle the dragged layer's unscaled box stays inside.
    std::optional<engine::Rect> moveBounds;
    bool restoreOnTouchEnded = false;
    std::optional<engine::Vec2> originalPosition;
    std::optional<engine::Vec2> touchOffset;  // touch point minus position, at the began
    std::optional<engine::Vec2> lastTouchPoint;
    // Free drag inside the band of the show's models instead of the plain drag.
    bool inside = false;

    // Where the earlier copy of the class behaved otherwise (see Layer::Options).
    struct SpriteOptions {
        bool capPictures = true;     // setCapSptire and setCapSptire1 place a cap picture
        bool bandDrag = true;        // `inside` drags in the band; false: the plain drag
        bool keepsLastTouch = true;  // a began remembers its point in lastTouchPoint
    };
    SpriteOptions spriteOptions;
    // The angle a dragged layer turns back to while it glides home.
    std::optional<double> rotation;

  private:
    void placePicture(engine::Node* picture);
    void setPictureWithAnchor(const PictureSource& picture, const engine::Vec2& anchor);
    void setCapPicture(const PictureSource& picture, const engine::Vec2& anchor);
    engine::Vec2 toParentSpace(double x, double y) const;
    void dragInsideBand(double x, double y);
};
