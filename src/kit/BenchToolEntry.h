#pragma once
// One tool of a station's bench as the bench factory takes it, and the ordered tool
// table of a bench. The order of a page's entries is the order in which the bench
// hands its tools out by (page, n).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layers/ToolLayer.h"

struct BenchToolEntry {
    std::string image;  // the rest picture; its size is the tool's size
    int tag = 0;        // unique within the bench; the shadow's tag is derived from it
    int page = 1;
    double x = 0, y = 0;  // bottom-left corner on the page
    std::optional<int> z;
    std::optional<int64_t> touchPriority;
    std::optional<std::string> shadow;  // drawn under every tool
    std::optional<double> shadowX, shadowY;
    std::optional<double> rotation;  // the rest angle, clockwise
    std::optional<std::string> pickupStateImage;
    ToolAttributes toolOptions;
};

using ToolTable = std::vector<BenchToolEntry>;

// The size and page count of one kind of bench; its width is the canvas width.
struct BenchShape {
    double height = 0;
    int pages = 1;
};
