#include "engine/ClippingNode.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/SoftwareRenderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    node->setStencil(stencil);
    return node;
}

namespace {

// Frame-sized pictures for the content and the stencil, one pair for each level of
// clipping nodes inside clipping nodes, kept between frames and handed back clear:
// a frame allocates nothing for them, and only the pixels drawn are cleared again.
// Each thread that draws (the main one, the window's worker) has its own.
struct Scratch {
    Image content, mask;
};

std::vector<std::unique_ptr<Scratch>>& scratchLevels() {
    static thread_local std::vector<std::unique_ptr<Scratch>> levels;
    return levels;
}

// Takes the next level's pair for one visit, clear and of the target's size.
class ScratchLease {
  public:
    ScratchLease(int width, int height) {
        auto& levels = scratchLevels();
        if (levels.size() <= depth_) levels.push_back(std::make_unique<Scratch>());
        scratch_ = levels[depth_].get();
        ++depth_;
        if (scratch_->content.width() != width || scratch_->content.height() != height) {
            scratch_->content = Image(width, height);
            scratch_->mask = Image(width, height);
        }
    }
    ~ScratchLease() {
        --depth_;
        clearRect(scratch_->content, written_);
        clearRect(scratch_->mask, written_);
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    Image& content() { return scratch_->content; }
    Image& mask() { return scratch_->mask; }
    // Every pixel drawn into either picture lies inside this rectangle.
    void wrote(const PixelRect& r) { written_ = written_.unite(r); }

  private:
    static void clearRect(Image& image, const PixelRect& r) {
        const PixelRect in = r.intersect({0, 0, image.width(), image.height()});
        for (int y = in.y0; y < in.y1; ++y)
            std::fill(image.row(y) + in.x0, image.row(y) + in.x1, 0u);
    }
    static inline thread_local size_t depth_ = 0;
    Scratch* scratch_ = nullptr;
    PixelRect written_;
};

}  // namespace

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform, double parentAlpha) {
    if (!isVisible()) return;
    auto* soft = dynamic_cast<SoftwareRenderer*>(&renderer);
    if (!soft) {
        Node::visit(renderer, parentTransform, parentAlpha);
        return;
    }
    ScratchLease scratch(soft->targetWidth(), soft->targetHeight());
    // The content, drawn apart over a clear picture of the target's size.
    Image& content = scratch.content();
    PixelRect drawn;
    {
        SoftwareRenderer r(content, soft->view());
        r.pushPixelClip(soft->clip());
        r.setDamageListener([&](const PixelRect& d) { drawn = drawn.unite(d); });
        Node::visit(r, parentTransform, parentAlpha);
    }
    scratch.wrote(drawn);
    if (drawn.empty()) return;
    Image& mask = scratch.mask();
    if (stencil_) {
        SoftwareRenderer r(mask, soft->view());
        r.pushPixelClip(drawn);
        stencil_->visit(r, parentTransform * nodeToParentTransform(), 1.0);
    }
    // Alpha above the threshold passes; at 1, anything drawn passes.
    int limit = threshold_ >= 1 ? 0 : static_cast<int>(std::floor(threshold_ * 255.0));
    for (int y = drawn.y0; y < drawn.y1; ++y) {
        uint32_t* c = content.row(y);
        const uint32_t* m = mask.row(y);
        for (int x = drawn.x0; x < drawn.x1; ++x) {
            bool inside = static_cast<int>(m[x] >> 24) > limit;
            if (inside == inverted_) c[x] = 0;
        }
    }
    soft->compositeOver(content, drawn);
}

}  // namespace engine
