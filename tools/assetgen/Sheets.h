#pragma once
// Sprite sheets: frames packed into one picture, with the property list that names
// them (format 2: "frame", "offset", "rotated", "sourceColorRect", "sourceSize").

#include <string>
#include <vector>

#include "engine/Image.h"

namespace assetgen {

struct SheetFrame {
    std::string name;
    engine::Image picture;
};

struct Sheet {
    engine::Image atlas;
    std::string plist;
};

Sheet makeSheet(const std::vector<SheetFrame>& frames, const std::string& textureFileName);

std::string xmlEscape(const std::string& s);

}  // namespace assetgen
