/*
 * Resolves a font name to a file, opens that file through FreeType and serves rendered glyphs from
 * a cache. forName calls fontFileFor and keeps opened faces in a static map; glyph, ascender,
 * descender and lineHeight then read from the shared face. FreeType holds one current size per
 * face, so these four call setSize before they read from it.
 */
#include "engine/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

#include "engine/FileUtils.h"
#include "engine/ResourceLog.h"

namespace engine {

namespace {

FT_Library library() {
    // Initialised on the first call; a failed start is stored as null and not tried again, and
    // open() then returns false.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

bool endsWith(const std::string& s, const char* suffix) {
    std::string x(suffix);
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

}  // namespace

std::string fontFileFor(const std::string& name) {
    // A .ttf or .otf name that is not found falls through to the DejaVu choice below.
    if (endsWith(name, ".ttf") || endsWith(name, ".otf")) {
        std::string full = FileUtils::instance().fullPathForFilename(name);
        if (!full.empty()) return full;
    }
    bool bold = name.find("Bold") != std::string::npos || name.find("bold") != std::string::npos;
    const char* dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                          "/usr/local/share/fonts/"};
    for (const char* dir : dirs) {
        std::string file = std::string(dir) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        if (std::filesystem::exists(file)) return file;
    }
    return {};
}

std::shared_ptr<FontFace> FontFace::forName(const std::string& name) {
    static std::map<std::string, std::shared_ptr<FontFace>> faces;
    std::string file = fontFileFor(name);
    if (file.empty()) {
        logMissingFile(name, "font");
        return nullptr;
    }
    // Keyed by file, not by name, so names that resolve to the same file share one face and its
    // glyphs.
    auto it = faces.find(file);
    if (it != faces.end()) return it->second;
    std::shared_ptr<FontFace> face(new FontFace(file));
    if (!face->open()) {
        logBrokenFile(file, "font", "FreeType cannot open it");
        return nullptr;
    }
    faces[file] = face;
    return face;
}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

bool FontFace::open() {
    if (!library()) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(library(), file_.c_str(), 0, &face) != 0) return false;
    face_ = face;
    return true;
}

void FontFace::setSize(int pixelSize) {
    if (size_ == pixelSize) return;
    FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, static_cast<FT_UInt>(pixelSize));
    size_ = pixelSize;
}

const Glyph& FontFace::glyph(char32_t code, int pixelSize) {
    auto key = std::make_pair(pixelSize, code);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // The entry goes in before the load, so a character that fails to load stays cached as an
    // empty glyph with advance 0. Map entries do not move, so returned references stay valid as
    // more glyphs are added.
    Glyph& g = glyphs_[key];
    setSize(pixelSize);
    auto face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // The advance is in 1/64 pixel and the shift drops the fraction: 650 gives 10.
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    // Rows in FreeType's buffer are pitch bytes apart, which may differ from width, while coverage
    // is packed without gaps.
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.coverage[static_cast<size_t>(y) * g.width + x] =
                slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    return g;
}

int FontFace::ascender(int pixelSize) {
    setSize(pixelSize);
    return static_cast<int>(static_cast<FT_Face>(face_)->size->metrics.ascender >> 6);
}

int FontFace::descender(int pixelSize) {
    setSize(pixelSize);
    return static_cast<int>(static_cast<FT_Face>(face_)->size->metrics.descender >> 6);
}

int FontFace::lineHeight(int pixelSize) {
    setSize(pixelSize);
    return static_cast<int>(static_cast<FT_Face>(face_)->size->metrics.height >> 6);
}

}  // namespace engine
