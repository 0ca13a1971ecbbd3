#pragma once
// The paged tool bench at the foot of the spa and makeup stations: a paginated scroll
// layer whose pages hold tools, each with an optional shadow picture that marks its
// place while it is held. All gestures are the scroll layer's; the bench only lays
// tools out and keeps their shadows.

#include <optional>
#include <vector>

#include "layers/PictureSource.h"
#include "layers/ScrollLayer.h"

// A tool's shadow is the container child tagged this plus the tool's tag.
inline constexpr int BENCH_SHADOW_TAG_BASE = 246800000;

class BenchLayer : public ScrollLayer {
  public:
    // vertical: the pages run upwards instead of to the right. clipping false lets tools
    // be drawn outside the bench's view (held over the face). isScrollEnable false keeps
    // the pages still while tools are still clicked and picked up.
    static BenchLayer* create(double width, double height, int pages, bool vertical = false,
                              bool clipping = false, bool isScrollEnable = true);
    std::string className() const override { return "BenchLayer"; }

    // Places the tool with its bottom-left corner at (x, y) on the page, lists it as a
    // responder of the container and puts its shadow below it. shadowX and shadowY
    // default to x and y, touchPriority to 1, rotation to 0.
    void addTool(Layer* tool, int tag, int page, double x, double y, int z = 1,
                 const PictureSource& shadow = {}, std::optional<double> shadowX = {},
                 std::optional<double> shadowY = {}, std::optional<int64_t> touchPriority = {},
                 std::optional<double> rotation = {});
    // The container child with that tag that is a layer; null when there is none.
    Layer* getTool(int tag) const;
    // The position-th tool (from 1, in order of addTool) of a page; null past either end.
    Layer* getTool(int page, int position) const;
    // Shows or hides a tool's shadow; nothing when it has none.
    void toggleToolShadow(int toolTag, bool shown);

    // For each page, the tools added to it; held weakly.
    std::vector<std::vector<engine::WeakRef<Layer>>> _toolPages;

  private:
    BenchLayer() = default;
    // Where a box's centre goes for a bottom-left corner on a page, in the container.
    engine::Vec2 centreOnPage(int page, double x, double y, const engine::Size& box) const;
};
