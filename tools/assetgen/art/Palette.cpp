/*
 * Holds one table of named colours and turns a name into red, green and blue fractions.
 * paletteColour walks the table and decodes the hex text at each call, so the table stays the one
 * place a colour is written. named builds on it for names fixed in the code, where a missing entry
 * ends the program.
 */
#include "art/Palette.h"

#include <cstdio>
#include <cstdlib>

namespace art {

// The table is a function-local static: it is built once, on the first call, and each caller gets
// a reference to that same vector, which lasts until the program ends.
const std::vector<NamedColour>& palette() {
    static const std::vector<NamedColour> colours = {
        // Pastels: garments, plates, rooms.
        {"rose", "#f48fb1", "pastel"},
        {"blush", "#f9bcd3", "pastel"},
        {"peach", "#ffc3a0", "pastel"},
        {"lemon", "#ffe38a", "pastel"},
        {"mint", "#a8e6c8", "pastel"},
        {"sky", "#9fd3f7", "pastel"},
        {"lavender", "#c8b6f2", "pastel"},
        {"lilac", "#e3b8ea", "pastel"},
        {"coral", "#ff9a8b", "pastel"},
        {"aqua", "#8fe3e6", "pastel"},
        {"cream", "#fff1d6", "pastel"},
        {"snow", "#fbf8ff", "pastel"},
        {"periwinkle", "#aab8f5", "pastel"},
        // Bright accents: gems, bows, trims, sparkles.
        {"magenta", "#e8418c", "accent"},
        {"ruby", "#e2344f", "accent"},
        {"tangerine", "#ff9636", "accent"},
        {"gold", "#f5c542", "accent"},
        {"silver", "#d5dbe6", "accent"},
        {"emerald", "#27b877", "accent"},
        {"turquoise", "#1fc2c9", "accent"},
        {"sapphire", "#3b78e0", "accent"},
        {"violet", "#8c55d9", "accent"},
        {"berry", "#b5307a", "accent"},
        {"navy", "#34407a", "accent"},
        {"pearl", "#f7f2ea", "accent"},
        // Skin.
        {"skin-porcelain", "#fde6d8", "skin"},
        {"skin-peach", "#f7c9a6", "skin"},
        {"skin-tan", "#d99c6c", "skin"},
        {"skin-deep", "#8d5536", "skin"},
        // Hair.
        {"hair-chestnut", "#8a4b2a", "hair"},
        {"hair-golden", "#f0c350", "hair"},
        {"hair-black", "#2e2120", "hair"},
        {"hair-auburn", "#b24f2a", "hair"},
        {"hair-brown", "#5a3522", "hair"},
        {"hair-strawberry", "#e39a63", "hair"},
        {"hair-platinum", "#f3e4b5", "hair"},
        {"hair-pink", "#f5a0c6", "hair"},
        {"hair-lavender", "#b79ce6", "hair"},
        {"hair-copper", "#cf6a32", "hair"},
        {"hair-honey", "#d9a04a", "hair"},
        // Eyes (the twelve pupils, in their numbers' order).
        {"eye-brown", "#8b5a2b", "eye"},
        {"eye-blue", "#2f6fe0", "eye"},
        {"eye-green", "#2fae48", "eye"},
        {"eye-hazel", "#8e9a2a", "eye"},
        {"eye-amber", "#f08a10", "eye"},
        {"eye-violet", "#9a40e8", "eye"},
        {"eye-grey", "#9aa8b8", "eye"},
        {"eye-dark", "#3b2316", "eye"},
        {"eye-teal", "#10a8b0", "eye"},
        {"eye-pink", "#ff50a0", "eye"},
        {"eye-gold", "#f0d020", "eye"},
        {"eye-sky", "#78d4ff", "eye"},
        // Face.
        {"cheek", "#ff8fa3", "face"},
        {"lip", "#e8607a", "face"},
        {"mouth", "#9c2f45", "face"},
        {"eye-white", "#ffffff", "face"},
        {"lash", "#2d1b1e", "face"},
        {"slip", "#fdf3f6", "garment"},
    };
    return colours;
}

// A linear search, comparing names exactly, case included. If a name stood twice, the earlier
// entry would win. An unknown name gives an empty optional, so the caller decides whether that is
// an error.
std::optional<Rgb> paletteColour(const std::string& name) {
    for (const NamedColour& c : palette()) {
        if (name != c.name) continue;
        // The + 1 steps over the '#', so each entry must be '#' and six hex digits; nothing checks
        // this. For rose, f48fb1 splits into 244, 143 and 177, which become about 0.957, 0.561 and
        // 0.694.
        const unsigned long v = std::strtoul(c.hex + 1, nullptr, 16);
        return Rgb{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
    }
    return std::nullopt;
}

// Aborts instead of throwing, so an unknown name here cannot be caught as a DrawError. Names that
// come from a manifest belong in paletteColour.
Rgb named(const char* name) {
    if (auto c = paletteColour(name)) return *c;
    std::fprintf(stderr, "assetgen: the palette has no colour \"%s\"\n", name);
    std::abort();
}

}  // namespace art
