#pragma once
// Screens describe their children as data: a layout list of entries, each of which
// `Layer::layout` turns into one child layer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "layers/LayerClass.h"
#include "layers/TouchHandlers.h"

class ButtonLayer;

using ClickHandler = std::function<void(ButtonLayer* sender)>;

// The fields that layout lists assign onto a child once it is added and listed. Those
// of a button mean nothing to other classes and are left out there with a log line.
struct LayoutAttributes {
    std::optional<bool> isTouchEnabled;
    TouchBeganHandler touchBeganHandler;
    LayerTapHandler tapHandler;
    // Buttons only.
    ClickHandler clickHandler;
    std::optional<double> minClickInterval;
    std::optional<bool> enableOnTouchAnimation;
    std::optional<std::string> touchSound;
    std::optional<std::string> defaultTouchSound;
};

struct LayoutEntry {
    // Every entry gives these six; an entry without one of them is not built.
    std::optional<double> x, y;  // bottom-left corner of the child's unscaled box
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<int64_t> touch;  // 0 or more: a responder of that priority; negative: none
    const LayerClass* cls = nullptr;

    // Used only when the class is exactly SpriteLayer or ButtonLayer.
    std::optional<std::string> image;
    std::optional<std::string> spriteFrameName;  // when there is no image
    std::optional<double> width, height;         // applied only together
    std::optional<engine::Color3> color;
    std::optional<int> opacity;  // given to the child's picture
    std::optional<bool> visible;
    std::optional<double> scale;
    LayoutAttributes attributes;
    std::vector<LayoutEntry> layout;  // built on the child, after the attributes
    bool nCreate = false;             // skip the entry
};

using LayoutList = std::vector<LayoutEntry>;

// An entry with the six fields every entry gives: the class, the bottom-left corner
// (x, y), z order, tag and touch priority (negative: not touchable).
inline LayoutEntry layoutEntry(const LayerClass& cls, double x, double y, int z, int tag,
                               int64_t touch) {
    LayoutEntry entry;
    entry.cls = &cls;
    entry.x = x;
    entry.y = y;
    entry.z = z;
    entry.tag = tag;
    entry.touch = touch;
    return entry;
}

// The entry of a picture (a sprite or a button): the six fields, its picture and, when
// given, its scale about its centre.
inline LayoutEntry pictureEntry(const LayerClass& cls, int tag, int z, int64_t touch,
                                std::string image, engine::Vec2 at,
                                std::optional<double> scale = std::nullopt) {
    LayoutEntry entry = layoutEntry(cls, at.x, at.y, z, tag, touch);
    entry.image = std::move(image);
    entry.scale = scale;
    return entry;
}
