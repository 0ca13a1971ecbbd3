#pragma once
// `Layer1`, the earlier `Layer`, which registers under the name `Layer`: nothing loads
// it, and selected in the registry it stands in for the live class. It differs only in
// a few values: the idle callback comes after 5 s instead of 7, the hit rectangle is
// never shifted (no touchHitOffset), it has no name, and the strict transparent-pixel
// test is handed the touch point in world coordinates, unconverted.

#include "layers/Layer.h"

class Layer1 : public Layer {
  public:
    static constexpr const char* kVariant = "Layer1";
    static const LayerClass kClass;  // named "Layer"
    static Layer1* create();
    Layer1();

    bool touchHit(double x, double y) override;
};
