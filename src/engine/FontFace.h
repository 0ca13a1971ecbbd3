#pragma once
// Fonts for labels, rasterised with FreeType.
//
// The font names the game asks for are stand-ins: a name containing "Bold" is DejaVu
// Sans Bold, any other name DejaVu Sans (the fonts of the base system). A name that
// is a .ttf/.otf file found through the search paths or as a full path is used as it is.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Glyph {
    int width = 0, height = 0;  // of the coverage bitmap
    int left = 0, top = 0;      // bitmap offset from the pen, top measured up from the baseline
    int advance = 0;            // pixels
    std::vector<uint8_t> coverage;
};

class FontFace {
  public:
    // Shared per font file; nullptr (and a log line) when no font file can be found.
    static std::shared_ptr<FontFace> forName(const std::string& name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& glyph(char32_t code, int pixelSize);
    int ascender(int pixelSize);
    int descender(int pixelSize);  // negative: below the baseline
    int lineHeight(int pixelSize);
    const std::string& file() const { return file_; }

  private:
    explicit FontFace(std::string file) : file_(std::move(file)) {}
    bool open();
    void setSize(int pixelSize);

    std::string file_;
    void* face_ = nullptr;  // FT_Face
    int size_ = 0;
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
};

// The font file that stands in for a font name ("" when none is found).
std::string fontFileFor(const std::string& name);

}  // namespace engine
