/*
 * Turns UTF-8 text into a picture in three steps: bytes become code points, code points become
 * lines, and the glyphs of those lines are painted into an image. Wrapping and alignment both
 * measure with the advances the font gives at one pixel size, so that size has to be the same
 * throughout. The picture's size is settled after layout, because an axis without a box takes its
 * extent from the finished lines.
 */
#include "engine/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// The lead byte tells how many bytes follow, and each of those adds six bits. For C3 A9 the lead
// byte leaves 3, and 3 * 64 + 0x29 gives U+00E9.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A stray byte, or a sequence cut off by the end of the text, costs one '?' and one byte,
        // so decoding resumes at the very next byte.
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        char32_t code = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

namespace {

int widthOf(const std::u32string& line, FontFace& font, int size) {
    int w = 0;
    for (char32_t c : line) w += font.glyph(c, size).advance;
    return w;
}

}  // namespace

// A line's width is the sum of its advances, so each character is measured once and
// the layout takes time in proportion to the text, however long its words are.
std::vector<std::u32string> layoutLines(const std::u32string& text, FontFace& font, int size,
                                        int maxWidth) {
    std::vector<std::u32string> lines;
    auto advance = [&](char32_t c) { return font.glyph(c, size).advance; };
    // A line wider than the box (one long word) is broken where it overflows, at least
    // one character a line; what is left stays in `line`.
    auto breakLongLine = [&](std::u32string& line, int& lineWidth) {
        size_t start = 0;
        int width = 0;
        for (size_t k = 0; k < line.size(); ++k) {
            const int a = advance(line[k]);
            // The test k > start keeps a character wider than the box from producing empty lines.
            // With a box of 10 and advances of 4, "abcde" gives "ab" and "cd", and "e" stays with
            // width 4.
            if (k > start && width + a > maxWidth) {
                lines.push_back(line.substr(start, k - start));
                start = k;
                width = 0;
            }
            width += a;
        }
        line.erase(0, start);
        lineWidth = width;
    };
    auto flush = [&](const std::u32string& para) {
        if (maxWidth <= 0) {
            lines.push_back(para);
            return;
        }
        const int spaceWidth = advance(U' ');
        std::u32string line;
        int lineWidth = 0;
        size_t i = 0;
        // The bound includes para.size(), so an empty paragraph still passes once and yields an
        // empty line. Two spaces in a row make an empty word, which keeps the second space when it
        // fits; spaces at the start of a paragraph are dropped.
        while (i <= para.size()) {
            size_t end = para.find(U' ', i);
            if (end == std::u32string::npos) end = para.size();
            int wordWidth = 0;
            for (size_t k = i; k < end; ++k) wordWidth += advance(para[k]);
            if (line.empty()) {
                line.assign(para, i, end - i);
                lineWidth = wordWidth;
            } else if (lineWidth + spaceWidth + wordWidth <= maxWidth) {
                line += U' ';
                line.append(para, i, end - i);
                lineWidth += spaceWidth + wordWidth;
            } else {
                lines.push_back(std::move(line));
                line.assign(para, i, end - i);
                lineWidth = wordWidth;
            }
            // What remains of a broken word becomes the current line, so the next word can still
            // join it. A single character cannot be broken further.
            if (lineWidth > maxWidth && line.size() > 1) breakLongLine(line, lineWidth);
            i = end + 1;
        }
        lines.push_back(line);
    };
    std::u32string paragraph;
    for (char32_t c : text) {
        if (c == U'\n') {
            flush(paragraph);
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    // The last paragraph has no line break after it. Flushing it even when empty means that empty
    // text gives one line and "a" with a line break after it gives two.
    flush(paragraph);
    return lines;
}

Image renderText(const std::string& utf8, FontFace& font, const TextStyle& style) {
    int size = std::max(1, style.pixelSize);
    // Rounded up, so a fractional box does not lose its last partial pixel: 99.2 becomes 100.
    int boxW = static_cast<int>(std::ceil(style.box.width));
    int boxH = static_cast<int>(std::ceil(style.box.height));
    std::vector<std::u32string> lines = layoutLines(decodeUtf8(utf8), font, size, boxW);
    int lineHeight = std::max(1, font.lineHeight(size));
    int ascender = font.ascender(size);
    int textW = 0;
    for (const auto& line : lines) textW = std::max(textW, widthOf(line, font, size));
    int textH = lineHeight * static_cast<int>(lines.size());
    // At least one pixel on each axis, even for text with no width.
    int w = boxW > 0 ? boxW : std::max(1, textW);
    int h = boxH > 0 ? boxH : std::max(1, textH);
    Image image(w, h);

    int top = 0;
    // May be negative when the text is taller than the box: a height of 20 with 30 of text starts
    // at -5, which cuts the overflow evenly from both ends.
    if (style.vAlign == TextVAlignment::Center) top = (h - textH) / 2;
    if (style.vAlign == TextVAlignment::Bottom) top = h - textH;
    for (size_t li = 0; li < lines.size(); ++li) {
        int lineW = widthOf(lines[li], font, size);
        int pen = 0;
        if (style.hAlign == TextHAlignment::Center) pen = (w - lineW) / 2;
        if (style.hAlign == TextHAlignment::Right) pen = w - lineW;
        int baseline = top + static_cast<int>(li) * lineHeight + ascender;
        for (char32_t c : lines[li]) {
            const Glyph& g = font.glyph(c, size);
            for (int y = 0; y < g.height; ++y) {
                // g.top counts rows up from the baseline to the glyph's first row. Rows and
                // columns outside the picture are skipped, which is what cuts the overflow.
                int iy = baseline - g.top + y;
                if (iy < 0 || iy >= h) continue;
                for (int x = 0; x < g.width; ++x) {
                    int ix = pen + g.left + x;
                    if (ix < 0 || ix >= w) continue;
                    int cov = g.coverage[static_cast<size_t>(y) * g.width + x];
                    if (cov == 0) continue;
                    uint32_t old = image.pixel(ix, iy);
                    // Where neighbouring glyphs overlap, the stronger coverage wins and is not
                    // added up: 120 over 200 leaves 200. This keeps edges from growing heavier and
                    // the text in one colour.
                    if (pixelAlpha(old) >= cov) continue;
                    image.setPixel(
                        ix, iy,
                        premultipliedPixel(style.color.r, style.color.g, style.color.b, cov));
                }
            }
            pen += g.advance;
        }
    }
    return image;
}

}  // namespace engine
