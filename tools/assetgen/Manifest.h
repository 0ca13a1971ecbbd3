#pragma once
// The asset manifest: one resource a line, `PATH [WxH] [#RRGGBB] [SHAPE] [key=value…]`.
// Trailing tokens of those forms are options; everything before them is the path,
// spaces included. See docs/assets.md.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct Colour {
    int r = 0, g = 0, b = 0;
};

struct Resource {
    std::string path;
    int width = 0, height = 0;  // 0: the kind's default
    std::optional<Colour> colour;
    std::string shape;  // pictures: rounded (default), ellipse, full, brush, clear
    std::map<std::string, std::string> options;
    std::string source;  // "file:line", for messages

    std::string option(const std::string& key, const std::string& fallback) const;
    double number(const std::string& key, double fallback) const;
};

// Parses one fragment; malformed lines are reported in `errors`.
std::vector<Resource> parseManifest(const std::string& text, const std::string& fileName,
                                    std::vector<std::string>& errors);

// The picture shapes a manifest may name.
bool isShapeWord(const std::string& word);

}  // namespace assetgen
