#pragma once
// A node whose children show only where a stencil node is drawn (or, inverted, only
// where it is not). A stencil pixel counts when its alpha is above the alpha
// threshold (0..1): at 0.5 an alpha of 128 of 255 counts and 127 does not; at 1 the
// whole drawn shape counts (any alpha above 0). The stencil is drawn in the clipping
// node's own space and is not one of its children.

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
  public:
    static ClippingNode* create(Node* stencil = nullptr);
    std::string className() const override { return "ClippingNode"; }

    void setStencil(Node* stencil) { stencil_ = stencil; }
    Node* getStencil() const { return stencil_.get(); }
    void setAlphaThreshold(double t) { threshold_ = t; }
    double getAlphaThreshold() const { return threshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void visit(Renderer& renderer, const Affine& parentTransform, double parentAlpha) override;

  private:
    ClippingNode() = default;
    RefPtr<Node> stencil_;
    double threshold_ = 1.0;
    bool inverted_ = false;
};

}  // namespace engine
