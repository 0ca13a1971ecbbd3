#pragma once
// Lays text out in lines and draws it into a picture: explicit line breaks, word
// wrapping when a box width is given, horizontal and vertical alignment in the box.

#include <string>
#include <vector>

#include "engine/FontFace.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TextStyle {
    int pixelSize = 12;
    Color3 color;
    // 0 on an axis: as large as the text.
    Size box;
    TextHAlignment hAlign = TextHAlignment::Center;
    TextVAlignment vAlign = TextVAlignment::Top;
};

// UTF-8 as code points; a broken sequence gives '?'.
std::u32string decodeUtf8(const std::string& utf8);
// The lines of a text: split at line breaks, then (with a box width above 0) wrapped at
// spaces, and a word wider than the box broken where it overflows.
std::vector<std::u32string> layoutLines(const std::u32string& text, FontFace& font, int size,
                                        int maxWidth);

// The text drawn in its colour (premultiplied); its size is the box, or the text's
// extent where the box is 0. Text beyond a box's height is cut off.
Image renderText(const std::string& utf8, FontFace& font, const TextStyle& style);

}  // namespace engine
