#pragma once
// The partners' frames: where each partner's body picture lies in the partner model
// layer and where every picture layered on it lies (hair, garments). The data module
// places the pictures from these numbers and the asset generator draws each picture on
// the same frame, so that every layer lines up with the body on every device class.
//
// Three figures: the partner girl (the partner wardrobe), the man (both male wardrobes,
// two models on one frame) and the child (the child's wardrobe). Unlike the dressed
// girl's, a partner's face is part of her body picture, so every class shares one set
// of pictures; only the body's corner in the model layer differs by class.
//
// A window is a picture's place on its figure in body pixels: its top-left corner
// from the body picture's top-left corner (y down) and its size in whole pixels. A
// window may reach past the body picture (a hat above the head).
//
// The partner girl is the dressed girl's frame shrunk: her windows are the girl's
// (core/GirlFigure.h, her iPhone 5 face) times kWomanScale, so that the girl's garment
// drawings fit her too.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/GirlFigure.h"

namespace partner_figure {

namespace gf = girl_figure;

enum class Figure { Woman, Man, Child };

// A place in body pixels: the top-left corner (y down) and the size.
struct Window {
    double x = 0, y = 0, width = 0, height = 0;
};
struct Slot {
    std::string_view key;
    Window window;
};

// The partner girl: body pixels per girl body pixel.
constexpr double kWomanScale = 0.78;

// Her pictures as windows of the girl's body frame (girl body pixels) before the shrink:
// the girl's slot that each is drawn like, or a box in face units through the girl's
// iPhone 5 face. The hair is cut in two at the shoulders: the top piece lies over her,
// the lower one (the fall of long hair) under her garments.
struct WomanSlot {
    std::string_view key;
    std::string_view girlSlot;  // a body slot of the girl, or "" for a face box
    gf::Box faceBox;            // face units, top-left
};
constexpr std::array<WomanSlot, 11> kWomanSlots{{
    {"long_dress", "longdress", {}},
    {"short_dress", "shortdress", {}},
    {"cape", "capeon", {}},
    {"capedown", "capedown", {}},
    {"shoes", "shoes", {}},
    {"necklace", "necklace", {}},
    {"accessory", "bracelet", {}},
    {"handstuff", "handstuff", {}},
    {"headwear", "", {-60, -200, 620, 500}},
    {"hair", "", {-110, -80, 720, 950}},
    {"hairdown", "", {-110, 720, 720, 840}},
}};

// The man: a grown man, six heads tall, 300 x 900 body pixels.
constexpr std::array<Slot, 13> kManSlots{{
    {"hair", {50, -22, 200, 150}},
    {"top", {22, 168, 256, 370}},
    {"bottom", {66, 388, 168, 482}},
    {"capedown", {0, 150, 300, 600}},
    {"capeon", {20, 160, 260, 180}},
    {"shoes", {60, 810, 180, 90}},
    {"handstuff", {182, 330, 140, 230}},
    {"accessory", {20, 440, 260, 60}},
    {"headwear", {30, -70, 240, 160}},
    {"necklace", {90, 170, 120, 230}},
    {"hat", {30, -70, 240, 160}},
    {"glasses", {80, 66, 140, 60}},
    {"hand", {182, 330, 140, 230}},
}};

// The child: a small child, three heads tall, 260 x 620 body pixels.
constexpr std::array<Slot, 11> kChildSlots{{
    {"hair", {-10, -40, 280, 380}},
    {"top", {16, 200, 228, 210}},
    {"bottom", {50, 326, 160, 264}},
    {"dress", {20, 200, 220, 310}},
    {"capeon", {0, 190, 260, 380}},
    {"capedown", {0, 190, 260, 380}},
    {"tail", {150, 320, 120, 180}},
    {"headwear", {-10, -70, 280, 200}},
    {"necklace", {70, 196, 120, 110}},
    {"gloves", {20, 358, 220, 80}},
    {"handstuff", {160, 270, 110, 190}},
}};

// Where a partner's face lies on the body picture (face units, the pixels of the
// makeup station's 500 x 800 face picture as for the girl, -> body pixels), and the
// eyes' centres and the irises' radius in face units.
struct Face {
    gf::FaceTransform transform;
    gf::Point leftEye, rightEye;
    double iris;
};
constexpr Face faceOf(Figure f) {
    switch (f) {
        case Figure::Woman: {
            const gf::FaceTransform g = gf::faceInBody(gf::kIphone5);
            return {{g.scale * kWomanScale, g.dx * kWomanScale, g.dy * kWomanScale},
                    gf::kLeftEye,
                    gf::kRightEye,
                    27};
        }
        case Figure::Man:
            return {{0.25, 87.5, 1.5}, {180, 388}, {320, 388}, 21};
        case Figure::Child:
            break;
    }
    return {{0.3, 55, -2}, {168, 424}, {332, 424}, 35};
}

struct FigureLayout {
    double width, height;                              // the body picture
    std::array<gf::Point, gf::kDeviceClasses> corner;  // its bottom-left corner, model points
};
constexpr FigureLayout layoutOf(Figure f) {
    switch (f) {
        case Figure::Woman:
            return {gf::kBodyWidth * kWomanScale,
                    gf::kBodyHeight * kWomanScale,
                    {{{187, 100}, {203, 170}, {252.5, 120}}}};
        case Figure::Man:
            return {300, 900, {{{170, 30}, {170, 60}, {234, 40}}}};
        case Figure::Child:
            break;
    }
    return {260, 620, {{{190, 140}, {190, 220}, {254, 160}}}};
}

// A partner girl's window in the girl's body pixels (before the shrink).
inline std::optional<Window> womanWindowInGirl(std::string_view key) {
    for (const WomanSlot& s : kWomanSlots) {
        if (s.key != key) continue;
        if (!s.girlSlot.empty()) {
            const gf::Box b = gf::findSlot(s.girlSlot)->box;
            return Window{b.x, gf::kBodyHeight - b.y - b.height, b.width, b.height};
        }
        const gf::FaceTransform t = gf::faceInBody(gf::kIphone5);
        return Window{t.dx + t.scale * s.faceBox.x, t.dy + t.scale * s.faceBox.y,
                      t.scale * s.faceBox.width, t.scale * s.faceBox.height};
    }
    return std::nullopt;
}

// A picture's window on its figure, in body pixels, whole-pixel sized.
inline std::optional<Window> findWindow(Figure f, std::string_view key) {
    if (f == Figure::Woman) {
        const std::optional<Window> g = womanWindowInGirl(key);
        if (!g) return std::nullopt;
        const double s = kWomanScale;
        return Window{s * g->x, s * g->y, static_cast<double>(gf::pixels(s * g->width)),
                      static_cast<double>(gf::pixels(s * g->height))};
    }
    const auto& slots =
        f == Figure::Man ? std::span<const Slot>(kManSlots) : std::span<const Slot>(kChildSlots);
    for (const Slot& s : slots)
        if (s.key == key) return s.window;
    return std::nullopt;
}

// A picture's place in the partner model layer on a class: its bottom-left corner in
// model points (to a 64th) and its size. The body itself is the key "model".
inline std::optional<gf::Box> placeInModel(Figure f, std::string_view key, int device) {
    const FigureLayout layout = layoutOf(f);
    const gf::Point corner = layout.corner[device];
    if (key == "model") return gf::Box{corner.x, corner.y, layout.width, layout.height};
    const std::optional<Window> w = findWindow(f, key);
    if (!w) return std::nullopt;
    return gf::Box{gf::snap(corner.x + w->x), gf::snap(corner.y + layout.height - w->y - w->height),
                   w->width, w->height};
}

}  // namespace partner_figure
