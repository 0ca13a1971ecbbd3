#include "art/Palette.h"

#include <cstdio>
#include <cstdlib>

namespace art {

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
        {"skin-porcelain", "#fde3d3", "skin"},
        {"skin-peach", "#f9d2b8", "skin"},
        {"skin-tan", "#e0aa80", "skin"},
        {"skin-deep", "#9b633f", "skin"},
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
        {"eye-brown", "#8a5a34", "eye"},
        {"eye-blue", "#3f86d8", "eye"},
        {"eye-green", "#3ea35c", "eye"},
        {"eye-hazel", "#a47a3a", "eye"},
        {"eye-amber", "#c98a26", "eye"},
        {"eye-violet", "#8b5fd0", "eye"},
        {"eye-grey", "#7d8ea0", "eye"},
        {"eye-dark", "#4b2e1f", "eye"},
        {"eye-teal", "#239c9c", "eye"},
        {"eye-pink", "#e0609e", "eye"},
        {"eye-gold", "#d8a82c", "eye"},
        {"eye-sky", "#5cb8ec", "eye"},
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

std::optional<Rgb> paletteColour(const std::string& name) {
    for (const NamedColour& c : palette()) {
        if (name != c.name) continue;
        const unsigned long v = std::strtoul(c.hex + 1, nullptr, 16);
        return Rgb{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
    }
    return std::nullopt;
}

Rgb named(const char* name) {
    if (auto c = paletteColour(name)) return *c;
    std::fprintf(stderr, "assetgen: the palette has no colour \"%s\"\n", name);
    std::abort();
}

}  // namespace art
