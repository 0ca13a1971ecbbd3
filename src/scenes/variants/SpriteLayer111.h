#pragma once
// `SpriteLayer_111`, the earlier `SpriteLayer`, which registers under the name
// `SpriteLayer`: nothing loads it, and selected in the registry it stands in for the
// live class. It has no cap pictures (setCapSptire, setCapSptire1) and no free drag in
// a band: a layer with `inside` set drags as one without, `Layer`'s moved step runs for
// it, and it keeps no last touch point.

#include "layers/SpriteLayer.h"

class SpriteLayer_111 : public SpriteLayer {
  public:
    static constexpr const char* kVariant = "SpriteLayer_111";
    static const LayerClass kClass;  // named "SpriteLayer"
    static SpriteLayer_111* create();
    static SpriteLayer_111* create(const PictureSource& picture);
    static SpriteLayer_111* create(double width, double height);

    void setCapSptire(const PictureSource& picture) = delete;
    void setCapSptire1(const PictureSource& picture) = delete;

    bool classOnTouchBegan(double x, double y) override;
    void classOnTouchMoved(double x, double y) override;
};
